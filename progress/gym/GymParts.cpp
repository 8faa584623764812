/*
 * Stateless helpers for the gym machines: score, clock and bar belong to the caller and are passed
 * in on each call. A null clock or bar is let through, so a machine without one still keeps its
 * score. The last two functions go through the shared Lv2GameManager.
 */
#include "progress/gym/GymParts.h"

#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "progress/gym/Lv2ClockCtrl.h"
#include "progress/gym/Lv2GameManager.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

namespace gym {

void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& ref : objects)
        if (engine::GameObject* g = ref.Get(); g && g->activeSelf() != active) g->SetActive(active);
}

void SetActive(std::initializer_list<engine::Transform*> nodes, bool active) {
    for (engine::Transform* node : nodes)
        if (node && node->gameObject()->activeSelf() != active) node->gameObject()->SetActive(active);
}

void Alpha(std::initializer_list<engine::Transform*> nodes, float alpha) {
    for (engine::Transform* node : nodes) MyUGUI::FadeImmediate(node, alpha);
}

void StartClock(Lv2ClockCtrl* clock, float seconds) {
    if (!clock) return;
    clock->duration = seconds;
    clock->Play();
}

bool AddPoint(int& score, int scoreMax, ProgressBar* bar) {
    // Makes the true result come once: at 2 of 3 the next point returns true, and later calls
    // return false. It also keeps a scoreMax of 0 from reaching the division.
    if (score >= scoreMax) return false;
    ++score;
    if (bar) bar->UpdateValue(static_cast<float>(score) / static_cast<float>(scoreMax), 0.2f);
    return score == scoreMax;
}

void HideBar(ProgressBar* bar) {
    if (bar) bar->Hide(false);
}

void HideBarLater(engine::Component* owner, ProgressBar* bar, float delay) {
    // Held as a Ref because the bar may be destroyed during the delay; HideBar then gets null and
    // does nothing.
    engine::Ref<ProgressBar> target(bar);
    MySuperInvoke::Run(delay, engine::Action<>::Owned(owner, [target] { HideBar(target.Get()); }));
}

void ShowFailureView() {
    if (ViewItemDisplay* view = Lv2GameManager::Instance()->shiBaiView.Get()) view->Show();
}

void ReportVictory() { Lv2GameManager::Instance()->Victory(); }

}  // namespace gym
