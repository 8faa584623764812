/*
 * Animates one bar by starting the spark, the fill and the fade together as separate tweens, so a
 * missing part drops out without holding up the others. Init sets the empty state once, from Start
 * or from the first Play, whichever comes first.
 */
#include "progress/bodycheck/TiZhiBaoGaoItemAnim.h"

#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/particles/ParticleManager.h"

void TiZhiBaoGaoItemAnim::Reflect(engine::TypeBuilder<TiZhiBaoGaoItemAnim>& t) {
    t.Method("Play", &TiZhiBaoGaoItemAnim::Play).Method("Finish", &TiZhiBaoGaoItemAnim::Finish);
}

void TiZhiBaoGaoItemAnim::Start() { Init(); }

void TiZhiBaoGaoItemAnim::Init() {
    if (inited_) return;
    inited_ = true;
    if (engine::Image* bar = image.Get()) {
        bar->SetType(engine::Image::ImageType::Filled);
        bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
        bar->SetFillOrigin(0);
        bar->SetFillAmount(0);
    }
    MyUGUI::FadeImmediate(imageTran.Get(), 0);
}

void TiZhiBaoGaoItemAnim::Play() {
    Init();
    engine::ParticleSystem* spark = liZi.Get();
    ParticleManager::Play(spark);
    if (spark) {
        // Back to the local origin, so that a repeated Play does not start where the last run
        // ended. The run shares kRunTime with the fill, so both arrive together.
        spark->transform()->SetLocalPosition({0, 0, 0});
        if (engine::Transform* end = endPos.Get())
            engine::Tweens::MoveX(spark->transform(), end->position().x, kRunTime);
        else
            engine::Log::Warning("TiZhiBaoGaoItemAnim: endPos is empty on " + gameObject()->name);
    }
    if (engine::Image* bar = image.Get()) {
        // Init empties the bar only once; without this a second Play would tween from 1 to 1 and
        // show no movement.
        bar->SetFillAmount(0);
        engine::Tweens::FillAmount(bar, 1, kRunTime);
    }
    if (engine::Transform* part = imageTran.Get()) MyUGUI::Fade(part, 1, kFadeTime);
}

void TiZhiBaoGaoItemAnim::Finish() { finEvent.Invoke(); }
