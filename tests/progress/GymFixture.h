// A gym scene built in code: the progress manager, the menu of seven machine buttons with their locks,
// the unlock burst, the count-down, the success and failure views, the next-place buttons and the
// level-complete view. Machine templates are registered per test; `Probe` stands in for a machine.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/countdown/CountDown.h"
#include "progress/gym/Lv2GameManager.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/TotalGameManager.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

// Counts the "Play" calls it receives; `score` shows that a machine is fresh.
class Probe : public engine::Behaviour {
    // Makes the class a component of the engine, so that AddComponent and GetComponents can work
    // with it.
    ENGINE_COMPONENT(Probe, engine::Behaviour)
public:
    int plays = 0;
    // Starts at 0 on each new Probe. A test can raise it and later find 0 again on a machine that
    // was built anew rather than reused.
    int score = 0;
    void Play() { ++plays; }
    // Registers the method under its name, so a caller that knows only the string "Play" can reach
    // it without knowing this type.
    static void Reflect(engine::TypeBuilder<Probe>& t) { t.Method("Play", &Probe::Play); }
};

// RegisterMachine supplies the machines and Build makes the scene and wires the manager to it; the
// remaining helpers read the result or move time. The pointers are null until Build has run, so
// the readers must not be called before it.
struct GymFixture : ProgressFixture {
    Lv2GameManager* gym = nullptr;
    std::array<engine::Button*, 7> buttons{};
    std::array<engine::GameObject*, 7> locks{};
    engine::GameObject* pack = nullptr;
    engine::ParticleSystem* burst = nullptr;
    engine::Button* tapStart = nullptr;
    engine::Button* close = nullptr;
    engine::Button* replay = nullptr;
    engine::Transform* slot = nullptr;
    YeMianTiaoZhuanBtnCtrl* next = nullptr;
    std::array<ViewItemDisplay*, 6> nextViews{};
    std::vector<PlotDialogueDisplayCreater*> stories;  // plotEndArray: one per level 1..15
    PlotDialogueDisplayCreater* story3_2 = nullptr;
    PlotDialogueDisplayCreater* story5_2 = nullptr;

    // A template of two probes, as a machine root whose components all take "Play".
    void RegisterMachine(const std::string& path) {
        // The function builds a new object at each call, with both probes back at zero. Two probes
        // on one root show whether a "Play" reaches all the components or just the first.
        t.engine().RegisterResource(path, [] {
            engine::GameObject* g = engine::GameObject::CreateUI("Machine");
            g->AddComponent<Probe>();
            g->AddComponent<Probe>();
            return g;
        });
    }

    static engine::GameObject* Node(const std::string& name, engine::Transform* parent = nullptr) {
        return engine::GameObject::CreateUI(name, parent);
    }

    void Build(int level, int step) {
        // The progress is stored before any object exists, so whatever reads it while the scene
        // starts already finds this level and step.
        Store(level, step);
        t.Build([&] {
            Node("TotalGameManager")->AddComponent<TotalGameManager>();
            pack = Node("Menu");
            // MenuTakesTaps reads this group's blocksRaycasts.
            pack->AddComponent<engine::CanvasGroup>();
            for (int i = 0; i < 7; ++i) {
                buttons[i] = Node("Machine" + std::to_string(i), pack->transform())->AddComponent<engine::Button>();
                // Each button has a position of its own, machine 3 at (3, 2, 0), so a test can
                // tell which machine something was placed at.
                buttons[i]->transform()->SetPosition({static_cast<float>(i), 2, 0});
                // The lock is a sibling of its button, not a child, so hiding the button leaves
                // the lock's own state alone and the two can be checked apart.
                locks[i] = Node("Lock" + std::to_string(i), pack->transform());
            }
            burst = Node("Burst")->AddComponent<engine::ParticleSystem>();
            auto* countDown = Node("CountDown")->AddComponent<CountDown>();
            engine::GameObject* success = Node("Success");
            success->AddComponent<ViewItemDisplay>();
            close = Node("Close", success->transform())->AddComponent<engine::Button>();
            engine::GameObject* failure = Node("Failure");
            failure->AddComponent<ViewItemDisplay>();
            replay = Node("Replay", failure->transform())->AddComponent<engine::Button>();
            slot = Node("Slot")->transform();
            tapStart = Node("TapStart")->AddComponent<engine::Button>();

            engine::GameObject* nextRoot = Node("NextPlaceButtons");
            // The index follows the assignments below: nextViews[0] is tiJianView, nextViews[3] is
            // huaZhuangView, nextViews[5] is jiangBeiGuanView. Changing their order changes what a
            // test's index means.
            for (int p = 0; p < 6; ++p) nextViews[p] = Node("Next" + std::to_string(p), nextRoot->transform())->AddComponent<ViewItemDisplay>();
            next = nextRoot->AddComponent<YeMianTiaoZhuanBtnCtrl>();
            next->tiJianView = nextViews[0];
            next->jianShenView = nextViews[1];
            next->canTingView = nextViews[2];
            next->huaZhuangView = nextViews[3];
            next->zhaoXiangGuanView = nextViews[4];
            next->jiangBeiGuanView = nextViews[5];
            engine::GameObject* victory = Node("VictoryView");
            victory->AddComponent<ViewDisplay>();
            victory->AddComponent<VictoryView>();

            // Level l sits at index l - 1, so level 5's story is stories[4]; the two extra stories
            // are kept out of the list. The list is appended to and never cleared, so Build is
            // meant to run once per fixture.
            for (int l = 1; l <= 15; ++l) stories.push_back(Node("PlotEnd" + std::to_string(l))->AddComponent<PlotDialogueDisplayCreater>());
            story3_2 = Node("PlotEnd3_2")->AddComponent<PlotDialogueDisplayCreater>();
            story5_2 = Node("PlotEnd5_2")->AddComponent<PlotDialogueDisplayCreater>();

            // Created last, when everything it refers to exists, and fully wired before the first
            // frame runs.
            gym = Node("Lv2GameManager")->AddComponent<Lv2GameManager>();
            gym->tapStartBtn = tapStart;
            gym->countDown = countDown;
            gym->chengGongView = success->GetComponent<ViewItemDisplay>();
            gym->chengGongViewCloseBtn = close;
            gym->shiBaiView = failure->GetComponent<ViewItemDisplay>();
            gym->chongKaiBtn = replay;
            for (int i = 0; i < 7; ++i) {
                // Button i and lock i go in together, so one index means the same machine in both
                // of the manager's lists and in the strings of Available and Locked.
                gym->btnArray.emplace_back(buttons[i]);
                gym->lockImageArray.emplace_back(locks[i]->transform());
            }
            gym->btnPack = pack;
            gym->jieSuoLiZi = burst;
            for (PlotDialogueDisplayCreater* s : stories) gym->plotEndArray.emplace_back(s);
            gym->plotEnd3_2 = story3_2;
            gym->plotEnd5_2 = story5_2;
            gym->gameSlot = slot;
        });
        // Runs one frame, so a test first sees the scene after its start and not as it was just
        // wired.
        t.Step();
    }

    // Which machine buttons show, as a string of 0 and 1.
    std::string Available() const {
        // Character i stands for machine i: "1100000" means that only the first two buttons are
        // active.
        std::string s;
        for (engine::Button* b : buttons) s += b->gameObject()->activeSelf() ? '1' : '0';
        return s;
    }
    // A 1 means that the lock is showing, so the machine is still closed; the order is that of
    // Available.
    std::string Locked() const {
        std::string s;
        for (engine::GameObject* l : locks) s += l->activeSelf() ? '1' : '0';
        return s;
    }
    bool MenuTakesTaps() const { return pack->GetComponent<engine::CanvasGroup>()->blocksRaycasts(); }
    // Null while the manager holds no machine, so callers check before using it.
    engine::GameObject* Machine() const { return gym->currentGameGO.Get(); }
    // Adds up the probes of the current machine: one "Play" that reaches both probes of a
    // registered template gives 2, and no machine gives 0. The counts live in the probes, so a
    // replaced machine takes its count with it.
    int Plays() const {
        int n = 0;
        if (engine::GameObject* m = Machine())
            for (Probe* p : m->GetComponents<Probe>()) n += p->plays;
        return n;
    }
    // Steps frames until `seconds` of game time have passed since `start`.
    void StepTo(float start, float seconds) {
        while (now() < start + seconds) t.Step();
    }
    // The next frame begins half a frame off the frame grid, so that marks never sit on a frame edge.
    float OffGrid() {
        // The time is read after the half step, so the returned value can serve directly as the
        // start for StepTo.
        t.Step(0.5f * engine::TestEngine::kFrame);
        return now();
    }
};
