// The restaurant's real recipes built with placeholder art: the cabbage sandwich "Lv3/4卷心菜三明治".
#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The cabbage sandwich: the toasting (the oven's door opened, the slice put in, the door closed, two
// knobs turned along their arcs of arrows, 3 s of baking under the bar, the door opened again, the
// toast onto the plate), the dressing (the cabbage grated in three passes, oil, pepper and salt, the
// stirring) and the assembly (the dressing, the cabbage carried onto the toast, the second slice, the
// knife along its chain), then the plated dish.
engine::GameObject* BuildSandwichRecipe(const char* name);
// The sound groups the sandwich plays.
void RegisterSandwichSounds();

}  // namespace content
