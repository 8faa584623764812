/*
 * Works out the folders for persistent data, cache and streaming assets, and joins checked file
 * names to a folder. The setters store overrides in one shared Folders object; each getter
 * resolves its path anew, so a later override or environment change shows in the next call.
 */
#include "engine/io/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct Folders {
    std::string data, cache, streaming;  // "" means the default
};
// Created on first use, so it is ready even when called during static initialization.
Folders& Settings() {
    static Folders f;
    return f;
}

std::string Root() {
    const char* env = std::getenv("GAME_APPDATA_DIR");
    // An empty variable counts as unset; the fallback is relative to the working directory.
    return env && *env ? std::string(env) : std::string("./appdata");
}

std::string Resolve(const std::string& set, const char* leaf, bool create) {
    // An override is used as it stands, without the leaf. With the root at /srv/g and no override,
    // "data" gives /srv/g/data.
    std::string folder = set.empty() ? Root() + "/" + leaf : set;
    if (create) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        // A failure is only logged; the path is still returned.
        if (ec) Log::Error("Cannot create folder " + folder + ": " + ec.message());
    }
    return folder;
}
}  // namespace

std::string Paths::persistentDataPath() { return Resolve(Settings().data, "data", true); }
std::string Paths::temporaryCachePath() { return Resolve(Settings().cache, "cache", true); }
std::string Paths::streamingAssetsPath() { return Resolve(Settings().streaming, "streaming", false); }
void Paths::SetPersistentDataPath(std::string folder) { Settings().data = std::move(folder); }
void Paths::SetTemporaryCachePath(std::string folder) { Settings().cache = std::move(folder); }
void Paths::SetStreamingAssetsPath(std::string folder) { Settings().streaming = std::move(folder); }

bool Paths::IsSafeName(std::string_view name) {
    // ".." is refused anywhere, even in "a..b". The explicit length 3 keeps the NUL in the
    // searched set.
    return !name.empty() && name.size() <= kMaxNameBytes && name != "." && name.find("..") == std::string_view::npos &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::string> Paths::PathInFolder(std::string_view folder, std::string_view name) {
    if (!IsSafeName(name)) {
        // The name may hold a NUL or control bytes: show its length rather than cut the line.
        std::string shown(name.substr(0, name.find('\0')));
        Log::Error("Refused file name \"" + shown + "\" (" + std::to_string(name.size()) +
                   " bytes): a name may not be empty, longer than " + std::to_string(kMaxNameBytes) +
                   " bytes or hold '/', '\\', \"..\" or NUL");
        return std::nullopt;
    }
    std::string path(folder);
    // "saves" and "saves/" both give "saves/a.txt"; an empty folder gives the bare name.
    if (!path.empty() && path.back() != '/') path += '/';
    return path + std::string(name);
}

}  // namespace engine
