/*
 * Resolves a start and an end as MarkDisplayEffect does, but makes its stars with the kSlow timing
 * and always asks for the sounds. The Create forms place the shared markers and lead to Play,
 * which has PlayBurst call CreateItem for the stars.
 */
#include "ui/effects/MarkDisplayEffect2.h"

#include "engine/core/Log.h"
#include "ui/effects/RewardStarFlight.h"

// A false result leaves out unwritten, and both callers then start no burst.
bool MarkDisplayEffect2::StartPoint(engine::Vector3& out) const {
    engine::Transform* center = screenCenterPos.Get();
    if (!center) {
        engine::Log::Error("MarkDisplayEffect2: screenCenterPos is missing");
        return false;
    }
    out = center->position();
    return true;
}

void MarkDisplayEffect2::Create(engine::Vector3 endPos, int starCount) {
    engine::Vector3 start;
    if (StartPoint(start)) Create(start, endPos, starCount);
}

void MarkDisplayEffect2::Create(engine::Vector3 startPos, engine::Vector3 endPos, int starCount) {
    if (pos1) pos1->SetPosition(startPos);
    if (pos2) pos2->SetPosition(endPos);
    Play(pos2.Get(), starCount);
}

void MarkDisplayEffect2::Create(engine::Transform* endTran, int starCount) {
    engine::Vector3 start;
    if (StartPoint(start)) Create(start, endTran, starCount);
}

void MarkDisplayEffect2::Create(engine::Vector3 startPos, engine::Transform* endTran, int starCount) {
    if (pos1) pos1->SetPosition(startPos);
    Play(endTran, starCount);
}

void MarkDisplayEffect2::Play(engine::Transform* endTran, int starCount) {
    // An empty endTran is replaced by pos2 here, and CreateItem repeats that fallback for direct
    // calls and for a node lost before its star is made.
    engine::Ref<engine::Transform> target(endTran ? endTran : pos2.Get());
    RewardStarFlight::PlayBurst(this, starCount, true,
                                [this, target](engine::Vector3 offset) { CreateItem(offset, target.Get()); });
}

void MarkDisplayEffect2::CreateItem(engine::Vector3 offset, engine::Transform* endTran) {
    RewardStarFlight::CreateStar(RewardStarFlight::kSlow, prefab.Get(), transform(), pos1.Get(), offset,
                                 endTran ? endTran : pos2.Get());
}
