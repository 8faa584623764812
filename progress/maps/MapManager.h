// A plain menu of scene buttons: a tap stops the menu taking taps, stores the scene as the game name
// and loads it 1.5 s later (at most once in 10 s).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
}

class MapManager : public engine::Behaviour {
    ENGINE_COMPONENT(MapManager, engine::Behaviour)
public:
    MapManager() = default;
    MapManager(const MapManager&) = default;

    static constexpr float kLoadDelay = 1.5f;
    static constexpr float kTapInterval = 10;

    std::vector<engine::Ref<engine::Button>> btnArray;
    std::vector<std::string> sceneNameArray;
    engine::Ref<engine::GameObject> pack;
    engine::Event<> finEvent;

    void ToScene(const std::string& sceneName);
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<MapManager>& t);

protected:
    void Start() override;
};
