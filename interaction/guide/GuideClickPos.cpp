#include "interaction/guide/GuideClickPos.h"

#include "engine/core/Log.h"
#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(GuideClickPos);

void GuideClickPos::OnPointerEnter(engine::PointerEventData&) { engine::Log::Info("Pointer enter"); }
