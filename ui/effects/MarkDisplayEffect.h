// The scene's reward stars: one to three stars spring out of a start point, wobble, spin and fly
// into a target (a node, or the end marker `pos2` moved to a given point), then fade and are
// removed. Spring 0.15 s, wobble from 0.15 s, flight from 0.4 s for 0.75 s, fade 0.5 s on arrival,
// removal 1 s after arriving; "daojuchuxian" at once, "变身音效" after 0.8 s and "小成功" after 2 s
// (the NoSound forms only the first). Reached through Instance().
//
// The markers are shared: each call moves `pos1` (and, with an end position, `pos2`). Missing
// markers, template or target are logged and the stars concerned are not made.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/Singleton.h"

class MarkDisplayEffect : public Singleton<MarkDisplayEffect> {
    ENGINE_COMPONENT(MarkDisplayEffect, Singleton<MarkDisplayEffect>)
public:
    MarkDisplayEffect() = default;
    MarkDisplayEffect(const MarkDisplayEffect&) = default;

    static constexpr float markFlyTime = 1.0f;
    engine::Ref<engine::Transform> screenCenterPos;  // the default start point
    engine::Ref<engine::Transform> pos1;             // start marker
    engine::Ref<engine::Transform> pos2;             // end marker
    engine::Ref<engine::GameObject> prefab;          // one star (with a UIRotate in it)

    // From screenCenterPos to the end position.
    void Create(engine::Vector3 endPos, int starCount = 3);
    // pos1 to startPos, pos2 to endPos, then Play into pos2.
    void Create(engine::Vector3 startPos, engine::Vector3 endPos, int starCount = 3);
    void CreateNoSound(engine::Vector3 startPos, engine::Vector3 endPos, int starCount = 3);
    // From screenCenterPos into the node.
    void Create(engine::Transform* endTran, int starCount = 3);
    // pos1 to startPos, then Play into the node (which may move while the stars fly).
    void Create(engine::Vector3 startPos, engine::Transform* endTran, int starCount = 3);
    // Three stars from one node's world position to the other's.
    void Show(engine::Transform* startPos, engine::Transform* endPos);
    // Three stars from screenCenterPos to the node; 1 s later the node's group alpha fades to 1 in 0.25 s.
    void Show(engine::Transform* targetTran);
    // The stars from pos1 into the node (pos2 when empty).
    void Play(engine::Transform* endTran, int starCount = 3);
    void PlayNoSound(engine::Transform* endTran, int starCount = 3);
    // One star at `offset` (canvas units) from pos1, into the node (pos2 when empty).
    void CreateItem(engine::Vector3 offset, engine::Transform* endTran);

private:
    bool StartPoint(engine::Vector3& out) const;
    void PlayStars(engine::Transform* endTran, int starCount, bool withSounds);
};
