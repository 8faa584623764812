/*
 * Brings a counter's text in line with a value. The text itself serves as the record of the last
 * value shown, so anything else that writes to it changes the next difference.
 */
#include "supermarket/CoinCounter.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "ui/words/WordFlowEffectManager.h"

namespace coin_counter {

std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "12a" and "+5" give nothing, and so does a number too large
    // for int.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void Refresh(const char* counterName, engine::Text* valueTxt, int value, bool anim) {
    const std::string name = counterName;
    if (!valueTxt) {
        engine::Log::Warning(name + ": no valueTxt to show " + std::to_string(value));
        return;
    }
    const std::optional<int> shown = WholeNumber(valueTxt->text());
    if (!shown) {
        engine::Log::Warning(name + ": valueTxt \"" + valueTxt->text() + "\" is not a whole number; it now shows " +
                             std::to_string(value) + " without a word");
        valueTxt->SetText(std::to_string(value));
        return;
    }
    // Leaving here also keeps a word "-0" from floating when nothing changed.
    if (*shown == value) return;
    valueTxt->SetText(std::to_string(value));
    if (!anim) return;
    // Widened to 64 bits because two ints can differ by more than an int holds. From 600 to 570
    // the difference is -30 and the word "-30".
    const int64_t difference = static_cast<int64_t>(value) - *shown;
    std::string word(1, difference > 0 ? '+' : '-');
    word += std::to_string(difference > 0 ? difference : -difference);
    if (!engine::FindObjectOfType<WordFlowEffectManager>()) {
        engine::Log::Info(name + ": no WordFlowEffectManager for the word \"" + word + "\"");
        return;
    }
    WordFlowEffectManager::Instance()->ShowWord(valueTxt->transform(), word);
}

}  // namespace coin_counter
