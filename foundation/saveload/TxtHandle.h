// Values from the configuration file of the streaming assets ("configuration.txt"): the file's
// lines are the entries (a trailing "\r" dropped, a leading UTF-8 byte-order mark too), and a key's
// value is the entry right after the first entry that, trimmed of surrounding white space, equals
// the key byte for byte. The entries are read on the first look-up and kept for the whole run (a
// missing file is read again at the next look-up).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class TxtHandle : public engine::Behaviour {
    ENGINE_COMPONENT(TxtHandle, engine::Behaviour)
public:
    std::string txtName = "configuration.txt";  // read by nothing
    static inline std::vector<std::string> configAry;

    static constexpr const char* kConfigFile = "configuration.txt";

    // The value after the key; nothing when no entry matches or the key is the last entry.
    static std::optional<std::string> TxtReadStr(const std::string& key);
    // configAry becomes the file's lines; false (configAry unchanged) when it cannot be read.
    static bool IOLoadTxtFile(const std::string& filePath);
};
