// The preference store: typed integers, floats and texts by key, kept in one SQLite database in
// the app's data folder. Every write is in the database before the call returns.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct PlayerPrefs {
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes are already in the database when they return; kept for callers that ask for it.
    static void Save();
};

}  // namespace engine
