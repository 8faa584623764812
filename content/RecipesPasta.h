// The restaurant's real recipes built with placeholder art: the tomato pasta "Lv3/3番茄意面".
#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The tomato pasta: the sauce (knife on its chain, the tomato cut, two pieces into the blender), the
// boiled pasta (the stove switch, the scooping onto the plate) and the stir-fried sauce (fire button,
// then the nine ingredients and spatulas into the pan), then the plated dish.
engine::GameObject* BuildPastaRecipe(const char* name);
// The sound groups the pasta plays.
void RegisterPastaSounds();

}  // namespace content
