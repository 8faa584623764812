// A canvas: the root of drawn UI, or a nested canvas inside another one.
//
// A root canvas (no canvas above it) covers the screen: its RectTransform gets
// size = screen size / scaleFactor, pivot at the centre, and is placed
//   - overlay (or camera mode without a camera): at (W/2, H/2, 0) with scale scaleFactor, so world
//     units are screen pixels;
//   - camera mode: planeDistance in front of the camera, turned as the camera, with scale
//     scaleFactor * camera.WorldUnitsPerPixel(), so the canvas exactly covers the camera's view.
// Placement is refreshed when the canvas is enabled, each LateUpdate, before pointer events and
// captures, when its settings or its scaler's change, and when the screen size or a camera's size
// changes (ForceUpdateCanvases() refreshes on demand, e.g. after moving a camera).
//
// Sorting: a root canvas, or a nested one with overrideSorting, draws as its own unit ordered by
// sortingOrder (overlay units above camera units; equal orders: later in the hierarchy on top). A
// nested canvas without overrideSorting draws inside its parent canvas at its place in the hierarchy.
// A disabled Canvas component hides its whole subtree.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Behaviour {
    ENGINE_COMPONENT(Canvas, Behaviour)
public:
    Canvas() = default;
    Canvas(const Canvas& o);

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m);
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* c);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d);
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) {
        overrideSorting_ = v;
        detail::HierarchyChanged();
    }
    // The order as set (a nested canvas without overrideSorting sorts with its parent instead).
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int v) {
        sortingOrder_ = v;
        detail::HierarchyChanged();
    }

    // The scale factor of the root canvas: its CanvasScaler's when it has an enabled one, else the
    // value set here (1 by default).
    float scaleFactor() const;
    void SetScaleFactor(float f);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The nearest canvas above this one on an active object (nullptr for a root).
    Canvas* parentCanvas() const;
    RectTransform* rectTransform() const;
    // The camera that pointer conversions on this canvas use: the root canvas's camera in camera
    // mode, nullptr for overlay.
    Camera* eventCamera() const;
    // Root or overrideSorting: sorts as its own unit.
    bool sortsOwnOrder() const { return overrideSorting_ || isRootCanvas(); }
    uint64_t sequence() const { return sequence_; }

    // Places this root canvas over the screen (nothing for a nested canvas).
    void UpdatePlacement();
    // Places every enabled root canvas.
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { UpdatePlacement(); }

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    uint64_t sequence_ = 0;
};

}  // namespace engine
