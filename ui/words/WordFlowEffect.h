// A floating word: when played, its moving part jumps to the start point, flies to the end point in
// world space over 1 s (the tween's default ease) and then fades out over 0.5 s, while the sounds
// "呼啦圈成功" and `soundName` start together. The word never takes pointer hits.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class WordFlowEffect : public engine::Behaviour {
    ENGINE_COMPONENT(WordFlowEffect, engine::Behaviour)
public:
    WordFlowEffect() = default;
    WordFlowEffect(const WordFlowEffect&) = default;

    engine::Ref<engine::Transform> MoveItem;  // the part that flies and fades
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    std::string soundName = "good";
    engine::Event<> finEvent;

    void Play();
    // Raises finEvent (nothing calls it when the flight ends).
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<WordFlowEffect>& t);

protected:
    void OnEnable() override;

private:
    bool prepared_ = false;
    engine::Tween move_;
};
