/*
 * Sends requests to one Java class and parses the texts that come back. The readers keep no state
 * between calls.
 */
#include "services/bridge/AndroidBridge.h"

#include <cerrno>
#include <cstdlib>

#include "engine/platform/JavaClass.h"

namespace AndroidBridge {

void Call(const char* method) { engine::JavaClass(kClass).CallStatic(method); }

void Call(const char* method, const std::string& text) { engine::JavaClass(kClass).CallStatic(method, {text}); }

ChannelParameter ReadChannelParameter(const std::string& text) {
    ChannelParameter p;
    const size_t bar = text.find('|');
    if (bar == std::string::npos) {
        p.appCode = text;
        return p;
    }
    p.appCode = text.substr(0, bar);
    const size_t next = text.find('|', bar + 1);
    // Text after a second bar is dropped: "A1|com.x.y|z" gives "A1" and "com.x.y".
    p.packageId = text.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
    p.split = true;
    return p;
}

std::vector<std::string> ReadAppList(const std::string& text) {
    std::vector<std::string> ids;
    size_t from = 0;
    while (from <= text.size()) {
        size_t comma = text.find(',', from);
        // The end of the text acts as a last comma, so the final entry is kept and the next start
        // lies past the end, which stops the loop.
        if (comma == std::string::npos) comma = text.size();
        if (comma > from) ids.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    return ids;
}

std::optional<long> ReadBannerHeight(const std::string& text) {
    size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    // Checked first because strtol itself accepts leading spaces and trailing text.
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    // strtol sets errno only on failure, so an old ERANGE would be misread.
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno == ERANGE) return std::nullopt;
    return value;
}

}  // namespace AndroidBridge
