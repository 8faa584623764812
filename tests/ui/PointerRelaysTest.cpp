/*
 * Simulates pointer presses on a button image and checks what its two relay components pass on. A
 * press goes through the canvas hit test, may rise from a child to its parent, and ends in each
 * relay's trigger event and a log line. The fixture builds the scene and holds the counters that
 * the listeners raise. The tests cover normal presses, how listeners are added and removed, and
 * the cases where the hit test finds nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "ui/relays/PointerDown.h"
#include "ui/relays/PointerEnter.h"

using namespace engine;

namespace {

// An overlay canvas on a 1920 x 1080 screen (canvas units are pixels) with a 200 x 200 image "Btn"
// at the centre carrying the relays, and a child picture inside it.
struct RelayScene {
    TestEngine t;
    GameObject* btn = nullptr;
    GameObject* child = nullptr;
    PointerDown* down = nullptr;
    PointerEnter* enter = nullptr;
    int downs = 0;
    int enters = 0;
    // Half of the screen size. Btn and its child are both centred here, so a press at this point
    // lands on the child first.
    static constexpr Vector2 kCentre{960, 540};

    RelayScene() {
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            GameObject* root = GameObject::CreateUI("Canvas");
            root->AddComponent<Canvas>();
            btn = GameObject::CreateUI("Btn", root->transform());
            static_cast<RectTransform*>(btn->transform())->SetSizeDelta({200, 200});
            btn->AddComponent<Image>();
            down = btn->AddComponent<PointerDown>();
            enter = btn->AddComponent<PointerEnter>();
            child = GameObject::CreateUI("Child", btn->transform());
            static_cast<RectTransform*>(child->transform())->SetSizeDelta({50, 50});
            child->AddComponent<Image>();
        });
        t.Step();
    }
};

TEST(PointerRelays, PressLogsTheNameAndRaisesTriggerOnce) {
    RelayScene s;
    s.down->trigger.AddListener([&] { ++s.downs; });
    s.enter->trigger.AddListener([&] { ++s.enters; });
    // Btn reaches 100 pixels from the centre and the child 25, so an offset of 80 hits Btn alone.
    // The enter relay fires on the same press, because the pointer arrives on Btn with it.
    s.t.PointerDown({RelayScene::kCentre.x + 80, RelayScene::kCentre.y});  // on Btn, off the child
    EXPECT_EQ(s.downs, 1);
    EXPECT_EQ(s.enters, 1);
    EXPECT_EQ(s.t.LogCount("Pointer down Btn"), 1u);
    EXPECT_EQ(s.t.LogCount("PointerEnter"), 1u);
    s.t.PointerUp();
    // A press on the child, which takes no press itself, reaches Btn.
    s.t.Click(RelayScene::kCentre);
    EXPECT_EQ(s.downs, 2);
    EXPECT_EQ(s.t.LogCount("Pointer down Btn"), 2u);
    // Nothing listening: the press is still relayed and logged.
    s.down->trigger.RemoveAllListeners();
    s.t.Click(RelayScene::kCentre);
    EXPECT_EQ(s.t.LogCount("Pointer down Btn"), 3u);
}

TEST(PointerRelays, ListenersAddedTwiceRunTwiceAndRemovedOnesNotAtAll) {
    RelayScene s;
    // Kept in a variable because a listener is removed by passing the same Action again; a lambda
    // written in place could not be named a second time.
    Action<> count([&] { ++s.downs; });
    s.down->trigger.AddListener(count);
    s.down->trigger.AddListener(count);
    int removed = 0;
    Action<> gone([&] { ++removed; });
    s.down->trigger.AddListener(gone);
    s.down->trigger.RemoveListener(gone);
    s.t.Click(RelayScene::kCentre);
    // One click gives two calls: adding the same listener again makes a second entry instead of
    // being ignored.
    EXPECT_EQ(s.downs, 2);
    EXPECT_EQ(removed, 0);
}

TEST(PointerRelays, NothingIsRelayedWhereThePointerCannotHit) {
    struct Case {
        const char* what;
        void (*setUp)(RelayScene&);
        Vector2 at;
    };
    const Case cases[] = {
        {"group lets hits through", [](RelayScene& s) { s.btn->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         RelayScene::kCentre},
        {"alpha hit test rejects the pixel",
         [](RelayScene& s) {
             // The child would otherwise take the hit at the centre and pass it up to Btn, and the
             // pixel test on Btn's own image would not decide the result.
             s.child->SetActive(false);
             Image* image = s.btn->GetComponent<Image>();
             // Each pixel has an alpha of 0, which is below the threshold of 0.5 set next, so the
             // image refuses the hit although the point lies inside its rectangle.
             image->SetSprite(Sprite::Solid(4, 4, {255, 255, 255, 0}));
             image->SetAlphaHitTestMinimumThreshold(0.5f);
         },
         RelayScene::kCentre},
        {"press outside", [](RelayScene&) {}, {100, 100}},
    };
    // A new scene for each case keeps a blocked group or a clear sprite from carrying over into
    // the next one.
    for (const Case& c : cases) {
        RelayScene s;
        s.down->trigger.AddListener([&] { ++s.downs; });
        s.enter->trigger.AddListener([&] { ++s.enters; });
        c.setUp(s);
        s.t.Click(c.at);
        EXPECT_EQ(s.downs, 0) << c.what;
        EXPECT_EQ(s.enters, 0) << c.what;
        // The relay logs even with no listener attached, so a missing log line shows that the
        // press did not reach it at all.
        EXPECT_FALSE(s.t.LogContains("Pointer down")) << c.what;
    }
}

}  // namespace
