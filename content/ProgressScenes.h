// The sample game road: the map ("Map") with its six place buttons, flow panel, sixteen stories,
// sunset and level-up badge, and the six places "LV1".."LV6" (also reached as "Lv1".."Lv6"): the body
// check "LV1" (BodyCheckScene.h), the gym "LV2" (GymScene.h), the restaurant "LV3" (RestaurantScene.h),
// the make-up studio "LV4" (StudioScene.h), the photo studio "LV5" (PhotoScene.h) and the trophy hall
// "LV6" (HallScene.h).
#pragma once

#include <functional>

#include "engine/core/Transform.h"
#include "progress/places/YeMianName.h"

namespace content {

// A place scene's frame: its canvas with the place's backdrop and the progress manager, then
// `content` (the place's own objects, on the canvas), then the next-place buttons, the
// level-complete view, and the back key to the map. With `cameraCanvas` the canvas is drawn through
// the scene's main camera (0.01 world units a canvas unit), as places with drag items need.
void BuildPlaceScene(YeMianName place, const std::function<void(engine::Transform* canvas)>& content,
                     bool cameraCanvas = false);

// Registers "Map" and the sound groups it plays.
void RegisterMapScene();
// Registers "LV1".."LV6" with their aliases "Lv1".."Lv6" and the sound groups they play.
void RegisterPlaceScenes();

}  // namespace content
