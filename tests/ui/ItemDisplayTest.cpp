// Item pop-ins (scale, turn, alpha, burst and sounds over time), the appear variants, lists shown one
// object at a time, cross-fades, the one selection highlight and the prize show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "ui/anims/UIRotate.h"
#include "ui/items/ItemDisplayAnim.h"
#include "ui/items/ItemDisplayAnim2.h"
#include "ui/items/ItemDisplayAnim3.h"
#include "ui/items/ItemDisplayAnimWithGuide.h"
#include "ui/items/ItemDisplayInOrder.h"
#include "ui/items/ItemDisplayInOrderAuto.h"
#include "ui/items/ItemFadeChange.h"
#include "ui/items/ItemSelectEffectBG.h"
#include "ui/items/ItemSelectEffectBtn.h"
#include "ui/items/ItemShowAnim.h"
#include "ui/moves/UIMovePath.h"
#include "ui/particles/ParticleManager.h"
#include "ui/relays/PointerDown.h"

using namespace engine;

namespace {

// Half of 1920 x 1080. Items left at the default anchored position lie here, so a click on this
// point hits them.
constexpr Vector2 kCentre{960, 540};

// The cast is unchecked, so the object must have been made with CreateUI, which gives it a
// RectTransform.
RectTransform* Rect(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

// A null node and a node without a group both read as 1. A check for 0 therefore proves that the
// group exists, a check for 1 does not.
float Alpha(Transform* node) {
    auto* group = node ? node->GetComponent<CanvasGroup>() : nullptr;
    return group ? group->alpha() : 1.0f;
}

// An overlay canvas on a 1920 x 1080 screen (canvas units are pixels) with a particle manager whose
// bursts are copies of "Fx/Star"; `build` adds the objects, then a frame runs.
struct ItemScene {
    TestEngine t;
    GameObject* canvas = nullptr;

    // Resource and scene are registered first because LoadSceneNow runs the scene function at
    // once. The closing step gives the new components a frame before the test touches them.
    explicit ItemScene(const std::function<void(Transform*)>& build = {}) {
        Screen::SetResolution(1920, 1080);
        t.engine().RegisterResource("Fx/Star", [] {
            GameObject* g = GameObject::CreateUI("Star");
            g->AddComponent<ParticleSystem>();
            return g;
        });
        // `build` is captured by value because the function outlives this constructor and runs
        // again when a test reloads "Items". It also keeps `this`, so an ItemScene must stay where
        // it was built; `canvas` is set anew on each load.
        t.engine().RegisterScene("Items", [this, build] {
            canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<Canvas>();
            auto* particles = GameObject::CreateUI("Particles", canvas->transform())->AddComponent<ParticleManager>();
            // Both lists hold the same single path, so a burst from either of them becomes a
            // "Star(Clone)" that Bursts can count.
            particles->SmallSuccessPathArray = {"Fx/Star"};
            particles->particlePathArray = {"Fx/Star"};
            if (build) build(canvas->transform());
        });
        t.engine().LoadSceneNow("Items");
        t.Step();
    }

    // The Image gives the item something a press can hit. Without `at` it sits in the middle of
    // its parent, so two such items overlap and the later sibling lies on top. `parent` may be
    // null, as for the highlight template.
    static GameObject* Item(const std::string& name, Transform* parent, Vector2 at = {}) {
        GameObject* g = GameObject::CreateUI(name, parent);
        Rect(g)->SetSizeDelta({200, 100});
        Rect(g)->SetAnchoredPosition(at);
        g->AddComponent<Image>();
        return g;
    }

    // Takes an absolute time, which must not lie in the past. Measuring from a stored start keeps
    // frame overshoot from adding up over several checks.
    void AdvanceTo(float at) { t.Advance(at - Time::time()); }
    // Counts the copies alive now, not those ever made, so a burst that has been destroyed drops
    // out. Templates are skipped because they are not on show.
    size_t Bursts() {
        size_t n = 0;
        for (GameObject* g : t.engine().AllObjects())
            if (!g->IsTemplate() && !g->destroyed() && g->name == "Star(Clone)") ++n;
        return n;
    }
};

// The pop has two halves of 0.5 s: from 0.01 up to 1.1, then down to 1 at 1 s. The first sound and
// the burst come with Show itself, the second sound with the end.
TEST(ItemDisplayAnim, PopsFromTinyToALittleOverFullSizeAndSettlesWithABurstAndTwoSounds) {
    ItemDisplayAnim* anim = nullptr;
    int shows = 0;
    ItemScene s([&](Transform* c) { anim = ItemScene::Item("Dish", c)->AddComponent<ItemDisplayAnim>(); });
    anim->showEvent.AddListener([&] { ++shows; });
    Transform* node = anim->transform();
    EXPECT_EQ(Alpha(node), 0);
    EXPECT_FALSE(node->GetComponent<CanvasGroup>()->blocksRaycasts());

    anim->Show();
    // Read right after Show with no frame in between, so it is the moment the animation began.
    const float start = Time::time();
    EXPECT_EQ(shows, 1);
    EXPECT_FLOAT_EQ(node->localScale().x, 0.01f);
    EXPECT_EQ(Alpha(node), 1);
    EXPECT_TRUE(node->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_EQ(s.t.LogCount("play sound:huanyifu"), 1u);
    EXPECT_EQ(s.Bursts(), 1u);
    float peak = 0;
    // Goes frame by frame, since one long advance would jump over the peak. Staying below 1.1
    // until 0.49 s and still reaching it before 0.98 s places the peak near the half-second.
    while (Time::time() < start + 0.98f) {
        s.t.Step();
        peak = std::max(peak, node->localScale().x);
        if (Time::time() < start + 0.49f) {
            EXPECT_LT(node->localScale().x, 1.1f);
        }
    }
    EXPECT_NEAR(peak, 1.1f, 1e-4f);
    // None at 0.98 s and one at 1.02 s pins the second sound to the end of the animation.
    EXPECT_EQ(s.t.LogCount("play sound:小成功"), 0u);
    s.AdvanceTo(start + 1.02f);
    EXPECT_NEAR(node->localScale().x, 1, 1e-4f);
    EXPECT_EQ(s.t.LogCount("play sound:小成功"), 1u);
    EXPECT_FALSE(node->GetComponent<Canvas>());  // none was added without topLayerWhenAnim
}

// The turn takes the whole `time` of 2 s, so a quarter is 0.5 s and 90 degrees. Linear motion is
// what makes the quarters equal; an eased turn would miss the middle checks.
TEST(ItemDisplayAnim, IsRotateTurnsOnceInFourEvenQuarters) {
    ItemDisplayAnim* anim = nullptr;
    ItemScene s([&](Transform* c) {
        anim = ItemScene::Item("Dish", c)->AddComponent<ItemDisplayAnim>();
        anim->IsRotate = true;
        anim->time = 2;
    });
    Transform* node = anim->transform();
    anim->Show();
    const float start = Time::time();
    float turned = 0, last = 0;
    // Unwrapped turn at each quarter: linear, so one frame of 1/60 s is 3 degrees.
    for (int quarter = 1; quarter <= 4; ++quarter) {
        // The small margin stops float rounding from letting one more frame run; its 3 degrees
        // would exceed the tolerance of 0.5.
        while (Time::time() < start + 0.5f * quarter - 1e-4f) {
            s.t.Step();
            float z = node->eulerAngles().z;
            float step = z - last;
            // The angle wraps at 360: going from 357 to 0 reads as -357, and adding 360 restores
            // the true step of 3.
            if (step < -180) step += 360;
            turned += step;
            last = z;
        }
        EXPECT_NEAR(turned, 90.0f * quarter, 0.5f) << quarter;
    }
    s.AdvanceTo(start + 3);
    EXPECT_NEAR(std::fmod(node->eulerAngles().z + 360.0f, 360.0f), 0, 1e-2f);  // once round, then still
    // No tween is left on the node, so the turn does not loop.
    EXPECT_FALSE(Tweens::IsTweening(node));
}

TEST(ItemDisplayAnim, ADefaultAlphaLetsPressesThroughUntilShow) {
    ItemDisplayAnim* anim = nullptr;
    GameObject* back = nullptr;
    ItemScene s([&](Transform* c) {
        back = ItemScene::Item("Back", c);
        anim = ItemScene::Item("Dish", c)->AddComponent<ItemDisplayAnim>();
        anim->defAlpha = 0.3f;
    });
    int backPresses = 0, dishPresses = 0;
    back->AddComponent<PointerDown>()->trigger.AddListener([&] { ++backPresses; });
    anim->gameObject()->AddComponent<PointerDown>()->trigger.AddListener([&] { ++dishPresses; });
    EXPECT_FLOAT_EQ(Alpha(anim->transform()), 0.3f);
    s.t.Click(kCentre);
    EXPECT_EQ(backPresses, 1);
    EXPECT_EQ(dishPresses, 0);
    anim->Show();
    s.t.Click(kCentre);
    EXPECT_EQ(backPresses, 1);
    EXPECT_EQ(dishPresses, 1);
}

// While it plays, the item is lifted by a Canvas with its own sorting order of 88. If the object
// already had a Canvas, that one is used and must still be there afterwards.
TEST(ItemDisplayAnim, RemovesAtItsEndOnlyTheCanvasItAdded) {
    for (bool ownCanvas : {false, true}) {
        ItemDisplayAnim* anim = nullptr;
        ItemScene s([&](Transform* c) {
            GameObject* g = ItemScene::Item("Dish", c);
            if (ownCanvas) g->AddComponent<Canvas>();
            anim = g->AddComponent<ItemDisplayAnim>();
            anim->topLayerWhenAnim = true;
        });
        anim->Show();
        Canvas* canvas = anim->GetComponent<Canvas>();
        ASSERT_TRUE(canvas) << ownCanvas;
        EXPECT_TRUE(canvas->overrideSorting());
        EXPECT_EQ(canvas->sortingOrder(), 88);
        s.AdvanceTo(Time::time() + 1.05f);
        // Looks the component up again, because `canvas` may point to a destroyed object by now.
        EXPECT_EQ(anim->GetComponent<Canvas>() != nullptr, ownCanvas) << ownCanvas;
    }
}

// Sends the messages by name, the way a caller without the concrete type would. One scene holds
// three kinds of item, so the log counts further down add up over the whole test.
TEST(ItemDisplayAnim, AnimPlayAndPlayAnimReachTheAppearanceOfEachMember) {
    ItemDisplayAnim* pop = nullptr;
    ItemDisplayAnim3* grow = nullptr;
    ItemDisplayAnimWithGuide* guided = nullptr;
    GameObject* outline = nullptr;
    ItemScene s([&](Transform* c) {
        pop = ItemScene::Item("Pop", c)->AddComponent<ItemDisplayAnim>();
        grow = ItemScene::Item("Grow", c)->AddComponent<ItemDisplayAnim3>();
        grow->scaleEndValue = 2;
        guided = ItemScene::Item("Guided", c)->AddComponent<ItemDisplayAnimWithGuide>();
        outline = ItemScene::Item("Outline", c);
        guided->xuXian = outline->transform();
    });
    EXPECT_EQ(Alpha(grow->transform()), 0);
    EXPECT_FALSE(grow->GetComponent<CanvasGroup>()->blocksRaycasts());

    pop->gameObject()->SendMessage("AnimPlay");
    EXPECT_TRUE(s.t.LogContains("AnimPlay 11"));
    EXPECT_EQ(Alpha(pop->transform()), 1);

    int finished = 0;
    grow->finEvent.AddListener([&] { ++finished; });
    grow->gameObject()->SendMessage("PlayAnim");
    const float start = Time::time();
    EXPECT_TRUE(s.t.LogContains("PlayAnim 11"));
    EXPECT_EQ(Alpha(grow->transform()), 1);
    EXPECT_FALSE(grow->GetComponent<CanvasGroup>()->blocksRaycasts());  // hits still pass
    EXPECT_EQ(grow->GetComponent<Canvas>()->sortingOrder(), 88);
    // The pop item has already made its burst, so the later checks compare with this count and not
    // with zero.
    const size_t bursts = s.Bursts();
    s.AdvanceTo(start + 0.98f);
    EXPECT_EQ(s.Bursts(), bursts);
    s.AdvanceTo(start + 1.02f);
    EXPECT_NEAR(grow->transform()->localScale().x, 2, 1e-4f);
    EXPECT_EQ(s.Bursts(), bursts + 1);
    // One from the pop item and one from the growing item.
    EXPECT_EQ(s.t.LogCount("play sound:huanyifu"), 2u);
    EXPECT_FALSE(grow->GetComponent<Canvas>());
    // The listener has been attached since before PlayAnim, so 1 means a single notice for the
    // animation and this message together.
    grow->gameObject()->SendMessage("Finish");
    EXPECT_EQ(finished, 1);

    guided->ShowGuide();
    s.AdvanceTo(Time::time() + 0.3f);
    EXPECT_EQ(Alpha(outline->transform()), 1);
    guided->HideGuide();
    s.AdvanceTo(Time::time() + 0.3f);
    EXPECT_EQ(Alpha(outline->transform()), 0);
    // With the outline gone there is nothing to fade, but the call is still logged: that makes two
    // ShowGuide lines from this item, and the base version below adds the third.
    guided->xuXian.Reset();
    guided->ShowGuide();  // only logs
    EXPECT_EQ(s.t.LogCount("ShowGuide"), 2u);
    EXPECT_EQ(s.t.LogCount("HideGuide"), 1u);

    pop->ShowGuide();  // the base's arrow, through the scene's Guide (none here: one line)
    EXPECT_EQ(s.t.LogCount("ShowGuide"), 3u);
    EXPECT_TRUE(s.t.LogContains("this scene has no Guide", LogLevel::Warning));
}

// The flight and the end of the appearance are separate: the only leg takes 0.5 s, so at 0.98 s
// the flyer already stands on B, yet the burst waits for the full second.
TEST(ItemDisplayAnim2, FliesInAlongItsPathAndWithoutPointsShowsWhereItStands) {
    ItemDisplayAnim2* flyer = nullptr;
    ItemDisplayAnim2* stayer = nullptr;
    ItemScene s([&](Transform* c) {
        GameObject* a = GameObject::CreateUI("A", c);
        Rect(a)->SetAnchoredPosition({-500, 0});
        GameObject* b = GameObject::CreateUI("B", c);
        Rect(b)->SetAnchoredPosition({300, 0});
        GameObject* f = ItemScene::Item("Flyer", c);
        auto* path = f->AddComponent<UIMovePath>();
        path->posArray = {a->transform(), b->transform()};
        // One time per leg, so two points need one entry.
        path->timeArray = {0.5f};
        flyer = f->AddComponent<ItemDisplayAnim2>();
        flyer->movePath = path;
        stayer = ItemScene::Item("Stayer", c, {0, 200})->AddComponent<ItemDisplayAnim2>();
    });
    const Vector3 a = GameObject::Find("A")->transform()->position();
    EXPECT_EQ(flyer->transform()->position(), a);  // at the first point from the start
    EXPECT_EQ(Alpha(flyer->transform()), 0);

    flyer->Show();
    const float start = Time::time();
    EXPECT_EQ(Alpha(flyer->transform()), 1);
    EXPECT_FALSE(flyer->GetComponent<CanvasGroup>()->blocksRaycasts());
    s.AdvanceTo(start + 0.98f);
    EXPECT_EQ(flyer->transform()->position(), GameObject::Find("B")->transform()->position());
    EXPECT_EQ(s.Bursts(), 0u);
    s.AdvanceTo(start + 1.02f);
    EXPECT_EQ(s.Bursts(), 1u);
    EXPECT_EQ(s.t.LogCount("play sound:huanyifu"), 1u);

    const Vector3 at = stayer->transform()->position();
    stayer->Show();
    EXPECT_EQ(Alpha(stayer->transform()), 1);
    EXPECT_EQ(s.t.LogCount("ItemDisplayAnim2: no path points", LogLevel::Warning), 1u);
    s.AdvanceTo(Time::time() + 1.05f);
    EXPECT_EQ(stayer->transform()->position(), at);
    // One burst from each item. The stayer gets its burst at the end even though it had no path to
    // follow.
    EXPECT_EQ(s.Bursts(), 2u);
}

// ---------------------------------------------------------------- lists shown in order

// Three (or n) objects under "List", each with its group.
struct ListScene : ItemScene {
    std::vector<Transform*> items;
    // The base constructor has already loaded the scene when this body runs, so the list can be
    // found by name. `items` follows the sibling order, which is Item0, Item1 and so on.
    explicit ListScene(int n = 3)
        : ItemScene([n](Transform* c) {
              GameObject* list = GameObject::CreateUI("List", c);
              for (int i = 0; i < n; ++i) ItemScene::Item("Item" + std::to_string(i), list->transform());
          }) {
        for (Transform* child : GameObject::Find("List")->transform()->Children()) items.push_back(child);
    }
    // Moves time on by 0.6 s first so that running fades can end, which a caller must allow for in
    // its own timing. The result has one character per item: "010" means just the second shows,
    // and a "?" marks an alpha stuck between 0 and 1.
    std::string Shown() {
        AdvanceTo(Time::time() + 0.6f);
        std::string out;
        for (Transform* item : items) out += Alpha(item) == 1 ? "1" : Alpha(item) == 0 ? "0" : "?";
        return out;
    }
};

// With the last item kept, reaching it on the third step already returns false and finishes; a
// fourth step changes nothing on screen but finishes again. Otherwise the third step still returns
// true, and the fourth hides the last item, returns false and finishes.
TEST(ItemDisplayInOrder, StepsForwardsToTheEndWithAndWithoutTheLastItemKept) {
    struct Row {
        bool displayLastItem;
        std::vector<bool> results;
        std::vector<std::string> shown;
        std::vector<int> finishes;
    };
    for (const Row& r : {Row{true, {true, true, false, false}, {"100", "010", "001", "001"}, {0, 0, 1, 2}},
                         Row{false, {true, true, true, false}, {"100", "010", "001", "000"}, {0, 0, 0, 1}}}) {
        ListScene s;
        ItemDisplayInOrder list;
        list.displayTranParent = GameObject::Find("List")->transform();
        list.displayLastItem = r.displayLastItem;
        int finishes = 0;
        list.finishEvent.AddListener([&] { ++finishes; });
        // The fields must be set before Init, which here collects the children of
        // displayTranParent. Nothing is shown yet, hence index -1.
        list.Init();
        EXPECT_EQ(list.count(), 3);
        EXPECT_EQ(list.currentIndex, -1);
        EXPECT_EQ(s.Shown(), "000");
        for (size_t i = 0; i < r.results.size(); ++i) {
            EXPECT_EQ(list.ShowNext(), r.results[i]) << r.displayLastItem << " step " << i;
            EXPECT_EQ(s.Shown(), r.shown[i]) << r.displayLastItem << " step " << i;
            EXPECT_EQ(finishes, r.finishes[i]) << r.displayLastItem << " step " << i;
        }
    }
}

// ShowFinal goes one step back. From index 2 it returns true at index 1, then false at index 0,
// where finishEvent fires as it does at the other end.
TEST(ItemDisplayInOrder, StepsBackwardsFromTheThirdToTheFirst) {
    ListScene s;
    ItemDisplayInOrder list;
    list.displayArray = {s.items[0], s.items[1], s.items[2]};
    list.autoDisplayFirstItem = true;
    int finishes = 0;
    list.finishEvent.AddListener([&] { ++finishes; });
    list.Init();
    EXPECT_EQ(s.Shown(), "100");
    list.ShowNext();
    list.ShowNext();
    EXPECT_EQ(s.Shown(), "001");
    EXPECT_TRUE(list.ShowFinal());
    EXPECT_EQ(s.Shown(), "010");
    EXPECT_EQ(finishes, 1);  // from reaching the last one
    EXPECT_FALSE(list.ShowFinal());
    EXPECT_EQ(s.Shown(), "100");
    EXPECT_EQ(finishes, 2);

    list.Play();  // hides all and shows the first again
    EXPECT_EQ(list.currentIndex, 0);
    EXPECT_EQ(s.Shown(), "100");
    list.SetDisplay(7, true);  // outside: nothing
    EXPECT_EQ(s.Shown(), "100");
}

TEST(ItemDisplayInOrder, TheAnimationTypeDecidesHowObjectsShowAndHide) {
    ListScene s;
    ItemDisplayInOrder list;
    list.displayArray = {s.items[0], s.items[1]};
    list.displayAnimType = DisplayAnimType::Scale;
    list.Init();
    list.ShowNext();
    EXPECT_EQ(Alpha(s.items[0]), 1);  // pops: alpha at once, scale from 0.1
    EXPECT_NEAR(s.items[0]->localScale().x, 0.1f, 1e-4f);
    // The second step hides the first object by a fade of 0.1 s, even with the Scale type, while
    // the second object pops in.
    list.ShowNext();
    s.AdvanceTo(Time::time() + 0.12f);
    EXPECT_EQ(Alpha(s.items[0]), 0);  // faded out in 0.1 s
    s.AdvanceTo(Time::time() + 0.5f);
    EXPECT_NEAR(s.items[1]->localScale().x, 1, 1e-4f);

    // Hiding with this type leaves the alpha at 1, although the call asks for 0.5 s and 0.6 s
    // pass.
    list.displayAnimType = DisplayAnimType::Move;  // does nothing
    list.ShowItem(s.items[1], false, 0.5f);
    s.AdvanceTo(Time::time() + 0.6f);
    EXPECT_EQ(Alpha(s.items[1]), 1);
}

// Four objects in 2 s gives 0.5 s per step. Init shows the first, Play moves to index 1 at once,
// and index 2 and 3 follow at 0.5 s and 1 s. The checks stand 0.02 s on both sides of these steps.
TEST(ItemDisplayInOrderAuto, PlaysTheWholeListByItselfAtAnEvenPace) {
    ListScene s(4);
    // Lives outside the block because the listener refers to it and it is read after the list is
    // gone.
    int finishes = 0;
    {
        ItemDisplayInOrderAuto list;
        list.displayTranParent = GameObject::Find("List")->transform();
        list.duration = 2;
        list.finishEvent.AddListener([&] { ++finishes; });
        list.Init();
        EXPECT_EQ(Alpha(s.items[0]), 1);  // at once
        list.Play();
        const float start = Time::time();
        EXPECT_EQ(list.currentIndex, 1);
        for (auto [at, index] : {std::pair{0.48f, 1}, std::pair{0.52f, 2}, std::pair{0.98f, 2}, std::pair{1.02f, 3}}) {
            s.AdvanceTo(start + at);
            EXPECT_EQ(list.currentIndex, index) << at;
        }
        EXPECT_EQ(finishes, 1);
        // A full second after the last step, the index has not moved on and the last object stays
        // visible.
        s.AdvanceTo(start + 2);
        EXPECT_EQ(list.currentIndex, 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Alpha(s.items[i]), 0) << i;
        EXPECT_EQ(Alpha(s.items[3]), 1);

        list.Play();  // a step is pending when the record goes
    }
    // A step would fall due 0.5 s after Play, well within this second. It must not run on the
    // destroyed list, and `finishes` stays at 1.
    s.AdvanceTo(Time::time() + 1);  // the pending steps of the gone record are skipped
    EXPECT_EQ(finishes, 1);
}

TEST(ItemFadeChange, CrossFadesOldToNewAndEditorInitFindsTheChildren) {
    ItemFadeChange* change = nullptr;
    ItemScene s([&](Transform* c) {
        GameObject* g = GameObject::CreateUI("Change", c);
        ItemScene::Item("new", g->transform());
        ItemScene::Item("old", g->transform());
        change = g->AddComponent<ItemFadeChange>();
    });
    // Fills itemNew and itemOld, which the build leaves unset, and so has to come before AnimPlay.
    change->EditorInit();
    ASSERT_TRUE(change->itemNew);
    ASSERT_TRUE(change->itemOld);
    EXPECT_EQ(change->itemNew->name(), "new");
    EXPECT_EQ(Alpha(change->itemOld.Get()), 1);
    EXPECT_EQ(Alpha(change->itemNew.Get()), 0);
    change->gameObject()->SendMessage("AnimPlay");
    // A look at the middle of the fade: the new item is partly visible, so the change is gradual
    // and not a switch.
    s.AdvanceTo(Time::time() + 0.25f);
    EXPECT_GT(Alpha(change->itemNew.Get()), 0);
    EXPECT_LT(Alpha(change->itemNew.Get()), 1);
    s.AdvanceTo(Time::time() + 0.3f);
    EXPECT_EQ(Alpha(change->itemOld.Get()), 0);
    EXPECT_EQ(Alpha(change->itemNew.Get()), 1);
}

// ---------------------------------------------------------------- the selection highlight

// Two list cells, each holding a button with ItemSelectEffectBtn; the highlight template
// "ItemSelectEffectBGPrefab" registered unless `withTemplate` is false.
struct ListButtons : ItemScene {
    // The template can be registered after the scene has loaded because it is not needed until the
    // first press. Its scale of 3 differs from the expected 1 on purpose: the test can then see
    // that the highlight resets it.
    explicit ListButtons(bool withTemplate = true) : ItemScene(Build) {
        if (withTemplate)
            t.engine().RegisterResource("ItemSelectEffectBGPrefab", [] {
                GameObject* g = ItemScene::Item("Highlight", nullptr);
                g->transform()->SetLocalScale({3, 3, 3});
                g->AddComponent<ItemSelectEffectBG>();
                return g;
            });
    }
    // Static because it is handed to the base constructor, before this object's own part exists.
    static void Build(Transform* c) {
        for (int i = 0; i < 2; ++i) {
            GameObject* cell = GameObject::CreateUI("Cell" + std::to_string(i), c);
            Rect(cell)->SetAnchoredPosition({-300.0f + 600.0f * i, 0});
            // Gives the cell a second child, so that sibling index 0 means behind both the label
            // and the button.
            ItemScene::Item("Label", cell->transform());
            GameObject* b = ItemScene::Item("Btn", cell->transform());
            b->AddComponent<Button>();
            b->AddComponent<ItemSelectEffectBtn>();
        }
    }
};

// The cells lie 300 left and right of the centre, so the clicks land at x = 660 and 1260. The
// second press must move the same highlight to the other cell, not make a new one.
TEST(ItemSelectEffectBG, TheHighlightMovesBehindEachPressedButtonWithASoundAndABurstLater) {
    ListButtons s;
    EXPECT_FALSE(ItemSelectEffectBG::instance);
    for (int i = 0; i < 2; ++i) {
        s.t.Click({kCentre.x - 300 + 600.0f * i, kCentre.y});
        const float pressed = Time::time();
        ItemSelectEffectBG* highlight = ItemSelectEffectBG::instance.Get();
        ASSERT_TRUE(highlight) << i;
        Transform* cell = GameObject::Find("Cell" + std::to_string(i))->transform();
        EXPECT_EQ(highlight->transform()->parent(), cell) << i;
        EXPECT_EQ(highlight->transform()->GetSiblingIndex(), 0) << i;  // behind the cell's others
        EXPECT_EQ(highlight->transform()->localPosition(), Vector3::zero()) << i;
        EXPECT_EQ(highlight->transform()->localScale(), Vector3::one()) << i;
        // The highlight must not catch presses meant for the button.
        EXPECT_FALSE(highlight->GetComponent<Image>()->raycastTarget());
        EXPECT_EQ(s.t.LogCount("play sound:click_btn"), static_cast<size_t>(i + 1));
        // Right after press i there are still just the bursts of earlier presses; the new one has
        // arrived 0.12 s later.
        EXPECT_EQ(s.Bursts(), static_cast<size_t>(i)) << i;
        s.AdvanceTo(pressed + 0.12f);
        EXPECT_EQ(s.Bursts(), static_cast<size_t>(i + 1)) << i;
    }
    size_t highlights = 0;
    for (ItemSelectEffectBG* h : FindObjectsOfType<ItemSelectEffectBG>(true)) highlights += h != nullptr;
    EXPECT_EQ(highlights, 1u);

    // A scene change takes the highlight away; the next press makes another.
    Ref<ItemSelectEffectBG> before = ItemSelectEffectBG::instance;
    // The reload runs the build function again, so cells found earlier are gone and Cell0 has to
    // be looked up anew below.
    s.t.engine().LoadSceneNow("Items");
    s.t.Step();
    EXPECT_FALSE(before);
    s.t.Click({kCentre.x - 300, kCentre.y});
    ASSERT_TRUE(ItemSelectEffectBG::instance);
    EXPECT_EQ(ItemSelectEffectBG::instance->transform()->parent(), GameObject::Find("Cell0")->transform());
}

TEST(ItemSelectEffectBG, WithoutItsTemplateOneLineAndNothingShows) {
    ListButtons s(false);
    s.t.Click({kCentre.x - 300, kCentre.y});
    // Counted before the Instance call below, which logs another line with the same beginning and
    // would make this 2.
    EXPECT_EQ(s.t.LogCount("不存在的prefab", LogLevel::Warning), 1u);
    EXPECT_FALSE(ItemSelectEffectBG::instance);
    // Unlike reading `instance`, this call tries to create the highlight, so it fails on its own
    // template with its own warning.
    EXPECT_FALSE(ItemSelectEffectBG2::Instance());  // the second highlight has its own template
    EXPECT_EQ(s.t.LogCount("不存在的prefab: ItemSelectEffectBGPrefab2", LogLevel::Warning), 1u);
}

// The picture rises to 150 at 0.5 s and is back at 0 by 2 s. The rays are the UIRotate on the
// prize object itself, so their tween is looked up on that object and not on the picture.
TEST(ItemShowAnim, ThePrizeHopsUpAndSettlesWhileTheRaysSpinUntilTwoSeconds) {
    ItemShowAnim* show = nullptr;
    ItemScene s([&](Transform* c) {
        GameObject* g = GameObject::CreateUI("Prize", c);
        // Without its own start, a tween on this object can only come from Show.
        g->AddComponent<UIRotate>()->AutoStart = false;
        show = g->AddComponent<ItemShowAnim>();
        show->image = ItemScene::Item("Picture", g->transform())->transform();
        // Starts hidden, so the alpha of 1 checked later must come from Show.
        g->AddComponent<CanvasGroup>()->SetAlpha(0);
    });
    Transform* picture = show->image.Get();
    show->Show();
    const float start = Time::time();
    float peak = 0, peakAt = 0;
    while (Time::time() < start + 1.98f) {
        s.t.Step();
        // The strict comparison keeps the first frame that reaches the top, so peakAt is the end
        // of the rise.
        if (picture->localPosition().y > peak) {
            peak = picture->localPosition().y;
            peakAt = Time::time() - start;
        }
    }
    EXPECT_NEAR(peak, 150, 1e-3f);
    EXPECT_NEAR(peakAt, 0.5f, 0.02f);
    EXPECT_EQ(Alpha(show->transform()), 1);
    // Still turning at about 1.98 s and stopped at 2.02 s, so the rays end together with the
    // sound.
    EXPECT_TRUE(Tweens::IsTweening(show->transform()));  // the rays
    EXPECT_EQ(s.t.LogCount("play sound:小升级"), 0u);
    s.AdvanceTo(start + 2.02f);
    EXPECT_NEAR(picture->localPosition().y, 0, 1e-4f);
    EXPECT_FALSE(Tweens::IsTweening(show->transform()));
    EXPECT_EQ(s.t.LogCount("play sound:小升级"), 1u);
}

}  // namespace
