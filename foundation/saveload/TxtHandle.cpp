/*
 * Splits a text file into lines and answers key look-ups from them. The lines sit in one static
 * list shared by the whole program, so loading another file changes what later look-ups find.
 */
#include "foundation/saveload/TxtHandle.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace {
std::string_view Trimmed(std::string_view s) {
    const char* space = " \t\n\v\f\r";
    const size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}
}  // namespace

bool TxtHandle::IOLoadTxtFile(const std::string& filePath) {
    const std::optional<std::string> text = engine::Files::ReadAllText(filePath);
    if (!text) return false;
    std::string_view rest(*text);
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    std::vector<std::string> lines;
    // A final line break adds no empty entry, but blank lines inside are kept: "a\r\n\nb\n" gives
    // "a", "" and "b".
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    configAry = std::move(lines);
    return true;
}

std::optional<std::string> TxtHandle::TxtReadStr(const std::string& key) {
    if (configAry.empty()) IOLoadTxtFile(engine::Paths::streamingAssetsPath() + "/" + kConfigFile);
    // Writing i + 1 < size, not i < size - 1, keeps an empty list from wrapping around.
    for (size_t i = 0; i + 1 < configAry.size(); ++i)
        if (Trimmed(configAry[i]) == key) return configAry[i + 1];
    return std::nullopt;
}
