// The app's folders: persistent data (kept across runs), temporary cache (may be cleared by the
// system) and streaming assets (read-only content shipped with the game). Process-wide settings.
//
// Defaults sit under one root folder: the environment variable GAME_APPDATA_DIR when it is set and
// not empty, else "./appdata"; the folders are "<root>/data", "<root>/cache" and "<root>/streaming".
// Setting a folder to "" returns it to its default. The data and cache getters create their folder
// when it is missing (the streaming folder is only read, so it is never created).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Paths {
    static std::string persistentDataPath();
    static std::string temporaryCachePath();
    static std::string streamingAssetsPath();
    static void SetPersistentDataPath(std::string folder);
    static void SetTemporaryCachePath(std::string folder);
    static void SetStreamingAssetsPath(std::string folder);

    // The longest name accepted: a file system's 255 bytes less the room the atomic write needs for
    // its temporary name beside the file (see Files.h), so every accepted name can be written.
    static constexpr size_t kMaxNameBytes = 255 - 27;

    // Whether a name from game data can be used as a file name inside a folder: not empty, not ".",
    // no "..", no '/' or '\\', no NUL byte, at most kMaxNameBytes bytes.
    static bool IsSafeName(std::string_view name);
    // "<folder>/<name>" when the name is safe; otherwise nothing, with an error log line.
    static std::optional<std::string> PathInFolder(std::string_view folder, std::string_view name);
};

}  // namespace engine
