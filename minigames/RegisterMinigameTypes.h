// Makes the component types of minigames/ known by name from program start, so scene data can add them
// by name before any component of them exists. A new component class of this folder joins the list in
// RegisterMinigameTypes.cpp. Registering again changes nothing.
#pragma once

namespace minigames {

void RegisterTypes();

}  // namespace minigames
