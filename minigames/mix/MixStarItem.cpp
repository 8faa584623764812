/*
 * Reports the star as reached, then plays its farewell flight.
 */
#include "minigames/mix/MixStarItem.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/guide/Guide.h"

void MixStarItem::AnimPlay(engine::GameObject*) {
    if (reached_) return;  // counted once, whatever reaches it again
    reached_ = true;
    Guide::Instance()->End();
    finEvent.Invoke();
    // A listener of finEvent may have destroyed the star, and then there is nothing left to
    // animate.
    if (gameObject()->destroyed()) return;
    MyUGUI::ToTop(transform());
    if (engine::Transform* to = flyPos.Get()) {
        engine::Ref<engine::Transform> self(transform());
        // The goal is read once, at the start. The fade ends at 1 + 0.5 = 1.5 s, before the star
        // is destroyed.
        engine::Tweens::Move(transform(), to->position(), kFlyTime).OnComplete([self] {
            MyUGUI::Fade(self.Get(), kFadeTo, kFadeTime);
        });
    }
    MyPlaySound::Play("shua", 0);
    MyPlaySound::Play("4气球碰撞", 0);
    engine::Destroy(gameObject(), kLifeTime);
}
