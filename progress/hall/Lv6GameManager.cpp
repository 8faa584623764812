/*
 * Start reads the player's level once, prepares the cabinet and stores the matching trophy index,
 * slot and story, on which the later steps rely. From there control runs as a chain: Play, the
 * story's finEvent, AnimPlay, the button (or a direct call) into BtnClick, the trophy's
 * triggerEvent, Arrived and ShowNextLater. The delayed steps look up their scene objects again
 * when they run, because these can disappear while a timer waits. Start has to come before Play:
 * until then trophy_ is -1 and Play returns at once.
 */
#include "progress/hall/Lv6GameManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "foundation/saveload/PicLoad.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/TotalGameManager.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
constexpr float kBoxDelay = 0.25f;
constexpr float kButtonDelay = 0.5f;
constexpr float kFade = 0.5f;
constexpr float kStepDelay = 0.5f;
constexpr float kNextDelay = 1.5f;
constexpr const char* kCheer = "欢呼音效";
constexpr const char* kFireworks = "小礼花";

// An index outside the list and an empty reference both give null, so callers need a single check
// for a list that is too short or has gaps.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}
}  // namespace

// Level 9 gives 9 / 3 - 1 = 2; 10 fails the remainder test and 18 exceeds 3 * 5, so both give -1.
// The lower bound keeps negative multiples of 3 from producing an index below -1.
int Lv6GameManager::TrophyIndex(int level) {
    return level >= 3 && level <= 3 * kTrophies && level % 3 == 0 ? level / 3 - 1 : -1;
}

void Lv6GameManager::Start() {
    if (engine::Button* b = openBtn.Get()) {
        b->gameObject()->SetActive(false);
        b->onClick.AddListener(engine::Action<>::Method(this, &Lv6GameManager::BtnClick));
    }
    const TotalGameManager* progress = TotalGameManager::Instance();
    // Without a progress object the hall is set up as for level 1: the slots are all hidden and
    // there is no trophy to win.
    const int level = progress ? progress->level : 1;
    // Slot k stays visible only above level 3 (k + 1). At level 9, slots 0 and 1 keep their
    // trophies while slot 2 is hidden, because its trophy is still to be won during this visit.
    for (int k = 0; k < static_cast<int>(targetArray.size()); ++k)
        if (engine::Transform* slot = targetArray[k].Get())
            if (level <= 3 * (k + 1)) MyUGUI::FadeImmediate(slot, 0);
    trophy_ = TrophyIndex(level);
    if (trophy_ >= 0) {
        if (engine::Transform* picture = At(jiangBeiDisplayArray, trophy_)) MyUGUI::FadeImmediate(picture, 1);
        target = At(targetArray, trophy_);
        plot = At(plotArray, trophy_);
    }
    const int look = progress ? progress->GetNvDisplayIndex() : 0;
    // The pictures add up: a look index of 2 leaves 0, 1 and 2 active and switches off the rest.
    for (int i = 0; i < static_cast<int>(picLoads.size()); ++i)
        if (PicLoad* pic = picLoads[i].Get()) pic->gameObject()->SetActive(i <= look);
    if (progress && progress->IsGameOver()) {
        if (VictoryView* view = VictoryView::Instance.Get()) view->Victory();
        else engine::Log::Warning("Lv6GameManager: no VictoryView in the scene");
    }
}

void Lv6GameManager::Play() {
    if (trophy_ < 0) return;  // free play, or a level the hall does not close
    PlotDialogueDisplayCreater* story = plot.Get();
    if (!story) {
        AnimPlay();  // a trophy level without its story: the box at once
        return;
    }
    // Subscribing before the story starts means that even a story ending inside its own Play leads
    // on to the box.
    story->finEvent.AddListener(engine::Action<>::Method(this, &Lv6GameManager::AnimPlay));
    story->Play();
}

void Lv6GameManager::AnimPlay() {
    if (ViewItemDisplay* bg = BlackBG.Get()) bg->Show();
    // The second timer starts inside the first, so the button appears 0.25 + 0.5 = 0.75 s after
    // the background.
    MySuperInvoke::Run(kBoxDelay, engine::Action<>::Owned(this, [this] {
                           if (ViewItemDisplay* box = HeZiView.Get()) box->Show();
                           MySuperInvoke::Run(kButtonDelay, engine::Action<>::Owned(this, [this] {
                                                  if (engine::Button* b = openBtn.Get()) b->gameObject()->SetActive(true);
                                                  else BtnClick();  // nothing to tap: the box opens by itself
                                              }));
                       }));
}

void Lv6GameManager::BtnClick() {
    // The button goes first, so that a second tap cannot run the opening twice.
    if (engine::Button* b = openBtn.Get()) b->gameObject()->SetActive(false);
    if (engine::Transform* closed = heZiGuan.Get()) MyUGUI::Fade(closed, 0, kFade);
    if (engine::Transform* open = heZiKai.Get()) MyUGUI::Fade(open, 1, kFade);
    MyPlaySound::SmallSuccess();
    if (engine::ParticleSystem* burst = heZiKaiParticle.Get()) ParticleManager::Play(burst);
    MyPlaySound::Play(kCheer, 0);
    DragItemTrigger1Time* trophy = jiangBei.Get();
    engine::Transform* slot = target.Get();
    // Without both there is no drag to wait for and Arrived would not be reached, so the visit
    // goes on from here instead of stalling.
    if (!trophy || !slot) {
        engine::Log::Warning(std::string("Lv6GameManager: no ") + (!trophy ? "trophy" : "slot") +
                             " for this level; the next place follows");
        ShowNextLater();
        return;
    }
    MySuperInvoke::Run(kStepDelay, engine::Action<>::Owned(this, [this] {
                           DragItemTrigger1Time* t = jiangBei.Get();
                           engine::Transform* s = target.Get();
                           if (!t || !s) return;
                           // The slot is handed over before the trophy's Play, which follows 0.5 s
                           // later, so the drag aims at this level's slot.
                           t->ChangeTarget(s->gameObject());
                           if (auto* view = t->GetComponent<ViewItemDisplay>()) view->Show();
                           MySuperInvoke::Run(kStepDelay, engine::Action<>::Owned(this, [this] {
                                                  DragItemTrigger1Time* t2 = jiangBei.Get();
                                                  if (ViewItemDisplay* box = HeZiView.Get()) box->Hide();
                                                  if (ViewItemDisplay* bg = BlackBG.Get()) bg->Hide();
                                                  if (!t2) return;
                                                  t2->Play();
                                                  t2->triggerEvent.AddListener(
                                                      engine::Action<>::Method(this, &Lv6GameManager::Arrived));
                                              }));
                       }));
}

void Lv6GameManager::Arrived() {
    // Once the ending is under way, a repeated trigger brings no second round of sounds and
    // fireworks.
    if (ending_) return;
    engine::Transform* slot = target.Get();
    if (slot) {
        MyUGUI::Fade(slot, 1, kFade);
        ParticleManager::Instance()->Show(slot->position(), kFireworks, nullptr);
    }
    MyPlaySound::SmallSuccess();
    MyPlaySound::Play(kCheer, 0);
    ShowNextLater();
}

void Lv6GameManager::ShowNextLater() {
    if (ending_) return;
    // Set before the timer starts, so a further call during the 1.5 s wait cannot show the next
    // place twice.
    ending_ = true;
    MySuperInvoke::Run(kNextDelay, engine::Action<>::Owned(this, [] {
                           if (YeMianTiaoZhuanBtnCtrl* next = YeMianTiaoZhuanBtnCtrl::Instance()) next->ShowNext();
                           else engine::Log::Warning("Lv6GameManager: no next-place button in the scene");
                       }));
}

void Lv6GameManager::Finish() { finEvent.Invoke(); }

void Lv6GameManager::Reflect(engine::TypeBuilder<Lv6GameManager>& t) {
    t.Method("Play", &Lv6GameManager::Play)
        .Method("AnimPlay", &Lv6GameManager::AnimPlay)
        .Method("BtnClick", &Lv6GameManager::BtnClick)
        .Method("Finish", &Lv6GameManager::Finish);
}
