/*
 * Lets the player roll the dough with the pin, showing a guide while the pin is idle and hiding it
 * while it works. `Start` wires the guide, `Play` offers the pin, and the pin's finish passes
 * through `PinDone` to `Finish`, which raises `finEvent` after a delay.
 */
#include "progress/restaurant/wrap/Lv3ShuCaiJuanGanMianGame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar.h"

// The guide starts out invisible, and `Play` reveals it. These listeners stay attached for the
// whole step, toggling its alpha at each start and stop of the pin's action.
void Lv3ShuCaiJuanGanMianGame::Start() {
    MyUGUI::FadeImmediate(dragItemGuide.Get(), 0);
    if (DragItem* pin = dragItem.Get()) {
        pin->ChildActionStartEvent.AddListener(
            engine::Action<>::Owned(this, [this] { MyUGUI::FadeImmediate(dragItemGuide.Get(), 0); }));
        pin->ChildActionStopEvent.AddListener(
            engine::Action<>::Owned(this, [this] { MyUGUI::FadeImmediate(dragItemGuide.Get(), 1); }));
    }
}

void Lv3ShuCaiJuanGanMianGame::Play() {
    // A bar that was already assigned is kept; the shared one is only the fallback. Without a bar
    // the step still runs, whereas without a pin it stops.
    if (!progressBar) progressBar = ProgressBar::Instance.Get();
    if (ProgressBar* bar = progressBar.Get())
        bar->ShowWithZero();
    else
        engine::Log::Error("Lv3ShuCaiJuanGanMianGame: no progress bar");
    DragItem* pin = dragItem.Get();
    if (!pin) {
        engine::Log::Error("Lv3ShuCaiJuanGanMianGame: no rolling pin");
        return;
    }
    pin->finEvent.AddListener(engine::Action<>::Method(this, &Lv3ShuCaiJuanGanMianGame::PinDone));
    pin->Play();
    MyUGUI::FadeImmediate(dragItemGuide.Get(), 1);
}

void Lv3ShuCaiJuanGanMianGame::PinDone() {
    // Deactivates the guide instead of fading it, because a late stop event would set its alpha
    // back to 1; an inactive object stays unseen regardless.
    GameObjectTools::SetActive(dragItemGuide.Get(), false);
    Finish();
}

void Lv3ShuCaiJuanGanMianGame::Finish() {
    // The burst appears at the pin, or at this step's own position if the pin is gone.
    ParticleManager::SmallSuccess(dragItem ? dragItem->transform() : transform());
    MyPlaySound::SmallSuccess();
    MySuperInvoke::Run(kFinishDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void Lv3ShuCaiJuanGanMianGame::Reflect(engine::TypeBuilder<Lv3ShuCaiJuanGanMianGame>& t) {
    t.Method("Play", &Lv3ShuCaiJuanGanMianGame::Play).Method("Finish", &Lv3ShuCaiJuanGanMianGame::Finish);
}
