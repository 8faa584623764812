/*
 * Ties the visibility of the carried chain to the drag: each override lets DragItem act first,
 * then fades whichever chain `btn` holds at that moment.
 */
#include "interaction/arrows/DragItemWithArrowBtn.h"

#include "foundation/ui/MyUGUI.h"

namespace {
constexpr float kChainFade = 0.2f;
}

void DragItemWithArrowBtn::Start() {
    DragItem::Start();
    if (ArrowOrbitBtn* chain = btn.Get()) MyUGUI::FadeWithRay(chain, 0, 0);
}

void DragItemWithArrowBtn::DragStart() {
    DragItem::DragStart();
    if (!isPickUp()) return;  // refused (inactive, or another item held): the chain stays hidden
    if (ArrowOrbitBtn* chain = btn.Get()) MyUGUI::FadeWithRay(chain, 1, kChainFade);
}

void DragItemWithArrowBtn::BackHomeSetting(float duration) {
    DragItem::BackHomeSetting(duration);
    if (ArrowOrbitBtn* chain = btn.Get()) MyUGUI::FadeWithRay(chain, 0, kChainFade);
}

void DragItemWithArrowBtn::ChangeArrowBtn(ArrowOrbitBtn* chain) {
    btn = chain;
    if (!chain) return;
    if (isActive) MyUGUI::FadeWithRay(chain, 1, kChainFade);
    engine::Ref<ArrowOrbitBtn> finished(chain);
    // Forgetting the finished chain keeps the next DragStart from fading it in again. If B has
    // replaced A and A then finishes, `btn` is B, differs from A and is kept.
    chain->finishEvent.AddListener(engine::Action<>::Owned(this, [this, finished] {
        if (btn == finished) btn = nullptr;  // a later chain stays
    }));
}
