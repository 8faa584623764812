// The drag scene of the interaction tests (camera canvas, 0.01 world units a canvas unit, the screen
// centre at world (0, 0)) with the parts the mini-games need: the shared progress bar, views that
// show and hide by fading, buttons, pictures with a group, and the scene's hint.
#pragma once

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/MyUGUI.h"
#include "tests/interaction/DragFixture.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

struct PlayroomScene : DragScene {
    // A node at a canvas point with an image and a group (alpha 1).
    engine::GameObject* Pic(const std::string& name, engine::Vector2 at, engine::Transform* parent = nullptr) {
        engine::GameObject* g = Node(name, at, parent);
        Rect(g->transform())->SetSizeDelta({100, 100});
        g->AddComponent<engine::Image>();
        g->AddComponent<engine::CanvasGroup>();
        return g;
    }

    // A view that fades in and out; hidden at start.
    ViewItemDisplay* View(engine::GameObject* g) {
        auto* view = g->AddComponent<ViewItemDisplay>();
        view->displayAnimType = DisplayAnimType::Fade;
        return view;
    }

    // The scene's shared bar (ProgressBar::Instance) with its slider; built inside a Build.
    ProgressBar* Bar() {
        engine::GameObject* g = Pic("ProgressBar", {0, 500});
        auto* bar = g->AddComponent<ProgressBar>();
        bar->IsInstance = true;
        View(g);
        engine::GameObject* fill = Node("Fill", {0, 0}, g->transform());
        auto* slider = g->AddComponent<engine::Slider>();
        slider->fillRect = Rect(fill->transform());
        slider->SetValue(0);
        bar->slider = slider;
        return bar;
    }

    static float Alpha(engine::Transform* node) {
        auto* group = node->gameObject()->GetComponent<engine::CanvasGroup>();
        return group ? group->alpha() : 1.0f;
    }

    // Steps frames until `seconds` of scaled game time have passed since the call.
    void Game(float seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < end - 1e-6) t.Step();
    }
};
