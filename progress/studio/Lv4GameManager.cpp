/*
 * Runs a level's make-up screen, then its costume screen, then the ending. Start must come first:
 * it picks the two screens and the ending story that the other methods use. Play starts the
 * make-up, whose end leads through MakeUpDone to ToCostume and StartCostume; the costume's end
 * calls Finish. Lv4ZhuangBanJiChengCtrl carries the chosen eyes and hair over to the costume
 * screen by item name.
 */
#include "progress/studio/Lv4GameManager.h"

#include <algorithm>

#include "DressUpSystem/DressUpSystemCreate3.h"
#include "engine/core/Log.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/saveload/Texture2DSL.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/TotalGameManager.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "ui/anims/ImageDisplay.h"
#include "ui/display/DisplayComponents.h"
#include "ui/particles/ParticleManager.h"
#include "ui/transitions/BlackViewTransition.h"

namespace {
DressUpSystemCreate3* Pick(const std::vector<engine::Ref<DressUpSystemCreate3>>& screens, int index, const char* what) {
    // An index out of range and an empty slot are treated alike: both warn and fall back to slot
    // 0. The result is null when the list, or slot 0 itself, is empty, so callers must check it.
    if (index >= 0 && index < static_cast<int>(screens.size()) && screens[index]) return screens[index].Get();
    engine::Log::Warning(std::string("Lv4GameManager: no ") + what + " screen " + std::to_string(index) + ", using 0");
    return screens.empty() ? nullptr : screens[0].Get();
}
}  // namespace

void Lv4GameManager::Reflect(engine::TypeBuilder<Lv4GameManager>& t) {
    t.Method("Play", &Lv4GameManager::Play).Method("Finish", &Lv4GameManager::Finish);
}

void Lv4GameManager::Start() {
    GameObjectTools::SetActive(huaZhuangPack.Get(), true);
    GameObjectTools::SetActive(huanZhuangPack.Get(), false);
    // All screens go off first, so that just the picked make-up screen is on afterwards. The
    // costume screen stays off until ToCostume.
    for (const auto& s : huaZhuangArray)
        if (s) s->gameObject()->SetActive(false);
    for (const auto& s : huanZhuangArray)
        if (s) s->gameObject()->SetActive(false);
    const TotalGameManager* progress = TotalGameManager::Instance();
    const int look = progress ? progress->GetNvDisplayIndex() : 0;
    // Looks up to 2 share make-up screen 0 and higher ones use screen 1, while costumes have a
    // screen per look: look 3 gives make-up 1 and costume 3.
    huaZhuang = Pick(huaZhuangArray, look <= 2 ? 0 : 1, "make-up");
    huanZhuang = Pick(huanZhuangArray, look, "costume");
    if (DressUpSystemCreate3* s = huaZhuang.Get()) s->gameObject()->SetActive(true);
    const int level = progress ? progress->level : 1;
    // Levels count from 1 and the array from 0: level 1 gives 0, level 16 gives 15, and level 20
    // is held at 15. If the array is shorter than that, `plotEnd` keeps the value it had.
    const int index = std::clamp(level - 1, 0, 15);
    if (index < static_cast<int>(plotEndArray.size())) plotEnd = plotEndArray[index];
}

void Lv4GameManager::Play() {
    DressUpSystemCreate3* makeUp = huaZhuang.Get();
    if (!makeUp) {
        engine::Log::Warning("Lv4GameManager: no make-up screen");
        return;
    }
    makeUp->Play();
    if (DressUpSystemCreate3* costume = huanZhuang.Get())
        costume->finEvent.AddListener(engine::Action<>::Method(this, &Lv4GameManager::Finish));
    makeUp->finEvent.AddListener(engine::Action<>::Method(this, &Lv4GameManager::MakeUpDone));
}

void Lv4GameManager::MakeUpDone() {
    BlackViewTransition* black = BlackViewTransition::Instance();
    if (!black) {
        // Without the transition the same two steps run directly and in the same order, because
        // the costume screen must be active and filled before it plays.
        ToCostume();
        StartCostume();
        return;
    }
    black->Play(engine::Action<>::Method(this, &Lv4GameManager::ToCostume), engine::Action<>::Method(this, &Lv4GameManager::StartCostume));
}

void Lv4GameManager::ToCostume() {
    DressUpSystemCreate3* makeUp = huaZhuang.Get();
    DressUpSystemCreate3* costume = huanZhuang.Get();
    // The names are read before the make-up screen is switched off, while its chosen items are
    // still on display.
    const std::string eyes = makeUp ? makeUp->GetDisplayItemName("tongkong") : "";
    const std::string hair = makeUp ? makeUp->GetDisplayItemName("toufa") : "";
    if (makeUp) makeUp->gameObject()->SetActive(false);
    if (costume) costume->gameObject()->SetActive(true);
    GameObjectTools::SetActive(huaZhuangPack.Get(), false);
    GameObjectTools::SetActive(huanZhuangPack.Get(), true);
    // Done after the costume screen and its pack are active, since Load searches for its pictures
    // with the flag false and then shows the matching items.
    if (costume)
        if (auto* carry = costume->gameObject()->GetComponentInChildren<Lv4ZhuangBanJiChengCtrl>(true)) carry->Load(eyes, hair);
}

void Lv4GameManager::StartCostume() {
    if (DressUpSystemCreate3* costume = huanZhuang.Get()) costume->Play();
}

void Lv4GameManager::Finish() {
    if (engine::ParticleSystem* stars = starEffect.Get()) ParticleManager::Play(stars);
    DressUpSystemCreate3* costume = huanZhuang.Get();
    // Brings the zoom back to normal before the victory, story or page buttons appear.
    if (costume)
        if (ScaleController* zoom = costume->scaleController1.Get()) zoom->ToNormal();
    const TotalGameManager* progress = TotalGameManager::Instance();
    if (progress && progress->level > TotalGameManager::kLastLevel) {
        if (VictoryView* victory = VictoryView::Instance.Get()) victory->Victory();
    } else if (PlotDialogueDisplayCreater* story = plotEnd.Get()) {
        // The page buttons wait for the story to end; without a story they come at once.
        story->finEvent.AddListener(engine::Action<>::Owned(this, [] { YeMianTiaoZhuanBtnCtrl::Instance()->ShowNext(); }));
        story->Play();
    } else {
        YeMianTiaoZhuanBtnCtrl::Instance()->ShowNext();
    }
    // Raised as soon as the ending has been started, so listeners must not take it to mean that
    // the story is over.
    finEvent.Invoke();
    // Saving comes last, after the listeners of `finEvent` have run, so changes they make to the
    // costume screen come before the save.
    if (costume) costume->SaveData();
}

void Lv4ZhuangBanJiChengCtrl::Load(const std::string& tongKongName, const std::string& touFaName) {
    // The pictures are loaded before any item is switched, so the shown items are set up with
    // their textures requested.
    for (Texture2DSL* picture : gameObject()->GetComponentsInChildren<Texture2DSL>(false)) picture->LoadTexture();
    ShowItem(tongKong.Get(), tongKongName);
    // The hair name is applied to every parent in the list, so hair made of several layers needs
    // the same item name under each.
    for (const auto& hair : touFaArray) ShowItem(hair.Get(), touFaName);
}

void Lv4ZhuangBanJiChengCtrl::ShowItem(engine::Transform* parent, const std::string& itemName) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        const bool match = child->name == itemName;
        // Every child is set, not just the match, so the item shown before goes off. A name that
        // no child has leaves them all off, and children sharing the name all show.
        child->SetActive(match);
        if (match)
            if (auto* display = child->GetComponent<ImageDisplay>()) display->Show();
    }
}
