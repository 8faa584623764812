// The sample gym "LV2": the menu of seven machines with their locks, the tap-to-start button, the
// 3-2-1 count-down, the success and failure views, and the seven machine templates "Lv2/跑步机" ..
// "Lv2/蹦床Game" in placeholder pictures.
#pragma once

namespace content {

void BuildGymScene();
// The machine templates and the bursts, words and stars the gym uses.
void RegisterGymTemplates();

}  // namespace content
