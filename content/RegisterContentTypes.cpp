#include "content/RegisterContentTypes.h"

#include "content/DragDemoTargetAnim.h"
#include "content/PaintSaveDemo.h"
#include "content/SceneAnnouncer.h"
#include "content/SettingsDemoComponents.h"
#include "engine/core/Type.h"

namespace content {

void RegisterTypes() {
    engine::RegisterComponentTypes<DragDemoTargetAnim, SceneAnnouncer, SettingsDemoBurst, SettingsDemoScreen>();
    engine::RegisterComponentTypes<PaintSaveDemo>();
}

}  // namespace content
