// The photo studio "LV5": the heroine in her look under camera flashes, the level-complete banner
// at once, a photo button, a selection frame the photo is cropped to (hidden while the photo is
// taken) and the preview with save, close and share. Saving or closing the preview after a photo
// ends the place by the game's rule.
#pragma once

namespace content {

void BuildPhotoScene();
// The sound groups the scene plays.
void RegisterPhotoSounds();

}  // namespace content
