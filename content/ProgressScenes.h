// The sample game road: the map ("Map") with its six place buttons, flow panel, sixteen stories,
// sunset and level-up badge, the body check "LV1" (BodyCheckScene.h) and the placeholder places
// "LV2".."LV6" (all also reached as "Lv1".."Lv6"), each placeholder ending by the game's rule through
// its "Done" button.
#pragma once

namespace content {

// Registers "Map" and the sound groups it plays.
void RegisterMapScene();
// Registers "LV1".."LV6" with their aliases "Lv1".."Lv6" and the sound groups they play.
void RegisterPlaceScenes();

}  // namespace content
