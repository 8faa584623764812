// The refresh shared by the coin and diamond counters: the counter's number text is compared with
// the value held by the save-data manager and, when they differ, shows the value and, with `anim`,
// floats "+N" or "-N" (the size of the difference) up from the text.
//
// A missing text, or one that does not hold a whole number, is logged as a warning: the value is
// shown (when there is a text) and no word floats. Without a WordFlowEffectManager in the scene the
// text still changes and one info line says the word was left out; no manager is created.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace coin_counter {

// The whole number a text shows ("600", "-30"); nothing for anything else.
std::optional<int> WholeNumber(const std::string& text);

void Refresh(const char* counterName, engine::Text* valueTxt, int value, bool anim);

}  // namespace coin_counter
