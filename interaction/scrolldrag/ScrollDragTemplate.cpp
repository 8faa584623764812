/*
 * Gives list drag sources their stateless helpers: one puts an active copy of a template at the
 * mouse, one highlights the source's parent and one finds or makes the template child. Each works
 * from the source component passed in and keeps nothing between calls.
 */
#include "interaction/scrolldrag/ScrollDragTemplate.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/ui/CoordinateConversion.h"
#include "ui/items/ItemSelectEffectBG.h"

namespace scrolldrag {

engine::GameObject* CopyAtPointer(engine::Component* source, engine::GameObject* tpl, const char* owner) {
    auto* canvas = source->GetComponentInParent<engine::Canvas>();
    if (!tpl || !canvas) {
        engine::Log::Warning(std::string(owner) + ": no template or canvas, no copy made (" + source->gameObject()->name + ")");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(tpl, canvas->transform());
    copy->SetActive(true);
    // World position first, then local z: the conversion gives a world point, and only the local
    // value can be flattened against the canvas.
    copy->transform()->SetPosition(CoordinateConversion::Screen2World(engine::Input::mousePosition()));
    engine::Vector3 local = copy->transform()->localPosition();
    local.z = 0;  // in the canvas's plane, as the copy keeps itself while it follows the pointer
    copy->transform()->SetLocalPosition(local);
    return copy;
}

void HighlightEntry(engine::Component* source) {
    if (ItemSelectEffectBG* highlight = ItemSelectEffectBG::Instance())
        if (engine::Transform* up = source->transform()->parent()) highlight->Show(up);
}

engine::GameObject* TemplateChild(engine::Component* source) {
    engine::Transform* child = source->transform()->Find("prefab");
    if (!child) {
        child = engine::GameObject::CreateUI("prefab", source->transform())->transform();
        child->SetLocalPosition({0, 0, 0});
        child->SetLocalScale({1, 1, 1});
    }
    auto* own = source->gameObject()->GetComponent<engine::Image>();
    // An image already on the child is kept with its size, so a second call changes nothing;
    // without an image on the source the child stays bare.
    if (!child->gameObject()->GetComponent<engine::Image>() && own) {
        child->gameObject()->AddComponent<engine::Image>()->SetSprite(own->sprite());
        auto* from = dynamic_cast<engine::RectTransform*>(source->transform());
        auto* to = dynamic_cast<engine::RectTransform*>(child);
        if (from && to) to->SetSizeDelta(from->rect().size());
    }
    return child->gameObject();
}

}  // namespace scrolldrag
