/*
 * Sizes the scroll area and text of a privacy view from the rectangles of the objects it refers
 * to. Both steps change those objects and keep nothing in the struct, hence const. The views call
 * Layout before they set the text and Fit after it, because Fit reads the text's height.
 */
#include "services/privacy/PolicyTextLayout.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {
// Null for a missing object and also for one whose transform is not a RectTransform, so callers
// need one check.
engine::RectTransform* RectOf(engine::GameObject* g) {
    return g ? dynamic_cast<engine::RectTransform*>(g->transform()) : nullptr;
}
std::string SizeText(engine::Vector2 v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", v.x, v.y);
    return text;
}
}  // namespace

// Portrait leaves the sizes as they are. A root 1000 wide gives 662.37; scroll area and text are
// handled separately, so one may be missing.
void PolicyTextFields::Layout() const {
    if (!isHorizontal) return;
    engine::RectTransform* rootRect = RectOf(root.Get());
    if (!rootRect) return;
    const float width = rootRect->rect().width * 0.6623681f;
    if (engine::RectTransform* view = RectOf(scrollView.Get())) {
        view->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
        engine::Log::Info("scrollView:" + SizeText(view->rect().size()));
    }
    if (engine::Text* t = txt.Get()) {
        if (auto* r = dynamic_cast<engine::RectTransform*>(t->transform())) {
            r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
            r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 100);
        }
    }
}

// A text 1200 high gives a content height of 1350. The scroll bar is moved even when the content
// or the text is missing.
void PolicyTextFields::Fit() const {
    engine::RectTransform* c = RectOf(content.Get());
    engine::Text* t = txt.Get();
    if (c && t) {
        if (auto* r = dynamic_cast<engine::RectTransform*>(t->transform()))
            c->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, r->rect().height + 150);
    }
    if (engine::Scrollbar* bar = scrollbar.Get()) bar->SetValue(1);
}
