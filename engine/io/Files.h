// Whole-file reads and writes. A write replaces its file atomically: the bytes go to a temporary
// file in the same folder, which is flushed to disk (fsync) and then renamed over the target, so a
// crash at any moment leaves either the old file or the new one, never a mix. Build paths from names
// of game data with Paths::PathInFolder.
//
// Failures return false or nothing with an error log line; reading a file that is not there returns
// nothing without a log line (callers use it as "no saved data yet").
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Files {
    static bool Exists(const std::string& path);  // a regular file is there
    static std::optional<std::string> ReadAllText(const std::string& path);
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
    static bool WriteAllText(const std::string& path, std::string_view text);
    static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
    // True when a file was removed; a missing file gives false without a log line.
    static bool Delete(const std::string& path);

    // Tests: called with the temporary file's path once it is written and flushed, right before
    // the rename (a test may kill the process there). Pass nullptr to remove it.
    static void SetBeforeRenameHook(std::function<void(const std::string& temporaryPath)> hook);
};

}  // namespace engine
