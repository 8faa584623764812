/*
 * Gives callers an ordinary function over the inline easing code, and a printable name for each
 * ease.
 */
#include "engine/tween/Ease.h"

#include "engine/tween/EaseFunctions.h"

namespace engine {

float EvaluateEase(Ease ease, float t, float s) { return ease_detail::Evaluate(ease, t, s); }

const char* EaseName(Ease ease) {
    // Indexed by the enumeration's value, so the order must match Ease: value 4 is InQuad in both.
    static const char* const names[] = {
        "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",    "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",    "OutBack",    "InOutBack",    "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce", "InOutBounce",
    };
    auto i = static_cast<unsigned>(ease);
    // A value outside the enumeration gives "?" instead of reading past the table.
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "?";
}

}  // namespace engine
