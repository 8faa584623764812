// The press feel of buttons (sound, throttle, bounce, burst, disabling), the small press components,
// the click-once and external-call steps, the view swap, and parts that follow the held pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/io/Texture.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "ui/buttons/BtnClickEffect.h"
#include "ui/buttons/ButtonWithEvent.h"
#include "ui/buttons/CallExternalMethod.h"
#include "ui/buttons/ClickOneTime.h"
#include "ui/buttons/CloseBtn.h"
#include "ui/buttons/HideWhenTouch.h"
#include "ui/buttons/MyButtonClickAnim.h"
#include "ui/buttons/MyButtonClickAnim2.h"
#include "ui/buttons/MyButtonClickAnimAD.h"
#include "ui/buttons/MyButtonClickAnim_AD.h"
#include "ui/buttons/ShowWhenUnTouch.h"
#include "ui/buttons/TransparentAreaClick.h"
#include "ui/buttons/UIButtonChange.h"
#include "ui/particles/ParticleManager.h"
#include "ui/relays/PointerDown.h"
#include "ui/steps/DelayOneTime.h"
#include "ui/steps/UIInteractiveManager.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// Half of the 1920 x 1080 screen, where an object with no anchored offset sits. Canvas units are
// pixels, so something anchored at (0, 300) is pressed at kCentre.y + 300.
constexpr Vector2 kCentre{960, 540};

// Counts the calls by name it receives.
class Receiver : public Behaviour {
    ENGINE_COMPONENT(Receiver, Behaviour)
public:
    int hides = 0;
    int hits = 0;
    void Hide() { ++hides; }
    void Hit() { ++hits; }
    // The strings are the names by which the components under test reach these methods: "Hit" is
    // the one written into the MyMessage values below, "Hide" the one a close button ends up
    // calling. Renaming a method must leave its string as it is.
    static void Reflect(TypeBuilder<Receiver>& t) { t.Method("Hide", &Receiver::Hide).Method("Hit", &Receiver::Hit); }
};

// The cast is unchecked, so pass objects made with CreateUI. Within this namespace the function
// also hides engine's type of the same name, which is why the sprite code further down spells out
// engine::Rect.
RectTransform* Rect(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

// An overlay canvas on a 1920 x 1080 screen (canvas units are pixels) with a particle manager whose
// small-success burst is the template "Fx/Star"; `build` adds the objects, then a frame runs.
struct ButtonScene {
    // Declared first, so the engine exists before the canvas is built and goes away after the
    // other members. The object pointers a test keeps from `build` belong to this engine and must
    // not be used once the scene is gone.
    TestEngine t;
    GameObject* canvas = nullptr;

    // `build` runs inside the constructor, so locals it fills by reference must be declared before
    // the scene and are set once the constructor returns.
    explicit ButtonScene(const std::function<void(Transform*)>& build) {
        Screen::SetResolution(1920, 1080);
        // Registered ahead of the build, so the path resolves whenever the particle manager looks
        // it up.
        t.engine().RegisterResource("Fx/Star", [] {
            GameObject* g = GameObject::CreateUI("Star");
            g->AddComponent<ParticleSystem>();
            return g;
        });
        t.Build([&] {
            canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<Canvas>();
            auto* particles = GameObject::CreateUI("Particles", canvas->transform())->AddComponent<ParticleManager>();
            // With a single path in the list, a small-success burst can only be a copy of "Star",
            // which is the name Bursts() counts.
            particles->SmallSuccessPathArray = {"Fx/Star"};
            build(canvas->transform());
        });
        t.Step();
    }

    // A 200 x 100 pressable picture at the centre.
    static GameObject* Pressable(const std::string& name, Transform* parent, bool withButton = true) {
        // With no offset given, the picture covers x 860 to 1060 and y 490 to 590 on screen. Two
        // of these left in place overlap fully, and the one made later lies on top.
        GameObject* g = GameObject::CreateUI(name, parent);
        Rect(g)->SetSizeDelta({200, 100});
        g->AddComponent<Image>();
        if (withButton) g->AddComponent<Button>();
        return g;
    }

    // `at` is an absolute engine time, not a duration: with the clock at 0.2, AdvanceTo(0.5f) asks
    // for 0.3 seconds. It should not lie behind the clock.
    void AdvanceTo(float at) { t.Advance(at - Time::time()); }
    // Counts the copies alive at this moment, not those ever made. An expected 2 after a second
    // press therefore also needs the first burst to be still there.
    size_t Bursts() {
        size_t n = 0;
        for (GameObject* g : t.engine().AllObjects())
            if (!g->IsTemplate() && !g->destroyed() && g->name == "Star(Clone)") ++n;
        return n;
    }
};

// Steps to `until`, keeping the largest x scale the node reaches.
float PeakScale(ButtonScene& s, Transform* node, float until) {
    // Starting from the current scale means a node that never moves gives back its resting scale,
    // which is how "no bounce" is checked.
    float peak = node->localScale().x;
    // Sampled once a frame, and the clock is left at or just past `until`. Callers rely on that:
    // checks after this call see the scene at that later time.
    while (Time::time() < until) {
        s.t.Step();
        peak = std::max(peak, node->localScale().x);
    }
    return peak;
}

// Three presses after the first accepted one's clock starts are told apart by sound, burst count
// and peak scale, so a press that is only partly refused would show up.
TEST(MyButtonClickAnim, ThrottlesPressesToOneEveryHalfSecondWithOneBounceAndOneBurst) {
    GameObject* ok = nullptr;
    ButtonScene s([&](Transform* c) {
        ok = ButtonScene::Pressable("Ok", c);
        ok->AddComponent<MyButtonClickAnim>();
    });
    // The scene has run a single frame by now, which is too early for the component; later presses
    // wait until 0.2 or 0.5 seconds for this reason.
    s.t.Click(kCentre);  // before Init has hooked the button: not seen
    EXPECT_EQ(s.t.LogCount("play sound:ok"), 0u);

    s.AdvanceTo(0.5f);
    s.t.Click(kCentre);
    // Read after the click, so the offsets below are measured from the accepted press.
    const float first = Time::time();
    EXPECT_EQ(s.t.LogCount("play sound:ok"), 1u);
    EXPECT_EQ(s.Bursts(), 1u);
    // The window closes at 0.29, before the next press at 0.3, so this peak belongs to the first
    // bounce alone.
    EXPECT_NEAR(PeakScale(s, ok->transform(), first + 0.29f), 1.3f, 1e-3f);

    s.AdvanceTo(first + 0.3f);
    s.t.Click(kCentre);  // 0.3 s after the first: refused
    EXPECT_EQ(s.t.LogCount("play sound:ok"), 1u);
    EXPECT_EQ(s.Bursts(), 1u);
    // From 0.3 to 0.55 the scale must stay at exactly 1, which needs both that the first bounce is
    // over by 0.3 and that the refused press starts none.
    EXPECT_FLOAT_EQ(PeakScale(s, ok->transform(), first + 0.55f), 1);  // no second bounce

    s.AdvanceTo(first + 0.6f);
    // This press is 0.6 s after the accepted one but only 0.3 s after the refused one, so its
    // success shows that a refused press does not restart the half second.
    s.t.Click(kCentre);  // 0.6 s after the first: taken
    EXPECT_EQ(s.t.LogCount("play sound:ok"), 2u);
    EXPECT_EQ(s.Bursts(), 2u);
    EXPECT_TRUE(ok->GetComponent<Button>()->interactable());  // never disabled
}

TEST(MyButtonClickAnim, TheVariantsDisableTheirButtonForHalfASecondAndShowNoBurst) {
    struct Row {
        const char* name;
        // Returns the base pointer so that one row type can hold the four component classes; the
        // lambdas' own pointer types convert to it.
        std::function<ButtonClickAnimBase*(GameObject*)> add;
        bool disables;
        size_t bursts;
    };
    const std::vector<Row> rows = {
        {"MyButtonClickAnim", [](GameObject* g) { return g->AddComponent<MyButtonClickAnim>(); }, false, 1},
        {"MyButtonClickAnim2", [](GameObject* g) { return g->AddComponent<MyButtonClickAnim2>(); }, true, 0},
        {"MyButtonClickAnimAD", [](GameObject* g) { return g->AddComponent<MyButtonClickAnimAD>(); }, true, 0},
        {"MyButtonClickAnim_AD", [](GameObject* g) { return g->AddComponent<MyButtonClickAnim_AD>(); }, true, 0}};
    for (const Row& r : rows) {
        GameObject* ok = nullptr;
        // `ok` is assigned inside the argument, before the component is added to it. A new scene
        // for each row lets the sound and burst counts start from nothing.
        ButtonScene s([&](Transform* c) { r.add(ok = ButtonScene::Pressable("Ok", c)); });
        s.AdvanceTo(0.2f);
        s.t.Click(kCentre);
        const float pressed = Time::time();
        Button* button = ok->GetComponent<Button>();
        EXPECT_EQ(button->interactable(), !r.disables) << r.name;
        EXPECT_EQ(s.t.LogCount("play sound:ok"), 1u) << r.name;
        // The checks at 0.48 and 0.52 bracket the half second: a variant must still be disabled at
        // the first and enabled again at the second, while the plain component stays enabled
        // throughout.
        s.AdvanceTo(pressed + 0.48f);
        EXPECT_EQ(button->interactable(), !r.disables) << r.name;
        s.AdvanceTo(pressed + 0.52f);
        EXPECT_TRUE(button->interactable()) << r.name;
        EXPECT_EQ(s.Bursts(), r.bursts) << r.name;
    }
}

TEST(MyButtonClickAnim, ARefusedPressStillDisablesTheButton) {
    MyButtonClickAnim* anim = nullptr;
    ButtonScene s([&](Transform* c) {
        anim = ButtonScene::Pressable("Ok", c)->AddComponent<MyButtonClickAnim>();
        // Shorter than the half-second throttle on purpose: at 0.3 s the button is usable again
        // while the throttle still refuses, so the two effects can be seen apart.
        anim->disableTime = 0.2f;
    });
    Button* button = anim->GetComponent<Button>();
    // Called directly, so the press does not depend on the button having been hooked yet.
    anim->BtnClick();
    s.AdvanceTo(Time::time() + 0.3f);
    EXPECT_TRUE(button->interactable());
    // The sound count staying at 1 proves the refusal, and the button going off again proves that
    // disabling does not depend on the press being accepted.
    anim->BtnClick();  // 0.3 s later: refused, and the button is disabled again for 0.2 s
    EXPECT_EQ(s.t.LogCount("play sound:ok"), 1u);
    EXPECT_FALSE(button->interactable());
    s.AdvanceTo(Time::time() + 0.22f);
    EXPECT_TRUE(button->interactable());
}

TEST(MyButtonClickAnim, TheADMemberBouncesAboutItsOwnScale) {
    struct Row {
        bool ad;
        float peak, rest;
    };
    // Both start at scale 0.8. The AD member peaks at 0.8 x 1.3 = 1.04 and returns to 0.8; the
    // plain one ignores the starting scale, peaks at 1.3 and settles at 1.
    for (Row r : {Row{true, 1.04f, 0.8f}, Row{false, 1.3f, 1}}) {
        GameObject* ok = nullptr;
        ButtonScene s([&](Transform* c) {
            ok = ButtonScene::Pressable("Ok", c);
            // Set before the component is added, so it finds 0.8 whenever it reads its resting
            // scale.
            ok->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
            if (r.ad)
                ok->AddComponent<MyButtonClickAnim_AD>();
            else
                ok->AddComponent<MyButtonClickAnim>();
        });
        s.AdvanceTo(0.2f);
        s.t.Click(kCentre);
        const float pressed = Time::time();
        EXPECT_NEAR(PeakScale(s, ok->transform(), pressed + 0.4f), r.peak, 1e-3f) << r.ad;
        // Valid only after the PeakScale call above, which has stepped the clock to 0.4 s past the
        // press, when the bounce has ended.
        EXPECT_NEAR(ok->transform()->localScale().x, r.rest, 1e-4f) << r.ad;
        EXPECT_NEAR(ok->transform()->localScale().z, r.rest, 1e-4f) << r.ad;
    }
}

TEST(MyButtonClickAnim, WithoutAButtonItListensToThePressAndNamedEffectsComeFromTheManager) {
    GameObject* ok = nullptr;
    ButtonScene s([&](Transform* c) {
        ok = ButtonScene::Pressable("Ok", c, false);
        auto* anim = ok->AddComponent<MyButtonClickAnim>();
        anim->particleName = "Missing";
        anim->clickSoundName = "boing";
    });
    s.AdvanceTo(0.2f);
    // The pointer is not released, so a component waiting for a click would stay silent here.
    s.t.PointerDown(kCentre);  // the press itself, no click needed
    // Nothing in the test adds this relay; the animation put it there because the picture has no
    // button.
    EXPECT_TRUE(ok->GetComponent<PointerDown>());
    EXPECT_EQ(s.t.LogCount("play sound:boing"), 1u);
    EXPECT_TRUE(s.t.LogContains("don't have particle :Missing"));
    // An unknown name gives the log line and no burst at all: it does not fall back to the
    // small-success one.
    EXPECT_EQ(s.Bursts(), 0u);
}

TEST(TransparentAreaClick, PressesOnNearlyClearPixelsReachWhatLiesBehind) {
    GameObject* back = nullptr;
    GameObject* picture = nullptr;
    ButtonScene s([&](Transform* c) {
        back = ButtonScene::Pressable("Back", c, false);
        // Made after "Back" at the same place, so it lies in front and gets the press first unless
        // its pixel lets it through.
        picture = ButtonScene::Pressable("Picture", c, false);
        // Left half alpha 0.05, right half alpha 0.2.
        auto texture = std::make_shared<Texture2D>(2, 1);
        // The alphas are 13 / 255 = 0.05 and 51 / 255 = 0.2, one on either side of the 0.1
        // threshold. Stretched over 200 units, each pixel covers 100, so presses 50 left and 50
        // right of the centre land in the middle of one pixel each.
        texture->SetPixel32(0, 0, {255, 255, 255, 13});
        texture->SetPixel32(1, 0, {255, 255, 255, 51});
        picture->GetComponent<Image>()->SetSprite(Sprite::Create(texture, engine::Rect(0, 0, 2, 1)));
        picture->AddComponent<TransparentAreaClick>();
    });
    int backPresses = 0, picturePresses = 0;
    back->AddComponent<PointerDown>()->trigger.AddListener([&] { ++backPresses; });
    picture->AddComponent<PointerDown>()->trigger.AddListener([&] { ++picturePresses; });
    EXPECT_FLOAT_EQ(picture->GetComponent<Image>()->alphaHitTestMinimumThreshold(), 0.1f);
    s.t.Click({kCentre.x - 50, kCentre.y});
    EXPECT_EQ(backPresses, 1);
    EXPECT_EQ(picturePresses, 0);
    s.t.Click({kCentre.x + 50, kCentre.y});
    EXPECT_EQ(backPresses, 1);
    EXPECT_EQ(picturePresses, 1);
}

TEST(PressComponents, SpringMessageAndCloseButtons) {
    GameObject* spring = nullptr;
    Receiver* receiver = nullptr;
    CloseBtn* close = nullptr;
    CloseBtn* closeNowhere = nullptr;
    ButtonScene s([&](Transform* c) {
        spring = ButtonScene::Pressable("Spring", c);
        spring->AddComponent<BtnClickEffect>();
        // Made before the buttons that name it, since the message and the close button's target
        // take its object.
        receiver = GameObject::Create("Receiver")->AddComponent<Receiver>();
        GameObject* send = ButtonScene::Pressable("Send", c, false);  // gets its button
        Rect(send)->SetAnchoredPosition({0, 300});
        send->AddComponent<ButtonWithEvent>()->clickMsg = MyMessage(receiver->gameObject(), "Hit", "", nullptr);
        close = ButtonScene::Pressable("Close", c)->AddComponent<CloseBtn>();
        Rect(close->gameObject())->SetAnchoredPosition({0, -300});
        close->targetGO = receiver->gameObject();
        // Has no target and no picture to press, so the test calls its Click directly to reach the
        // null-target branch.
        closeNowhere = GameObject::CreateUI("CloseNowhere", c)->AddComponent<CloseBtn>();
    });
    s.t.Click(kCentre);
    auto* effect = spring->GetComponent<BtnClickEffect>();
    // The target was left unset; the effect falls back to its own transform.
    EXPECT_EQ(effect->target.Get(), spring->transform());
    EXPECT_TRUE(Tweens::IsTweening(spring->transform()));  // the spring's punch

    s.t.Click({kCentre.x, kCentre.y + 300});
    EXPECT_EQ(receiver->hits, 1);
    s.t.Click({kCentre.x, kCentre.y - 300});
    EXPECT_EQ(receiver->hides, 1);
    closeNowhere->Click();
    EXPECT_EQ(s.t.LogCount("targetGO is null", LogLevel::Warning), 1u);
    // Still 1 from the earlier press: the missing target produced a warning and no call.
    EXPECT_EQ(receiver->hides, 1);
}

TEST(PointerHeldParts, HideWhileHeldAndShowWhileNotHeld) {
    GameObject* hint = nullptr;
    GameObject* target = nullptr;
    ShowWhenUnTouch* show = nullptr;
    ButtonScene s([&](Transform* c) {
        hint = ButtonScene::Pressable("Hint", c, false);
        hint->AddComponent<HideWhenTouch>();
        target = GameObject::CreateUI("Target", c);
        show = GameObject::CreateUI("Shower", c)->AddComponent<ShowWhenUnTouch>();
        show->targetGO = target;
    });
    auto* group = hint->GetComponent<CanvasGroup>();
    // The component leaves its hint unable to catch presses, so the hint cannot block what lies
    // under it.
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_EQ(group->alpha(), 1);

    // Far outside the hint, which starts at x 860: the parts react to the pointer being held
    // anywhere, not to a press on themselves.
    s.t.PointerDown({100, 100});
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_TRUE(target->activeSelf());  // not armed
    show->Play();
    // Arming takes effect on the next frame, so the step is needed before the target is checked.
    s.t.Step();
    EXPECT_FALSE(target->activeSelf());
    s.t.PointerUp();
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_TRUE(target->activeSelf());

    // Stop hides the target at once even though no pointer is held, and the frames after it show
    // that the released pointer no longer brings the target back.
    show->Stop();
    EXPECT_FALSE(target->activeSelf());
    s.t.StepFrames(2);
    EXPECT_FALSE(target->activeSelf());  // disarmed
}

// ---------------------------------------------------------------- steps

// A sequence panel whose first step is the click-once button "Tap" (a picture with a group, in
// the middle of the screen) and whose second is a long delay.
struct ClickStepScene {
    ClickOneTime* step = nullptr;
    GameObject* tap = nullptr;
    GameObject* shaker = nullptr;
    Receiver* receiver = nullptr;
    UIInteractiveManager* manager = nullptr;
    // Must stay the last member. Members are initialised in declaration order and this one's
    // constructor runs the lambda that fills the others; placed earlier, their nullptr
    // initialisers would run afterwards and wipe the pointers.
    ButtonScene scene;  // made after the fields it fills

    explicit ClickStepScene(const std::function<void(ClickOneTime*)>& set)
        : scene([&](Transform* c) {
              GameObject* panel = GameObject::CreateUI("Panel", c);
              manager = panel->AddComponent<UIInteractiveManager>();
              manager->ShakeWhenDisable2 = false;
              tap = GameObject::CreateUI("Tap", panel->transform());
              Rect(tap)->SetSizeDelta({200, 100});
              tap->AddComponent<CanvasGroup>();
              shaker = GameObject::CreateUI("Shaker", c);
              receiver = GameObject::Create("Receiver")->AddComponent<Receiver>();
              step = GameObject::CreateUI("TapStep", tap->transform())->AddComponent<ClickOneTime>();
              // The step sits on a child object, while the thing to press is its parent.
              step->InteractiveItem = tap;
              step->clickEvent = MyMessage(receiver->gameObject(), "Hit", "", nullptr);
              step->guideInfo.guideType = GuideType::Shake;
              // A node of its own that nothing else in this scene moves, so a tween on it means
              // that the hint has played.
              step->guideInfo.shakeTran = shaker->transform();
              // Long enough to hold the sequence at index 1 after the tap, so the index can be
              // checked without the sequence running on to its end.
              GameObject::CreateUI("Wait", panel->transform())->AddComponent<DelayOneTime>()->delayTime = 100;
              // Runs last, so a test can override the values above before the first frame. The
              // check is needed because a test may pass `{}`, and calling an empty std::function
              // throws.
              if (set) set(step);
          }) {}

    TestEngine& t() { return scene.t; }
    void AdvanceTo(float at) { scene.AdvanceTo(at); }
};

TEST(ClickOneTime, HintsEveryFiveSecondsUntilAPressEndsTheStep) {
    ClickStepScene s({});
    const float start = Time::time();
    // The tap object was built with only a group. The step adds a fully clear picture, which gives
    // presses something to hit without changing the look.
    EXPECT_TRUE(s.tap->GetComponent<Image>());  // Init made it pressable
    EXPECT_EQ(s.tap->GetComponent<Image>()->color().a, 0);
    EXPECT_TRUE(s.tap->GetComponent<CanvasGroup>()->blocksRaycasts());
    for (float at : {5.0f, 10.0f, 15.0f}) {
        // The check just before each mark also needs the previous shake to be over: at 9.95 s the
        // one begun at 5 s must have ended.
        s.AdvanceTo(start + at - 0.05f);
        EXPECT_FALSE(Tweens::IsTweening(s.shaker->transform())) << at;
        s.AdvanceTo(start + at + 0.05f);
        EXPECT_TRUE(Tweens::IsTweening(s.shaker->transform())) << at;  // the shake hint
    }
    s.t().Click(kCentre);
    EXPECT_EQ(s.receiver->hits, 1);
    EXPECT_FALSE(s.step->enabled());
    EXPECT_EQ(s.manager->currentIndex, 1);
    EXPECT_FALSE(s.tap->GetComponent<CanvasGroup>()->blocksRaycasts());
    // Six seconds is longer than the hint's interval, so a timer still running would have shaken
    // by now.
    s.AdvanceTo(Time::time() + 6);
    EXPECT_FALSE(Tweens::IsTweening(s.shaker->transform()));
    s.t().Click(kCentre);  // no longer listening
    EXPECT_EQ(s.receiver->hits, 1);
}

TEST(ClickOneTime, WithoutOneTimeFinishEveryPressSendsItsEventAndTheStepStays) {
    for (bool pointerDown : {false, true}) {
        ClickStepScene s([&](ClickOneTime* c) {
            c->oneTimeFinish = false;
            c->IsPointerDown = pointerDown;
        });
        // The three clicks follow one another with no wait, so this step has no half-second
        // throttle like the button animations.
        for (int i = 0; i < 3; ++i) s.t().Click(kCentre);
        EXPECT_EQ(s.receiver->hits, 3) << pointerDown;
        EXPECT_TRUE(s.step->enabled()) << pointerDown;
        EXPECT_EQ(s.manager->currentIndex, 0) << pointerDown;
        // In pointer-down mode the step listens to the press itself and adds no button; otherwise
        // it adds one, as the tap object starts without.
        EXPECT_EQ(s.tap->GetComponent<Button>() != nullptr, !pointerDown) << pointerDown;
    }
}

TEST(ClickOneTime, APointerHeldAfterAPressKeepsTheHintBackUntilFiveSecondsAfterRelease) {
    ClickStepScene s([](ClickOneTime* c) {
        c->oneTimeFinish = false;
        c->IsPointerDown = true;
    });
    s.t().PointerDown(kCentre);
    // Held for 7 s, past the 5 s interval, and still no hint. The count begins anew at release, so
    // the hint is absent at 4.9 s and present at 5.1 s after it.
    s.AdvanceTo(Time::time() + 7);
    EXPECT_FALSE(Tweens::IsTweening(s.shaker->transform()));
    s.t().PointerUp();
    const float released = Time::time();
    s.AdvanceTo(released + 4.9f);
    EXPECT_FALSE(Tweens::IsTweening(s.shaker->transform()));
    s.AdvanceTo(released + 5.1f);
    EXPECT_TRUE(Tweens::IsTweening(s.shaker->transform()));
}

TEST(ClickOneTime, WatchesItsManagerAndWithoutOneLogsAndWatchesNothing) {
    {
        // `manager` is left unset. Ten frames give exactly one warning, so it is logged once
        // rather than on each frame, and the tap item stays visible.
        ClickStepScene alone([](ClickOneTime* c) { c->isActivationManager = true; });
        alone.t().StepFrames(10);
        EXPECT_EQ(alone.t().LogCount("nothing to watch", LogLevel::Warning), 1u);
        EXPECT_FLOAT_EQ(alone.tap->GetComponent<CanvasGroup>()->alpha(), 1);
    }
    UIInteractiveManager* other = nullptr;
    ClickStepScene s([&](ClickOneTime* c) {
        c->isActivationManager = true;
        // Placed under the root, outside the step's own panel, so the watched sequence is separate
        // from the one the step belongs to.
        GameObject* otherPanel = GameObject::CreateUI("OtherPanel", c->transform()->root());
        other = otherPanel->AddComponent<UIInteractiveManager>();
        // Lets the test see the item at alpha 1 before the watched sequence starts, and choose the
        // moment with Play().
        other->AutoPlayFirst = false;
        other->ShakeWhenDisable2 = false;
        GameObject::CreateUI("OtherWait", otherPanel->transform())->AddComponent<DelayOneTime>()->delayTime = 1;
        c->manager = other;
    });
    auto* group = s.tap->GetComponent<CanvasGroup>();
    s.t().StepFrames(3);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    other->Play();
    s.t().StepFrames(30);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    // The watched sequence is a single 1 s delay, so another 1.2 s is past its end whatever the 30
    // frames took.
    s.AdvanceTo(Time::time() + 1.2f);  // the other sequence finished
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_FALSE(s.t().LogContains("nothing to watch"));
}

TEST(CallExternalMethod, SendsItsMessageWhenTheStepStartsAndGoOnEndsIt) {
    CallExternalMethod* step = nullptr;
    Receiver* receiver = nullptr;
    UIInteractiveManager* manager = nullptr;
    ButtonScene s([&](Transform* c) {
        receiver = GameObject::Create("Receiver")->AddComponent<Receiver>();
        GameObject* panel = GameObject::CreateUI("Panel", c);
        manager = panel->AddComponent<UIInteractiveManager>();
        manager->ShakeWhenDisable2 = false;
        GameObject::CreateUI("First", panel->transform())->AddComponent<DelayOneTime>()->delayTime = 0.5f;
        step = GameObject::CreateUI("Call", panel->transform())->AddComponent<CallExternalMethod>();
        step->messageInfo = MyMessage(receiver->gameObject(), "Hit", "", nullptr);
    });
    EXPECT_EQ(receiver->hits, 0);  // switched off at the start: nothing sent
    // The first step's delay is 0.5 s, so at 0.55 the sequence has just moved on to the call.
    s.AdvanceTo(Time::time() + 0.55f);
    EXPECT_EQ(receiver->hits, 1);
    EXPECT_EQ(manager->currentIndex, 1);
    // The step does not end by itself after sending: the index stays at 1 until GoOn. As it is the
    // last step, ending it finishes the sequence, and the message is not sent again.
    step->GoOn();
    EXPECT_TRUE(manager->isFinish);
    EXPECT_EQ(receiver->hits, 1);
}

TEST(UIButtonChange, HidesTheViewAndShowsTheNextOne08SecondsLaterPlayingItsSequence) {
    UIButtonChange* change = nullptr;
    std::vector<ViewItemDisplay*> views;
    UIInteractiveManager* sequence = nullptr;
    ButtonScene s([&](Transform* c) {
        change = GameObject::CreateUI("Change", c)->AddComponent<UIButtonChange>();
        for (int i = 0; i < 3; ++i) {
            GameObject* g = ButtonScene::Pressable("View" + std::to_string(i), c, false);
            auto* view = g->AddComponent<ViewItemDisplay>();
            view->HideAtStart = i != 0;
            view->ShowAtStart = i == 0;
            views.push_back(view);
            // The order of this list is what `index` counts through, so view 0 must be the one
            // shown at the start.
            change->viewItems.emplace_back(view);
        }
        // Given to view 1 alone, so the later move to view 2 covers a view without a sequence.
        sequence = views[1]->gameObject()->AddComponent<UIInteractiveManager>();
        sequence->AutoPlayFirst = false;
        sequence->ShakeWhenDisable2 = false;
        GameObject::CreateUI("Wait", views[1]->transform())->AddComponent<DelayOneTime>()->delayTime = 100;
    });
    s.AdvanceTo(2);
    ASSERT_TRUE(views[0]->isShowing());
    change->Play();
    const float played = Time::time();
    EXPECT_FALSE(views[0]->isShowing());
    // The index moves on at once, while the view it names appears only 0.8 s later; between the
    // two, neither view is showing.
    EXPECT_EQ(change->index, 1);
    s.AdvanceTo(played + 0.78f);
    EXPECT_FALSE(views[1]->isShowing());
    EXPECT_FALSE(sequence->isPlaying());
    s.AdvanceTo(played + 0.82f);
    EXPECT_TRUE(views[1]->isShowing());
    EXPECT_TRUE(sequence->isPlaying());

    change->ShowNext();
    // One second covers the 0.8 s wait before the next view is shown.
    s.AdvanceTo(Time::time() + 1);
    EXPECT_TRUE(views[2]->isShowing());
    EXPECT_EQ(change->index, 2);
    change->ShowNext();  // the last view: one line, nothing changes
    s.AdvanceTo(Time::time() + 1);
    EXPECT_EQ(change->index, 2);
    EXPECT_TRUE(views[2]->isShowing());
    EXPECT_EQ(s.t.LogCount("UIButtonChange: no view after view 2"), 1u);
}

}  // namespace
