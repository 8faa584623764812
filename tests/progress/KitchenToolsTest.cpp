// The kitchen's pouring, eating and cutting tools: the seated pour and its pieces, the liquid
// pourer's stream, the three ways of eating, the scissors' mark and the package cut open.
#include <gtest/gtest.h>

#include <functional>

#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "interaction/boxes/ItemFlyInOut.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/triggers/TriggerActivation.h"
#include "progress/kitchen/CutOpen.h"
#include "progress/kitchen/DaoGuTi.h"
#include "progress/kitchen/DaoGuTi2.h"
#include "progress/kitchen/DaoGuTiAnim.h"
#include "progress/kitchen/DaoLiZi.h"
#include "progress/kitchen/DaoLiZiAnim.h"
#include "progress/kitchen/DaoYeTi.h"
#include "progress/kitchen/EatAnim.h"
#include "progress/kitchen/Lv3_1JiandaoAnim.h"
#include "tests/interaction/CallCounter.h"
#include "tests/minigames/PlayroomFixture.h"

using namespace engine;

namespace {

// The picture gets its action trigger first and the drag item last. Callers receive the drag item,
// since its isInAction flag tells whether a tool still holds it.
DragItem* Item(PlayroomScene& s, const std::string& name, Vector2 at) {
    GameObject* g = s.Pic(name, at);
    g->AddComponent<ItemActionTrigger>();
    return g->AddComponent<DragItem>();
}

TEST(DaoGuTiAnim, FourPiecesPourHalfASecondApartAndTheResultIsInAtTwoSeconds) {
    PlayroomScene s;
    DaoGuTiAnim* pour = nullptr;
    ItemFlyInOut* flyIn = nullptr;
    DragItem* spoon = nullptr;
    Transform* pieces = nullptr;
    s.t.Build([&] {
        // The pourer hangs below the fly-in item, because it looks for that item above itself to
        // hand over how long it has to stay.
        GameObject* carrier = s.Node("FlyIn", {0, 0});
        flyIn = carrier->AddComponent<ItemFlyInOut>();
        GameObject* g = s.Pic("Bowl", {0, 0}, carrier->transform());
        pour = g->AddComponent<DaoGuTiAnim>();
        pour->PlayingTime = 2.5f;
        pour->slot = s.Node("Slot", {0, 200}, g->transform())->transform();
        pieces = s.Node("Pieces", {-300, 300}, g->transform())->transform();
        for (int i = 0; i < 4; ++i) s.Pic("Piece" + std::to_string(i), {0, 0}, pieces);
        pour->moveItemParent = pieces;
        pour->moveTargetParent = s.Node("Plate", {300, -300}, g->transform())->transform();
        pour->showItem = s.Pic("Result", {0, 0}, g->transform())->transform();
        spoon = Item(s, "Spoon", {-600, 0});
    });
    // A step of 4 ms lets the new components start and uses almost none of the time that the
    // checks below measure.
    s.t.Step(0.004f);
    EXPECT_FLOAT_EQ(flyIn->PlayingTime, 2.5f);
    // Hidden by hand, so that the full alpha at the end can only come from the pour.
    MyUGUI::FadeImmediate(pour->showItem.Get(), 0);
    pour->AnimPlay(spoon->gameObject());
    // Both checks come without a step in between: the spoon is marked busy and hung under the slot
    // at the call itself, before it has moved there.
    EXPECT_TRUE(spoon->isInAction);
    EXPECT_EQ(spoon->transform()->parent(), pour->slot.Get());
    const Vector3 start = pieces->GetChild(0)->position();
    s.Game(0.2f);  // the pour starts
    // A copy of the children taken before any of them leaves. Landed pieces move to the plate, so
    // the index of the others under their old parent would shift.
    std::vector<Transform*> list = pieces->Children();
    // Piece i leaves 0.5 x i s into the pour and lands 0.5 s later under the plate.
    const float lands[4] = {0.5f, 1.0f, 1.5f, 2.0f};
    float now = 0;
    for (int i = 0; i < 4; ++i) {
        // Game takes a length of time and not a moment, so the time already used is subtracted.
        // For the second piece that is 1.0 - 0.05 - 0.55 = 0.4 s, which stops 0.05 s before it
        // lands.
        s.Game(lands[i] - 0.05f - now);
        EXPECT_EQ(list[i]->parent(), pieces) << i;
        // The last piece has no successor, and reading one would go past the end of the list.
        if (i + 1 < 4) {
            EXPECT_EQ(list[i + 1]->position(), start) << i;  // the next one has not left
        }
        // The time here is 1.45 s into the pour plus the 0.2 s of seating, so 1.65 s. The spoon is
        // released at 1.7 s, while the fourth piece is still on its way.
        if (i == 2) {
            EXPECT_TRUE(spoon->isInAction);  // 1.65 s after its arrival
        }
        s.Game(0.1f);
        now = lands[i] + 0.05f;
        if (i == 2) {
            EXPECT_FALSE(spoon->isInAction);  // 1.75 s: it went on at 1.7 s
        }
        EXPECT_EQ(list[i]->parent(), pour->moveTargetParent.Get()) << i;
    }
    // The loop ends 2.05 s into the pour, just after the last landing, so the result must be fully
    // in by now.
    EXPECT_NEAR(PlayroomScene::Alpha(pour->showItem.Get()), 1, 1e-3f);
    EXPECT_EQ(s.t.LogCount("play sound:小成功"), 1u);
}

TEST(DaoYeTi, TheStreamFillsRunsAndEmptiesInThePourTimeAndSendsItsMessage) {
    struct Row {
        float total;
        float emptyFrom;  // seconds after Play the stream starts to run out
    };
    // The stream needs 0.5 s to fill, so with a total of 0.8 s it cannot start to empty before 0.5
    // s. With 2 s it runs full until 1.5 s.
    for (Row r : {Row{0.8f, 0.5f}, Row{2, 1.5f}}) {
        PlayroomScene s;
        DaoYeTi* pour = nullptr;
        ItemFlyInOut* flyIn = nullptr;
        CallCounter* done = nullptr;
        s.t.Build([&] {
            GameObject* carrier = s.Node("FlyIn", {0, 0});
            flyIn = carrier->AddComponent<ItemFlyInOut>();
            GameObject* g = s.Pic("Jug", {0, 0}, carrier->transform());
            pour = g->AddComponent<DaoYeTi>();
            pour->pourTotalTime = r.total;
            pour->waterOutsideImage = s.Pic("Stream", {0, -200}, g->transform())->GetComponent<Image>();
            pour->waterInsideIdleImage = s.Pic("Idle", {0, 0}, g->transform())->transform();
            pour->waterInsidePouringImage = s.Pic("Pouring", {0, 0}, g->transform())->transform();
            done = s.Node("Next", {0, 0})->AddComponent<CallCounter>();
            // The message is aimed at a counter, so the test can tell both that it was sent and
            // that it was sent once.
            pour->finMsg.TargetGO = done->gameObject();
            pour->EditorInit();
        });
        s.t.Step(0.004f);
        EXPECT_FLOAT_EQ(flyIn->PlayingTime, r.total);
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(pour->waterInsidePouringImage.Get()), 0);
        Image* stream = pour->waterOutsideImage.Get();
        // Origin 1 is the top of the picture and 0 the bottom. Filling from the top makes the
        // stream grow downwards from the jug.
        EXPECT_EQ(stream->fillOrigin(), 1);
        pour->Play();
        EXPECT_EQ(s.t.LogCount("play sound:倒牛奶"), 1u);
        s.Game(0.45f);
        EXPECT_GT(stream->fillAmount(), 0.8f) << r.total;
        EXPECT_EQ(stream->fillOrigin(), 1) << r.total;  // fills from the top
        s.Game(0.07f);
        // The origin switches to the bottom once the stream is full. As the amount then falls, the
        // upper part vanishes first, like the last of the liquid leaving the jug.
        EXPECT_EQ(stream->fillOrigin(), 0) << r.total;  // runs out from the top down
        // 0.52 s have passed so far, so this lands 0.25 s after the emptying starts: at 0.75 s for
        // the short pour and 1.75 s for the long one. The stream is then part empty, and the
        // message must still wait.
        s.Game(r.emptyFrom - 0.52f + 0.25f);
        EXPECT_GT(stream->fillAmount(), 0.01f) << r.total;
        EXPECT_LT(stream->fillAmount(), 0.99f) << r.total;
        EXPECT_EQ(done->Count("Play"), 0) << r.total;
        s.Game(0.3f);
        EXPECT_FLOAT_EQ(stream->fillAmount(), 0) << r.total;
        EXPECT_EQ(done->Count("Play"), 1) << r.total;
    }
}

TEST(DaoYeTi, APourerWithoutAFlyInItemAboveSaysSoAndStillPours) {
    PlayroomScene s;
    DaoYeTi* liquid = nullptr;
    DaoLiZi* flour = nullptr;
    s.t.Build([&] {
        liquid = s.Pic("Jug", {0, 0})->AddComponent<DaoYeTi>();
        flour = s.Pic("Sack", {0, 0})->AddComponent<DaoLiZi>();
        flour->InsidePouringImage = s.Pic("Pouring", {0, 0}, flour->transform())->transform();
    });
    s.t.Step(0.004f);
    // One warning from each of the two pourers. The lack of a fly-in item is reported but does not
    // stop them.
    EXPECT_EQ(s.t.LogCount("missing ItemFlyInOut", LogLevel::Warning), 2u);
    liquid->Play();
    flour->Play();
    s.Game(0.6f);
    EXPECT_EQ(s.t.LogCount("play sound:倒牛奶"), 1u);
    EXPECT_EQ(s.t.LogCount("play sound:倒面粉"), 1u);
    // Only the start of a fade is asked for, not a given value, since the picture may still be on
    // its way.
    EXPECT_LT(PlayroomScene::Alpha(flour->InsidePouringImage.Get()), 1);  // fading by AlphaChange
}

TEST(EatAnim, TheThreeEndingsOfAMeal) {
    struct Row {
        EatAnim::EatAnimFinTypeEnum ending;
        // Stands for two things at once: the food is still marked busy, and it still hangs under
        // the mouth's slot. Only the move-out ending keeps both.
        bool busyAfter;
        float alphaAfter;
    };
    for (Row r :
         {Row{EatAnim::EatAnimFinTypeEnum::FoodHide, false, 0}, Row{EatAnim::EatAnimFinTypeEnum::FoodMoveOut, true, 1},
          Row{EatAnim::EatAnimFinTypeEnum::FoodBakcHome, false, 1}}) {
        PlayroomScene s;
        EatAnim* eat = nullptr;
        DragItem* food = nullptr;
        s.t.Build([&] {
            GameObject* g = s.Pic("Heroine", {0, 0});
            eat = g->AddComponent<EatAnim>();
            eat->slot = s.Node("Mouth", {0, 100}, g->transform())->transform();
            eat->eatAnimFinType = r.ending;
            food = Item(s, "Cake", {-500, 0});
        });
        s.t.Step(0.004f);
        // Turned on purpose. An unturned item could not show whether the move to the mouth also
        // changed its rotation.
        food->transform()->SetLocalEulerAngles({0, 0, 30});
        eat->AnimPlay(food->gameObject());
        // GetOrAddComponent also covers an item without a canvas of its own. The food must not
        // keep a sorting order that lifts it above the heroine.
        EXPECT_FALSE(food->gameObject()->GetOrAddComponent<Canvas>()->overrideSorting());
        s.Game(0.25f);
        EXPECT_EQ(s.t.LogCount("play sound:吃东西"), 1u);
        EXPECT_NEAR(Mathf::DeltaAngle(0, food->transform()->localEulerAngles().z), 30, 1e-3f);  // moved, not turned
        // The time is now 1.15 s, with the food still busy in all three cases. The next 0.1 s
        // carries the test past the end of the meal, where the endings differ.
        s.Game(0.9f);
        EXPECT_TRUE(food->isInAction);
        s.Game(0.1f);
        EXPECT_EQ(food->isInAction, r.busyAfter) << static_cast<int>(r.ending);
        // The comparison itself gives true or false, so one line covers both the food that stays
        // under the slot and the food that leaves it.
        EXPECT_EQ(food->transform()->parent() == eat->slot.Get(), r.busyAfter) << static_cast<int>(r.ending);
        EXPECT_FLOAT_EQ(PlayroomScene::Alpha(food->transform()), r.alphaAfter) << static_cast<int>(r.ending);
    }
}

TEST(Lv3_1JiandaoAnim, TheMarkGoesAndTheScissorsGoOnAtOnce) {
    PlayroomScene s;
    Lv3_1JiandaoAnim* mark = nullptr;
    DragItem* scissors = nullptr;
    int fired = 0;
    s.t.Build([&] {
        mark = s.Pic("Mark", {0, 0})->AddComponent<Lv3_1JiandaoAnim>();
        scissors = Item(s, "Scissors", {-500, 0});
    });
    // The event is counted and not just noted, so a second call would be seen as well.
    mark->finEvent.AddListener(Action<>([&fired] { ++fired; }));
    s.t.Step(0.004f);
    mark->AnimPlay(scissors->gameObject());
    // No step runs between AnimPlay and these checks. The mark, the event and the release of the
    // scissors all have to happen inside the call.
    EXPECT_FALSE(mark->gameObject()->activeSelf());
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(scissors->isInAction);
    // The scissors must take pointer hits again, otherwise they could not be dragged to the next
    // mark.
    EXPECT_TRUE(scissors->GetComponent<CanvasGroup>()->blocksRaycasts());
}

TEST(CutOpen, OpensOneAndAHalfSecondsAfterItsTriggerAndSendsItsMessageASecondLater) {
    PlayroomScene s;
    CutOpen* package = nullptr;
    TriggerActivation* trigger = nullptr;
    CallCounter* done = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Pic("Package", {0, 0});
        package = g->AddComponent<CutOpen>();
        package->left = s.Pic("Left", {-50, 0}, g->transform())->transform();
        package->right = s.Pic("Right", {50, 0}, g->transform())->transform();
        GameObject* zone = s.Node("Zone", {0, 0}, g->transform());
        zone->AddComponent<BoxCollider2D>();
        trigger = zone->AddComponent<TriggerActivation>();
        done = s.Node("Next", {0, 0})->AddComponent<CallCounter>();
        package->finishMessage.TargetGO = done->gameObject();
    });
    s.t.Step(0.004f);
    // The trigger event is raised by hand with no object, so no item has to be moved into the
    // zone. Its collider goes off at once, which keeps a second cut from starting.
    trigger->OnTrigger.Invoke({0, 0, 0}, nullptr);
    EXPECT_FALSE(trigger->GetComponent<BoxCollider2D>()->enabled());
    // Just before the 1.5 s wait is over, so the halves must still be closed.
    s.Game(1.45f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, package->right->localEulerAngles().z), 0, 1e-3f);
    s.Game(0.55f);
    // At 2.0 s the halves have swung open in opposite directions, a quarter turn each. The
    // tolerance of half a degree allows for the end of the movement.
    EXPECT_NEAR(Mathf::DeltaAngle(0, package->right->localEulerAngles().z), -90, 0.5f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, package->left->localEulerAngles().z), 90, 0.5f);
    EXPECT_EQ(done->Count("Play"), 0);
    // Reaches 2.5 s, one second after the opening began: the message is sent once and the package
    // has faded out.
    s.Game(0.5f);
    EXPECT_EQ(done->Count("Play"), 1);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(package->left.Get()), 0);
}

}  // namespace

namespace {

// A pourer on the main item of a fly-in item.
template <class T>
T* Pourer(PlayroomScene& s, ItemFlyInOut** flyIn, const std::function<void(T*, GameObject*)>& configure = {}) {
    // The pourer is returned, and the fly-in item goes out through the pointer argument. T cannot
    // be deduced from the result, so callers name it.
    T* made = nullptr;
    s.t.Build([&] {
        GameObject* carrier = s.Node("FlyIn", {0, 0});
        *flyIn = carrier->AddComponent<ItemFlyInOut>();
        GameObject* g = s.Pic("Main", {0, 0}, carrier->transform());
        made = g->AddComponent<T>();
        // Runs during the build, before the first step, because a pourer works out its stay when
        // it starts and later changes would come too late. The test for an empty function is
        // needed, as calling one throws.
        if (configure) configure(made, g);
    });
    s.t.Step(0.004f);
    return made;
}

TEST(Pourers, EachWritesItsStayIntoTheFlyInItem) {
    {
        PlayroomScene s;
        ItemFlyInOut* flyIn = nullptr;
        Pourer<DaoGuTi>(s, &flyIn, [](DaoGuTi* p, GameObject*) {
            p->delay = 0.2f;
            p->prefabCount = 5;
        });
        // Five copies 0.2 s apart make 1.0 s, and half a second more lets the last one land: 1.5
        // s.
        EXPECT_FLOAT_EQ(flyIn->PlayingTime, 1.5f);
    }
    {
        PlayroomScene s;
        ItemFlyInOut* flyIn = nullptr;
        Pourer<DaoGuTi2>(s, &flyIn, [](DaoGuTi2* p, GameObject*) { p->PlayingTime = 1.25f; });
        EXPECT_FLOAT_EQ(flyIn->PlayingTime, 1.25f);
    }
    {
        PlayroomScene s;
        ItemFlyInOut* flyIn = nullptr;
        Pourer<DaoLiZi>(s, &flyIn);
        // No configuration here, so this is the stay a pourer of this kind asks for by default.
        EXPECT_FLOAT_EQ(flyIn->PlayingTime, 2);
    }
}

TEST(DaoGuTi, CopiesLeaveOneADelayApartAndFadeAwayWhereTheyLand) {
    PlayroomScene s;
    ItemFlyInOut* flyIn = nullptr;
    Transform* out = nullptr;
    DaoGuTi* pour = Pourer<DaoGuTi>(s, &flyIn, [&](DaoGuTi* p, GameObject* g) {
        Transform* templates = s.Node("Templates", {0, 0}, g->transform())->transform();
        s.Pic("Nut", {0, 0}, templates);
        s.Pic("Raisin", {0, 0}, templates);
        p->prefsbParent = templates;
        out = s.Node("Spout", {0, -100}, g->transform())->transform();
        p->export_ = out;
        p->movePos = s.Node("Bowl", {0, -400})->transform();
        p->prefabCount = 4;
        p->delay = 0.25f;
        p->showItem = s.Pic("Filled", {0, -400})->transform();
    });
    // The templates are hidden once the pourer has started, so only the copies are seen.
    EXPECT_FALSE(pour->prefsbParent->gameObject()->activeSelf());
    MyUGUI::FadeImmediate(pour->showItem.Get(), 0);
    pour->Play();
    // The first copy leaves with the call itself. The others follow at 0.25, 0.5 and 0.75 s, so
    // 0.3 s into the pour there are two.
    EXPECT_EQ(out->childCount(), 1);
    s.Game(0.3f);
    EXPECT_EQ(out->childCount(), 2);
    s.Game(0.5f);
    // At 0.8 s all four have been made and the first is gone, which leaves three under the spout.
    EXPECT_EQ(out->childCount(), 3);  // the first has landed, faded and gone; the fourth is out
    EXPECT_EQ(s.t.LogCount("play sound:小成功"), 0u);
    // Now 1.05 s, just past 0.25 x 4 = 1.0 s. The result does not wait for the last copies to
    // fade.
    s.Game(0.25f);  // delay x prefabCount: the result is in, with its burst
    EXPECT_EQ(s.t.LogCount("play sound:小成功"), 1u);
    EXPECT_NEAR(PlayroomScene::Alpha(pour->showItem.Get()), 1, 1e-3f);
    s.Game(1.0f);
    EXPECT_EQ(out->childCount(), 0);
}

TEST(DaoLiZi, TheInsidePicturesAtStart) {
    struct Row {
        bool idle, pouring, same;
        // -1 marks a picture that the row leaves unset. Its check is skipped, since there is no
        // object to read an alpha from.
        float idleAlpha, pouringAlpha;
    };
    for (Row r : {Row{true, true, false, 1, 0}, Row{true, true, true, 1, 1}, Row{true, false, false, 1, -1},
                  Row{false, true, false, -1, 0}}) {
        PlayroomScene s;
        ItemFlyInOut* flyIn = nullptr;
        DaoLiZi* pour = Pourer<DaoLiZi>(s, &flyIn, [&](DaoLiZi* p, GameObject* g) {
            Transform* a = s.Pic("Idle", {0, 0}, g->transform())->transform();
            // With one picture in both roles, hiding the pouring one would hide the idle one too.
            // The third row expects it to stay visible.
            Transform* b = r.same ? a : s.Pic("Pouring", {0, 0}, g->transform())->transform();
            // Half transparent is neither of the expected values, so a start that left the
            // pictures alone would fail.
            MyUGUI::FadeImmediate(a, 0.5f);
            MyUGUI::FadeImmediate(b, 0.5f);
            if (r.idle) p->InsideIdleImage = a;
            if (r.pouring) p->InsidePouringImage = b;
        });
        if (r.idleAlpha >= 0) {
            EXPECT_FLOAT_EQ(PlayroomScene::Alpha(pour->InsideIdleImage.Get()), r.idleAlpha) << r.same;
        }
        if (r.pouringAlpha >= 0) {
            EXPECT_FLOAT_EQ(PlayroomScene::Alpha(pour->InsidePouringImage.Get()), r.pouringAlpha) << r.same;
        }
    }
}

TEST(DaoLiZiAnim, TheResultShowsAfterTheSeatAndTheItemGoesOnAtOnePointTwoSeconds) {
    PlayroomScene s;
    DaoLiZiAnim* target = nullptr;
    DragItem* sack = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Pic("Bowl", {0, 0});
        target = g->AddComponent<DaoLiZiAnim>();
        target->slot = s.Node("Slot", {0, 200}, g->transform())->transform();
        target->displayItem = s.Pic("Flour", {0, 0}, g->transform())->transform();
        target->hideItem = s.Pic("Empty", {0, 0}, g->transform())->transform();
        target->liZi = s.Node("Dust", {0, 0}, g->transform())->AddComponent<ParticleSystem>();
        sack = Item(s, "Sack", {-500, 0});
    });
    s.t.Step(0.004f);
    // The result is hidden by the component itself when it starts; the test did not set it.
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(target->displayItem.Get()), 0);
    target->AnimPlay(sack->gameObject());
    s.Game(0.25f);
    EXPECT_TRUE(target->liZi->isPlaying());
    s.Game(0.5f);
    // At 0.75 s the pictures have changed over, but the sack is still busy until 1.2 s.
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(target->displayItem.Get()), 1);
    EXPECT_FLOAT_EQ(PlayroomScene::Alpha(target->hideItem.Get()), 0);
    EXPECT_TRUE(sack->isInAction);
    // Reaches 1.25 s, so both the release of the sack and the end of the dust lie behind it.
    s.Game(0.5f);
    EXPECT_FALSE(sack->isInAction);
    EXPECT_FALSE(target->liZi->isPlaying());  // stopped after its second
}

}  // namespace
