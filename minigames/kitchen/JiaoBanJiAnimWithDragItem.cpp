/*
 * Ties the blender's frames, sound and particles to its drag item's start and stop events, so all
 * three switch together. The methods are also registered by name, and `finEvent` is raised by
 * Finish alone, not by the end of a drag.
 */
#include "minigames/kitchen/JiaoBanJiAnimWithDragItem.h"

#include "engine/effects/ParticleSystem.h"
#include "foundation/sound/MyPlaySound.h"
#include "interaction/drag/DragItem.h"
#include "ui/anims/UIFrameAnim.h"

namespace {
constexpr const char* kLoop = "搅拌机Loop";
}

void JiaoBanJiAnimWithDragItem::Awake() {
    // Switched off in Awake, before Start subscribes to the item, so no particles show until the
    // first AnimStart.
    if (engine::ParticleSystem* p = liZi.Get()) p->gameObject()->SetActive(false);
}

void JiaoBanJiAnimWithDragItem::Start() {
    if (DragItem* item = dragItem.Get()) {
        item->ChildActionStartEvent.AddListener(engine::Action<>::Method(this, &JiaoBanJiAnimWithDragItem::AnimStart));
        item->ChildActionStopEvent.AddListener(engine::Action<>::Method(this, &JiaoBanJiAnimWithDragItem::AnimStop));
    }
}

void JiaoBanJiAnimWithDragItem::AnimStart() {
    if (UIFrameAnim* frames = anim.Get()) frames->Play();
    MyPlaySound::Play(kLoop, 0);
    if (engine::ParticleSystem* p = liZi.Get()) {
        // The object must be active again before Play, as Awake switched it off; AnimStop leaves
        // it active.
        p->gameObject()->SetActive(true);
        p->Play();
    }
}

void JiaoBanJiAnimWithDragItem::AnimStop() {
    if (UIFrameAnim* frames = anim.Get()) frames->Stop();
    // Stops by the name used in AnimStart, hence the shared constant.
    MyPlaySound::Stop(kLoop);
    if (engine::ParticleSystem* p = liZi.Get()) p->Stop();
}

void JiaoBanJiAnimWithDragItem::Reflect(engine::TypeBuilder<JiaoBanJiAnimWithDragItem>& t) {
    t.Method("Play", &JiaoBanJiAnimWithDragItem::Play)
        .Method("Finish", &JiaoBanJiAnimWithDragItem::Finish)
        .Method("AnimStart", &JiaoBanJiAnimWithDragItem::AnimStart)
        .Method("AnimStop", &JiaoBanJiAnimWithDragItem::AnimStop);
}
