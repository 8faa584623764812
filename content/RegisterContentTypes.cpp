#include "content/RegisterContentTypes.h"

#include "content/DragDemoTargetAnim.h"
#include "content/KnobDemo.h"
#include "content/SceneAnnouncer.h"
#include "engine/core/Type.h"

namespace content {

void RegisterTypes() { engine::RegisterComponentTypes<DragDemoTargetAnim, KnobDemoFlow, SceneAnnouncer>(); }

}  // namespace content
