#include "DressUpSystem/DressUpDataItem.h"

#include <cctype>

#include "engine/core/Log.h"

bool DressUpDataItem::IsClearName(const std::string& name) {
    if (name.size() != 5) return false;
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "clear";
}

bool DressUpDataItem::Parse(const std::string& text, std::string& type, std::string& item) {
    const size_t open = text.find('{'), bar = text.find('|'), close = text.find('}');
    if (open == std::string::npos || bar == std::string::npos || close == std::string::npos || bar < open || close < bar) {
        engine::Log::Info("Data Error:" + text);
        return false;
    }
    type = text.substr(open + 1, bar - open - 1);
    item = text.substr(bar + 1, close - bar - 1);
    return true;
}
