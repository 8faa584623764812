// The restaurant's roast chicken-breast salad "Lv3/6烤鸡胸蔬菜沙拉" built with placeholder art.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The chicken salad: four vegetables cut with one knife on their chains, the dressing and stirring,
// the chicken cut, gathered and seasoned, the pieces laid on the tray and baked in the oven (door,
// two knobs, 3 s under the bar), the chicken cut on the plate, then the finished salad.
engine::GameObject* BuildChickenRecipe(const char* name);
// The sound groups the chicken salad plays.
void RegisterChickenSounds();

}  // namespace content
