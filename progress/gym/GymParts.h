// What the gym machines share: showing groups of objects, the clock start, the common score step and
// the gym's failure view.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

class Lv2ClockCtrl;
class ProgressBar;

namespace gym {

void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);
void SetActive(std::initializer_list<engine::Transform*> nodes, bool active);
// Group alpha at once for each node present.
void Alpha(std::initializer_list<engine::Transform*> nodes, float alpha);
// The clock set to `seconds` and started.
void StartClock(Lv2ClockCtrl* clock, float seconds);
// One point while below the most: the bar moves to score / scoreMax over 0.2 s; true when this point
// reached the most.
bool AddPoint(int& score, int scoreMax, ProgressBar* bar);
void HideBar(ProgressBar* bar);
// The bar hides `delay` seconds later (when it still exists).
void HideBarLater(engine::Component* owner, ProgressBar* bar, float delay);
// The gym's failure view.
void ShowFailureView();
// The gym manager's Victory.
void ReportVictory();

}  // namespace gym
