// Makes the component types of supermarket/ known by name from program start, so scene data can add them
// by name before any component of them exists. A new component class of this folder joins the list in
// RegisterSupermarketTypes.cpp. Registering again changes nothing.
#pragma once

namespace supermarket {

void RegisterTypes();

}  // namespace supermarket
