// The log: info, warning and error lines kept in memory (tests read them) and optionally echoed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
    int64_t frame;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Lines kept since the last Clear (at most `Capacity`; the oldest are dropped first).
    static const std::vector<LogLine>& Lines();
    static void Clear();
    static bool Contains(std::string_view part, LogLevel atLeast = LogLevel::Info);
    static size_t Count(std::string_view part, LogLevel atLeast = LogLevel::Info);

    // Echo every line to stderr as it is written (the game program turns this on).
    static void SetEcho(bool echo);
    // An extra sink called for every line; pass nullptr to remove it.
    static void SetSink(std::function<void(const LogLine&)> sink);
    static void SetFrameSource(int64_t (*frame)());

    static constexpr size_t Capacity = 100000;
};

}  // namespace engine
