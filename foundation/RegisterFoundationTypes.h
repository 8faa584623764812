// Makes the component types of foundation/ known by name from program start, so scene data can add them
// by name before any component of them exists. A new component class of this folder joins the list in
// RegisterFoundationTypes.cpp. Registering again changes nothing.
#pragma once

namespace foundation {

void RegisterTypes();

}  // namespace foundation
