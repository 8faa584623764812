#include "interaction/guides/InteractiveGuide.h"

#include "interaction/guides/GuideHints.h"
#include "ui/steps/UIInteractiveManager.h"

void InteractiveGuide::Start() {
    if (isActiveWithDragItem) {
        dragItem = GetComponent<UIInteractiveManager>();
        if (!dragItem) {
            guides::LogMissing();
            isActive = false;
        }
    }
    if (!displayTran) displayTran = transform();
}

void InteractiveGuide::Update() {
    if (UIInteractiveManager* steps = dragItem.Get()) isActive = steps->isPlaying();
    if (isActive && guides::RateAllows(this)) Play();
}

void InteractiveGuide::Play() {
    if (!guides::PointerHeld()) AnimPlay();
}

void InteractiveGuide::AnimPlay() { guides::SpringTwice(this, displayTran.Get()); }

void InteractiveGuide::Reflect(engine::TypeBuilder<InteractiveGuide>& t) {
    t.Method("Play", &InteractiveGuide::Play).Method("AnimPlay", &InteractiveGuide::AnimPlay).Method("Finish", &InteractiveGuide::Finish);
}
