// Sweat drops spraying from a head. At its start the drop templates, the children of
// `prefsbParent`, are collected and their holder switched off. On the first frame and then each time
// more than `loopIntervalTime` has passed, Play sprays `prefabCount` drops, each within 1 s: a copy of
// a random template under `export_`, placed at `export_` shifted by up to `flyOffset` in x and y,
// flying towards `movePos` (shifted the same way) by its Rigidbody2D, one such distance a second,
// with gravity acting; after 0.8 s it fades out in 0.5 s and it is gone 1 s after the fade starts.
// Without templates, `export_` or `movePos` it logs one line and sprays nothing. (`export_` is the
// starting point; "export" is a C++ keyword.)
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class SweatAnim : public engine::Behaviour {
    ENGINE_COMPONENT(SweatAnim, engine::Behaviour)
public:
    SweatAnim() = default;
    SweatAnim(const SweatAnim&) = default;

    static constexpr float kSpawnWindow = 1.0f;
    static constexpr float kFadeDelay = 0.8f;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kGoneAfterFade = 1.0f;

    engine::Ref<engine::Transform> export_;
    engine::Ref<engine::Transform> movePos;
    engine::Ref<engine::Transform> prefsbParent;
    std::vector<engine::Ref<engine::Transform>> prefabs;  // filled at the start
    float flyOffset = 1;
    int prefabCount = 10;
    std::string soundName;
    float loopIntervalTime = 1;
    MyMessage startMsg;         // read by nothing
    engine::Event<> startEvent;  // raised by nothing

    // One spray of drops.
    void Play();

    static void Reflect(engine::TypeBuilder<SweatAnim>& t) { t.Method("Play", &SweatAnim::Play); }

protected:
    void Start() override;
    void Update() override;

private:
    void SpawnDrop();
    bool reportedNoTemplates_ = false;
    bool reportedNoBody_ = false;
};
