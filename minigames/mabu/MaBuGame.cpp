/*
 * Links the spots to the shared progress bar. Play shows and starts the tool and listens for its
 * end; while `isPlaying` is set, Update polls the spots' mean and passes on changes. The tool's
 * finEvent leads to Finish, which stops the polling, fills and hides the bar and raises the game's
 * own finEvent.
 */
#include "minigames/mabu/MaBuGame.h"

#include <cmath>

#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "minigames/mabu/MaBuCaAnim2.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

// Called by both Start and Play, as either may come first; the flag lets the search run once, and
// spots added later are not counted.
void MaBuGame::Collect() {
    if (collected_) return;
    collected_ = true;
    maBuCaAnim2s.clear();
    for (MaBuCaAnim2* spot : gameObject()->GetComponentsInChildren<MaBuCaAnim2>(true)) maBuCaAnim2s.emplace_back(spot);
}

void MaBuGame::Start() { Collect(); }

void MaBuGame::Play() {
    Collect();
    if (DragItem* tool = maBu.Get()) {
        if (ViewItemDisplay* view = tool->gameObject()->GetComponent<ViewItemDisplay>()) view->Show();
        tool->Play();
        tool->finEvent.AddListener(engine::Action<>::Method(this, &MaBuGame::Finish));
    }
    if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->ShowWithZero();
    lastValue = 0;
    isPlaying = true;
}

// Spots that no longer exist are left out of both sum and count: values 1, 0.5 and 0 give 0.5.
float MaBuGame::Mean() const {
    int count = 0;
    float sum = 0;
    for (const engine::Ref<MaBuCaAnim2>& spot : maBuCaAnim2s)
        if (const MaBuCaAnim2* s = spot.Get()) {
            sum += s->value;
            ++count;
        }
    return count ? sum / static_cast<float>(count) : 0.0f;
}

void MaBuGame::Update() {
    if (!isPlaying) return;
    const float mean = Mean();
    // Compared with the value last sent, not with the last frame, so slow progress adds up: steps
    // of 0.004 are sent on the third, at 0.012.
    if (std::fabs(lastValue - mean) > 0.01f) {
        if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->UpdateValue(mean, kBarTime);
        lastValue = mean;
    }
}

void MaBuGame::Finish() {
    // Cleared first, so Update cannot replace the full bar with the mean.
    isPlaying = false;
    if (DragItem* tool = maBu.Get())
        if (ViewItemDisplay* view = tool->gameObject()->GetComponent<ViewItemDisplay>()) view->Hide();
    if (ProgressBar* bar = ProgressBar::Instance.Get()) {
        bar->UpdateValue(1, kBarTime);
        // Hidden as the fill lands: a delayed call due in the same frame would stop the fill short.
        engine::Ref<ProgressBar> later(bar);
        auto hide = [later] {
            if (ProgressBar* b = later.Get()) b->Hide(false);
        };
        // With no fill tween running there is no completion to wait for, so a delay of the same
        // length stands in.
        if (bar->tweener.IsActive()) bar->tweener.OnComplete(hide);
        else MySuperInvoke::Run(kBarTime, engine::Action<>::Owned(bar, hide));
    }
    ParticleManager::BigSuccess();
    MyPlaySound::SmallSuccess();
    finEvent.Invoke();
}

void MaBuGame::Reflect(engine::TypeBuilder<MaBuGame>& t) {
    t.Method("Play", &MaBuGame::Play).Method("Finish", &MaBuGame::Finish);
}
