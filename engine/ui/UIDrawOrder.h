// The order in which UI graphics are drawn, back to front, shared by pointer hits (scanned from the
// front) and screen captures (drawn from the back).
//
// Units are root canvases and nested canvases with overrideSorting. Units are ordered: camera-mode
// units (by camera depth, then sortingOrder) below overlay units (by sortingOrder); equal orders
// keep hierarchy order (a later object draws on top; in different trees the root canvas enabled later
// draws on top). Inside a unit, graphics draw in hierarchy order (a parent before its children,
// children in sibling order), skipping inactive objects, disabled graphics, subtrees under a disabled
// Canvas and subtrees of nested units (drawn as their own unit).
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Transform;

// An affine map of local points to world points: world = x * axisX + y * axisY + z * axisZ + origin.
struct UIAffine {
    Vector3 axisX{1, 0, 0}, axisY{0, 1, 0}, axisZ{0, 0, 1}, origin;
    Vector3 Apply(Vector3 p) const { return axisX * p.x + axisY * p.y + axisZ * p.z + origin; }
};

// The screen box around a drawn rectangle (a little wider, for rounding): a point outside it cannot
// hit the graphic, so hit searches test it first.
struct UIScreenBox {
    float x0, y0, x1, y1;
    bool Contains(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

struct UIDrawEntry {
    Graphic* graphic = nullptr;
    Canvas* unitCanvas = nullptr;  // the canvas whose order it draws with
    Camera* camera = nullptr;      // the event camera of its root canvas (nullptr: overlay)
    int sortingOrder = 0;
    int depth = 0;             // draw position within its unit
    bool raycastable = false;  // its canvas lets pointer hits reach graphics (see GraphicRaycaster)
    UIAffine toWorld;          // the graphic's local-to-world map at the time of the build
    Rect rect;                 // the graphic's rectangle in its local space
};

class UIDrawOrder : public Service {
public:
    static UIDrawOrder& Get() { return Engine::Get().GetService<UIDrawOrder>(); }
    // The list, after placing the root canvases. The order is kept until the hierarchy, an active or
    // enabled flag, a sorting setting or a canvas changes (the engine's change counters), and the
    // placements until a transform moves; then the list is made again. Valid until the next call or
    // a change; holds raw pointers, so use it within the current call only.
    const std::vector<UIDrawEntry>& Build();
    // The screen box of each entry of the last Build, by index.
    const std::vector<UIScreenBox>& boxes() const { return boxes_; }
    // How many times the order itself was made (tests of the cache read it).
    uint64_t orderBuilds() const { return orderBuilds_; }
    // How many times the placements were recomputed.
    uint64_t placements() const { return placements_; }

private:
    // A transform the walk went through: geometry is recomputed from these when only placements
    // changed. A node's parent comes before it (-1 for the root of a unit).
    struct Node {
        Transform* transform;
        int parent;
        bool isRect;
    };
    struct Unit {
        Canvas* canvas;
        Camera* camera;
        float cameraDepth;
        bool overlay;
        int order;
    };
    void Walk(Transform* t, const Unit& unit, bool raycastable, int parentNode, int& depth);
    void Place(bool all);
    std::vector<Unit> units_;
    std::vector<UIDrawEntry> entries_;
    std::vector<Node> nodes_;
    std::vector<int> entryNodes_;  // the node of each entry
    std::vector<UIAffine> nodeWorld_;
    std::vector<Rect> nodeRect_;
    std::vector<UIScreenBox> boxes_;
    std::vector<uint8_t> nodeMoved_;  // per node, during Place
    uint64_t viewSeen_ = 0;
    uint64_t hierarchySeen_ = 0, placementSeen_ = 0, orderBuilds_ = 0, placements_ = 0;
};

}  // namespace engine
