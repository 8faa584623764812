/*
 * Stretches one image between two transforms. LateUpdate works out position, turn and length
 * afresh from the current ends, so either end may move or be replaced between frames. Show and
 * Hide set the flag that LateUpdate tests first, together with the image's object.
 */
#include "interaction/lines/DrawLineManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/tools/Point.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/MyUGUI.h"

void DrawLineManager::Start() {
    canvas = GetComponentInParent<engine::Canvas>();
    // The test keeps a Show that came before Start from being undone.
    if (!isShowing) Hide();
}

void DrawLineManager::LateUpdate() {
    if (!isShowing) return;
    engine::Image* line = image.Get();
    engine::Transform* from = startPos.Get();
    engine::Transform* to = endPos.Get();
    // A missing image and one without a RectTransform both give null here and take the warning
    // path below.
    auto* rect = line ? dynamic_cast<engine::RectTransform*>(line->transform()) : nullptr;
    if (!rect || !from || !to) {
        if (!warned_) engine::Log::Warning("DrawLineManager: " + gameObject()->name + " misses its image or an end");
        warned_ = true;
        return;
    }
    const engine::Vector3 a = from->position();
    const engine::Vector3 b = to->position();
    // Ends at x = 2 and x = 6 put the image at x = 4, so it reaches both ends if its pivot is
    // centred.
    rect->SetPosition((a + b) * 0.5f);
    MyUGUI::LookAt(rect, b, Direction::Up);
    const engine::Vector2 length = CoordinateConversion::World2UI(a - b, canvas.Get());
    // Only the magnitude is used, so the order of the subtraction does not matter: (3, -4) gives a
    // height of 5.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, length.Magnitude());
}

void DrawLineManager::Show() {
    isShowing = true;
    if (engine::Image* line = image.Get()) line->gameObject()->SetActive(true);
}

void DrawLineManager::Hide() {
    isShowing = false;
    if (engine::Image* line = image.Get()) line->gameObject()->SetActive(false);
}

void DrawLineManager::Finish() { finEvent.Invoke(); }

void DrawLineManager::Reflect(engine::TypeBuilder<DrawLineManager>& t) {
    t.Method("Show", &DrawLineManager::Show).Method("Hide", &DrawLineManager::Hide).Method("Finish", &DrawLineManager::Finish);
}
