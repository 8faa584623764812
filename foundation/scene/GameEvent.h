// The game's named event record, broadcast through the event bus (engine::EventBus).
#pragma once

#include <string>

struct GameEvent {
    std::string name;
};
