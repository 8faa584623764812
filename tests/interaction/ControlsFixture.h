// The drag scene with what the touch controls use besides: the scene's progress bar and a touch
// area (a 200 x 200 picture that takes hits) at a canvas point.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/interaction/DragFixture.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

struct ControlsScene : DragScene {
    ProgressBar* Bar() {
        ProgressBar* bar = nullptr;
        t.Build([&] {
            engine::GameObject* g = Node("ProgressBar", {0, 450});
            bar = g->AddComponent<ProgressBar>();
            bar->IsInstance = true;
            g->AddComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::Fade;
            bar->slider = Node("Slider", {0, 0}, g->transform())->AddComponent<engine::Slider>();
        });
        t.Step();
        return bar;
    }

    engine::GameObject* Area(const std::string& name, engine::Vector2 at, engine::Transform* parent = nullptr) {
        engine::GameObject* g = Node(name, at, parent);
        Rect(g->transform())->SetSizeDelta({200, 200});
        g->AddComponent<engine::Image>();
        return g;
    }
};
