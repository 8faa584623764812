// The sample restaurant's real recipes with placeholder pictures, each built as its resource
// template's root: the shrimp salad "Lv3/1虾仁沙拉" (the shrimp cooked in the pan, the zucchini and
// the carrot grated three times each, five ingredients into the bowl, the stirring).
#pragma once

namespace engine {
class GameObject;
}

namespace content {

engine::GameObject* BuildShrimpSalad();
// The sounds the real recipes play.
void RegisterRecipeSounds();

}  // namespace content
