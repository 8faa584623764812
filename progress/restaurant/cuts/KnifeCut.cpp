/*
 * Runs one knife cut as a set of delayed calls, with no state of its own. `Run` parks the knife,
 * then queues the strokes, the reveal and the optional end, counting each delay from the moment it
 * is called. `Stroke` and `Reveal` are the bodies of those calls, and `Stroke` can also be called
 * directly for a single stroke. The figures alone decide the timing, so strokes and reveal may
 * overlap.
 */
#include "progress/restaurant/cuts/KnifeCut.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/particles/ParticleManager.h"

void KnifeCut::Run(engine::Behaviour* owner, const char* who, const KnifeCutParts& parts, const KnifeCutFigures& figures,
                   std::function<void()> onEnd) {
    engine::Transform* knife = parts.knife.Get();
    // Without a knife nothing is queued, so `onEnd` does not run either and a caller waiting for
    // it gets no end.
    if (!knife) {
        engine::Log::Error(std::string(who) + ": no knife");
        return;
    }
    if (engine::Transform* slot = parts.slot.Get()) {
        knife->SetParent(slot, true);
        // Local zero is the slot's own origin, so the knife must already be its child here.
        engine::Tweens::LocalMove(knife, {0, 0, 0}, kParkTime);
    }
    // With the default figures the strokes start 0.2, 0.7 and 1.2 s after the call.
    for (int i = 0; i < figures.strokes; ++i) {
        // Parts and figures are captured by copy because callers pass temporaries that are gone
        // when the timer fires. `sound` is a bare pointer, so its text must outlive the timers, as
        // a literal does.
        MySuperInvoke::Run(kParkTime + i * figures.strokeGap, engine::Action<>::Owned(owner, [parts, figures, i] {
                               engine::Transform* move = parts.moveSlot.Get();
                               // The place comes first because a y-only stroke keeps the x it
                               // finds. A stroke beyond the end of `places` starts from the x the
                               // last one left.
                               if (figures.usePlaces && move && i < static_cast<int>(parts.places.size()))
                                   if (engine::Transform* at = parts.places[i].Get()) move->SetPosition(at->position());
                               Stroke(parts, figures);
                           }));
    }
    MySuperInvoke::Run(kParkTime + figures.revealAt, engine::Action<>::Owned(owner, [parts, figures] {
                           Reveal(parts, figures);
                       }));
    // An `endAt` of 0 still counts as an end, queued for the same moment as the reveal.
    if (figures.endAt >= 0 && onEnd)
        MySuperInvoke::Run(kParkTime + figures.revealAt + figures.endAt, engine::Action<>::Owned(owner, std::move(onEnd)));
}

void KnifeCut::Stroke(const KnifeCutParts& parts, const KnifeCutFigures& figures) {
    engine::Transform* move = parts.moveSlot.Get();
    engine::Transform* top = parts.startPos.Get();
    engine::Transform* bottom = parts.endPos.Get();
    if (move && top && bottom) {
        if (figures.fullMove) {
            move->SetPosition(top->position());
            engine::Tweens::Move(move, bottom->position(), figures.strokeTime);
        } else {
            // Only x survives from the current position; z is set to 0.
            move->SetPosition({move->position().x, top->position().y, 0});
            engine::Tweens::MoveY(move, bottom->position().y, figures.strokeTime);
        }
    }
    // The sound stands outside the check, so it is played even when the slot or a marker is gone.
    MyPlaySound::Play(figures.sound, 0);
}

void KnifeCut::Reveal(const KnifeCutParts& parts, const KnifeCutFigures& figures) {
    MyUGUI::Fade(parts.hideItem.Get(), 0, figures.hideFade);
    ParticleManager::SmallSuccess(parts.displayItem.Get(), true, true);
}
