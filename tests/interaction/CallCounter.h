// A receiver of the calls by name the carrying, box and line components send to hands, goods and
// animation objects: it counts each and keeps the scene object "AnimPlay" last carried.
#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"

class CallCounter : public engine::Behaviour {
    ENGINE_COMPONENT(CallCounter, engine::Behaviour)
public:
    std::map<std::string, int> calls;
    engine::Ref<engine::GameObject> animPlayArgument;

    int Count(const std::string& name) const {
        auto it = calls.find(name);
        return it == calls.end() ? 0 : it->second;
    }

    void AnimPlay(engine::GameObject* arg) {
        ++calls["AnimPlay"];
        animPlayArgument = arg;
    }
    void AnimStop() { ++calls["AnimStop"]; }
    void PickUp() { ++calls["PickUp"]; }
    void PickDown() { ++calls["PickDown"]; }
    void Play() { ++calls["Play"]; }
    void ShowItem() { ++calls["ShowItem"]; }
    void HideItem() { ++calls["HideItem"]; }

    static void Reflect(engine::TypeBuilder<CallCounter>& t) {
        t.Method("AnimPlay", &CallCounter::AnimPlay)
            .Method("AnimStop", &CallCounter::AnimStop)
            .Method("PickUp", &CallCounter::PickUp)
            .Method("PickDown", &CallCounter::PickDown)
            .Method("Play", &CallCounter::Play)
            .Method("ShowItem", &CallCounter::ShowItem)
            .Method("HideItem", &CallCounter::HideItem);
    }
};
