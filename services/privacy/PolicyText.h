// Plain text from the privacy policy's HTML, in one pass over the text. Tags ("<" up to the next ">")
// go; a "<" with no ">" after it keeps the rest as text. An entity is "&", 1 to 31 letters, digits or
// "#", then ";"; any other "&" is text.
//
// Domestic: the text is cut into paragraphs at "<br>", "<br/>" and "</p>" (empty ones dropped), each
// ending with a line break; spaces and "&nbsp;" become the no-break space U+00A0, other entities go.
// Overseas: paragraphs run together; "&nbsp;", "&emsp;" and every other entity go.
#pragma once

#include <string>
#include <string_view>

struct PolicyText {
    static std::string CleanDomestic(std::string_view html);
    static std::string CleanOverseas(std::string_view html);
    // The length of the entity at `at` ("&" ... ";"), or 0 when none starts there.
    static size_t EntityLength(std::string_view text, size_t at);
};
