// Interactive step sequences: the run from the first step to the finish, restarts, the finish once
// per run, the steps of this framework, the press-to-shake, and late ends that must not skip steps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "ui/effects/MarkDisplayEffect.h"
#include "ui/steps/DelayOneTime.h"
#include "ui/steps/SendEventOneTime.h"
#include "ui/steps/SendMessageOneTime.h"
#include "ui/steps/UIInteractiveCreate.h"
#include "ui/steps/UIInteractiveManager.h"
#include "ui/steps/UIInteractiveTriggerItem.h"
#include "ui/steps/UIItemFade.h"
#include "ui/steps/UIItemScale.h"
#include "ui/steps/UIItemSound.h"

using namespace engine;

namespace {

// The tests run on this simulated step of 0.01 s, so time checks stay a few frames away from the
// exact moment an event is due.
constexpr float kFrame = 0.01f;

// Counts the calls by name it receives.
class Counter : public Behaviour {
    ENGINE_COMPONENT(Counter, Behaviour)
public:
    int plays = 0;
    int hits = 0;
    // Steps given a target but no method name end up here: the tests below expect "Play" as the
    // default and set "Hit" explicitly.
    void Play() { ++plays; }
    void Hit() { ++hits; }
    // The strings registered here are what the steps look up, so they must match names such as the
    // eventName "Hit" used below.
    static void Reflect(TypeBuilder<Counter>& t) { t.Method("Play", &Counter::Play).Method("Hit", &Counter::Hit); }
};

// A 400 x 400 panel in the middle of an overlay canvas (it takes presses through its image) with
// the manager; `steps` adds the steps under it, each on its own child object.
struct Sequence {
    // The engine is the first member, so it exists before the constructor body builds the scene.
    // The raw pointers below refer to objects of this engine and are not owned here.
    TestEngine t;
    UIInteractiveManager* manager = nullptr;
    GameObject* panel = nullptr;
    GameObject* canvas = nullptr;

    // Both callbacks run inside Build, `set` before `steps`, so the manager's fields are in place
    // before its first frame reads them.
    explicit Sequence(const std::function<void(UIInteractiveManager*)>& set = {},
                      const std::function<void(GameObject*)>& steps = {}) {
        // Fixes the screen centre at (960, 540), the point the press test clicks to hit the panel.
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<Canvas>();
            panel = GameObject::CreateUI("Panel", canvas->transform());
            static_cast<RectTransform*>(panel->transform())->SetSizeDelta({400, 400});
            panel->AddComponent<Image>();
            manager = panel->AddComponent<UIInteractiveManager>();
            if (set) set(manager);
            if (steps) steps(panel);
        });
    }

    // The child is appended under the panel, so the order of the calls becomes the order of the
    // steps in the sequence.
    template <class T>
    static T* Step(GameObject* panel, const std::string& name, const std::function<void(T*)>& set = {}) {
        T* s = GameObject::CreateUI(name, panel->transform())->AddComponent<T>();
        if (set) set(s);
        return s;
    }
    // The delays keep their default length, which the timings below show to be about one second
    // each.
    static void Delays(GameObject* panel, int n) {
        for (int i = 0; i < n; ++i) Step<DelayOneTime>(panel, "Delay" + std::to_string(i));
    }

    // Takes an absolute engine time and turns it into a span: at 1.5 s, AdvanceTo(2.3f) runs 0.8
    // s. Targets within a test must therefore rise.
    void AdvanceTo(float at) { t.Advance(at - Time::time(), kFrame); }
    // This fixture adds no CanvasGroup itself and the pointer is not checked, so the manager has
    // to have put one on the panel.
    float Alpha() const { return panel->GetComponent<CanvasGroup>()->alpha(); }
    std::vector<GameObject*> Bursts() {
        std::vector<GameObject*> out;
        // The registered template can carry the name "Star" too, and destroyed objects can still
        // be listed, so both are left out to count live copies only.
        for (GameObject* g : t.engine().AllObjects())
            if (!g->IsTemplate() && g->name == "Star" && !g->destroyed()) out.push_back(g);
        return out;
    }
    // Call this before the finish, which looks the burst up by its path. Without it the finish
    // logs a message and goes on with no burst.
    void RegisterStarBurst() {
        t.engine().RegisterResource("Particle/Star", [] {
            GameObject* g = GameObject::Create("Star");
            g->AddComponent<ParticleSystem>();
            return g;
        });
    }
};

TEST(UIInteractiveManager, ThreeDelaysFinishAtThreeSecondsWithTheSuccessBurst) {
    Sequence s([](UIInteractiveManager* m) { m->effectWhenFinish = true; },
               [](GameObject* p) { Sequence::Delays(p, 3); });
    s.RegisterStarBurst();
    s.panel->transform()->SetPosition({300, 200, 5});
    s.t.Step(kFrame);  // the manager starts and plays the first step
    EXPECT_EQ(s.manager->items.size(), 3u);
    EXPECT_EQ(s.manager->currentIndex, 0);
    EXPECT_TRUE(s.manager->isPlaying());
    // Half a frame before 2 s falls between two frames, so rounding in the summed clock cannot
    // decide whether the second delay has already ended.
    s.AdvanceTo(2.0f - kFrame / 2);
    EXPECT_EQ(s.manager->currentIndex, 1);
    s.AdvanceTo(2.98f);
    EXPECT_FALSE(s.manager->isFinish);
    EXPECT_EQ(s.t.LogCount("play sound:xiaochenggong"), 0u);
    s.AdvanceTo(3.04f);
    EXPECT_TRUE(s.manager->isFinish);
    EXPECT_FALSE(s.manager->isPlaying());
    // After the finish the index is one past the last step, here 3 for steps 0 to 2.
    EXPECT_EQ(s.manager->currentIndex, 3);
    EXPECT_EQ(s.t.LogCount("play sound:xiaochenggong"), 1u);
    // The finish came somewhere between 2.98 s and this moment, so the burst is slightly older
    // than the spans measured from here. The bounds 4.95 and 5.1 bracket its life of about 5 s.
    const float finishedAt = Time::time();
    std::vector<GameObject*> bursts = s.Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    // The burst hangs beside the panel under the canvas, not inside the panel. It takes the
    // panel's x and y, but its z is -1 and not the panel's 5.
    EXPECT_EQ(bursts[0]->transform()->parent(), s.canvas->transform());
    const Vector3 at = bursts[0]->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 300);
    EXPECT_FLOAT_EQ(at.y, 200);
    EXPECT_FLOAT_EQ(at.z, -1);
    for (auto& step : s.manager->items) EXPECT_FALSE(step->enabled());
    s.AdvanceTo(finishedAt + 4.95f);
    EXPECT_EQ(s.Bursts().size(), 1u);
    s.AdvanceTo(finishedAt + 5.1f);
    EXPECT_TRUE(s.Bursts().empty());
}

TEST(UIInteractiveManager, PlayDuringARunRestartsAtTheFirstStep) {
    Sequence s({}, [](GameObject* p) { Sequence::Delays(p, 3); });
    s.AdvanceTo(1.5f);  // the second step runs, its end due at about 2 s
    ASSERT_EQ(s.manager->currentIndex, 1);
    s.manager->Play();
    EXPECT_EQ(s.manager->currentIndex, 0);
    EXPECT_FALSE(s.manager->items[1]->enabled());
    EXPECT_FALSE(s.manager->items[1]->IsInvoking());  // switched off, its pending end is cancelled
    EXPECT_TRUE(s.manager->items[0]->enabled());
    // The second step's pending end no longer moves the sequence.
    s.AdvanceTo(2.3f);
    // The old end was due at about 2 s and would have given 1 here. The restarted first step,
    // begun at 1.5 s, ends only at about 2.5 s.
    EXPECT_EQ(s.manager->currentIndex, 0);
    // A full new run needs three delays from 1.5 s, so the finish is due at about 4.5 s, between
    // this check and the next.
    s.AdvanceTo(4.45f);
    EXPECT_FALSE(s.manager->isFinish);
    s.AdvanceTo(4.56f);
    EXPECT_TRUE(s.manager->isFinish);
}

TEST(UIInteractiveManager, FinishRunsOncePerRun) {
    Sequence s([](UIInteractiveManager* m) {
        m->effectWhenFinish = true;
        // With no steps, playing goes straight to the finish, so an automatic start would already
        // make the first sound before the calls below.
        m->AutoPlayFirst = false;
    });
    s.RegisterStarBurst();
    s.t.Step(kFrame);
    s.manager->Finish();
    // The second call belongs to the same run and adds neither a sound nor a burst. Only a new
    // Play opens the way for another finish.
    s.manager->Finish();
    EXPECT_EQ(s.t.LogCount("play sound:xiaochenggong"), 1u);
    s.manager->Play();  // no steps: straight to a new finish
    EXPECT_EQ(s.t.LogCount("play sound:xiaochenggong"), 2u);
    // No time passes between the two finishes, so the first burst is still alive beside the
    // second.
    EXPECT_EQ(s.Bursts().size(), 2u);
}

TEST(UIInteractiveManager, InstantStepsDoTheirWorkAndMoveOnInTheSameFrame) {
    Counter* counter = nullptr;
    Sequence s({}, [&](GameObject* p) {
        counter = GameObject::Create("Receiver")->AddComponent<Counter>();
        // A step without a target logs its message and still hands on, so a missing reference does
        // not hold up the sequence.
        Sequence::Step<SendEventOneTime>(p, "NoTarget");
        Sequence::Step<SendMessageOneTime>(
            p, "Message", [&](SendMessageOneTime* m) { m->myMessage.TargetGO = counter->gameObject(); });
        Sequence::Step<UIItemSound>(p, "Sound", [](UIItemSound* u) { u->soundName = "叮"; });
        Sequence::Step<UIItemScale>(p, "Scale");
        Sequence::Step<SendEventOneTime>(p, "Event", [&](SendEventOneTime* e) {
            e->triggerGO = counter->gameObject();
            e->eventName = "Hit";
        });
        // The delay catches the chain at index 5. Without a step that takes time, the sequence
        // would run on to its finish in the same frame and leave nothing to check.
        Sequence::Step<DelayOneTime>(p, "Wait");
    });
    s.t.Step(kFrame);
    EXPECT_TRUE(s.t.LogContains("triggerGO is null"));
    EXPECT_EQ(s.manager->currentIndex, 5);
    EXPECT_EQ(counter->plays, 1);
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(s.t.LogCount("play sound:叮"), 1u);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(s.manager->items[i]->enabled()) << i;
    EXPECT_TRUE(s.manager->items[5]->enabled());
}

TEST(UIInteractiveManager, CollectsStepsInHierarchyOrderFromItsOwnObjectOn) {
    // Covers the cases of the search: a step on the manager's own object, one on a child, one
    // below a nested manager, and one on an inactive object, which is left out.
    Sequence s({}, [](GameObject* p) {
        p->AddComponent<UIItemScale>();
        GameObject* a = GameObject::CreateUI("A", p->transform());
        a->AddComponent<DelayOneTime>();
        GameObject* nested = GameObject::CreateUI("Nested", a->transform());
        auto* inner = nested->AddComponent<UIInteractiveManager>();
        // Keeps the nested manager from starting its own run, so only the outer collection is
        // under test.
        inner->AutoPlayFirst = false;
        nested->AddComponent<DelayOneTime>();
        GameObject* hidden = GameObject::CreateUI("Hidden", p->transform());
        hidden->AddComponent<DelayOneTime>();
        hidden->SetActive(false);
        GameObject::CreateUI("B", p->transform())->AddComponent<DelayOneTime>();
    });
    s.t.Step(kFrame);
    std::vector<std::string> names;
    for (auto& step : s.manager->items) names.push_back(step->gameObject()->name);
    // The order is depth first: "Nested" lies below "A" and so comes before "B", the later
    // sibling.
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "A", "Nested", "B"}));
}

TEST(UIInteractiveManager, APressShakesThePanelOnlyWhileNoStepRuns) {
    // Without an automatic start the first click meets an idle manager, although a step is
    // waiting.
    Sequence s([](UIInteractiveManager* m) { m->AutoPlayFirst = false; },
               [](GameObject* p) { Sequence::Delays(p, 1); });
    s.t.Step(kFrame);
    s.t.Click({960, 540});
    EXPECT_EQ(s.t.LogCount("play sound:错误音"), 1u);
    EXPECT_TRUE(Tweens::IsTweening(s.panel->transform()));
    // Stop also ends the running shake, so the tween check after the next line starts from a panel
    // at rest.
    s.manager->Stop();
    EXPECT_FALSE(Tweens::IsTweening(s.panel->transform()));
    s.manager->Play();
    s.t.Click({960, 540});
    // The count stays at 1 because the delay is running, so this press brings no error sound.
    EXPECT_EQ(s.t.LogCount("play sound:错误音"), 1u);
    // 1.1 s outlasts the single delay of about one second. After the finish no step runs, and a
    // press shakes the panel again.
    s.AdvanceTo(Time::time() + 1.1f);
    ASSERT_TRUE(s.manager->isFinish);
    s.t.Click({960, 540});
    EXPECT_EQ(s.t.LogCount("play sound:错误音"), 2u);
}

TEST(UIInteractiveManager, HiddenAtStartButPlayedAtOnceIsVisible) {
    struct Row {
        bool autoPlay;
        float alpha;
    };
    // Hiding at the start gives way to playing: alpha is 1 when the first step starts by itself
    // and 0 when the manager waits.
    for (Row r : {Row{true, 1}, Row{false, 0}}) {
        Sequence s(
            [&](UIInteractiveManager* m) {
                m->HideWhenStart = true;
                m->AutoPlayFirst = r.autoPlay;
            },
            [](GameObject* p) { Sequence::Delays(p, 1); });
        s.t.Step(kFrame);
        EXPECT_FLOAT_EQ(s.Alpha(), r.alpha) << r.autoPlay;
    }
}

TEST(UIItemFade, FadesItsObjectOutAndTheNextStepStartsWhenTheFadeEnds) {
    GameObject* item = nullptr;
    GameObject* sparks = nullptr;
    Sequence s({}, [&](GameObject* p) {
        Sequence::Step<UIItemFade>(p, "Fade", [&](UIItemFade* f) {
            // The faded object is separate from the step's own object, so the alpha checks prove
            // that InteractiveItem is what fades.
            item = GameObject::CreateUI("Item", p->transform());
            sparks = GameObject::CreateUI("Sparks", item->transform());
            sparks->AddComponent<ParticleSystem>();
            f->InteractiveItem = item;
        });
        Sequence::Delays(p, 1);
    });
    s.t.Step(kFrame);
    // The particle object below the item is switched off when the fade starts, not when it ends.
    EXPECT_FALSE(sparks->activeSelf());
    s.AdvanceTo(0.1f);
    EXPECT_EQ(s.manager->currentIndex, 0);
    EXPECT_GT(item->GetComponent<CanvasGroup>()->alpha(), 0.05f);
    // The fade takes about 0.2 s: it is still visible at 0.1 s, and by 0.23 s alpha is 0 and the
    // delay has taken over.
    s.AdvanceTo(0.23f);
    EXPECT_FLOAT_EQ(item->GetComponent<CanvasGroup>()->alpha(), 0);
    EXPECT_EQ(s.manager->currentIndex, 1);
}

TEST(UIItemFade, AFadeEndedBySwitchingItOffSkipsNoStep) {
    Sequence s({}, [](GameObject* p) {
        Sequence::Step<UIItemFade>(p, "Fade");
        Sequence::Delays(p, 2);
    });
    s.AdvanceTo(0.1f);  // the fade runs
    s.manager->Play();  // switching it off ends the fade at once
    // The forced end of the fade asks for the next step during the restart. If that request
    // counted, the index would be 1 here or a delay would already be on.
    EXPECT_EQ(s.manager->currentIndex, 0);
    EXPECT_FALSE(s.manager->items[1]->enabled());
    EXPECT_FALSE(s.manager->items[2]->enabled());
    s.AdvanceTo(0.35f);  // the restarted fade ends: the first delay
    EXPECT_EQ(s.manager->currentIndex, 1);
    // The fade restarted at 0.1 s ends at about 0.3 s and two delays follow, so the finish is due
    // at about 2.3 s. A skipped delay would bring it a second earlier.
    s.AdvanceTo(2.25f);
    EXPECT_FALSE(s.manager->isFinish);
    s.AdvanceTo(2.4f);
    EXPECT_TRUE(s.manager->isFinish);
}

// The fade as the last step: its end, forced by a restart or by an early finish, must not bring a
// finish of its own.
TEST(UIItemFade, AFadeEndedByARestartOrAFinishBringsNoExtraFinish) {
    for (bool restart : {true, false}) {
        Sequence s([](UIInteractiveManager* m) { m->effectWhenFinish = true; },
                   [](GameObject* p) {
                       Sequence::Delays(p, 1);
                       Sequence::Step<UIItemFade>(p, "Fade");
                   });
        s.RegisterStarBurst();
        // The delay ends at about 1 s and the fade at about 1.2 s, so 1.1 s lies within the fade
        // in both rounds.
        s.AdvanceTo(1.1f);  // the fade runs
        ASSERT_EQ(s.manager->currentIndex, 1);
        if (restart) {
            s.manager->Play();
            EXPECT_EQ(s.t.LogCount("play sound:xiaochenggong"), 0u);
            EXPECT_FALSE(s.manager->isFinish);
            // The new run needs about 1.2 s from 1.1 s and is over by about 2.3 s.
            s.AdvanceTo(2.5f);
        } else {
            // Finishing switches the running fade off, and its forced end asks for the next step
            // after the last one. The single sound and burst below show that this request is
            // dropped.
            s.manager->Finish();
        }
        EXPECT_TRUE(s.manager->isFinish) << restart;
        EXPECT_EQ(s.t.LogCount("play sound:xiaochenggong"), 1u) << restart;
        EXPECT_EQ(s.Bursts().size(), 1u) << restart;
    }
}

TEST(UIInteractiveItem, NextStepOfAStepNotRunningIsIgnored) {
    Sequence s({}, [](GameObject* p) { Sequence::Delays(p, 3); });
    s.t.Step(kFrame);
    // Only the step at the current index may move the sequence on. These two calls come from steps
    // 2 and 1 while step 0 runs, so the index stays 0.
    s.manager->items[2]->NextStep();
    s.manager->items[1]->NextStep();
    EXPECT_EQ(s.manager->currentIndex, 0);
    s.manager->items[0]->NextStep();
    EXPECT_EQ(s.manager->currentIndex, 1);
    // Finishing early takes the index from 1 straight to 3, the number of steps, and the late
    // request after it changes nothing.
    s.manager->Finish();
    s.manager->items[2]->NextStep();
    EXPECT_EQ(s.manager->currentIndex, 3);
    EXPECT_TRUE(s.manager->isFinish);
}

TEST(UIInteractiveItem, ThisFindsTheObjectTheStepActsOn) {
    TestEngine t;
    UIItemScale *own = nullptr, *onManager = nullptr, *underManager = nullptr, *alone = nullptr, *set = nullptr;
    GameObject *outer = nullptr, *panel = nullptr, *loose = nullptr, *chosen = nullptr;
    t.Build([&] {
        outer = GameObject::CreateUI("Outer");
        panel = GameObject::CreateUI("Panel", outer->transform());
        auto* m = panel->AddComponent<UIInteractiveManager>();
        m->AutoPlayFirst = false;
        onManager = panel->AddComponent<UIItemScale>();
        underManager = GameObject::CreateUI("Child", panel->transform())->AddComponent<UIItemScale>();
        // The manager sits two levels above this object. Its direct parent has only a step, so the
        // rule for a parent with a manager does not apply.
        GameObject* deeper = GameObject::CreateUI("Deeper", underManager->transform());
        own = deeper->AddComponent<UIItemScale>();
        loose = GameObject::CreateUI("Loose");
        alone = loose->AddComponent<UIItemScale>();
        chosen = GameObject::CreateUI("Chosen");
        set = GameObject::CreateUI("Set", panel->transform())->AddComponent<UIItemScale>();
        // An object set by hand wins, even though the parent of this step holds the manager.
        set->InteractiveItem = chosen;
    });
    EXPECT_EQ(onManager->This(), outer);        // the manager's own object: its parent
    EXPECT_EQ(underManager->This(), panel);     // the parent holds the manager
    EXPECT_EQ(own->This(), own->gameObject());  // otherwise the step's own object
    EXPECT_EQ(alone->This(), loose);
    EXPECT_EQ(set->This(), chosen);
    // This() stores what it found in InteractiveItem, so the field is no longer empty after the
    // first call.
    EXPECT_EQ(onManager->InteractiveItem.Get(), outer);  // kept
}

TEST(UIInteractiveManager, FinishWithoutTheBurstTemplateGoesOnWithMarkAndFadeIn) {
    GameObject* mark = nullptr;
    Sequence s(
        [&](UIInteractiveManager* m) {
            m->effectWhenFinish = true;
            m->MarkWhenFinish = true;
            m->ShowWhenFinish = true;
            m->AutoPlayFirst = false;
            GameObject* box = GameObject::CreateUI("MarkBox");
            mark = GameObject::CreateUI("Mark", box->transform());
            m->mark = mark->transform();
            auto* stars = GameObject::Create("Stars")->AddComponent<MarkDisplayEffect>();
            stars->screenCenterPos = stars->transform();
            stars->pos1 = GameObject::Create("Pos1")->transform();
            stars->pos2 = GameObject::Create("Pos2")->transform();
            // The lambda runs within the constructor of `s`, so the engine is reached through
            // Engine::Get() and not through `s`. The resource must be registered before the Load
            // below asks for it.
            Engine::Get().RegisterResource("RewardStar", [] { return GameObject::CreateUI("RewardStar"); });
            stars->prefab = Resources::Load("RewardStar");
        },
        {});
    s.t.Step(kFrame);
    EXPECT_FALSE(mark->activeSelf());  // hidden until shown by the finish
    // Starts the panel invisible, so that an alpha of 1 later can only come from the fade-in of
    // the finish.
    s.panel->GetComponent<CanvasGroup>()->SetAlpha(0);
    s.manager->Finish();
    EXPECT_TRUE(s.t.LogContains("不存在的prefab"));
    EXPECT_FALSE(s.t.LogContains("", LogLevel::Error));
    int flying = 0;
    // The template has the same name as its copies and must be skipped, or the count of three
    // flying stars would be wrong.
    for (GameObject* g : s.t.engine().AllObjects())
        if (!g->IsTemplate() && g->name == "RewardStar") ++flying;
    EXPECT_EQ(flying, 3);
    s.AdvanceTo(Time::time() + 0.55f);
    EXPECT_NEAR(s.Alpha(), 1, 1e-4f);
    // The fade-in is over by 0.55 s, but the mark waits longer. It is checked again about 2.05 s
    // after the finish, since the next span counts from here.
    EXPECT_FALSE(mark->activeSelf());
    s.AdvanceTo(Time::time() + 1.5f);
    EXPECT_TRUE(mark->activeSelf());
}

TEST(UIInteractiveManager, AMissingMarkIsReported) {
    Sequence s([](UIInteractiveManager* m) {
        m->MarkWhenFinish = true;
        m->AutoPlayFirst = false;
    });
    s.t.Step(kFrame);
    // The missing mark is reported twice, once when the manager starts and once at the finish, and
    // the run still ends as finished.
    EXPECT_TRUE(s.t.LogContains("Panel 缺少mark", LogLevel::Error));
    s.manager->Finish();
    EXPECT_TRUE(s.t.LogContains("Missing mark:Panel", LogLevel::Error));
    EXPECT_TRUE(s.manager->isFinish);
}

TEST(UIInteractiveTriggerItem, SendEventCallsTheNamedMethodOnItsTarget) {
    TestEngine t;
    Counter* counter = nullptr;
    UIInteractiveTriggerItem* trigger = nullptr;
    t.Build([&] {
        counter = GameObject::Create("Receiver")->AddComponent<Counter>();
        trigger = GameObject::Create("Trigger")->AddComponent<UIInteractiveTriggerItem>();
        trigger->triggerGO = counter->gameObject();
        trigger->gameObject()->AddComponent<UIInteractiveCreate>();
    });
    // No event name is set yet, so this call reaches the default method "Play", and the next one
    // reaches "Hit".
    trigger->SendEvent();
    trigger->triggerEventName = "Hit";
    trigger->SendEvent();
    trigger->triggerGO.Reset();
    trigger->SendEvent();  // nothing without a target
    EXPECT_EQ(counter->plays, 1);
    EXPECT_EQ(counter->hits, 1);
}

}  // namespace
