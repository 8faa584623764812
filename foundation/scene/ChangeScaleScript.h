// Scene-building tool that bakes scales into sizes: afterwards a rectangle tree has local scale 1
// everywhere and looks the same (every node keeps its place and its size on the screen).
//
// ChangeScale() works on `rootTran` (its own rectangle when empty) through a temporary holder
// "tempGO" beside it: each node's children wait on the holder (keeping their world placement)
// while the node's scale goes into its size, then come back in their order and are treated the same.
// A node stretched over its whole parent (anchors (0, 0) to (1, 1)) only gets scale 1: its size is
// its parent's. ChangeScale2 does the same without moving children, carrying the scales down.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class ChangeScaleScript : public engine::Behaviour {
    ENGINE_COMPONENT(ChangeScaleScript, engine::Behaviour)
public:
    ChangeScaleScript() = default;
    ChangeScaleScript(const ChangeScaleScript&) = default;

    engine::Ref<engine::RectTransform> rootTran;
    engine::Ref<engine::RectTransform> tempTran;

    void ChangeScale();
    // Needs the holder `tempTran` (ChangeScale() makes it); without it logged and skipped.
    void ChangeScale(engine::RectTransform* tran);
    // Scale 1 and size x (parentScale x local scale) in x and y, for the node and every rectangle
    // below it, children left where they are in their parents.
    void ChangeScale2(engine::RectTransform* tran, engine::Vector3 parentScale);
    // With an image on its object: the image at its native size, the scale changed so that the
    // shown size stays.
    void ScaleCallBack();

    static void Reflect(engine::TypeBuilder<ChangeScaleScript>& t) {
        t.Method("ChangeScale", static_cast<void (ChangeScaleScript::*)()>(&ChangeScaleScript::ChangeScale))
            .Method("ScaleCallBack", &ChangeScaleScript::ScaleCallBack);
    }

private:
    engine::RectTransform* Root();
};
