/*
 * Converts between screen, world and canvas coordinates and finds the world points of a canvas
 * under two opposite screen corners. Public methods first get a main camera or check the canvas
 * through the helpers, which log the calling method's name on failure. The corner methods for a
 * node look up its canvas and hand over to the canvas overloads. Failures give a zero vector,
 * which can also be a valid result, so the log tells them apart.
 */
#include "foundation/ui/CoordinateConversion.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"

namespace {
const engine::Camera* MainCamera(const char* where) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) engine::Log::Error(std::string("CoordinateConversion.") + where + ": there is no main camera");
    return cam;
}

bool CheckCanvas(const engine::Canvas* canvas, const char* where) {
    // The canvas's rectangle is checked as well, because the conversions below use it without
    // testing again.
    if (canvas && canvas->rectTransform()) return true;
    engine::Log::Error(std::string("CoordinateConversion.") + where + ": the canvas is empty");
    return false;
}

// The world point on the canvas's rectangle under a screen point; (0, 0, 0) when the ray misses.
engine::Vector3 WorldOnCanvas(const engine::Canvas* canvas, engine::Vector2 screen) {
    // Starts at zero and the call's return value is not used, so a miss shows only as the zero
    // point.
    engine::Vector3 world;
    engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(canvas->rectTransform(), screen,
                                                                     canvas->eventCamera(), world);
    return world;
}

const engine::Canvas* CanvasAbove(const engine::RectTransform* node, const char* where) {
    if (!node) {
        engine::Log::Error(std::string("CoordinateConversion.") + where + ": the node is empty");
        return nullptr;
    }
    const engine::Canvas* canvas = node->GetComponentInParent<engine::Canvas>();
    if (!canvas) engine::Log::Error(std::string("CoordinateConversion.") + where + ": no canvas above " + node->name());
    return canvas;
}

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}
}  // namespace

engine::Vector3 CoordinateConversion::Screen2World(engine::Vector3 screenPosition) {
    const engine::Camera* cam = MainCamera("Screen2World");
    if (!cam) return {};
    // The z of screenPosition is ignored; the camera is given depth 0 whatever the caller passes.
    return cam->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
}

engine::Vector2 CoordinateConversion::Screen2UI(engine::Vector3 screenPosition, const engine::Canvas* canvas) {
    engine::Vector2 local{0, 0};
    if (!CheckCanvas(canvas, "Screen2UI")) return local;
    // The canvas's own event camera is used here, not the main camera, and z plays no part.
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        canvas->rectTransform(), {screenPosition.x, screenPosition.y}, canvas->eventCamera(), local);
    return local;
}

engine::Vector2 CoordinateConversion::World2UI(engine::Vector3 worldPosition, const engine::Canvas* canvas) {
    const engine::Camera* cam = MainCamera("World2UI");
    if (!cam) return {};
    // Two cameras can be involved: the main camera maps world to screen, then Screen2UI maps
    // screen to canvas with the event camera. The canvas is checked only in that second step, so
    // without a main camera a bad canvas is not reported.
    return Screen2UI(cam->WorldToScreenPoint(worldPosition), canvas);
}

engine::Vector3 CoordinateConversion::GetLeftBottom(const engine::Canvas* canvas) {
    if (!CheckCanvas(canvas, "GetLeftBottom")) return {};
    return WorldOnCanvas(canvas, {0, 0});
}

engine::Vector3 CoordinateConversion::GetLeftBottom(const engine::RectTransform* node) {
    const engine::Canvas* canvas = CanvasAbove(node, "GetLeftBottom");
    // CanvasAbove has already logged a missing node or canvas, so zero is returned without a
    // second message; a canvas that was found is still checked by the overload.
    return canvas ? GetLeftBottom(canvas) : engine::Vector3{};
}

engine::Vector3 CoordinateConversion::GetRightTop(const engine::Canvas* canvas) {
    if (!CheckCanvas(canvas, "GetRightTop")) return {};
    // On a 1920 by 1080 screen the point passed is (1920, 1080), the corner opposite the (0, 0)
    // used by GetLeftBottom.
    return WorldOnCanvas(canvas, ScreenSize());
}

engine::Vector3 CoordinateConversion::GetRightTop(const engine::RectTransform* node) {
    const engine::Canvas* canvas = CanvasAbove(node, "GetRightTop");
    return canvas ? GetRightTop(canvas) : engine::Vector3{};
}
