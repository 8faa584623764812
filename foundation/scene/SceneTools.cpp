/*
 * Bodies of two scene-building tools, both walking a hierarchy from a node down to its children.
 * PositionZ20 clears local depth. ChangeScaleScript moves scale into size, either by parking
 * children on a holder, so that the engine recomputes their local values, or by multiplying the
 * scales on the way down. Its image operation goes the other way and puts the size difference into
 * the scale.
 */
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/scene/ChangeScaleScript.h"
#include "foundation/scene/PositionZ20.h"

void PositionZ20::Change(engine::Transform* tran) {
    if (!tran) return;
    engine::Vector3 p = tran->localPosition();
    p.z = 0;
    tran->SetLocalPosition(p);
    for (engine::Transform* child : tran->Children()) Change(child);
}

// A plain transform fails the cast and gives nullptr, which the callers check. A rectangle found
// here is kept in rootTran for later calls.
engine::RectTransform* ChangeScaleScript::Root() {
    if (!rootTran) rootTran = dynamic_cast<engine::RectTransform*>(transform());
    return rootTran.Get();
}

void ChangeScaleScript::ChangeScale() {
    engine::RectTransform* root = Root();
    if (!root) {
        engine::Log::Warning("ChangeScaleScript: no rectangle to work on (" + gameObject()->name + ")");
        return;
    }
    engine::GameObject* temp = engine::GameObject::CreateUI("tempGO", root->parent());
    tempTran = static_cast<engine::RectTransform*>(temp->transform());
    ChangeScale(root);
    // The holder can go only now: the recursion uses it at each level and has taken the children
    // back by this point.
    engine::DestroyImmediate(temp);
    tempTran = nullptr;
}

void ChangeScaleScript::ChangeScale(engine::RectTransform* tran) {
    engine::RectTransform* temp = tempTran.Get();
    if (!tran || !temp) {
        engine::Log::Warning("ChangeScaleScript.ChangeScale: no node or no temporary holder; nothing changed");
        return;
    }
    // A copy of the list, because reparenting changes the node's own children while the loops run.
    const std::vector<engine::Transform*> children = tran->Children();
    for (engine::Transform* child : children) child->SetParent(temp, true);
    const engine::Vector3 scale = tran->localScale();
    if (!(tran->anchorMin() == engine::Vector2{0, 0} && tran->anchorMax() == engine::Vector2{1, 1})) {
        const engine::Vector2 size = tran->sizeDelta();
        tran->SetSizeDelta({size.x * scale.x, size.y * scale.y});
    }
    tran->SetLocalScale({1, 1, 1});
    // The scale is 1 by now, so keeping the world placement pushes the old scale into the child:
    // under a node of scale 2, a child of local scale 1 comes back with 2, which its own turn then
    // bakes into its size.
    for (engine::Transform* child : children) child->SetParent(tran, true);
    // Runs after the whole set is back, since each call parks its own children on the same holder.
    for (engine::Transform* child : children)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) ChangeScale(rect);
}

void ChangeScaleScript::ChangeScale2(engine::RectTransform* tran, engine::Vector3 parentScale) {
    if (!tran) return;
    const engine::Vector3 own = tran->localScale();
    // Parent scale 2 and own scale 3 turn a width of 10 into 60, and the children receive 6. The z
    // factor is passed on unchanged.
    const engine::Vector3 scale{parentScale.x * own.x, parentScale.y * own.y, parentScale.z};
    tran->SetLocalScale({1, 1, 1});
    const engine::Vector2 size = tran->sizeDelta();
    tran->SetSizeDelta({size.x * scale.x, size.y * scale.y});
    for (engine::Transform* child : tran->Children())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) ChangeScale2(rect, scale);
}

void ChangeScaleScript::ScaleCallBack() {
    auto* image = GetComponent<engine::Image>();
    engine::RectTransform* root = Root();
    if (!image || !root) {
        engine::Log::Warning("ChangeScaleScript.ScaleCallBack: needs an image and a rectangle (" + gameObject()->name + ")");
        return;
    }
    // Both are read first because SetNativeSize replaces the size.
    const engine::Vector2 oldSize = root->sizeDelta();
    const engine::Vector3 oldScale = root->localScale();
    image->SetNativeSize();
    const engine::Vector2 size = root->sizeDelta();
    // An empty native size would make the division below divide by zero.
    if (size.x == 0 || size.y == 0) {
        engine::Log::Warning("ChangeScaleScript.ScaleCallBack: the image's native size is empty; the scale stays");
        return;
    }
    // Width 100 at scale 2 shows 200; with a native width of 50 the scale becomes 4, which still
    // shows 200.
    root->SetLocalScale({oldSize.x * oldScale.x / size.x, oldSize.y * oldScale.y / size.y, 1});
}
