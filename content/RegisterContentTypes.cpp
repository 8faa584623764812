#include "content/RegisterContentTypes.h"

#include "content/DragDemoTargetAnim.h"
#include "content/SceneAnnouncer.h"
#include "content/SettingsDemoComponents.h"
#include "engine/core/Type.h"

namespace content {

void RegisterTypes() {
    engine::RegisterComponentTypes<DragDemoTargetAnim, SceneAnnouncer, SettingsDemoBurst, SettingsDemoScreen>();
}

}  // namespace content
