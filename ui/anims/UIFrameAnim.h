// A frame animation over pictures: `imgs` are the frames in order; one is shown (group alpha 1) and
// the others hidden (alpha 0; frames are never deactivated). While playing, the shown frame changes
// to the next one every `time` seconds of game time, cross-fading over `fadeTime`; after the last
// frame comes the first again, where a one-pass play (Play1Time) stops.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

class UIFrameAnim : public engine::Behaviour {
    ENGINE_COMPONENT(UIFrameAnim, engine::Behaviour)
public:
    UIFrameAnim() = default;
    UIFrameAnim(const UIFrameAnim&) = default;

    std::vector<engine::Ref<engine::Transform>> imgs;  // the frames in order
    bool autoStart = true;
    float time = 0.1f;       // seconds per frame
    int index = 0;           // the frame shown
    float fadeTime = 0;      // cross-fade between frames
    float lastPlayTime = 0;  // game time of the last change
    bool isPlaying = false;
    bool isPlaying1Time = false;  // stop when the first frame comes again

    // Run the frames without end (nothing without frames).
    void Play();
    // Run them once and stop on the first frame.
    void Play1Time();
    // Stop on the frame shown.
    void Stop();
    // Change to the next frame.
    void ShowNext();
    // Fills `imgs` with the node's direct children in sibling order (scene set-up).
    void EditorInit();

    static void Reflect(engine::TypeBuilder<UIFrameAnim>& t);

protected:
    void Start() override;
    void Update() override;
};
