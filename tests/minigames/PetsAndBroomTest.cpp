// The pet's components (which pet shows, the shower's foam pieces, the blink rhythm) and the broom's
// sweep timeline.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/saves/PlayerSaveDataEx.h"
#include "interaction/drag/DragItem.h"
#include "interaction/pads/DragWithFloatValue2.h"
#include "minigames/pets/HuanYiJianPetAnim.h"
#include "minigames/pets/PetShowerCtrl.h"
#include "minigames/pets/PetTotalCtrl.h"
#include "minigames/props/SaoBaAnim.h"
#include "ui/anims/UIFrameAnim.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.01f;

// Valid only for nodes made with CreateUI, as the cast isn't checked.
RectTransform* Rt(Transform* t) { return static_cast<RectTransform*>(t); }

float Alpha(Transform* t) {
    auto* g = t->gameObject()->GetComponent<CanvasGroup>();
    return g ? g->alpha() : 1.0f;
}

// A drag item whose freeze and hand-back are only noted.
class NotingDragItem : public DragItem {
    ENGINE_COMPONENT(NotingDragItem, DragItem)
public:
    // The time of each hand-back, so a test can check both when it came and that it came once.
    std::vector<float> continues;
    void ActionStart() override {}
    void ContinueCtrl() override { continues.push_back(Time::time()); }
};

}  // namespace

TEST(PetTotalCtrlTest, TheSavedIndexPicksThePet) {
    struct Case {
        int saved;
        int shown;  // -1: none
    };
    // A negative index falls back to the first pet. Index 3 is one past the last of three pets and
    // shows none.
    for (const Case& c : {Case{-3, 0}, Case{1, 1}, Case{3, -1}}) {
        TestEngine t;
        // Set before the scene is built, because the choice is read straight after Build with no
        // frame between.
        PlayerSaveDataEx::SetPetIndex(c.saved);
        std::vector<GameObject*> pets;
        GameObject* costume = nullptr;
        t.Build([&] {
            auto* ctrl = GameObject::CreateUI("Pets")->AddComponent<PetTotalCtrl>();
            for (int i = 0; i < 3; ++i) pets.push_back(GameObject::CreateUI("pet", ctrl->transform()));
            for (GameObject* p : pets) ctrl->petArray.emplace_back(p);
            costume = GameObject::CreateUI("costume", ctrl->transform());
            ctrl->zhuangBanGO = costume;
        });
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pets[static_cast<size_t>(i)]->activeSelf(), i == c.shown) << c.saved;
        EXPECT_FALSE(costume->activeSelf());
    }
}

TEST(PetShowerCtrlTest, FoamPiecesLeaveOnceAtTheirShareOfTheSprinklersFloatSteps) {
    TestEngine t;
    PetShowerCtrl* shower = nullptr;
    DragWithFloatValue2* sprinkler = nullptr;
    std::vector<Transform*> pieces;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("Shower");
        shower = g->AddComponent<PetShowerCtrl>();
        sprinkler = GameObject::CreateUI("Sprinkler", g->transform())->AddComponent<DragWithFloatValue2>();
        shower->huaSa = sprinkler;
        for (int i = 0; i < 4; ++i) {
            pieces.push_back(GameObject::CreateUI("foam", g->transform())->transform());
            shower->shuYeArray.emplace_back(pieces.back());
        }
    });
    t.Step(kFrame);
    shower->Play();
    shower->Play();  // again: still one listener each
    EXPECT_EQ(sprinkler->valueChangeEvent.ListenerCount(), 1u);
    EXPECT_EQ(sprinkler->finEvent.ListenerCount(), 1u);

    std::vector<int> leftAt(4, 0);
    float value = 0;
    for (int step = 1; step <= 10; ++step) {
        // Added up in float on purpose: five steps give exactly 0.5, while ten give a hair more
        // than 1.
        value += 0.1f;  // as the sprinkler sums it
        sprinkler->valueChangeEvent.Invoke(value);
        // Notes only the first step at which a piece is moving; 0 means it hasn't left yet.
        for (size_t i = 0; i < 4; ++i)
            if (!leftAt[i] && Tweens::IsTweening(pieces[i])) leftAt[i] = step;
    }
    // The shares of four pieces are 0.25, 0.5, 0.75 and 1, and a piece leaves once the value is
    // above its share. Step 5 only equals 0.5, so the second piece waits for step 6; the last goes
    // at step 10 thanks to the rounding.
    EXPECT_EQ(leftAt, (std::vector<int>{3, 6, 8, 10}));
    t.Advance(2.05f, kFrame);
    for (Transform* p : pieces) {
        EXPECT_EQ(Rt(p)->anchoredPosition(), (Vector2{0, -200}));
        EXPECT_EQ(Alpha(p), 0);
    }
    // The pieces have all gone, so further values, here falling ones, must not set any of them
    // moving again.
    for (float down : {0.9f, 0.6f, 0.3f}) sprinkler->valueChangeEvent.Invoke(down);
    for (Transform* p : pieces) EXPECT_FALSE(Tweens::IsTweening(p));
    int finished = 0;
    shower->finEvent.AddListener([&] { ++finished; });
    sprinkler->finEvent.Invoke();  // the sprinkler's finish ends the shower
    EXPECT_EQ(finished, 1);
}

TEST(HuanYiJianPetAnimTest, BlinksOnTheFirstFrameThenEveryDrawnInterval) {
    TestEngine t;
    HuanYiJianPetAnim* pet = nullptr;
    UIFrameAnim* eyes = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("Pet");
        pet = g->AddComponent<HuanYiJianPetAnim>();
        eyes = g->AddComponent<UIFrameAnim>();
        // With its own start switched off, the animation plays only when the pet asks for it.
        eyes->autoStart = false;
        for (int i = 0; i < 2; ++i) eyes->imgs.emplace_back(GameObject::CreateUI("eye", g->transform())->transform());
        pet->uIFrameAnim = eyes;
    });
    std::vector<float> plays;
    bool was = false;
    for (int f = 0; f < 2000; ++f) {
        t.Step(kFrame);
        // Counts the change from resting to playing, so a blink lasting several frames is noted
        // once.
        if (eyes->isPlaying && !was) plays.push_back(Time::time());
        was = eyes->isPlaying;
    }
    ASSERT_GE(pet->time, 5.0f);
    ASSERT_LE(pet->time, 6.5f);
    // The run lasts 20 s. Even at the longest interval of 6.5 s, blinks come at about 0.01, 6.5
    // and 13 s, so three are certain.
    ASSERT_GE(plays.size(), 3u);
    EXPECT_NEAR(plays[0], kFrame, 1e-4);
    for (size_t i = 1; i < plays.size(); ++i) {
        // The interval has to be exceeded and is checked once a frame, so a gap is longer than the
        // drawn time by one frame at most. All gaps are held against the same value: it is drawn
        // once.
        EXPECT_GT(plays[i] - plays[i - 1], pet->time);
        EXPECT_LE(plays[i] - plays[i - 1], pet->time + kFrame + 1e-4);
    }
}

TEST(SaoBaAnimTest, SweepsFourTimesFadesTheLitterAndHandsTheBroomBack) {
    // The pan, its goal and the broom's end position are optional; without them the timeline has
    // to stay the same.
    for (bool withTargets : {true, false}) {
        TestEngine t;
        SaoBaAnim* spot = nullptr;
        NotingDragItem* broom = nullptr;
        Transform *holder = nullptr, *litter = nullptr, *pan = nullptr;
        t.Build([&] {
            GameObject* g = GameObject::CreateUI("Spot");
            spot = g->AddComponent<SaoBaAnim>();
            holder = GameObject::CreateUI("Holder", g->transform())->transform();
            holder->SetPosition({1, 1, 0});
            spot->saoBaRotateSlot = holder;
            litter = GameObject::CreateUI("Litter", g->transform())->transform();
            spot->lajiArray.emplace_back(litter);
            if (withTargets) {
                pan = GameObject::CreateUI("Pan", g->transform())->transform();
                spot->boQi = pan;
                Transform* panTo = GameObject::CreateUI("PanTo", g->transform())->transform();
                panTo->SetPosition({0, -2, 0});
                spot->boQiPos = panTo;
                Transform* end = GameObject::CreateUI("End", g->transform())->transform();
                end->SetPosition({5, 1, 0});
                spot->saoBaPos = end;
            }
            broom = GameObject::CreateUI("Broom")->AddComponent<NotingDragItem>();
        });
        t.Step(kFrame);
        const float t0 = Time::time();
        spot->AnimPlay(broom->gameObject());
        EXPECT_EQ(broom->transform()->parent(), holder);
        std::vector<float> swings;
        float fadeStart = -1, fadeEnd = -1;
        bool up = false;
        // Runs on for 0.4 s after the expected end, so that a fifth swing or a second hand-back
        // would be caught.
        while (Time::time() - t0 < 2.6f) {
            t.Step(kFrame);
            float now = Time::time() - t0;
            float z = Mathf::DeltaAngle(0, holder->localEulerAngles().z);
            // A swing is counted when the angle rises past half a degree, and not again until it
            // has dropped back.
            if (z > 0.5f && !up) swings.push_back(now);
            up = z > 0.5f;
            if (fadeStart < 0 && Alpha(litter) < 1) fadeStart = now;
            if (fadeEnd < 0 && Alpha(litter) == 0) fadeEnd = now;
        }
        ASSERT_EQ(swings.size(), 4u) << withTargets;
        // Swings start at 0.2, 0.7, 1.2 and 1.7 s; the tolerance is two and a half frames.
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(swings[i], 0.2f + 0.5f * i, 0.025f) << i;
        // The litter begins to fade with the third swing and takes 1 s, so it is gone at 2.2 s,
        // when the broom is handed back.
        EXPECT_NEAR(fadeStart, 1.2f, 0.025f);
        EXPECT_NEAR(fadeEnd, 2.2f, 0.025f);
        ASSERT_EQ(broom->continues.size(), 1u);
        EXPECT_NEAR(broom->continues[0] - t0, 2.2f, 0.025f);
        EXPECT_TRUE(t.LogContains("play sound:shua"));
        EXPECT_NEAR(Mathf::DeltaAngle(0, holder->localEulerAngles().z), 0, 0.01f);
        if (withTargets) {
            // The holder began at x 1, so 5 shows that it was carried to the end position.
            EXPECT_NEAR(holder->position().x, 5, 1e-3);
            EXPECT_NEAR(pan->position().y, -2, 1e-3);
        }
    }
}
