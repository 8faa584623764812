/*
 * Pairs basket goods with shelf places by name, lets them be dragged, and ends when the basket's
 * content node has no children. Init must run before Play, because it gives each good its target.
 * NewGoodsDisplayAnim then calls AddScore after each landing.
 */
#include "supermarket/goods/NewGoodsMoveInGame.h"

#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "supermarket/goods/NewGoodsDisplayAnim.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

void NewGoodsMoveInGame::Init() {
    for (const engine::Ref<DragItem>& ref : dragItems) {
        DragItem* item = ref.Get();
        if (!item) continue;
        for (const engine::Ref<engine::Transform>& place : targets)
            if (engine::Transform* p = place.Get(); p && p->gameObject()->name == item->gameObject()->name) {
                p->gameObject()->GetOrAddComponent<NewGoodsDisplayAnim>();
                item->ChangeTarget(p);
                // The first place with the good's name wins; a good without a namesake keeps the
                // target it had.
                break;
            }
    }
}

void NewGoodsMoveInGame::Play() {
    if (ViewItemDisplay* basket = lanZiView.Get()) basket->Show();
    MySuperInvoke::Run(newgoods::kPlayDelay, engine::Action<>::Owned(this, [this] {
                           for (const engine::Ref<DragItem>& item : dragItems)
                               if (DragItem* i = item.Get()) i->Play();
                       }));
}

void NewGoodsMoveInGame::AddScore() {
    // Nothing is tallied: a landed good has left `content` by the time of the report, so any other
    // child left there keeps the game open. A missing `content` ends it on the first report.
    if (!content || content->childCount() == 0) Finish();
}

void NewGoodsMoveInGame::Finish() {
    ParticleManager::BigSuccess();
    MyPlaySound::PlayDef(SoundName::SmallSuccess);
    if (ViewItemDisplay* basket = lanZiView.Get()) basket->Hide();
    MySuperInvoke::Run(newgoods::kFinishDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void NewGoodsMoveInGame::Reflect(engine::TypeBuilder<NewGoodsMoveInGame>& t) {
    t.Method("Init", &NewGoodsMoveInGame::Init)
        .Method("Play", &NewGoodsMoveInGame::Play)
        .Method("AddScore", &NewGoodsMoveInGame::AddScore)
        .Method("Finish", &NewGoodsMoveInGame::Finish);
}
