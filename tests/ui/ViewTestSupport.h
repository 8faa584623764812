// A fresh engine with an overlay canvas on a 1920 x 1080 screen (canvas units are pixels), the view
// sound groups registered, and helpers to build UI objects and to step until something happens.
#pragma once

#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"

struct ViewScene {
    engine::TestEngine t;
    engine::GameObject* canvas = nullptr;

    ViewScene() {
        engine::Screen::SetResolution(1920, 1080);
        for (const char* g : {"daojuchuxian", "弹出", "chuxian", "custom"})
            engine::AudioMiddleware::Get().RegisterGroup(g, {1, {engine::AudioClip::Create(g, 0.2f)}});
        t.Build([&] {
            canvas = engine::GameObject::CreateUI("Canvas");
            canvas->AddComponent<engine::Canvas>();
        });
    }

    // A 200 x 100 UI object at anchored position (0, 0).
    static engine::GameObject* UI(const std::string& name, engine::Transform* parent) {
        engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
        Rect(g)->SetSizeDelta({200, 100});
        return g;
    }
    static engine::RectTransform* Rect(engine::GameObject* g) { return static_cast<engine::RectTransform*>(g->transform()); }
    static float Alpha(engine::GameObject* g) {
        auto* group = g->GetComponent<engine::CanvasGroup>();
        return group ? group->alpha() : 1.0f;
    }
    static bool Blocks(engine::GameObject* g) {
        auto* group = g->GetComponent<engine::CanvasGroup>();
        return group ? group->blocksRaycasts() : true;
    }

    // Steps frames of `dt` until `done` holds; returns the game time that took (or -1 after `limit` s).
    float StepUntil(const std::function<bool()>& done, float dt = 0.01f, float limit = 5) {
        float start = engine::Time::time();
        while (!done()) {
            if (engine::Time::time() - start > limit) return -1;
            t.Step(dt);
        }
        return engine::Time::time() - start;
    }

    engine::RecordingAudioBackend& sounds() { return *engine::Audio::recorder(); }
};
