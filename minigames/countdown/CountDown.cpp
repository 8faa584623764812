/*
 * Runs the count as a batch of named delayed calls that Play queues up front and Finish ends.
 */
#include "minigames/countdown/CountDown.h"

#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"

void CountDown::Reflect(engine::TypeBuilder<CountDown>& t) {
    t.Method("Play", &CountDown::Play).Method("ShowNext", &CountDown::ShowNext).Method("Finish", &CountDown::Finish);
}

void CountDown::Start() {
    itemDisplayInOrder.Init();
    // The panel lies over the game: it never takes the pointer.
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
}

void CountDown::Play() {
    itemDisplayInOrder.Play();
    MyPlaySound::Play(kSound);
    const int n = itemDisplayInOrder.count();
    // With three items the asks come at 1, 2 and 3 s and Finish at 4 s; with none, Finish comes at
    // 1 s.
    for (int i = 1; i <= n; ++i) Invoke("ShowNext", static_cast<float>(i));
    Invoke("Finish", static_cast<float>(n + 1));
}

void CountDown::ShowNext() {
    if (itemDisplayInOrder.ShowNext()) MyPlaySound::Play(kSound);
}

void CountDown::Finish() {
    // Cancelling comes before the notifications, so a listener that calls Play again keeps its new
    // steps.
    CancelInvoke();
    finishMessage.SendMessage();
    finishEvent.Invoke();
}
