// The sample restaurant's fruit cereal "Lv3/2水果麦片" with placeholder pictures: three fruit kinds
// (all of them asked on the order card) dragged into the blender, the blending, then the six bowl
// ingredients one after another.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

engine::GameObject* BuildCerealRecipe(const char* name);
// The sound groups the cereal plays and the template of its reward stars.
void RegisterCerealSounds();

}  // namespace content
