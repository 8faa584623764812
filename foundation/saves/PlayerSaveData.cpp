/*
 * Reads go through ReadTyped, which answers nothing for an absent key or a wrong kind of value;
 * the getters then put a default in its place. Writes go straight to PlayerPrefs.
 */
#include "foundation/saves/PlayerSaveData.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/PrefsStore.h"

namespace {
void WarnWrongKind(std::string_view key, const char* kind) {
    engine::Log::Warning("PlayerSaveData: \"" + std::string(key) + "\" does not hold " + kind + "; read as absent");
}

// The store's typed read; without an engine the front's own error line is left to PlayerPrefs.
template <class T, class Read>
std::optional<T> ReadTyped(std::string_view key, const char* kind, Read read) {
    // Presence is tested first, so an absent key stays silent; an empty read after this point is
    // what triggers the warning.
    if (!engine::Engine::Exists() || !engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    std::optional<T> value = read(engine::Engine::Get().GetService<engine::PrefsStore>());
    if (!value) WarnWrongKind(key, kind);
    return value;
}
}  // namespace

std::optional<int> PlayerSaveData::ReadInt(std::string_view key) {
    return ReadTyped<int>(key, "an integer", [key](engine::PrefsStore& s) { return s.GetInt(key); });
}

std::optional<std::string> PlayerSaveData::ReadString(std::string_view key) {
    return ReadTyped<std::string>(key, "a text", [key](engine::PrefsStore& s) { return s.GetString(key); });
}

int PlayerSaveData::GetLastLevel() { return ReadInt("LastLevel").value_or(0); }

void PlayerSaveData::SetLastLevel(int value) { engine::PlayerPrefs::SetInt("LastLevel", value); }

void PlayerSaveData::SetPassedLevel(int value) {
    // The comparison uses the corrected value. After ClearPassedLevel it is -1, so passing level 0
    // is stored; with the key absent it is 0, so level 0 is not written.
    if (GetPassedLevel() < value) engine::PlayerPrefs::SetInt("PassedLevel", value);
}

int PlayerSaveData::GetPassedLevel() {
    const int stored = ReadInt("PassedLevel").value_or(0);
    return stored < 0 ? -1 : stored;
}

void PlayerSaveData::ClearPassedLevel() { engine::PlayerPrefs::SetInt("PassedLevel", -1); }

// Negative numbers count as false, and so does a text under the key.
bool PlayerSaveData::GetBool(std::string_view key) { return ReadInt(key).value_or(0) > 0; }

void PlayerSaveData::SetBool(std::string_view key, bool value) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }
