// The sample restaurant's vegetable wrap "Lv3/5蔬菜卷饼" with placeholder pictures: the dough mixed
// (flour, water, oil, the stirring, the dough ball onto the board), rolled flat with the pin, baked in
// the pan and flipped along a chain, then filled, rolled up along two chains and cut with the knife.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

engine::GameObject* BuildWrapRecipe(const char* name);
// The sound groups the wrap plays.
void RegisterWrapSounds();

}  // namespace content
