// Reveals a text character by character (UTF-8 code points) into a Text element: Play sets the
// full text and starts from the first character; each frame shows floor(elapsed * rate) characters
// (scaled time). When every character shows, `finished` is raised once. Skip shows everything at once
// and finishes. The Text is the one on the same object unless `target` is set.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Text.h"

namespace engine {

class TypewriterText : public Behaviour {
    ENGINE_COMPONENT(TypewriterText, Behaviour)
public:
    TypewriterText() = default;
    TypewriterText(const TypewriterText&) = default;

    Ref<Text> target;
    float charactersPerSecond = 20;
    Event<> finished;

    // Reveals `text` at charactersPerSecond.
    void Play(const std::string& text);
    // Reveals `text` so that the last character shows after `duration` seconds (at once when 0).
    void Play(const std::string& text, float duration);
    void Skip();
    bool isTyping() const { return typing_; }
    const std::string& fullText() const { return full_; }
    int visibleCharacters() const { return shown_; }

protected:
    void Update() override;

private:
    Text* Target();
    void Show(int count);
    void Finish();

    std::string full_;
    int total_ = 0;
    int shown_ = 0;
    float rate_ = 20;
    float elapsed_ = 0;
    bool typing_ = false;
};

}  // namespace engine
