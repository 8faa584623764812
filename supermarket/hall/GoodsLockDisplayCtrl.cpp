/*
 * Turns the goods and locks of a shelf on or off from the level the manager gives for `key`; each
 * pair of lists gets opposite states.
 */
#include "supermarket/hall/GoodsLockDisplayCtrl.h"

#include "supermarket/state/SupermarketGameManager.h"

namespace {
void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& g : objects)
        if (engine::GameObject* o = g.Get()) o->SetActive(active);
}
}  // namespace

void GoodsLockDisplayCtrl::Init() {
    int level = SupermarketGameManager::Instance()->LevelOf(key);
    // A negative level counts as 0. Level 1 gives lv2GOs on, lock2s off, lv3GOs off and lock3s on.
    if (level < 0) level = 0;
    SetAll(lv2GOs, level > 0);
    SetAll(lock2s, level <= 0);
    SetAll(lv3GOs, level >= 2);
    SetAll(lock3s, level < 2);
}

void GoodsLockDisplayCtrl::Reflect(engine::TypeBuilder<GoodsLockDisplayCtrl>& t) {
    t.Method("Init", &GoodsLockDisplayCtrl::Init)
        .Method("Finish", &GoodsLockDisplayCtrl::Finish)
        .Method("Play", &GoodsLockDisplayCtrl::Play);
}
