// What the platform side does for the game, behind one interface: static calls by name on Java
// classes, opening a link, the share sheet, quitting, the application identifier and the system
// language. The engine calls a backend on the main thread only. Tests and desktop runs use the
// recording backend (RecordingPlatformBackend.h); the Android one lives outside this program.
#pragma once

#include <string>
#include <vector>

namespace engine {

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
};

}  // namespace engine
