// Buttons that leave for the map or the start scene (wired to buttons in scene data).
#pragma once

#include "engine/core/Component.h"

class SceneChangeCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(SceneChangeCtrl, engine::Behaviour)
public:
    void ToMap();
    void ToStart();

    static void Reflect(engine::TypeBuilder<SceneChangeCtrl>& t) {
        t.Method("ToMap", &SceneChangeCtrl::ToMap).Method("ToStart", &SceneChangeCtrl::ToStart);
    }
};
