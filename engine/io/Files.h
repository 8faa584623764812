// Whole-file reads and writes. A write replaces its file atomically: the bytes go to a temporary
// file in the same folder, which is flushed to disk (fsync) and then renamed over the target, so a
// crash at any moment leaves either the old file or the new one, never a mix. Build paths from names
// of game data with Paths::PathInFolder.
//
// Failures return false or nothing with an error log line; reading a file that is not there returns
// nothing without a log line (callers use it as "no saved data yet"). Nothing here throws: a file
// larger than the read cap, or one that does not fit in memory, is a failure like any other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Files {
    // Reads refuse a file larger than the read cap (a process-wide setting, 64 MiB by default), so a
    // huge file gives an error result instead of taking the memory. Any thread may read the setting.
    static constexpr size_t kDefaultReadCap = size_t{64} << 20;
    static void SetReadCap(size_t bytes);
    static size_t readCap();
    // The most a temporary name of the atomic write adds to the target's name (".<name>.tmp-<pid>-<n>").
    static constexpr size_t kTemporaryNameExtra = 27;

    // A read that logs nothing, for code that may run on any thread: the bytes, or an error text
    // ("Cannot read <path>: ...", also "...: larger than the read cap of N bytes"); `missing` is true
    // when no file is there.
    struct ReadResult {
        std::vector<uint8_t> bytes;
        std::string error;
        bool missing = false;
        bool ok() const { return error.empty(); }
    };
    static ReadResult ReadQuietly(const std::string& path, size_t maxBytes);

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
