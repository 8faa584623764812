// A drag scene as the game builds one: a 1920 x 1080 screen, a main camera of orthographic size 5.4
// at (0, 0, -10) and a root canvas seen through it with a 1920 x 1080 reference, so a canvas unit is
// a screen pixel and 0.01 world units; the screen centre is world (0, 0). Under the canvas a home
// panel holds three siblings: "Before", the item (100 x 100, with an image that takes hits) and
// "After", so the item's sibling index is 1.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/guide/Guide.h"
#include "ui/anims/UIRotate.h"
#include "ui/effects/MarkDisplayEffect.h"

struct DragScene {
    engine::TestEngine t;
    engine::Canvas* canvas = nullptr;
    engine::Transform* panel = nullptr;

    DragScene() {
        engine::Screen::SetResolution(1920, 1080);
        t.Build([&] {
            engine::GameObject* cam = engine::GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            cam->transform()->SetPosition({0, 0, -10});
            cam->AddComponent<engine::Camera>()->SetOrthographicSize(5.4f);
            engine::GameObject* root = engine::GameObject::CreateUI("Canvas");
            canvas = root->AddComponent<engine::Canvas>();
            root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1920, 1080});
            canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(cam->GetComponent<engine::Camera>());
            panel = engine::GameObject::CreateUI("Panel", root->transform())->transform();
            Rect(panel)->SetSizeDelta({1920, 1080});
        });
        t.Step();
        engine::Canvas::ForceUpdateCanvases();
    }

    static engine::RectTransform* Rect(engine::Transform* t) { return static_cast<engine::RectTransform*>(t); }

    // A UI node at a canvas point (canvas units from the centre), under the parent (the panel).
    engine::GameObject* Node(const std::string& name, engine::Vector2 at, engine::Transform* parent = nullptr) {
        engine::GameObject* g = engine::GameObject::CreateUI(name, parent ? parent : panel);
        Rect(g->transform())->SetAnchoredPosition(at);
        return g;
    }

    // An item with its trigger (on the item itself unless `triggerOnChild`) between two siblings.
    // Built as a scene load builds it (`configure` runs inside the build, as scene data would set the
    // fields), and its set-up runs in the frame stepped at the end.
    DragItem* Item(engine::Vector2 at, bool triggerOnChild = false,
                   const std::function<void(DragItem*)>& configure = {}) {
        DragItem* item = nullptr;
        t.Build([&] {
            Node("Before", {0, 400});
            engine::GameObject* g = Node("Item", at);
            Rect(g->transform())->SetSizeDelta({100, 100});
            g->AddComponent<engine::Image>();
            if (triggerOnChild) Node("Trigger", {0, 0}, g->transform())->AddComponent<ItemActionTrigger>();
            else g->AddComponent<ItemActionTrigger>();
            item = g->AddComponent<DragItem>();
            Node("After", {0, -400});
            if (configure) configure(item);
        });
        t.Step();
        return item;
    }

    // The screen pixel over a world point.
    static engine::Vector2 Screen(float worldX, float worldY) { return {960 + worldX * 100, 540 + worldY * 100}; }
    static engine::Vector2 ScreenOf(engine::Transform* node) {
        engine::Vector3 p = node->position();
        return Screen(p.x, p.y);
    }

    void Press(engine::Vector2 screen) { t.PointerDown(screen); }
    void Move(engine::Vector2 screen) { t.PointerMove(screen); }
    void Release() { t.PointerUp(); }
    // Moves the held pointer to the world point in `steps` frames, then steps one more frame there
    // (a trigger that updates before its item sees the item's last move in that frame).
    void MoveTo(float worldX, float worldY, int steps = 5) {
        engine::Vector3 from = engine::Input::mousePosition();
        engine::Vector2 to = Screen(worldX, worldY);
        for (int i = 1; i <= steps; ++i) Move(engine::Vector2::Lerp({from.x, from.y}, to, static_cast<float>(i) / steps));
        t.Step();
    }

    // The scene's reward stars: start point at the screen centre, markers and a star template.
    MarkDisplayEffect* Stars() {
        MarkDisplayEffect* effect = nullptr;
        t.Build([&] {
            engine::GameObject* g = engine::GameObject::CreateUI("MarkDisplayEffect", canvas->transform());
            effect = g->AddComponent<MarkDisplayEffect>();
            effect->screenCenterPos = Node("ScreenCenter", {0, 0}, g->transform())->transform();
            effect->pos1 = Node("Pos1", {0, 0}, g->transform())->transform();
            effect->pos2 = Node("Pos2", {0, 0}, g->transform())->transform();
            engine::GameObject* star = Node("Star", {0, 0}, g->transform());
            star->AddComponent<engine::CanvasGroup>();
            star->AddComponent<UIRotate>();
            star->SetActive(false);
            effect->prefab = star;
        });
        return effect;
    }

    // The scene's hint component with its hand, ring, arrow and click zone.
    Guide* Hints() {
        Guide* guide = nullptr;
        t.Build([&] {
            engine::GameObject* g = engine::GameObject::CreateUI("Guide", canvas->transform());
            guide = g->AddComponent<Guide>();
            guide->hand = Node("Hand", {0, 0}, g->transform())->transform();
            guide->finger = Node("Finger", {0, 0}, guide->hand.Get())->transform();
            guide->circle = Node("Circle", {0, 0}, g->transform())->transform();
            guide->arrow = Node("Arrow", {0, 0}, g->transform())->transform();
            guide->arrowLeft = Node("ArrowLeft", {0, 0}, g->transform())->transform();
            guide->ClickPosition = Node("ClickPosition", {0, 0}, g->transform())->transform();
        });
        return guide;
    }

    static bool BlocksHits(DragItem* item) {
        auto* group = item->gameObject()->GetComponent<engine::CanvasGroup>();
        return !group || group->blocksRaycasts();
    }
};
