/*
 * Keeps a cell's icon in a dedicated child, so replacing the icon leaves the cell's other children
 * alone.
 */
#include "DressUpSystem/menus/CellSlot.h"

#include "engine/core/Objects.h"

namespace CellSlot {

namespace {
// Overrides the position and scale the template brought along; a transform that is not a
// RectTransform gets only the scale.
void Place(engine::GameObject* g) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(g->transform())) rt->SetAnchoredPosition({0, 0});
    g->transform()->SetLocalScale({1, 1, 1});
}
}  // namespace

// The loop relies on DestroyImmediate lowering childCount at once; a deferred destroy would never
// let it end. A null template just leaves the slot empty.
engine::GameObject* SetPrefab(engine::Transform* node, engine::GameObject* prefab) {
    if (!node) return nullptr;
    engine::Transform* slot = node->Find("slot");
    if (!slot) {
        engine::GameObject* s = engine::GameObject::CreateUI("slot", node);
        Place(s);
        slot = s->transform();
    }
    while (slot->childCount() > 0) engine::DestroyImmediate(slot->GetChild(slot->childCount() - 1)->gameObject());
    if (!prefab) return nullptr;
    engine::GameObject* icon = engine::Instantiate(prefab, slot, false);
    Place(icon);
    return icon;
}

engine::Vector2 SizeOf(const engine::GameObject* g) {
    auto* rt = g ? dynamic_cast<const engine::RectTransform*>(g->transform()) : nullptr;
    return rt ? rt->rect().size() : engine::Vector2{};
}

}  // namespace CellSlot
