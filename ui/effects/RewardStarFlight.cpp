/*
 * Builds the star burst as a chain of timed steps: PlayBurst turns a count into offsets and hands
 * each one to the caller's `createItem`, while CreateStar makes one star and schedules its wobble,
 * flight and removal. Steps run through MySuperInvoke are tied to an owner object. Nothing is
 * stored between calls; what a later step needs travels in its lambda's captures.
 */
#include "ui/effects/RewardStarFlight.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/anims/UIRotate.h"

std::vector<engine::Vector3> RewardStarFlight::Offsets(int starCount) {
    std::vector<engine::Vector3> out;
    // The tests are cumulative: a count of 2 fails the first and passes the second, giving {100,
    // 50, 0} and {0, 100, 0}. A count of 0 or less still gives the top star.
    if (starCount >= 3) out.push_back({-100, 50, 0});
    if (starCount >= 2) out.push_back({100, 50, 0});
    out.push_back({0, 100, 0});
    return out;
}

void RewardStarFlight::PlayBurst(const engine::Object* owner, int starCount, bool withSounds,
                                 const std::function<void(engine::Vector3)>& createItem) {
    MyPlaySound::Play("daojuchuxian", 0);
    for (engine::Vector3 offset : Offsets(starCount)) createItem(offset);
    // The flag governs only the two delayed sounds; the opening sound and the stars come either
    // way.
    if (!withSounds) return;
    MySuperInvoke::Run(0.8f, engine::Action<>::Owned(owner, [] { MyPlaySound::Play("变身音效", 0); }));
    MySuperInvoke::Run(2.0f, engine::Action<>::Owned(owner, [] { MyPlaySound::SmallSuccess(); }));
}

engine::GameObject* RewardStarFlight::CreateStar(const Timing& timing, engine::GameObject* prefab,
                                                 engine::Transform* effectNode, engine::Transform* startMarker,
                                                 engine::Vector3 offset, engine::Transform* target) {
    if (!startMarker) {
        engine::Log::Error("Reward stars: the start marker is missing");
        return nullptr;
    }
    if (!target) {
        engine::Log::Error("Reward stars: the target is missing");
        return nullptr;
    }
    engine::GameObject* star = GameObjectTools::CreateEntity(prefab, MethodExtensionForTransform::GetRoot(effectNode));
    if (!star) return nullptr;
    engine::Transform* node = star->transform();
    const engine::Vector3 start = startMarker->position();
    node->SetPosition(start);
    node->SetLocalScale({0.1f, 0.1f, 0.1f});

    // Spring out.
    engine::Tweens::Scale(node, 1.0f, timing.spring).SetEase(engine::Ease::OutQuint);
    // The offset is in canvas units and the move in world units, hence the conversion. The end
    // point is built from the saved `start`, so it does not depend on where the node is by now.
    engine::Tweens::Move(node, start + offset * CoordinateConversion::UIDistance2World(), timing.spring)
        .SetEase(engine::Ease::OutQuint);

    // With kFast the wobble starts at 0.15 s and the flight at 0.4 s, which leaves it 0.25 s.
    MySuperInvoke::Run(timing.spring, engine::Action<>::Owned(star, [node] { MyUGUI::PunchRotation(node); }));

    // The target can be destroyed during the wait, so it is held by a handle and read again when
    // the step runs. The star's own raw pointers need no such test, as the step is skipped once
    // the star is gone.
    engine::Ref<engine::Transform> to(target);
    const float flight = timing.flight;
    MySuperInvoke::Run(timing.flightAt, engine::Action<>::Owned(star, [star, node, to, flight] {
                           engine::Transform* goal = to.Get();
                           if (!goal) {
                               engine::Destroy(star);
                               return;
                           }
                           // The spin kills every tween of the star's node, so it starts before the flight.
                           if (auto* spin = star->GetComponentInChildren<UIRotate>()) spin->PlayAnim();
                           // Reparented before the move, so that local zero is the target's own
                           // position.
                           node->SetParent(goal, true);
                           // This completion callback has no owner, unlike the delayed steps, so
                           // it must test for itself that the star still exists.
                           engine::Ref<engine::GameObject> landed(star);
                           engine::Tweens::LocalMove(node, engine::Vector3::zero(), flight).OnComplete([landed] {
                               engine::GameObject* s = landed.Get();
                               if (!s) return;
                               MyUGUI::Fade(s->transform(), 0, 0.5f);
                               // Removal waits out the 0.5 s fade. With kFast the star lands at
                               // 0.4 + 0.75 = 1.15 s, has faded by 1.65 s and is destroyed at 2.15
                               // s.
                               MySuperInvoke::Run(1.0f, engine::Action<>::Owned(s, [s] { engine::Destroy(s); }));
                           });
                       }));
    return star;
}
