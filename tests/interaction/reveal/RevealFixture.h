// Reveal scenes: a 1920 x 1080 screen with an overlay root canvas (world units are screen pixels),
// or a camera canvas of 0.01 world units per canvas unit, and a reveal centred on the canvas whose
// picture is one colour unless a test paints it. PixelToWorld gives the hit position of a pixel.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Texture.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "interaction/reveal/ImageChange.h"
#include "interaction/reveal/ImageChange2.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

struct RevealScene {
    engine::TestEngine t;
    engine::Transform* canvas = nullptr;

    explicit RevealScene(bool cameraCanvas = false) {
        engine::Screen::SetResolution(1920, 1080);
        for (const char* name : {"小成功", "doudou"})
            engine::AudioMiddleware::Get().RegisterGroup(name, {1.0f, {engine::AudioClip::Create(name, 0.5f)}});
        t.Build([&] {
            engine::GameObject* root = engine::GameObject::CreateUI("Canvas");
            auto* c = root->AddComponent<engine::Canvas>();
            root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1920, 1080});
            if (cameraCanvas) {
                engine::GameObject* cam = engine::GameObject::Create("Main Camera");
                cam->tag = "MainCamera";
                cam->transform()->SetPosition({0, 0, -10});
                cam->AddComponent<engine::Camera>()->SetOrthographicSize(5.4f);
                c->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
                c->SetWorldCamera(cam->GetComponent<engine::Camera>());
            }
            canvas = root->transform();
        });
        t.Step();
        engine::Canvas::ForceUpdateCanvases();
    }

    // A reveal of a w x h picture of one colour, centred on the canvas; `configure` runs inside the
    // build, as scene data would set the fields. Its set-up runs in the frame stepped at the end.
    template <class T = ImageChange>
    T* Reveal(int w, int h, engine::Color32 fill, const std::function<void(std::type_identity_t<T>*)>& configure = {}) {
        T* reveal = nullptr;
        t.Build([&] {
            engine::GameObject* g = engine::GameObject::CreateUI("Reveal", canvas);
            static_cast<engine::RectTransform*>(g->transform())->SetSizeDelta({static_cast<float>(w), static_cast<float>(h)});
            g->AddComponent<engine::Image>();
            reveal = g->AddComponent<T>();
            reveal->width = w;
            reveal->height = h;
            reveal->originTexture = std::make_shared<engine::Texture2D>(w, h, fill);
            if (configure) configure(reveal);
        });
        t.Step();
        return reveal;
    }

    // The world position that lands on the pixel of the reveal.
    static engine::Vector3 PixelToWorld(const ImageChange* r, float x, float y) {
        engine::Vector3 centre = r->transform()->position();
        const float unit = r->transform()->lossyScale().x;  // world units per canvas unit
        return {centre.x + (x - static_cast<float>(r->width / 2)) * unit,
                centre.y + (y - static_cast<float>(r->height / 2)) * unit, 0};
    }

    // Pixels of the working texture whose alpha is `alpha`.
    static int CountAlpha(const ImageChange* r, uint8_t alpha) {
        int n = 0;
        for (const engine::Color32& p : r->map->Pixels()) n += p.a == alpha;
        return n;
    }
    static uint8_t AlphaAt(const ImageChange* r, int x, int y) { return r->map->GetPixel32(x, y).a; }

    // The scene's progress bar (the last one made is the instance).
    ProgressBar* Bar() {
        ProgressBar* bar = nullptr;
        t.Build([&] {
            engine::GameObject* g = engine::GameObject::CreateUI("ProgressBar", canvas);
            bar = g->AddComponent<ProgressBar>();
            bar->IsInstance = true;
            g->AddComponent<ViewItemDisplay>();
            bar->slider = engine::GameObject::CreateUI("Slider", g->transform())->AddComponent<engine::Slider>();
        });
        t.Step();
        return bar;
    }
};
