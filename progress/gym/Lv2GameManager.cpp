/*
 * Leads a visit from the machine menu to the ending. Awake reads the player's level and step to
 * set the buttons, the locks and the closing plot, and Start wires the buttons. BtnClick makes a
 * machine, GamePlay offers the start button, and StartTap leads to GameStart after the count-down.
 * From there Victory goes on to the ending through CloseSuccess and EndPlace, while Failure waits
 * for ReplayGame, which comes back through BtnClick. currentGameGO and currentGameIndex carry the
 * choice between these steps.
 */
#include "progress/gym/Lv2GameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/messages/MyMessage.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "minigames/countdown/CountDown.h"
#include "progress/places/PlaceEnding.h"
#include "progress/places/PlaceMenu.h"
#include "progress/player/TotalGameManager.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "ui/particles/ParticleManager.h"
#include "ui/scenes/MySceneLoader.h"
#include "ui/transitions/BlackViewTransition.h"
#include "ui/views/ViewItemDisplay.h"

void Lv2GameManager::Reflect(engine::TypeBuilder<Lv2GameManager>& t) {
    t.Method("Play", &Lv2GameManager::Play)
        .Method("GameSelect", &Lv2GameManager::GameSelect)
        .Method("BtnClick", &Lv2GameManager::BtnClick)
        .Method("GamePlay", &Lv2GameManager::GamePlay)
        .Method("GameStart", &Lv2GameManager::GameStart)
        .Method("Victory", &Lv2GameManager::Victory)
        .Method("Failure", &Lv2GameManager::Failure)
        .Method("ReplayGame", &Lv2GameManager::ReplayGame)
        .Method("Finish", &Lv2GameManager::Finish);
}

std::string Lv2GameManager::MachinePath(int index) {
    // One index addresses this table, btnArray, lockImageArray and kUnlocks in Awake, so the order
    // must agree in all four. A new machine needs an entry in each and a higher kMachineCount.
    static const char* const kPaths[kMachineCount] = {"Lv2/跑步机", "Lv2/举重",   "Lv2/臂力训练", "Lv2/练腿",
                                                      "Lv2/仰卧起坐", "Lv2/甩脂机", "Lv2/蹦床Game"};
    return index >= 0 && index < kMachineCount ? kPaths[index] : kPaths[0];
}

engine::GameObject* Lv2GameManager::Button(int index) const { return place_menu::Button(btnArray, index); }

engine::Transform* Lv2GameManager::Lock(int index) const { return place_menu::Lock(lockImageArray, index); }

// Sorts a machine into open, locked, or locked but due to be unlocked on this visit. For {3, 1}:
// level 2 is locked; level 3 at step 0 or 1 is locked and recorded in unlockIndex for GameSelect;
// level 3 at step 2, or level 4, is open.
void Lv2GameManager::Init(int levelValue, int stepValue, int btnIndex) {
    const TotalGameManager* progress = TotalGameManager::Instance();
    // Without a progress manager the player counts as level 1, step 0, so machine 0 becomes the
    // one to unlock and the rest stay locked.
    const int level = progress ? progress->level : 1;
    const int step = progress ? progress->step : 0;
    bool available = false;
    if (level == levelValue && step <= stepValue)
        unlockIndex = btnIndex;
    else
        available = level >= levelValue;
    GameObjectTools::SetActive(Button(btnIndex), available);
    GameObjectTools::SetActive(Lock(btnIndex), !available);
}

void Lv2GameManager::Awake() {
    // Pairs of level and last step before the machine is open, by button index. The levels all
    // differ, so at most one entry can match the player's level and set unlockIndex.
    static const int kUnlocks[kMachineCount][2] = {{1, 1}, {2, 1}, {3, 1}, {6, 1}, {8, 1}, {10, 1}, {12, 1}};
    for (int i = 0; i < kMachineCount; ++i) Init(kUnlocks[i][0], kUnlocks[i][1], i);

    const TotalGameManager* progress = TotalGameManager::Instance();
    const int level = progress ? progress->level : 1;
    const bool secondVisit = progress && progress->step > 0;
    // Level 1 maps to entry 0, and levels above 16 share entry 15.
    const int a = std::clamp(level - 1, 0, 15);
    // A step above 0 counts as a second visit. Level 5 at step 0 takes plotEndArray[4], at step 1
    // plotEnd5_2; level 2 at step 1 takes no plot. If the array is too short for the level,
    // plotEnd keeps the value it already had.
    if (secondVisit && (level == 2 || level == 8 || level == 11 || level == 14))
        plotEnd = nullptr;
    else if (secondVisit && level == 3)
        plotEnd = plotEnd3_2;
    else if (secondVisit && level == 5)
        plotEnd = plotEnd5_2;
    else if (a < static_cast<int>(plotEndArray.size()))
        plotEnd = plotEndArray[a];
}

void Lv2GameManager::Start() {
    if (engine::Button* b = tapStartBtn.Get()) {
        // Hidden until GamePlay, since a tap before a machine is chosen would run the count-down
        // with nothing to start.
        b->gameObject()->SetActive(false);
        b->onClick.AddListener(engine::Action<>::Method(this, &Lv2GameManager::StartTap));
    }
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int i = 0; i < static_cast<int>(btnArray.size()); ++i)
        if (engine::Button* b = btnArray[i].Get()) b->onClick.AddListener(engine::Action<>::Owned(this, [this, i] { BtnClick(i); }));
    if (engine::Button* b = chongKaiBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &Lv2GameManager::ReplayGame));
}

void Lv2GameManager::SetMenuBlocking(bool blocks) { place_menu::SetBlocking(btnPack.Get(), blocks); }

void Lv2GameManager::GameSelect() {
    GameObjectTools::SetActive(btnPack.Get(), true);
    // -1 means that Init found no machine due on this visit; the menu is then simply shown.
    if (unlockIndex == -1) return;
    place_menu::StageUnlock(this, unlockIndex, jieSuoLiZi, btnArray, lockImageArray, btnPack);
}

void Lv2GameManager::BtnClick(int index) {
    // ReplayGame passes through here too, so its call counts against the same limit.
    if (!LimitExec::Instance()->IsUsable("BtnClick", 2.0f, this)) return;
    // Has to come before CreateEntity, or the old and the new machine would exist side by side.
    if (engine::GameObject* old = currentGameGO.Get()) engine::DestroyImmediate(old);
    currentGameGO = nullptr;
    currentGameIndex = index;
    engine::GameObject* machine = GameObjectTools::CreateEntity(MachinePath(index), gameSlot.Get());
    // On a replay the menu was already switched off under the earlier cover, so it is switched on
    // again here and not just left as it is. With currentGameGO empty, ReplayGame would restart
    // the scene.
    if (!machine) {
        engine::Log::Error("Lv2GameManager: the machine " + MachinePath(index) + " cannot be made; the menu stays");
        GameObjectTools::SetActive(btnPack.Get(), true);
        SetMenuBlocking(true);
        return;
    }
    currentGameGO = machine;
    BlackViewTransition::Instance()->Play(engine::Action<>::Owned(this,
                                                                  [this] {
                                                                      GameObjectTools::SetActive(btnPack.Get(), false);
                                                                      GameObjectTools::SetActive(currentGameGO.Get(), true);
                                                                      GamePlay();
                                                                  }),
                                          engine::Action<>([] {}));
}

void Lv2GameManager::GamePlay() {
    if (engine::Button* b = tapStartBtn.Get()) b->gameObject()->SetActive(true);
}

void Lv2GameManager::StartTap() {
    // Goes away at once so that a second tap cannot queue a second GameStart.
    if (engine::Button* b = tapStartBtn.Get()) b->gameObject()->SetActive(false);
    if (CountDown* c = countDown.Get()) c->Play();
    MySuperInvoke::Run(kStartDelay, engine::Action<>::Method(this, &Lv2GameManager::GameStart));
}

void Lv2GameManager::GameStart() {
    // The machine is looked up when the delay is over, not at the tap, so an empty currentGameGO
    // just sends nothing. The machine scripts register their entry point in Reflect under this
    // same name, "Play".
    if (engine::GameObject* machine = currentGameGO.Get()) MyMessage::SendMessageOneTime(machine, "Play", "", engine::Value{});
}

void Lv2GameManager::Victory() {
    if (ViewItemDisplay* view = chengGongView.Get()) view->Show();
    ParticleManager::BigSuccess();
    if (engine::Button* b = chengGongViewCloseBtn.Get())
        MethodExtensionForVextaEvent::AddListener1Time(b->onClick, engine::Action<>::Method(this, &Lv2GameManager::CloseSuccess));
}

void Lv2GameManager::CloseSuccess() {
    // Two closes would otherwise queue EndPlace twice. The flag is not cleared again in this
    // class, so it holds for the life of the component.
    if (ended_) return;
    ended_ = true;
    if (ViewItemDisplay* view = chengGongView.Get()) view->Hide();
    MySuperInvoke::Run(0.5f, engine::Action<>::Method(this, &Lv2GameManager::EndPlace));
}

// plotEnd can be null here: Awake makes it so for second visits at levels 2, 8, 11 and 14.
void Lv2GameManager::EndPlace() { PlaceEnding::Run(plotEnd.Get(), engine::Action<>(&PlaceEnding::ShowNext)); }

void Lv2GameManager::Failure() {
    if (ViewItemDisplay* view = shiBaiView.Get()) view->Show();
}

void Lv2GameManager::ReplayGame() {
    // No machine to make again, as after a failed creation, so the whole scene starts over.
    if (!currentGameGO) {
        MySceneLoader::ReStart();
        return;
    }
    BlackViewTransition::Instance()->Play(engine::Action<>::Owned(this,
                                                                  [this] {
                                                                      GameObjectTools::SetActive(currentGameGO.Get(), true);
                                                                      if (ViewItemDisplay* view = shiBaiView.Get()) view->Hide();
                                                                      // Destroys the lost machine and makes a new one from
                                                                      // the same template, then plays a cover of its own
                                                                      // and offers the start button again.
                                                                      BtnClick(currentGameIndex);
                                                                  }),
                                          engine::Action<>([] {}));
}
