/*
 * Scans HTML once, left to right, and copies what is kept into a new string. Both cleaners share
 * one index that moves past a whole token at a time, and both rely on the same entity test, so
 * they agree on what counts as an entity. They differ in what they keep: the domestic one tracks
 * paragraphs and rewrites spaces, the overseas one just deletes. No state outlives a call.
 */
#include "services/privacy/PolicyText.h"

namespace {
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// Plain ASCII ranges, so the result does not depend on the locale, and bytes of multi-byte UTF-8
// characters never count as part of an entity.
bool IsEntityChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
}

// `at` must not be past the end, since substr throws there; a token cut off by the end of the text
// simply compares unequal.
bool At(std::string_view text, size_t at, std::string_view token) { return text.substr(at, token.size()) == token; }
}  // namespace

// Counts the name after "&" and checks its terminator. For "&amp;" at 0 the scan stops at 4, the
// name is 3 long and the result is 5, the distance to skip.
size_t PolicyText::EntityLength(std::string_view text, size_t at) {
    if (at >= text.size() || text[at] != '&') return 0;
    size_t i = at + 1;
    while (i < text.size() && i - at - 1 < 32 && IsEntityChar(text[i])) ++i;
    // The scan reads up to 32 characters, one more than allowed, so that a name that is too long
    // shows up here as 32 and is refused.
    const size_t name = i - at - 1;
    if (name < 1 || name > 31 || i >= text.size() || text[i] != ';') return 0;
    return i + 1 - at;
}

std::string PolicyText::CleanDomestic(std::string_view html) {
    std::string out;
    // The spare eighth is for spaces, which grow from one byte to two; with more spaces the string
    // still grows by itself.
    out.reserve(html.size() + html.size() / 8);
    // Tags count as raw content too, so "<p></p>" still gives a line break, while the second of
    // two adjacent "<br>" adds none.
    bool pieceHasText = false;  // the raw piece is not empty
    auto endPiece = [&] {
        if (pieceHasText) out += '\n';
        pieceHasText = false;
    };
    size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            // These must be tested before the general tag branch, which would drop them without
            // ending the paragraph. The match is exact and case-sensitive.
            if (At(html, i, "<br>") || At(html, i, "</p>")) {
                endPiece();
                i += 4;
                continue;
            }
            if (At(html, i, "<br/>")) {
                endPiece();
                i += 5;
                continue;
            }
            const size_t close = html.find('>', i + 1);
            if (close == std::string_view::npos) {  // no tag: the rest is text
                // Entities in this remainder stay as written; spaces are still converted. The last
                // paragraph is closed after the loop.
                for (; i < html.size(); ++i) {
                    pieceHasText = true;
                    if (html[i] == ' ')
                        out += kNoBreakSpace;
                    else
                        out += html[i];
                }
                break;
            }
            pieceHasText = true;
            i = close + 1;
            continue;
        }
        pieceHasText = true;
        if (c == ' ') {
            out += kNoBreakSpace;
            ++i;
            continue;
        }
        if (c == '&') {
            // EntityLength accepts "&nbsp;" as well, so this test has to come first or the space
            // would vanish.
            if (At(html, i, "&nbsp;")) {
                out += kNoBreakSpace;
                i += 6;
                continue;
            }
            if (const size_t n = EntityLength(html, i)) {
                i += n;
                continue;
            }
        }
        out += c;
        ++i;
    }
    endPiece();
    return out;
}

// Example: "<b>Hi</b>&nbsp;you & me" becomes "Hiyou & me". The lone "&" stays because a space
// follows it, and plain spaces are copied unchanged. The output is never longer than the input, so
// the reserve is enough.
std::string PolicyText::CleanOverseas(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<') {
            const size_t close = html.find('>', i + 1);
            if (close == std::string_view::npos) {
                out.append(html.substr(i));
                break;
            }
            i = close + 1;
            continue;
        }
        if (c == '&') {
            if (const size_t n = EntityLength(html, i)) {
                i += n;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}
