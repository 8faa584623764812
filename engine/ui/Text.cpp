/*
 * Measures, wraps and paints UTF-8 text on a grid of fixed-size cells. Measuring and painting
 * share ForEachDrawnLine, so the preferred size always matches the lines that are painted. That
 * walk splits at newlines first and then, with wrapping on, at the limit from WrapWidth.
 */
#include "engine/ui/Text.h"

#include <string_view>

#include "engine/core/Transform.h"
#include "engine/ui/GlyphRaster.h"
#include "engine/ui/UIPaint.h"

namespace engine {

namespace {
// Bytes of the form 10xxxxxx continue a code point, so counting the others counts characters.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Calls f(lineStart, lineEnd) for each line (byte ranges).
template <class F>
void ForEachLine(const std::string& s, F f) {
    // An empty string gives one empty line, and a trailing newline adds an empty last line.
    size_t start = 0;
    for (;;) {
        size_t end = s.find('\n', start);
        if (end == std::string::npos) {
            f(start, s.size());
            return;
        }
        f(start, end);
        start = end + 1;
    }
}
}  // namespace

int Text::CharacterCount(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string Text::Prefix(const std::string& s, int count) {
    if (count <= 0) return {};
    int seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // Cuts at the first byte of the next character, so a multi-byte character is never split.
        if (seen == count) return s.substr(0, i);
        ++seen;
    }
    return s;
}

int Text::WrapWidth() const {
    if (!wrap_ || fontSize_ <= 0) return 0;
    RectTransform* rt = rectTransform();
    if (!rt) return 0;
    // The small addition keeps a width that fits exactly from losing a character to float
    // rounding: width 70 at size 14 holds 10.
    const int fits = static_cast<int>(rt->rect().width / (fontSize_ * 0.5f) + 1e-4f);
    // At least one, since 0 means no limit and the wrapping loop needs a character per line to
    // advance.
    return fits < 1 ? 1 : fits;
}

template <class F>
void Text::ForEachDrawnLine(F f) const {
    const int limit = WrapWidth();
    ForEachLine(text_, [&](size_t a, size_t b) {
        if (limit == 0) {
            f(std::string_view(text_).substr(a, b - a));
            return;
        }
        // One pass over the line: a break falls after the last space that fits, else at the limit.
        size_t start = a;
        while (true) {
            int count = 0;
            size_t i = start, lastSpaceEnd = std::string::npos;
            while (i < b) {
                size_t next = i + 1;
                while (next < b && IsContinuation(static_cast<unsigned char>(text_[next]))) ++next;
                if (count == limit) break;
                ++count;
                if (text_[i] == ' ') lastSpaceEnd = next;
                i = next;
            }
            if (i >= b) {
                f(std::string_view(text_).substr(start, b - start));
                return;
            }
            // With limit 5, "ab cd ef" becomes "ab " and "cd ef". The space stays on the line it
            // ends, so it counts towards that line's width.
            const size_t end = lastSpaceEnd != std::string::npos && lastSpaceEnd > start ? lastSpaceEnd : i;
            f(std::string_view(text_).substr(start, end - start));
            start = end;
        }
    });
}

float Text::preferredWidth() const {
    int longest = 0;
    ForEachDrawnLine([&](std::string_view l) {
        int n = CharacterCount(std::string(l));
        if (n > longest) longest = n;
    });
    return fontSize_ * 0.5f * longest;
}

float Text::preferredHeight() const {
    // Needed because the line walk reports one line even for an empty text.
    if (text_.empty()) return 0;
    int lines = 0;
    ForEachDrawnLine([&](std::string_view) { ++lines; });
    return static_cast<float>(fontSize_ * lines);
}

void Text::Paint(UIPaintContext& ctx, float alpha) const {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty() || fontSize_ <= 0) return;
    Rect r = rt->rect();
    float cell = fontSize_ * 0.5f, lineH = static_cast<float>(fontSize_);
    float fx = AnchorFractionX(alignment_), fy = AnchorFractionY(alignment_);
    // The spare height is shared out by fy: 100 high with 28 of text and fy 0.5 starts 36 below
    // the top edge. Text taller than the rectangle makes it negative and spills over.
    float top = r.yMax() - (r.height - preferredHeight()) * fy;
    Color c = color_;
    c.a *= alpha;
    int line = 0;
    ForEachDrawnLine([&](std::string_view view) {
        std::string l(view);
        float x = r.xMin() + (r.width - cell * CharacterCount(l)) * fx;
        float yTop = top - lineH * line;
        for (size_t i = 0; i < l.size(); ++i) {
            unsigned char ch = static_cast<unsigned char>(l[i]);
            if (IsContinuation(ch)) continue;
            // Spaces and tabs draw nothing but still advance one cell.
            if (ch != ' ' && ch != '\t') PaintCharacter(ctx, *rt, {x, yTop, cell, lineH}, CodePointAt(l, i), c);
            x += cell;
        }
        ++line;
    });
}

}  // namespace engine
