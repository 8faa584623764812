#include "interaction/guides/InteractiveGuide2.h"

#include "interaction/guide/Guide.h"
#include "interaction/guides/GuideHints.h"
#include "ui/steps/UIInteractiveManager.h"

void InteractiveGuide2::Start() {
    if (!isActiveWithDragItem) return;
    dragItem = GetComponent<UIInteractiveManager>();
    if (!dragItem) {
        guides::LogMissing();
        isActive = false;
    }
}

void InteractiveGuide2::Update() {
    if (UIInteractiveManager* steps = dragItem.Get()) isActive = steps->isPlaying();
    if (isActive) Play();
}

void InteractiveGuide2::Play() {
    if (!guides::PointerHeld()) Guide::Instance()->CreateAt(transform());
}

void InteractiveGuide2::Reflect(engine::TypeBuilder<InteractiveGuide2>& t) {
    t.Method("Play", &InteractiveGuide2::Play).Method("Finish", &InteractiveGuide2::Finish);
}
