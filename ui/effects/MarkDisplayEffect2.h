// The slower copy of MarkDisplayEffect, used for coins: the same stars, markers and sounds with a
// 0.3 s spring, the wobble from 0.3 s, and the flight from 0.8 s for 1.5 s (fade 0.5 s on arrival,
// removal 1 s after arriving). It has no silent form and no Show. Reached through Instance().
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/Singleton.h"

class MarkDisplayEffect2 : public Singleton<MarkDisplayEffect2> {
    ENGINE_COMPONENT(MarkDisplayEffect2, Singleton<MarkDisplayEffect2>)
public:
    MarkDisplayEffect2() = default;
    MarkDisplayEffect2(const MarkDisplayEffect2&) = default;

    engine::Ref<engine::Transform> screenCenterPos;  // the default start point
    engine::Ref<engine::Transform> pos1;             // start marker
    engine::Ref<engine::Transform> pos2;             // end marker
    engine::Ref<engine::GameObject> prefab;          // one star (with a UIRotate in it)

    // From screenCenterPos to the end position.
    void Create(engine::Vector3 endPos, int starCount = 3);
    // pos1 to startPos, pos2 to endPos, then Play into pos2.
    void Create(engine::Vector3 startPos, engine::Vector3 endPos, int starCount = 3);
    // From screenCenterPos into the node.
    void Create(engine::Transform* endTran, int starCount = 3);
    // pos1 to startPos, then Play into the node (which may move while the stars fly).
    void Create(engine::Vector3 startPos, engine::Transform* endTran, int starCount = 3);
    // The stars from pos1 into the node (pos2 when empty).
    void Play(engine::Transform* endTran, int starCount = 3);
    // One star at `offset` (canvas units) from pos1, into the node (pos2 when empty).
    void CreateItem(engine::Vector3 offset, engine::Transform* endTran);

private:
    bool StartPoint(engine::Vector3& out) const;
};
