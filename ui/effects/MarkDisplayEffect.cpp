/*
 * Turns the different ways of naming a start and an end into marker positions and a target node,
 * then hands the burst to RewardStarFlight. The Create and Show forms place the markers first and
 * end in Play or CreateNoSound's silent counterpart; both meet in PlayStars, whose callback makes
 * single stars through CreateItem.
 */
#include "ui/effects/MarkDisplayEffect.h"

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/effects/RewardStarFlight.h"

// On failure out is left unwritten, so callers must test the result; they then drop the whole
// burst.
bool MarkDisplayEffect::StartPoint(engine::Vector3& out) const {
    engine::Transform* center = screenCenterPos.Get();
    if (!center) {
        engine::Log::Error("MarkDisplayEffect: screenCenterPos is missing");
        return false;
    }
    out = center->position();
    return true;
}

void MarkDisplayEffect::Create(engine::Vector3 endPos, int starCount) {
    engine::Vector3 start;
    if (StartPoint(start)) Create(start, endPos, starCount);
}

void MarkDisplayEffect::Create(engine::Vector3 startPos, engine::Vector3 endPos, int starCount) {
    if (pos1) pos1->SetPosition(startPos);
    if (pos2) pos2->SetPosition(endPos);
    Play(pos2.Get(), starCount);
}

void MarkDisplayEffect::CreateNoSound(engine::Vector3 startPos, engine::Vector3 endPos, int starCount) {
    if (pos1) pos1->SetPosition(startPos);
    if (pos2) pos2->SetPosition(endPos);
    PlayNoSound(pos2.Get(), starCount);
}

void MarkDisplayEffect::Create(engine::Transform* endTran, int starCount) {
    engine::Vector3 start;
    if (StartPoint(start)) Create(start, endTran, starCount);
}

void MarkDisplayEffect::Create(engine::Vector3 startPos, engine::Transform* endTran, int starCount) {
    if (pos1) pos1->SetPosition(startPos);
    Play(endTran, starCount);
}

void MarkDisplayEffect::Show(engine::Transform* startPos, engine::Transform* endPos) {
    if (!startPos || !endPos) {
        engine::Log::Error("MarkDisplayEffect.Show: a node is missing");
        return;
    }
    // Passing positions selects the overload that moves pos2, so the stars fly to where the end
    // node stood and do not follow it.
    Create(startPos->position(), endPos->position(), 3);
}

void MarkDisplayEffect::Show(engine::Transform* targetTran) {
    if (!targetTran) {
        engine::Log::Error("MarkDisplayEffect.Show: the target is missing");
        return;
    }
    Create(targetTran->position(), 3);
    // Scheduled even if Create found no start point, so the target still fades in without stars.
    MySuperInvoke::Run(1.0f, engine::Action<>::Owned(targetTran, [targetTran] { MyUGUI::Fade(targetTran, 1, 0.25f); }));
}

void MarkDisplayEffect::Play(engine::Transform* endTran, int starCount) { PlayStars(endTran, starCount, true); }

void MarkDisplayEffect::PlayNoSound(engine::Transform* endTran, int starCount) { PlayStars(endTran, starCount, false); }

void MarkDisplayEffect::PlayStars(engine::Transform* endTran, int starCount, bool withSounds) {
    // The target is settled once for the burst and held as a Ref. If the node is gone when a star
    // is made, CreateItem falls back to pos2.
    engine::Ref<engine::Transform> target(endTran ? endTran : pos2.Get());
    RewardStarFlight::PlayBurst(this, starCount, withSounds,
                                [this, target](engine::Vector3 offset) { CreateItem(offset, target.Get()); });
}

void MarkDisplayEffect::CreateItem(engine::Vector3 offset, engine::Transform* endTran) {
    RewardStarFlight::CreateStar(RewardStarFlight::kFast, prefab.Get(), transform(), pos1.Get(), offset,
                                 endTran ? endTran : pos2.Get());
}
