// The flight of reward stars shared by MarkDisplayEffect and its slower copy MarkDisplayEffect2:
// stars copied from a template spring out of a start point to fixed offsets, wobble, start their
// spin, fly into a target node (in its local space, so they follow it when it moves), fade out on
// arrival and are removed 1 s after arriving. Delayed steps belong to their star: a star that is
// gone (its target destroyed with it, a scene change) has its later steps skipped, and a star whose
// target is gone before its flight starts is removed quietly.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

struct RewardStarFlight {
    struct Timing {
        float spring;    // spring-out; the wobble starts when it ends
        float flightAt;  // start of the spin and the flight
        float flight;    // length of the flight
    };
    static constexpr Timing kFast{0.15f, 0.4f, 0.75f};
    static constexpr Timing kSlow{0.3f, 0.8f, 1.5f};

    // The offsets of a burst in canvas units, in creation order (left, right, top): three stars for
    // a count of 3 or more, right and top for 2, the top star alone otherwise.
    static std::vector<engine::Vector3> Offsets(int starCount);

    // Plays "daojuchuxian" and makes one star per offset through `createItem`; with `withSounds`,
    // "变身音效" 0.8 s later and the small-success sound 2 s later (skipped once `owner` is gone).
    static void PlayBurst(const engine::Object* owner, int starCount, bool withSounds,
                          const std::function<void(engine::Vector3)>& createItem);

    // One star: a copy of `prefab` under the topmost ancestor of `effectNode`, placed at the world
    // position of `startMarker`, flying into `target`. Missing pieces are logged and nothing is made.
    static engine::GameObject* CreateStar(const Timing& timing, engine::GameObject* prefab,
                                          engine::Transform* effectNode, engine::Transform* startMarker,
                                          engine::Vector3 offset, engine::Transform* target);
};
