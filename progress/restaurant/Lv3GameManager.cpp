/*
 * Runs the restaurant visit from the recipe menu to the closing plot. Awake sets buttons and locks
 * by level, Play wires the taps and stages a due unlock, and Click builds the chosen recipe.
 * Finish and Skip both lead to FinishAnim, which shows the eating view and then hands over to
 * EndPlace. The flags chosen_, finished_ and eating_ keep a repeated call from running a stage
 * twice; chosen_ is the one that can be cleared again, by MenuBack.
 */
#include "progress/restaurant/Lv3GameManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/messages/MyMessage.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "progress/places/PlaceEnding.h"
#include "progress/places/PlaceMenu.h"
#include "progress/player/TotalGameManager.h"
#include "progress/restaurant/Lv3ChiShiWuAnim.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "ui/particles/ParticleManager.h"
#include "ui/transitions/BlackViewTransition.h"
#include "ui/views/ViewItemDisplay.h"

void Lv3GameManager::Reflect(engine::TypeBuilder<Lv3GameManager>& t) {
    t.Method("Play", &Lv3GameManager::Play)
        .Method("Click", &Lv3GameManager::Click)
        .Method("Skip", &Lv3GameManager::Skip)
        .Method("Finish", &Lv3GameManager::Finish)
        .Method("FinishAnim", &Lv3GameManager::FinishAnim);
}

std::string Lv3GameManager::RecipePath(int index) {
    static const char* const kNames[kRecipeCount] = {"1虾仁沙拉",     "2水果麦片",         "3番茄意面",   "4卷心菜三明治",
                                                     "5蔬菜卷饼",     "6烤鸡胸蔬菜沙拉", "7柠檬三文鱼"};
    // Names carry the index plus one: index 0 gives "Lv3/1虾仁沙拉". An index outside the table adds
    // no name to the folder.
    return std::string("Lv3/") + (index >= 0 && index < kRecipeCount ? kNames[index] : "");
}

engine::GameObject* Lv3GameManager::Button(int index) const { return place_menu::Button(btns, index); }

engine::Transform* Lv3GameManager::Lock(int index) const { return place_menu::Lock(lockImageArray, index); }

engine::GameObject* Lv3GameManager::EatingView() const {
    Lv3ChiShiWuAnim* anim = chiShiWuAnim.Get();
    return anim ? anim->gameObject() : nullptr;
}

// Compares the player's level with the one that unlocks this recipe. At level 4, recipes 0 and 1
// (levels 1 and 2) are open; recipe 2 (level 4) stays locked for now but is noted in unlockIndex,
// so that Play can stage its unlocking; recipe 3 (level 6) is just locked.
void Lv3GameManager::Init(int levelValue, int btnIndex) {
    const TotalGameManager* progress = TotalGameManager::Instance();
    const int level = progress ? progress->level : 1;
    bool available = false;
    if (level == levelValue)
        unlockIndex = btnIndex;
    else
        available = level > levelValue;
    GameObjectTools::SetActive(Button(btnIndex), available);
    GameObjectTools::SetActive(Lock(btnIndex), !available);
    // Depends on the player's level alone, so each of Awake's calls gives the same result.
    if (engine::Button* skip = skipBtn.Get()) GameObjectTools::SetActive(skip->gameObject(), level >= 13);
}

void Lv3GameManager::Awake() {
    // The unlock levels are distinct, so at most one recipe matches. Level 3 matches none:
    // unlockIndex keeps its earlier value.
    static const int kUnlocks[kRecipeCount] = {1, 2, 4, 6, 8, 10, 12};
    for (int i = 0; i < kRecipeCount; ++i) Init(kUnlocks[i], i);
    const TotalGameManager* progress = TotalGameManager::Instance();
    // Level 1 maps to entry 0 and the finished game's level 16 to entry 15. When the array is
    // shorter than that, plotEnd keeps the value it had.
    const int a = std::clamp((progress ? progress->level : 1) - 1, 0, 15);
    if (a < static_cast<int>(plotEndArray.size())) plotEnd = plotEndArray[a];
}

void Lv3GameManager::Start() {
    GameObjectTools::SetActive(EatingView(), false);
    GameObjectTools::SetActive(btnPack.Get(), true);
    if (engine::Button* skip = skipBtn.Get()) skip->onClick.AddListener(engine::Action<>::Method(this, &Lv3GameManager::Skip));
}

void Lv3GameManager::SetMenuBlocking(bool blocks) { place_menu::SetBlocking(btnPack.Get(), blocks); }

void Lv3GameManager::Play() {
    // Without this flag a second Play would add another listener to each button, and one tap would
    // call Click twice.
    if (!wired_) {
        wired_ = true;
        for (int i = 0; i < static_cast<int>(btns.size()); ++i)
            if (engine::Button* b = btns[i].Get()) b->onClick.AddListener(engine::Action<>::Owned(this, [this, i] { Click(i); }));
    }
    if (unlockIndex == -1) return;
    place_menu::StageUnlock(this, unlockIndex, jieSuoLiZi, btns, lockImageArray, btnPack);
}

// Click and Skip compete for one choice per visit: the first caller gets true, later ones are
// logged and refused until MenuBack releases it.
bool Lv3GameManager::TakeChoice(const char* what) {
    if (chosen_) {
        engine::Log::Info(std::string("Lv3GameManager: ") + what + " after the visit's choice, ignored");
        return false;
    }
    chosen_ = true;
    return true;
}

// Undoes a choice that led nowhere. chosen_ has to be cleared, or the menu would be visible while
// every tap on it was refused.
void Lv3GameManager::MenuBack() {
    chosen_ = false;
    GameObjectTools::SetActive(btnPack.Get(), true);
    SetMenuBlocking(true);
}

// The transition starts at once, the menu gives way to the recipe at 0.5 s, and the recipe gets
// its "Play" message at 1.0 s. The eating view is given the dish index now, long before it is
// needed.
void Lv3GameManager::Click(int index) {
    if (!TakeChoice("a recipe tap")) return;
    BlackViewTransition::Instance()->Play();
    if (Lv3ChiShiWuAnim* anim = chiShiWuAnim.Get()) anim->Init(index);
    MySuperInvoke::Run(0.5f, engine::Action<>::Owned(this, [this, index] {
                           GameObjectTools::SetActive(btnPack.Get(), false);
                           const std::string path = RecipePath(index);
                           engine::GameObject* recipe = GameObjectTools::CreateEntity(path, gameSlot.Get());
                           if (!recipe) {
                               engine::Log::Error("Lv3GameManager: the recipe " + path + " cannot be made; the menu comes back");
                               MenuBack();
                               return;
                           }
                           // The recipe may be destroyed during the next half second, so the inner
                           // action holds a Ref and tests it before sending.
                           engine::Ref<engine::GameObject> made(recipe);
                           MySuperInvoke::Run(0.5f, engine::Action<>::Owned(this, [made] {
                                                  if (engine::GameObject* r = made.Get())
                                                      MyMessage::SendMessageOneTime(r, "Play", "", engine::Value{});
                                              }));
                       }));
}

// Goes straight to eating, without the sound, particles and 2 s wait of Finish. No recipe was
// chosen, so a random dish is set up half a second later.
void Lv3GameManager::Skip() {
    if (!TakeChoice("the skip")) return;
    FinishAnim();
    MySuperInvoke::Run(0.5f, engine::Action<>::Owned(this, [this] {
                           GameObjectTools::SetActive(EatingView(), true);
                           if (Lv3ChiShiWuAnim* anim = chiShiWuAnim.Get()) anim->Init(engine::Random::Range(0, kRecipeCount));
                       }));
}

void Lv3GameManager::Finish() {
    if (finished_) {
        engine::Log::Info("Lv3GameManager: Finish again, ignored");
        return;
    }
    // Set before the delay starts, so a second call within the 2 s cannot repeat the sound and
    // particles or schedule another FinishAnim.
    finished_ = true;
    MyPlaySound::Play("通关");
    ParticleManager::BigSuccess();
    MySuperInvoke::Run(2.0f, engine::Action<>::Method(this, &Lv3GameManager::FinishAnim));
}

void Lv3GameManager::FinishAnim() {
    // Skip and Finish both arrive here; whichever comes second is dropped, so the eating and the
    // place's ending run once.
    if (eating_) return;
    eating_ = true;
    BlackViewTransition::Instance()->Play(engine::Action<>::Owned(this, [this] { GameObjectTools::SetActive(EatingView(), true); }),
                                          engine::Action<>::Owned(this, [this] {
                                              if (Lv3ChiShiWuAnim* anim = chiShiWuAnim.Get()) anim->Play();
                                              // Eating takes 3 s, so the 4 s delay leaves one
                                              // second after the armatures stop before the ending
                                              // begins.
                                              MySuperInvoke::Run(4.0f, engine::Action<>::Method(this, &Lv3GameManager::EndPlace));
                                          }));
}

// Passes on the plot that Awake picked for the level. The follow-up given to PlaceEnding::Run
// shows jiaoLianView and, 0.5 s later, calls PlaceEnding::ShowNext.
void Lv3GameManager::EndPlace() {
    PlaceEnding::Run(plotEnd.Get(), engine::Action<>::Owned(this, [this] {
                         if (ViewItemDisplay* view = jiaoLianView.Get()) view->Show();
                         MySuperInvoke::Run(0.5f, engine::Action<>(&PlaceEnding::ShowNext));
                     }));
}
