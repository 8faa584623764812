/*
 * Hides a change of views behind a black cover that fades in for 0.5 s and out for 0.5 s. Play
 * builds the cover and starts the timers; the end of the fade-in starts the fade-out and calls
 * Step2, which makes the switch. Step2 reads the canvases and beforeOpenMsg at that halfway point,
 * so they have to stay set until then.
 */
#include "ui/transitions/BlackViewTransition.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/objects/DestroyByTime.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/transitions/ScreenSwitch.h"

// A found instance keeps the canvases and messages of its last use until they are set again or
// Clear is called.
BlackViewTransition* BlackViewTransition::Instance() {
    if (auto* found = engine::FindObjectOfType<BlackViewTransition>()) return found;
    return engine::GameObject::Create("BlackView")->AddComponent<BlackViewTransition>();
}

void BlackViewTransition::Play() {
    engine::Transform* from = canvasOld ? canvasOld.Get() : transform();
    // The cover goes into the canvas that holds the old view, or the one above this object when no
    // old view is set.
    engine::Canvas* holder = from->gameObject()->GetComponentInParent<engine::Canvas>();
    engine::GameObject* cover = engine::GameObject::CreateUI("blackGO", holder ? holder->transform() : nullptr);
    cover->transform()->SetLocalScale({1, 1, 1});
    cover->transform()->SetLocalPosition({0, 0, 0});
    if (holder) {
        MyUGUI::ToFullScreen(cover->transform());
    } else {
        // A root canvas covers the screen by itself.
        cover->AddComponent<engine::Canvas>()->SetSortingOrder(kCoverSortingOrder);
    }
    cover->AddComponent<engine::Image>()->SetColor({0, 0, 0, 1});
    // Equals the two fades together (0.5 + 0.5), so the cover goes away as it becomes clear again.
    cover->AddComponent<DestroyByTime>()->time = 1.0f;
    // The image itself is opaque; the group's alpha, starting at 0, is what the fades change.
    cover->AddComponent<engine::CanvasGroup>()->SetAlpha(0);

    // Handles, because this object or the cover may be destroyed before the fade-in completes;
    // each is checked separately.
    engine::Ref<BlackViewTransition> self = this;
    engine::Ref<engine::Transform> coverNode = cover->transform();
    MyUGUI::Fade(cover->transform(), 1, 0.5f).OnComplete([self, coverNode] {
        if (engine::Transform* c = coverNode.Get()) MyUGUI::Fade(c, 0, 0.5f);
        if (BlackViewTransition* t = self.Get()) t->Step2();
    });
    Invoke("AfterMsg", 1.0f);
}

void BlackViewTransition::Play(engine::Action<> centerAction, engine::Action<> finAction) {
    Play();
    // These times mirror the fade lengths in Play() but run on timers of their own, so a change to
    // the fades has to be repeated here, in the AfterMsg delay and in the cover's lifetime.
    MySuperInvoke::Run(0.5f, std::move(centerAction));
    MySuperInvoke::Run(1.0f, std::move(finAction));
}

void BlackViewTransition::Step2() { screen_switch::Switch(beforeOpenMsg, canvasOld, canvasNew); }

void BlackViewTransition::Clear() {
    canvasOld.Reset();
    canvasNew.Reset();
    beforeOpenMsg = MyMessage();
    afterOpenMsg = MyMessage();
}

void BlackViewTransition::Reflect(engine::TypeBuilder<BlackViewTransition>& t) {
    // The cast picks the overload without arguments, as Play alone would be ambiguous.
    t.Method("Play", static_cast<void (BlackViewTransition::*)()>(&BlackViewTransition::Play))
        .Method("Step2", &BlackViewTransition::Step2)
        .Method("AfterMsg", &BlackViewTransition::AfterMsg)
        .Method("Clear", &BlackViewTransition::Clear);
}
