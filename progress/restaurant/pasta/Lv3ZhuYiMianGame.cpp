/*
 * Runs the pasta step from the stove switch to the plate. `Start` hides the switch and the steam,
 * `Play` offers the switch, and its press runs `AnimPlay`, which after the boil calls `Part2`. The
 * scooping game's end event then leads to `Finish`. A missing switch or scooping game is logged
 * and stops the step there.
 */
#include "progress/restaurant/pasta/Lv3ZhuYiMianGame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/containers/ItemDrag2InventoryType2.h"
#include "progress/restaurant/RecipeShapes.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

void Lv3ZhuYiMianGame::Start() {
    MyUGUI::FadeImmediate(yanWu.Get(), 0);
    GameObjectTools::SetActive(btn.Get(), false);
}

void Lv3ZhuYiMianGame::Play() {
    engine::Button* b = btn.Get();
    if (!b) {
        engine::Log::Error("Lv3ZhuYiMianGame: no stove switch");
        return;
    }
    GameObjectTools::SetActive(b, true);
    b->onClick.AddListener(engine::Action<>::Method(this, &Lv3ZhuYiMianGame::AnimPlay));
}

void Lv3ZhuYiMianGame::AnimPlay() {
    // The switch goes away at once, so one boil cannot be started on top of another.
    GameObjectTools::SetActive(btn.Get(), false);
    MyUGUI::Fade(yanWu.Get(), 1, kSteamFade);
    ParticleManager::Play(ZhengQi.Get());
    // The bar is optional; the boil itself is timed by the delayed call below.
    if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->Show(kBoilTime);
    // The raw look fades out as the cooked one fades in, both over the full 3 s, so they finish as
    // the bar's time runs out.
    MyUGUI::Fade(sheng.Get(), 0, kBoilTime);
    MyUGUI::Fade(shu.Get(), 1, kBoilTime);
    MySuperInvoke::Run(kBoilTime, engine::Action<>::Owned(this, [this] {
                           // The steam takes another 0.5 s to clear, while the plate is already
                           // being shown.
                           MyUGUI::Fade(yanWu.Get(), 0, kSteamFade);
                           Part2();
                       }));
}

void Lv3ZhuYiMianGame::Part2() {
    if (ViewItemDisplay* plate = panZiView.Get()) plate->Show();
    ItemDrag2InventoryType2* scoop = shaoZiGame.Get();
    if (!scoop) {
        engine::Log::Error("Lv3ZhuYiMianGame: no scooping game");
        return;
    }
    // Attached before `Play`, so even an end raised during that call would be heard.
    scoop->finEvent.AddListener(engine::Action<>::Method(this, &Lv3ZhuYiMianGame::Finish));
    scoop->Play();
}

void Lv3ZhuYiMianGame::Finish() {
    // The callback just writes a log line; `finEvent` is what `StepEnd` is given to report the
    // end.
    RecipeShapes::StepEnd(this, finEvent, RecipeShapes::kStepEndDelay, [] { engine::Log::Info("ZhuYiMian end"); });
}

void Lv3ZhuYiMianGame::Reflect(engine::TypeBuilder<Lv3ZhuYiMianGame>& t) {
    t.Method("Play", &Lv3ZhuYiMianGame::Play)
        .Method("AnimPlay", &Lv3ZhuYiMianGame::AnimPlay)
        .Method("Part2", &Lv3ZhuYiMianGame::Part2)
        .Method("Finish", &Lv3ZhuYiMianGame::Finish);
}
