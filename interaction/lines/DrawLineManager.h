// A rubber band: while `isShowing`, every frame (after the frame's moves) the line image sits at the
// midpoint of `startPos` and `endPos`, turned so that its up axis points at `endPos`, its height the
// length of the canvas point CoordinateConversion::World2UI gives for the world vector
// startPos - endPos on `canvas` (the canvas above it, taken when it starts); its width is kept. When it
// starts and is not showing it hides. Show and Hide switch the image's object on and off. A missing
// image or end is logged once and the band stands still.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

class DrawLineManager : public engine::Behaviour {
    ENGINE_COMPONENT(DrawLineManager, engine::Behaviour)
public:
    DrawLineManager() = default;
    DrawLineManager(const DrawLineManager&) = default;

    engine::Ref<engine::Image> image;  // the line, stretched along its height
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    engine::Ref<engine::Canvas> canvas;  // the canvas above it, taken when it starts
    bool isShowing = false;
    engine::Event<> finEvent;

    void Show();
    void Hide();
    // Raises finEvent.
    void Finish();

    static void Reflect(engine::TypeBuilder<DrawLineManager>& t);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool warned_ = false;
};
