/*
 * Keeps log lines in one shared state and hands each new one to the optional stderr echo and sink.
 * Info, Warning and Error all go through Write, which stores the line before passing it on.
 * Contains and Count search the stored lines only, so they miss what was dropped or cleared.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {
struct LogState {
    std::vector<LogLine> lines;
    bool echo = false;
    std::function<void(const LogLine&)> sink;
    int64_t (*frame)() = nullptr;
};
LogState& State() {
    // Built on first use, so logging works even from the initialisers of other static objects.
    static LogState s;
    return s;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    // Dropping a tenth at once keeps the costly shift of the vector rare: at 100000 lines the
    // oldest 10000 go, and the next 10000 writes need no shift.
    if (s.lines.size() >= Capacity) s.lines.erase(s.lines.begin(), s.lines.begin() + Capacity / 10);
    s.lines.push_back({level, std::string(text), s.frame ? s.frame() : 0});
    const LogLine& line = s.lines.back();
    if (s.echo) std::fprintf(stderr, "[%lld %s] %s\n", static_cast<long long>(line.frame), LevelName(level), line.text.c_str());
    if (s.sink) s.sink(line);
}

const std::vector<LogLine>& Log::Lines() { return State().lines; }
void Log::Clear() { State().lines.clear(); }

bool Log::Contains(std::string_view part, LogLevel atLeast) { return Count(part, atLeast) > 0; }

size_t Log::Count(std::string_view part, LogLevel atLeast) {
    size_t n = 0;
    for (const auto& l : State().lines)
        if (l.level >= atLeast && l.text.find(part) != std::string::npos) ++n;
    return n;
}

void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetSink(std::function<void(const LogLine&)> sink) { State().sink = std::move(sink); }
void Log::SetFrameSource(int64_t (*frame)()) { State().frame = frame; }

}  // namespace engine
