// What the platform side does for the game, behind one interface: static calls by name on Java
// classes, opening a link, the share sheet, quitting, the application identifier and the system
// language. The engine calls a backend on the main thread only. Tests and desktop runs use the
// recording backend (RecordingPlatformBackend.h); the Android one lives outside this program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A calendar date and time of day in the device's local time zone.
struct LocalDateTime {
    int year = 1900;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    double second = 0;  // with its fraction

    // Milliseconds from 1 January 1900 00:00 to this time, both local (the proleptic Gregorian calendar).
    double MillisecondsSince1900() const;
    // The system clock read in the local time zone.
    static LocalDateTime Now();
};

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;

    // Static method of a Java class, by name, with text arguments; no result, or a text, int or
    // bool result.
    virtual void CallStatic(const std::string& className, const std::string& method,
                            const std::vector<std::string>& args) = 0;
    virtual std::string CallStaticString(const std::string& className, const std::string& method,
                                         const std::vector<std::string>& args) = 0;
    virtual int CallStaticInt(const std::string& className, const std::string& method,
                              const std::vector<std::string>& args) = 0;
    virtual bool CallStaticBool(const std::string& className, const std::string& method,
                                const std::vector<std::string>& args) = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    // The system share sheet for a file, with a subject and a text.
    virtual void Share(const std::string& filePath, const std::string& subject, const std::string& text) = 0;
    virtual void Quit() = 0;
    // The running app's identifier (its package id).
    virtual std::string ApplicationIdentifier() = 0;
    // The name of the device's language, in the engine's naming ("English", "ChineseSimplified", ...).
    virtual std::string SystemLanguage() = 0;
    // The local date and time now; by default the system clock.
    virtual LocalDateTime LocalNow() { return LocalDateTime::Now(); }
};

}  // namespace engine
