/*
 * Handles the drag item's arrival at a numbered point and offers the drawing small controls for
 * the point's frame, number and view. On arrival the item is frozen and released within the same
 * call, and the parent drawing is told last. Frame, text and view are optional: without them the
 * calls change nothing.
 */
#include "interaction/lines/DrawPointAnim.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "interaction/drag/DragItem.h"
#include "interaction/lines/DragDrawLine.h"
#include "ui/views/ViewItemDisplay.h"

// Turns off a frame left active in the scene. A ShowGuide made before Start would be undone here,
// so it has to come later.
void DrawPointAnim::Start() { HideGuide(); }

void DrawPointAnim::AnimPlay(engine::GameObject* targetGO) {
    DragItemActionStart(targetGO);
    // The item goes on before the drawing hears of the point, so what the drawing's finish starts
    // (a DragDrawLineManager keeping the item busy and sending it home) is not undone by the release.
    if (DragItem* item = targetGO ? targetGO->GetComponent<DragItem>() : nullptr) {
        item->ContinueCtrl();
        // Only a canvas the item already has is lifted; none is added here.
        if (auto* canvas = item->GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(true);
    }
    // Stays last because DrawPoint may finish the whole drawing within this call.
    if (DragDrawLine* line = GetComponentInParent<DragDrawLine>()) line->DrawPoint();
}

void DrawPointAnim::ShowGuide() {
    if (engine::GameObject* frame = frameGO.Get()) frame->SetActive(true);
}

void DrawPointAnim::HideGuide() {
    if (engine::GameObject* frame = frameGO.Get()) frame->SetActive(false);
}

void DrawPointAnim::SetNum(int num) {
    if (engine::Text* text = numTxt.Get()) text->SetText(std::to_string(num));
}

void DrawPointAnim::Show() {
    // The view has to sit on the point's own object; parents and children are not searched, and
    // without it the call is only logged.
    if (auto* view = GetComponent<ViewItemDisplay>()) view->Show(true);
    else engine::Log::Info("DrawPointAnim: " + gameObject()->name + " has no ViewItemDisplay");
}

void DrawPointAnim::Hide() {
    if (auto* view = GetComponent<ViewItemDisplay>()) view->Hide(true);
    else engine::Log::Info("DrawPointAnim: " + gameObject()->name + " has no ViewItemDisplay");
}

void DrawPointAnim::Reflect(engine::TypeBuilder<DrawPointAnim>& t) {
    t.Method("HideGuide", &DrawPointAnim::HideGuide)
        .Method("SetNum", &DrawPointAnim::SetNum)
        .Method("Show", &DrawPointAnim::Show)
        .Method("Hide", &DrawPointAnim::Hide)
        .Method("Play", &DrawPointAnim::Play);
}
