#include "content/RegisterContentTypes.h"

#include "content/DragDemoTargetAnim.h"
#include "content/MicLevelMeter.h"
#include "content/SceneAnnouncer.h"
#include "engine/core/Type.h"

namespace content {

void RegisterTypes() { engine::RegisterComponentTypes<DragDemoTargetAnim, MicLevelMeter, SceneAnnouncer>(); }

}  // namespace content
