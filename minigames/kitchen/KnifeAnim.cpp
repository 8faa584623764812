/*
 * Plays a sound and a burst behind one shared time limit; the particles stay switched off until
 * the first accepted stroke.
 */
#include "minigames/kitchen/KnifeAnim.h"

#include <string>

#include "engine/effects/ParticleSystem.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"

namespace {
const std::string kKey = "Play";
}

void KnifeAnim::Init() {
    if (engine::ParticleSystem* p = liZi.Get()) p->gameObject()->SetActive(false);
}

void KnifeAnim::Play() {
    // A call refused by the limiter is dropped, not queued, so sound and burst stay paired.
    if (!LimitExec::Instance()->IsUsable(kKey, kInterval, this)) return;
    MyPlaySound::Play("shua", 0);
    if (engine::ParticleSystem* p = liZi.Get()) {
        p->gameObject()->SetActive(true);
        p->Play();
    }
}

void KnifeAnim::Reflect(engine::TypeBuilder<KnifeAnim>& t) {
    t.Method("Init", &KnifeAnim::Init).Method("Play", &KnifeAnim::Play).Method("Finish", &KnifeAnim::Finish);
}
