/*
 * Runs the wiping game by counting events from its spots. Start gathers the spots, inactive ones
 * included, so it has to run before Play, which subscribes to them, resets the count and gives the
 * sponge their transforms as targets. Each spot's finEvent then leads to AddScore, which moves the
 * bar and ends the game at the last spot.
 */
#include "supermarket/cleaning/PaoPaoDisplayGameCtrl.h"

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "supermarket/cleaning/PaoPaoDisplayAnim.h"
#include "supermarket/goods/GoodsDrops.h"
#include "ui/progress/ProgressBar.h"

void PaoPaoDisplayGameCtrl::Start() {
    paoPaoDisplayAnims.clear();
    for (PaoPaoDisplayAnim* spot : gameObject()->GetComponentsInChildren<PaoPaoDisplayAnim>(true))
        paoPaoDisplayAnims.emplace_back(spot);
}

void PaoPaoDisplayGameCtrl::Play() {
    // With nothing to wipe no spot could ever report, so the end is raised here and the bar and
    // sponge stay untouched.
    if (paoPaoDisplayAnims.empty()) {
        engine::Log::Info("PaoPaoDisplayGameCtrl: no spot to wipe");
        finEvent.Invoke();
        return;
    }
    if (ProgressBar* bar = goodsdrop::Bar("PaoPaoDisplayGameCtrl")) bar->ShowWithZero();
    std::vector<engine::Transform*> spots;
    for (const engine::Ref<PaoPaoDisplayAnim>& ref : paoPaoDisplayAnims)
        if (PaoPaoDisplayAnim* spot = ref.Get()) {
            // Subscribed before the sponge starts, so the first spot it reaches is counted.
            spot->finEvent.AddListener(engine::Action<>::Method(this, &PaoPaoDisplayGameCtrl::AddScore));
            spots.push_back(spot->transform());
        }
    score = 0;
    scoreMax = static_cast<int>(paoPaoDisplayAnims.size());
    if (DragItem* sponge = dragItem.Get()) {
        sponge->ChangeTarget(spots);
        sponge->Play();
    }
}

void PaoPaoDisplayGameCtrl::AddScore() {
    ++score;
    // The share is computed in floats, since 2 of 5 spots must give 0.4 where integer division
    // would give 0; a scoreMax of 0 divides by 1 instead.
    if (ProgressBar* bar = ProgressBar::Instance.Get())
        bar->UpdateValue(static_cast<float>(score) / static_cast<float>(scoreMax > 0 ? scoreMax : 1), 0.2f);
    // Testing for equality raises the end only at the exact count: a fifth of 5 ends the game, a
    // sixth would not end it again.
    if (score != scoreMax) return;
    finEvent.Invoke();
    MySuperInvoke::Run(kBarHideDelay, engine::Action<>::Owned(this, [] {
                           if (ProgressBar* b = ProgressBar::Instance.Get()) b->Hide(false);
                       }));
}

void PaoPaoDisplayGameCtrl::Reflect(engine::TypeBuilder<PaoPaoDisplayGameCtrl>& t) {
    t.Method("Play", &PaoPaoDisplayGameCtrl::Play)
        .Method("AddScore", &PaoPaoDisplayGameCtrl::AddScore)
        .Method("Finish", &PaoPaoDisplayGameCtrl::Finish);
}
