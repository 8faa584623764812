// Makes the component types of progress/ known by name from program start, so scene data can add them
// by name before any component of them exists. A new component class of this folder joins the list in
// RegisterProgressTypes.cpp. Registering again changes nothing.
#pragma once

namespace progress {

void RegisterTypes();

}  // namespace progress
