// Makes the component types of interaction/ known by name from program start, so scene data can add them
// by name before any component of them exists. A new component class of this folder joins the list in
// RegisterInteractionTypes.cpp. Registering again changes nothing.
#pragma once

namespace interaction {

void RegisterTypes();

}  // namespace interaction
