/*
 * Builds server addresses, hands out the limits for web exchanges and decides which links may
 * leave the game. The settings are static and read at each call, so a change affects options and
 * checks made afterwards, not options already returned.
 */
#include "services/apps/ServerSettings.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {
std::string Join(const std::string& base, const std::string& path, const char* which) {
    if (base.empty()) {
        engine::Log::Warning(std::string("ServerSettings: no ") + which + " server set; " + path + " not asked");
        return {};
    }
    return base + path;
}

// Plain ASCII ranges are used because std::isalpha depends on the locale and is undefined for
// negative char values.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string ServerSettings::DomesticUrl(const std::string& path) { return Join(domesticBase, path, "domestic"); }

std::string ServerSettings::OverseasUrl(const std::string& path) { return Join(overseasBase, path, "overseas"); }

engine::WebOptions ServerSettings::TextOptions() {
    engine::WebOptions o;
    o.timeout = timeout;
    o.maxBodyBytes = maxBodyBytes;
    return o;
}

engine::WebOptions ServerSettings::PictureOptions() {
    engine::WebOptions o;
    o.timeout = timeout;
    o.maxBodyBytes = maxPictureBytes;
    o.maxPictureSide = maxPictureSide;
    return o;
}

// Each pass reads one part and then needs the end or a dot. "com.a_1" passes with 2 parts, "com"
// ends with 1 and fails, and "com." fails because no letter follows the dot.
bool ServerSettings::IsPackageId(const std::string& text) {
    int parts = 0;
    size_t i = 0;
    while (true) {
        if (i >= text.size() || !IsLetter(text[i])) return false;
        ++i;
        while (i < text.size() && (IsLetter(text[i]) || IsDigit(text[i]) || text[i] == '_')) ++i;
        ++parts;
        if (i == text.size()) return parts >= 2;
        if (text[i] != '.') return false;
        ++i;
    }
}

bool ServerSettings::CheckLink(const std::string& link) {
    bool ok = IsPackageId(link);
    // The length limit is tested before the scan and the parsing; a package id skips this branch.
    if (!ok && !link.empty() && link.size() <= 2048) {
        const bool clean = std::none_of(link.begin(), link.end(), [](char c) {
            // Without the cast, bytes above 0x7F could be negative where char is signed and would
            // count as control characters.
            const auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7F;
        });
        engine::WebAddress address;
        // The scheme is read from the parsed link, never by its text.
        if (clean && engine::Web::ParseAddress(link, address))
            ok = std::find(linkSchemes.begin(), linkSchemes.end(), address.scheme) != linkSchemes.end();
    }
    // The log gets at most 200 characters of the link.
    if (!ok) engine::Log::Warning("Link refused: " + link.substr(0, 200));
    return ok;
}

void ServerSettings::Reset() {
    domesticBase.clear();
    overseasBase.clear();
    privacyPage_tarvosen.clear();
    privacyPage_Brumelt.clear();
    privacyPage_dowlinapps.clear();
    // These values repeat the initializers in the header and must change together with them.
    linkSchemes = {"market", "https"};
    timeout = 15;
    maxBodyBytes = size_t{1} << 20;
    maxPictureBytes = size_t{4} << 20;
    maxPictureSide = 4096;
}
