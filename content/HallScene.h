// The trophy hall "LV6": a cabinet of five slots and their trophies, the five trophy stories, the
// gift box with its open button and burst, the trophy to drag into its slot and a row of five
// pictures of the heroine's saved looks. The place ends by the game's rule after the trophy is in.
#pragma once

namespace content {

void BuildHallScene();
// The sound groups the scene plays.
void RegisterHallSounds();

}  // namespace content
