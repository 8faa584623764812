// The gym: a menu of seven machines, unlocked level by level, each created from its template "Lv2/..."
// under `gameSlot`. A chosen machine comes on under the black cover with the tap-to-start button; the
// tap runs the 3-2-1 count-down and sends "Play" to every component of the machine 3 s later. A won
// machine shows the success view, whose close button ends the place 0.5 s later (once a visit); a lost
// one shows the failure view, whose replay button makes the machine afresh.
//
// Machine taps are limited to one per 2 s (key "BtnClick"). A machine replaced by a new choice is
// destroyed at once, so the machines' singletons only find the new one. A template that cannot be
// made is logged and the menu stays with its taps.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/Singleton.h"

namespace engine {
class ParticleSystem;
}
class CountDown;
class PlotDialogueDisplayCreater;
class ViewItemDisplay;

class Lv2GameManager : public Singleton<Lv2GameManager> {
    ENGINE_COMPONENT(Lv2GameManager, Singleton<Lv2GameManager>)
public:
    Lv2GameManager() = default;
    Lv2GameManager(const Lv2GameManager&) = default;

    static constexpr int kMachineCount = 7;
    static constexpr float kStartDelay = 3.0f;  // from the start tap to the machine's Play
    // The templates by button index; an index outside gives the treadmill.
    static std::string MachinePath(int index);

    engine::Ref<engine::Button> tapStartBtn;
    engine::Ref<CountDown> countDown;
    engine::Ref<ViewItemDisplay> chengGongView;
    engine::Ref<engine::Button> chengGongViewCloseBtn;
    engine::Ref<ViewItemDisplay> shiBaiView;
    engine::Ref<engine::Button> chongKaiBtn;
    engine::Ref<engine::GameObject> currentGameGO;
    std::vector<engine::Ref<engine::Button>> btnArray;
    std::vector<engine::Ref<engine::Transform>> lockImageArray;
    engine::Ref<engine::GameObject> btnPack;
    engine::Ref<engine::ParticleSystem> jieSuoLiZi;
    std::vector<engine::Ref<PlotDialogueDisplayCreater>> plotEndArray;
    engine::Ref<PlotDialogueDisplayCreater> plotEnd3_2;
    engine::Ref<PlotDialogueDisplayCreater> plotEnd5_2;
    engine::Ref<PlotDialogueDisplayCreater> plotEnd;
    int unlockIndex = -1;
    engine::Ref<engine::Transform> gameSlot;
    int currentGameIndex = -1;
    engine::Event<> finEvent;

    void Init(int levelValue, int stepValue, int btnIndex);
    void Play() { GameSelect(); }
    void GameSelect();
    void BtnClick(int index);
    void GamePlay();
    void GameStart();
    void Victory();
    void Failure();
    void ReplayGame();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv2GameManager>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void StartTap();
    void CloseSuccess();
    void EndPlace();
    void SetMenuBlocking(bool blocks);
    engine::GameObject* Button(int index) const;
    engine::Transform* Lock(int index) const;

    bool ended_ = false;  // the place has ended (or is about to) on this visit
};
