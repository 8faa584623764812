/*
 * Plays an egg being cracked, opened and poured as a chain of tweens and delayed steps. Play
 * resets the pictures and moves the egg to Pos2 and back, Cracked then schedules Open, Pour and
 * Leave, and Leave moves the egg away and hides the whole object. The steps share the counter
 * run_: each Play raises it, and callbacks carrying an older number do nothing.
 */
#include "minigames/kitchen/BeatEggsAnim.h"

#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"

namespace {
// Cracked opens the egg 0.5 s after starting the fade-in of display2, so a longer fade here would
// still be running when Open starts to fade it out.
constexpr float kFade = 0.5f;
constexpr float kPourFade = 2.0f;
}  // namespace

void BeatEggsAnim::Start() {
    MyUGUI::FadeImmediate(transform(), 0);
    MyUGUI::FadeImmediate(display2.Get(), 0);
    MyUGUI::FadeImmediate(display3.Get(), 0);
    if (engine::ParticleSystem* p = liZi.Get()) p->gameObject()->SetActive(false);
}

void BeatEggsAnim::Later(float delay, unsigned run, void (BeatEggsAnim::*step)()) {
    MySuperInvoke::Run(delay, engine::Action<>::Owned(this, [this, run, step] {
                           // The number is compared when the step fires, not when it is queued:
                           // after a second Play, steps queued with run 1 find run_ at 2 and are
                           // dropped.
                           if (run == run_) (this->*step)();
                       }));
}

void BeatEggsAnim::Play() {
    const unsigned run = ++run_;
    engine::Transform* egg = jiDanTran.Get();
    if (egg) engine::Tweens::Kill(egg);
    MyUGUI::FadeImmediate(display1.Get(), 1);
    MyUGUI::FadeImmediate(jiDanYe.Get(), 1);
    MyUGUI::FadeImmediate(transform(), 1);
    MyUGUI::FadeImmediate(display2.Get(), 0);
    MyUGUI::FadeImmediate(display3.Get(), 0);
    // The pictures are already reset here, so with a node missing the closed egg is shown but
    // stays still.
    if (!egg || !startPos || !Pos2) return;
    egg->SetPosition(startPos->position());
    MyUGUI::ToTop(transform());
    // The tween callbacks go through a checked reference, because this component may be destroyed
    // while the egg is still moving.
    engine::Ref<BeatEggsAnim> self(this);
    engine::Tweens::Move(egg, Pos2->position(), kMoveTime).OnComplete([self, run] {
        BeatEggsAnim* b = self.Get();
        if (!b || run != b->run_) return;
        MyPlaySound::Play("敲鸡蛋", 0);
        engine::Tweens::Move(b->jiDanTran.Get(), b->startPos->position(), kMoveTime).OnComplete([self, run] {
            if (BeatEggsAnim* c = self.Get()) c->Cracked(run);
        });
    });
}

void BeatEggsAnim::Cracked(unsigned run) {
    if (run != run_) return;
    MyUGUI::ToNormal(transform());
    MyPlaySound::Play("开鸡蛋", 0);
    MyUGUI::Fade(display2.Get(), 1, kFade);
    // All three delays count from the crack: the egg opens at 0.5 s, pouring runs from 1.0 to 3.0
    // s as kPourFade is 2 s, and the egg leaves just as it ends.
    Later(0.5f, run, &BeatEggsAnim::Open);
    Later(1.0f, run, &BeatEggsAnim::Pour);
    Later(3.0f, run, &BeatEggsAnim::Leave);
}

void BeatEggsAnim::Open() {
    MyUGUI::Fade(display1.Get(), 0, kFade);
    MyUGUI::Fade(display2.Get(), 0, kFade);
    MyUGUI::Fade(display3.Get(), 1, kFade);
    if (engine::ParticleSystem* p = liZi.Get()) {
        // Start switched the particle object off, so it is activated before it plays.
        p->gameObject()->SetActive(true);
        p->Play();
    }
}

void BeatEggsAnim::Pour() {
    MyUGUI::Fade(jiDanYe.Get(), 0, kPourFade);
    MyUGUI::Fade(jiDanInWan.Get(), 1, kPourFade);
}

void BeatEggsAnim::Leave() {
    MyPlaySound::Play("daojuchuxian", 0);
    engine::Transform* egg = jiDanTran.Get();
    if (!egg || !outScreenPos) return;
    // Later has just matched the step's number with run_, so this is still the number of the run
    // that queued it.
    const unsigned run = run_;
    engine::Ref<BeatEggsAnim> self(this);
    engine::Tweens::Move(egg, outScreenPos->position(), kMoveTime).OnComplete([self, run] {
        BeatEggsAnim* b = self.Get();
        // A Play during the way out raises run_, so this late callback can't hide the egg of the
        // new run.
        if (b && run == b->run_) MyUGUI::FadeImmediate(b->transform(), 0);
    });
}

void BeatEggsAnim::Reflect(engine::TypeBuilder<BeatEggsAnim>& t) {
    t.Method("Play", &BeatEggsAnim::Play).Method("Finish", &BeatEggsAnim::Finish);
}
