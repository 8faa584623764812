// The preference store: typed integers, floats and texts by key, kept in one SQLite database in
// the app's data folder. Every write is in the database before the call returns.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One write of a batch: a key and its new value (its type is the value's).
struct PrefsWrite {
    std::string_view key;
    std::variant<int, float, std::string_view> value;
};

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
    // Writes every entry, in order, in one transaction: all of them are stored or, when any fails or
    // the process dies before the commit, none, and the old values stay.
    static void SetBatch(std::initializer_list<PrefsWrite> writes);
    // Writes are already in the database when they return; kept for callers that ask for it.
    static void Save();
};

}  // namespace engine
