#include "engine/ui/Text.h"

#include "engine/core/Transform.h"
#include "engine/ui/GlyphRaster.h"
#include "engine/ui/UIPaint.h"

namespace engine {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Calls f(lineStart, lineEnd) for each line (byte ranges).
template <class F>
void ForEachLine(const std::string& s, F f) {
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
        if (seen == count) return s.substr(0, i);
        ++seen;
    }
    return s;
}

float Text::preferredWidth() const {
    int longest = 0;
    ForEachLine(text_, [&](size_t a, size_t b) {
        int n = CharacterCount(text_.substr(a, b - a));
        if (n > longest) longest = n;
    });
    return fontSize_ * 0.5f * longest;
}

float Text::preferredHeight() const {
    if (text_.empty()) return 0;
    int lines = 0;
    ForEachLine(text_, [&](size_t, size_t) { ++lines; });
    return static_cast<float>(fontSize_ * lines);
}

void Text::Paint(UIPaintContext& ctx, float alpha) const {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty() || fontSize_ <= 0) return;
    Rect r = rt->rect();
    float cell = fontSize_ * 0.5f, lineH = static_cast<float>(fontSize_);
    float fx = AnchorFractionX(alignment_), fy = AnchorFractionY(alignment_);
    float top = r.yMax() - (r.height - preferredHeight()) * fy;
    Color c = color_;
    c.a *= alpha;
    int line = 0;
    ForEachLine(text_, [&](size_t a, size_t b) {
        std::string l = text_.substr(a, b - a);
        float x = r.xMin() + (r.width - cell * CharacterCount(l)) * fx;
        float yTop = top - lineH * line;
        for (size_t i = 0; i < l.size(); ++i) {
            unsigned char ch = static_cast<unsigned char>(l[i]);
            if (IsContinuation(ch)) continue;
            if (ch != ' ' && ch != '\t') PaintCharacter(ctx, *rt, {x, yTop, cell, lineH}, CodePointAt(l, i), c);
            x += cell;
        }
        ++line;
    });
}

}  // namespace engine
