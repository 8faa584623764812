/*
 * Adds pictures, sound and particles to the inherited handling of a rub, with the sound and the
 * particles rate-limited separately.
 */
#include "minigames/kitchen/GanMianAnim.h"

#include <string>

#include "engine/effects/ParticleSystem.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "ui/display/DisplayComponents.h"
#include "ui/particles/ParticleManager.h"

namespace {
const std::string kParticleKey = "liZI";
constexpr float kInterval = 0.5f;
}  // namespace

void GanMianAnim::Anim1Time(DragItem* dragItem) {
    // The base goes first, so that the pictures show `value` as it stands after this rub.
    DragItemContinuousAnim::Anim1Time(dragItem);
    if (MultiPicGradientDisplay* d = display.Get()) d->Show(value);
    MyPlaySound::PlayWithInterval("擀面杖", kInterval, this);
    // The limiter is asked with this object as owner; a refused rub still updates the pictures
    // above.
    if (LimitExec::Instance()->IsUsable(kParticleKey, kInterval, this)) ParticleManager::Play(liZi.Get());
}

void GanMianAnim::Reflect(engine::TypeBuilder<GanMianAnim>& t) { t.Method("Finish", &GanMianAnim::Finish); }
