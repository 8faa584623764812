// A station scene's goods of the shelf's levels: level 2's goods show from level 1, level 3's from
// level 2; their locks show otherwise. The first level is always open.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class GoodsLockDisplayCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(GoodsLockDisplayCtrl, engine::Behaviour)
public:
    GoodsLockDisplayCtrl() = default;
    GoodsLockDisplayCtrl(const GoodsLockDisplayCtrl&) = default;

    std::string key;
    std::vector<engine::Ref<engine::GameObject>> lv1GOs, lv2GOs, lv3GOs;
    std::vector<engine::Ref<engine::GameObject>> lock1s, lock2s, lock3s;
    engine::Event<> finEvent;

    void Init();
    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<GoodsLockDisplayCtrl>& t);
};
