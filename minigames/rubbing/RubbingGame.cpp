/*
 * Runs a chain of timed callbacks that alternates between the player's tracing and an animation.
 * Play arms the tool with the first arrow chain and hooks all three chains; the end of a chain
 * calls PassEnd, which starts the animation, and the animation's end calls RoundEnd, which hands
 * the tool the next chain or closes the game. The pass number, 1 to 3, travels inside the
 * callbacks instead of in a field.
 */
#include "minigames/rubbing/RubbingGame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "progress/restaurant/cooking/Lv3PaoSiAnim.h"
#include "ui/views/ViewItemDisplay.h"

void RubbingGame::Play() {
    if (ViewItemDisplay* view = caiView.Get()) view->Show();
    if (DragItemWithArrowBtn* tool = dragItem.Get())
        if (auto* view = tool->gameObject()->GetComponent<ViewItemDisplay>()) view->Show();
    MySuperInvoke::Run(kStartDelay, engine::Action<>::Owned(this, [this] {
                           // The tool is looked up again here because it may have been destroyed
                           // during the start delay.
                           DragItemWithArrowBtn* tool = dragItem.Get();
                           if (!tool) {
                               engine::Log::Error("RubbingGame: no tool");
                               return;
                           }
                           tool->ChangeArrowBtn(arrowBtn1.Get());
                           tool->Play();
                           // All three chains are hooked up front, though only one is on the tool
                           // at a time. Index k becomes pass k + 1, so the end of arrowBtn2
                           // reports pass 2.
                           ArrowOrbitBtn* chains[] = {arrowBtn1.Get(), arrowBtn2.Get(), arrowBtn3.Get()};
                           for (int k = 0; k < 3; ++k)
                               if (chains[k])
                                   chains[k]->finishEvent.AddListener(
                                       engine::Action<>::Owned(this, [this, k] { PassEnd(k + 1); }));
                       }));
}

void RubbingGame::AnimPlay() {
    if (DragItemWithArrowBtn* tool = dragItem.Get()) tool->gameObject()->SetActive(false);
    if (Lv3PaoSiAnim* anim = paoSiAnim.Get()) anim->Play();
}

void RubbingGame::PassEnd(int pass) {
    AnimPlay();
    // The handler is set anew for each pass, as it carries that pass number. RoundEnd is reached
    // only through it, so without an animation the sequence stops here with the tool hidden.
    if (Lv3PaoSiAnim* anim = paoSiAnim.Get())
        MethodExtensionForVextaEvent::ChangeListener(anim->finEvent,
                                                     engine::Action<>::Owned(this, [this, pass] { RoundEnd(pass); }));
    else
        engine::Log::Error("RubbingGame: no grating animation");
}

void RubbingGame::RoundEnd(int pass) {
    // Pass 1 leads to arrowBtn2 and pass 2 to arrowBtn3. Pass 3 falls through to the ending and
    // leaves the tool switched off by AnimPlay.
    if (pass < 3) {
        if (DragItemWithArrowBtn* tool = dragItem.Get()) {
            tool->gameObject()->SetActive(true);
            tool->ChangeArrowBtn(pass == 1 ? arrowBtn2.Get() : arrowBtn3.Get());
        }
        return;
    }
    if (ViewItemDisplay* view = caiView.Get()) view->Hide();
    MySuperInvoke::Run(kFinishDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void RubbingGame::Reflect(engine::TypeBuilder<RubbingGame>& t) {
    t.Method("Play", &RubbingGame::Play).Method("AnimPlay", &RubbingGame::AnimPlay).Method("Finish", &RubbingGame::Finish);
}
