// The sample restaurant "LV3": the menu of seven recipes with their locks, the skip button, the eating
// view with a stand-in armature, and seven stand-in recipes "Lv3/1虾仁沙拉" .. "Lv3/7柠檬三文鱼" of three
// one-tap steps each, following the recipe contract (four of them end through a final dish).
#pragma once

namespace content {

void BuildRestaurantScene();
void RegisterRestaurantTemplates();

}  // namespace content
