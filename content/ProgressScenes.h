// The sample game road: the map ("Map") with its six place buttons, flow panel, sixteen stories,
// sunset and level-up badge, and the six places "LV1".."LV6" (also reached as "Lv1".."Lv6"): the body
// check "LV1" (BodyCheckScene.h), the make-up studio "LV4" (StudioScene.h), the photo studio "LV5"
// (PhotoScene.h) and three placeholders, each ending by the game's rule through its "Done" button.
#pragma once

namespace content {

// Registers "Map" and the sound groups it plays.
void RegisterMapScene();
// Registers "LV1".."LV6" with their aliases "Lv1".."Lv6" and the sound groups they play.
void RegisterPlaceScenes();

}  // namespace content
