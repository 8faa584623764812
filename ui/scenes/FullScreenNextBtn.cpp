/*
 * Polls for a button 0 press each frame and forwards it to clickEvent.
 */
#include "ui/scenes/FullScreenNextBtn.h"

#include "engine/input/Input.h"

void FullScreenNextBtn::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    clickEvent.Invoke();
    clickEvent.RemoveAllListeners();
}
