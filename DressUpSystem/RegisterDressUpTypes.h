// Makes the component types of DressUpSystem/ known by name from program start, so scene data can add
// them by name before any component of them exists. A new component class of this folder joins the
// list in RegisterDressUpTypes.cpp. Registering again changes nothing.
#pragma once

namespace DressUpSystem {

void RegisterTypes();

}  // namespace DressUpSystem
