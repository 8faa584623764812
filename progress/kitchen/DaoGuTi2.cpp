/*
 * Start passes the pour time up to the fly-in item, and Play lets the shared pouring helper move
 * the existing children, spacing them by their number, with the success effect hung on its
 * completion callback.
 */
#include "progress/kitchen/DaoGuTi2.h"

#include "engine/core/Transform.h"
#include "foundation/sound/MyPlaySound.h"
#include "interaction/boxes/ItemFlyInOut.h"
#include "progress/kitchen/KitchenPour.h"
#include "ui/particles/ParticleManager.h"

void DaoGuTi2::Start() {
    if (ItemFlyInOut* flyIn = kitchen::FlyInAbove(this)) flyIn->PlayingTime = PlayingTime;
}

void DaoGuTi2::Play() {
    startMsg.SendMessage();
    if (!soundName.empty()) MyPlaySound::Play(soundName, 0);
    engine::Transform* from = moveItemParent.Get();
    const int n = from ? from->childCount() : 0;
    // The callback holds its own reference to the result, so it does not depend on this component
    // still being there.
    engine::Ref<engine::Transform> result = showItem;
    kitchen::PourChildren(from, moveTargetParent.Get(), flyOffset, kitchen::PieceStagger(PlayingTime, n), [result] {
        if (engine::Transform* r = result.Get()) ParticleManager::SmallSuccess(r, true, true);
    });
}

void DaoGuTi2::Reflect(engine::TypeBuilder<DaoGuTi2>& t) { t.Method("Play", &DaoGuTi2::Play); }
