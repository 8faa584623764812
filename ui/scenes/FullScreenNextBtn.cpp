#include "ui/scenes/FullScreenNextBtn.h"

#include "engine/input/Input.h"
#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(FullScreenNextBtn);

void FullScreenNextBtn::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    clickEvent.Invoke();
    clickEvent.RemoveAllListeners();
}
