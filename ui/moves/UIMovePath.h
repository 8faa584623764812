// Moves a node along a path of points, one linear leg per point. With `UniformSpeed` the total time
// (the sum of `timeArray`) is spread over the legs in proportion to their lengths; otherwise entry i
// of `timeArray` is the time of the leg ending at point i. The path runs `loopRound` + 1 times (a
// negative count: without end), then sends `finMsg` and raises `finEvent`.
//
// Guards: a path without points ends at once; points that all coincide share the time equally; a
// time list shorter than the points (without `UniformSpeed`) is logged and the move is not started;
// a point that is gone when its leg comes stops the path where it is.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/messages/MyMessage.h"

class UIMovePath : public engine::Behaviour {
    ENGINE_COMPONENT(UIMovePath, engine::Behaviour)
public:
    UIMovePath() = default;
    UIMovePath(const UIMovePath&) = default;

    bool autoStart = false;
    float autoStartDelayTime = 0;
    engine::Ref<engine::Transform> moveTran;  // own node when empty at Init
    std::vector<engine::Ref<engine::Transform>> posArray;
    std::vector<float> timeArray;
    bool changeTranParent = false;  // each leg re-parents the mover to its target point
    bool UniformSpeed = true;
    bool isMoveToStartPos = false;  // with UniformSpeed, Move counts the approach to point 0 as a leg
    bool isEndWithStartPos = false; // Init closes the path with the first point
    int loopRound = 0;
    MyMessage finMsg;
    engine::Event<> finEvent;
    bool changeLocalAngleWithParent = false;
    bool changeLookAt = false;  // half turn about y when the horizontal direction changes
    bool isLookAtRight = true;
    bool isEndWithDefaultLookAt = true;
    engine::Vector3 defaultLookAt;
    bool isDefaultLookAtRight = true;
    int index = 0;
    int roundIndex = 0;
    engine::Tween rotateTweener;

    void Init();
    // From point 0 with roundIndex 0.
    void Move();
    void Move(int loopRound);
    // Moves without end.
    void LoopMoveTest();
    void MoveNext();
    // Kills every tween of the mover: it stays where it is and the path does not end.
    void Stop();
    // World position of point 0; zero when there is none.
    engine::Vector3 GetFirstPos() const;
    float TotalTime() const;

    static void Reflect(engine::TypeBuilder<UIMovePath>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    // Spreads `total` over the leg lengths; equal shares when every length is 0.
    static std::vector<float> SpreadByLength(const std::vector<float>& lengths, float total, size_t firstShared);
    void EndPath();
    int ending_ = 0;  // inside the end's message and event
};
