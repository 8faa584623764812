/*
 * Steps through a list of pictures on a timer, fading one out and the next in. Update checks the
 * game clock and calls ShowNext, which moves index on and, at the wrap to 0, ends a one-pass play.
 * Start sets every alpha, because ShowNext touches just the frames involved in a change.
 */
#include "ui/anims/UIFrameAnim.h"

#include "engine/core/Engine.h"
#include "foundation/ui/MyUGUI.h"

void UIFrameAnim::Reflect(engine::TypeBuilder<UIFrameAnim>& t) {
    t.Method("Play", &UIFrameAnim::Play)
        .Method("Play1Time", &UIFrameAnim::Play1Time)
        .Method("Stop", &UIFrameAnim::Stop)
        .Method("ShowNext", &UIFrameAnim::ShowNext)
        .Method("EditorInit", &UIFrameAnim::EditorInit);
}

void UIFrameAnim::Start() {
    index = 0;
    for (size_t i = 0; i < imgs.size(); ++i) MyUGUI::FadeImmediate(imgs[i].Get(), i == 0 ? 1.0f : 0.0f);
    if (!imgs.empty() && autoStart) isPlaying = true;
}

void UIFrameAnim::Update() {
    if (!isPlaying) return;
    const float now = engine::Time::time();
    // With time 0.1 and the last change at 2.0, an update at 2.25 shows one new frame, not two,
    // and the next is due after 2.35.
    if (now > lastPlayTime + time) {
        lastPlayTime = now;
        ShowNext();
    }
}

void UIFrameAnim::Play() {
    if (imgs.empty()) return;
    isPlaying = true;
}

void UIFrameAnim::Play1Time() {
    if (imgs.empty()) return;
    isPlaying = true;
    isPlaying1Time = true;
}

void UIFrameAnim::Stop() { isPlaying = false; }

void UIFrameAnim::ShowNext() {
    if (imgs.empty()) return;
    if (index < 0 || index >= static_cast<int>(imgs.size())) index = 0;
    // Reads index when called, so show(0) acts on the old frame and show(1) on the new.
    auto show = [this](float alpha) {
        engine::Transform* frame = imgs[index].Get();
        if (!frame) return;
        frame->gameObject()->SetActive(true);
        MyUGUI::Fade(frame, alpha, fadeTime);
    };
    show(0);
    if (++index >= static_cast<int>(imgs.size())) {
        index = 0;
        if (isPlaying1Time) isPlaying = isPlaying1Time = false;
    }
    show(1);
}

void UIFrameAnim::EditorInit() {
    imgs.clear();
    for (engine::Transform* child : transform()->Children()) imgs.emplace_back(child);
}
