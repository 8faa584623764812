// The restaurant's lemon salmon "Lv3/7柠檬三文鱼" built with placeholder art.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The lemon salmon: the fish cut along its lines under a puff of smoke, two steaks on the plate, salt
// and the lemon; three portions of beans from a sliding board; two vegetables cut with the knife on
// its chains; boiling against the cooking clock and scooping into the bowl; the blender; the frying
// of oil, fish and two vegetables flown into the pan; then the plated dish.
engine::GameObject* BuildSalmonRecipe();
// The sound groups the salmon plays.
void RegisterSalmonSounds();

}  // namespace content
