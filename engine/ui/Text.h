// A text element. Sizes follow a simple fixed model, the same on every machine: every character
// (a UTF-8 code point, CJK included) is fontSize * 0.5 wide and every line fontSize tall, lines are
// broken only at '\n' unless wrapping is switched on (off by default), so
//   preferredWidth  = fontSize * 0.5 * (characters in the longest line)
//   preferredHeight = fontSize * (number of lines)   (0 for an empty text)
// With wrapping on, a line wider than the rectangle breaks after the last plain space that fits, or
// after the last character that fits when no space does; the preferred height counts those lines.
// A capture draws each visible character's glyph inside its cell in the text colour, or a filled box
// when there is no font (see ScreenCapture and GlyphRaster).
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class Text : public Graphic {
    ENGINE_COMPONENT(Text, Graphic)
public:
    Text() = default;
    Text(const Text&) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s < 0 ? 0 : s; }
    // Lines break at the rectangle's width too (horizontal overflow "wrap").
    bool wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }

    float preferredWidth() const;
    float preferredHeight() const;

    // Code points of a UTF-8 text, and the first `count` of them.
    static int CharacterCount(const std::string& s);
    static std::string Prefix(const std::string& s, int count);

    void Paint(UIPaintContext& ctx, float alpha) const override;

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = false;

    // Characters a line may hold when wrapping (0: no limit).
    int WrapWidth() const;
    // Calls f(lineText) for each line as drawn.
    template <class F>
    void ForEachDrawnLine(F f) const;
};

}  // namespace engine
