// The whole frame order of Engine::Step, pinned with the real modules: one probe per phase, all
// falling due in the same frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// Shared by all probes, callbacks and coroutines here. It outlives a test run, so the test clears
// it first.
std::vector<std::string> order;

// Notes each probe once, so later frames and repeats do not blur the first frame's order.
void Note(const std::string& what) {
    for (const std::string& s : order)
        if (s == what) return;
    order.push_back(what);
}

class InputProbe : public System {
public:
    void Tick(Phase) override {
        // The button reads as down in the frame of the press, so this notes the moment the press
        // has become visible.
        if (Input::GetMouseButtonDown(0)) Note("input");
    }
};

class EndOfFrameProbe : public System {
public:
    void Tick(Phase) override { Note("end of frame"); }
};

class TriggerProbe : public Behaviour, public ITriggerHandler2D {
    ENGINE_COMPONENT(TriggerProbe, Behaviour)
public:
    void OnTriggerEnter2D(Collider2D*) override { Note("physics"); }
};

class Probe : public Behaviour, public IPointerDownHandler {
    ENGINE_COMPONENT(Probe, Behaviour)
public:
    Ref<GameObject> victim;
    // If platform calls ran after input, the press would already be visible here and the other
    // label would break the comparison.
    void CallIn(const std::string&) { Note(Input::GetMouseButtonDown(0) ? "platform after input" : "platform"); }
    void ByName() { Note("invoke"); }
    void OnPointerDown(PointerEventData&) override { Note("pointer"); }
    // PostCallIn and Invoke find these methods by their text names, so the names must match the
    // strings used in the test.
    static void Reflect(TypeBuilder<Probe>& t) { t.Method("CallIn", &Probe::CallIn).Method("ByName", &Probe::ByName); }

protected:
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        // Both requests are made in Update but must take effect only at the end of the frame:
        // \"scene\" and \"destroy\" are the last two entries.
        SceneManager::LoadScene("Next");
        Destroy(victim.Get());
    }
    void LateUpdate() override { Note("late"); }
};

class Victim : public Behaviour {
    ENGINE_COMPONENT(Victim, Behaviour)
protected:
    void OnDestroy() override { Note("destroy"); }
};

Coroutine AfterAFrame() {
    // Started before the Step, so the next frame is the one under test.
    co_await Wait::NextFrame();
    Note("coroutine");
}

Coroutine AtTheEndOfTheFrame() {
    co_await Wait::EndOfFrame();
    Note("end-of-frame coroutine");
}

TEST(FrameOrder, EveryPhaseInItsPlace) {
    order.clear();
    TestEngine t;
    InputProbe inputProbe;
    EndOfFrameProbe endProbe;
    // Keep this order of setup: the input system is reached before the probe joins its phase, and
    // the event system after it. The expected list has the probe see the press ahead of the
    // pointer event.
    Input::System();
    t.engine().AddSystem(Phase::Input, &inputProbe);
    t.engine().AddSystem(Phase::EndOfFrame, &endProbe);
    EventSystem::current();
    t.engine().RegisterScene("First", [] {});
    t.engine().RegisterScene("Next", [] {});
    t.engine().LoadSceneNow("First");
    // Added after \"First\" is loaded, so that load is not noted and only \"Next\" counts.
    t.engine().sceneLoaded.AddListener([](const SceneInfo&) { Note("scene"); });

    Probe* probe = nullptr;
    t.Build([&] {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* button = GameObject::CreateUI("probe", canvas->transform());
        static_cast<RectTransform*>(button->transform())->SetSizeDelta({200, 200});
        button->AddComponent<Image>();
        probe = button->AddComponent<Probe>();
        // Zone and piece are both left where they are created, so they overlap and the first
        // physics pass reports the entry.
        GameObject* zone = GameObject::Create("zone");
        zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        zone->AddComponent<TriggerProbe>();
        GameObject::Create("piece")->AddComponent<BoxCollider2D>();
        GameObject* victim = GameObject::Create("victim");
        victim->AddComponent<Victim>();
        // Keeps the scene change from destroying the victim, so that \"destroy\" comes from the
        // Destroy call in Update.
        DontDestroyOnLoad(victim);
        probe->victim = victim;
    });
    // Everything below falls due in the next frame.
    Platform::PostCallIn("probe", "CallIn", "");
    Input::System().SetPointer({960, 540});  // the centre of the screen, over the probe's image
    Input::System().SetButton(0, true);
    probe->Invoke("ByName", 0);
    // A delay of 0 still waits for the next frame instead of running at once.
    DelayedCalls::Run(0, [] { Note("delayed"); });
    probe->StartCoroutine(AfterAFrame());
    probe->StartCoroutine(AtTheEndOfTheFrame());
    Tweens::LocalMove(probe->transform(), {1, 0, 0}, 1).OnUpdate([] { Note("tween"); });
    // Shows that building and scheduling ran none of the probes, so each entry below comes from
    // the single Step.
    ASSERT_TRUE(order.empty());

    t.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"platform", "input", "pointer", "start", "update", "invoke", "delayed",
                                               "coroutine", "tween", "physics", "late", "end of frame",
                                               "end-of-frame coroutine", "scene", "destroy"}));
    // The engine holds plain pointers to these locals, which are destroyed before t, so they must
    // be taken out first.
    t.engine().RemoveSystem(&inputProbe);
    t.engine().RemoveSystem(&endProbe);
}

}  // namespace
