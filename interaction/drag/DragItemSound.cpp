/*
 * Plays a sound at pick-up, limited in rate. Start subscribes SoundPlay to the item's event, and
 * calls by name pass through the same interval check.
 */
#include "interaction/drag/DragItemSound.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/sound/MyPlaySound.h"
#include "interaction/drag/DragItem.h"

void DragItemSound::Start() {
    auto* item = GetComponent<DragItem>();
    if (!item) {
        engine::Log::Info("DragItemSound: no DragItem on " + gameObject()->name);
        return;
    }
    item->ChildActionStartEvent.AddListener(engine::Action<>::Method(this, &DragItemSound::SoundPlay));
}

void DragItemSound::SoundPlay() {
    const float now = engine::Time::time();
    // The comparison is strict: with an interval of 0.5, a play at 10.0 refuses a call at 10.5 and
    // allows one at 10.6.
    if (!(now > lastSoundTime + intervalTime)) return;
    lastSoundTime = now;
    MyPlaySound::Play(soundName, 0);
}

void DragItemSound::SoundStop() { MyPlaySound::Stop(soundName); }

void DragItemSound::Reflect(engine::TypeBuilder<DragItemSound>& t) {
    t.Method("SoundPlay", &DragItemSound::SoundPlay).Method("SoundStop", &DragItemSound::SoundStop);
}
