#include "interaction/guide/GuideClickPos.h"

#include "engine/core/Log.h"

void GuideClickPos::OnPointerEnter(engine::PointerEventData&) { engine::Log::Info("Pointer enter"); }
