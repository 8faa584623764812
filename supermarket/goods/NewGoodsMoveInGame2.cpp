/*
 * Draws random shelf places, puts a draggable copy of each into the basket and counts the
 * landings. Init makes the copies and sets the goal, Play shows them and makes them draggable
 * after a delay, and NewGoodsDisplayAnim2 on each drawn place calls AddScore. The count reaching
 * scoreMax leads to Finish, which raises finEvent after a further 1.5 s.
 */
#include "supermarket/goods/NewGoodsMoveInGame2.h"

#include "engine/core/Log.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/ArrayTools.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "supermarket/goods/NewGoodsDisplayAnim2.h"
#include "supermarket/goods/NewGoodsItem.h"
#include "supermarket/goods/NewGoodsMoveInGame.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

void NewGoodsMoveInGame2::Init() {
    // Init sets the goal afresh, so a value given to scoreMax beforehand has no effect.
    scoreMax = 8;
    allTargets.clear();
    std::vector<engine::Transform*> places;
    if (engine::Transform* parent = targetParent.Get())
        for (NewGoodsItem* item : parent->gameObject()->GetComponentsInChildren<NewGoodsItem>()) {
            allTargets.emplace_back(item->transform());
            places.push_back(item->transform());
        }
    const std::vector<engine::Transform*> chosen = ArrayTools::GetRandomItem(places, scoreMax);
    // The goal shrinks to what was really drawn: with 5 places drawn it becomes 5 and the fifth
    // landing ends the game, where a goal of 8 could not be reached.
    scoreMax = static_cast<int>(chosen.size());
    dragItems.clear();
    for (engine::Transform* place : chosen) {
        // This component handles the drop, so the place needs it before a good can land there.
        place->gameObject()->GetOrAddComponent<NewGoodsDisplayAnim2>();
        engine::GameObject* copy = GameObjectTools::CreateEntity(place->gameObject(), content.Get());
        dragItems.emplace_back(copy);
        if (!copy) continue;
        DragItem* item = copy->GetOrAddComponent<DragItem>();
        item->AddTouchImage();
        item->AddActionTrigger();
        item->ChangeTarget(place);
    }
}

void NewGoodsMoveInGame2::Play() {
    if (scoreMax == 0) {
        engine::Log::Info("NewGoodsMoveInGame2: no marked place to fill");
        // With nothing to drag no landing would ever call AddScore, so the step has to end here.
        finEvent.Invoke();
        return;
    }
    if (ViewItemDisplay* basket = lanZiView.Get()) basket->Show();
    for (const engine::Ref<engine::GameObject>& copy : dragItems)
        if (engine::GameObject* c = copy.Get()) MyUGUI::FadeImmediate(c, 1);
    MySuperInvoke::Run(newgoods::kPlayDelay, engine::Action<>::Owned(this, [this] {
                           for (const engine::Ref<engine::GameObject>& copy : dragItems)
                               if (engine::GameObject* c = copy.Get()) c->GetOrAddComponent<DragItem>()->Play();
                       }));
}

void NewGoodsMoveInGame2::AddScore() {
    // The equality lets Finish run on the landing that meets the goal and not on later ones.
    if (++score == scoreMax) Finish();
}

void NewGoodsMoveInGame2::Finish() {
    ParticleManager::BigSuccess();
    MyPlaySound::PlayDef(SoundName::SmallSuccess);
    if (ViewItemDisplay* basket = lanZiView.Get()) basket->Hide();
    MySuperInvoke::Run(newgoods::kFinishDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void NewGoodsMoveInGame2::Reflect(engine::TypeBuilder<NewGoodsMoveInGame2>& t) {
    t.Method("Init", &NewGoodsMoveInGame2::Init)
        .Method("Play", &NewGoodsMoveInGame2::Play)
        .Method("AddScore", &NewGoodsMoveInGame2::AddScore)
        .Method("Finish", &NewGoodsMoveInGame2::Finish);
}
