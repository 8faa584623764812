// Named counters and flags of the preference store, read and written at the moment of the call:
// the last and the highest passed level of the numbered-level map, and flags by any key.
//
// A key that holds another kind of value than the one asked for (a text where a number belongs, a
// float where an integer belongs) reads as absent for that key only, with a warning naming it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class PlayerSaveData {
public:
    // "LastLevel", 0 when absent.
    static int GetLastLevel();
    static void SetLastLevel(int value);
    // Stores "PassedLevel" only when the value is above GetPassedLevel: the stored level only rises.
    static void SetPassedLevel(int value);
    // "PassedLevel": 0 when absent, -1 for any negative value.
    static int GetPassedLevel();
    // Stores -1.
    static void ClearPassedLevel();
    // The integer under the key is above 0 (absent: false).
    static bool GetBool(std::string_view key);
    // Stores 1 or 0 under the key.
    static void SetBool(std::string_view key, bool value);

    // The integer or text under the key; nothing when the key is absent or holds another kind of
    // value (then a warning names the key).
    static std::optional<int> ReadInt(std::string_view key);
    static std::optional<std::string> ReadString(std::string_view key);
};
