// The platform backend of tests and desktop runs: it records every request in order and answers
// with scripted results (per method name; "", 0 and false when none is set).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PlatformBackend.h"

namespace engine {

struct PlatformCall {
    enum class Kind { Static, OpenUrl, Share, Quit, ApplicationIdentifier, SystemLanguage };
    Kind kind = Kind::Static;
    std::string className;  // the Java class of a static call; empty otherwise
    std::string method;     // the static method, or "OpenUrl", "Share", "Quit", ...
    std::vector<std::string> args;  // OpenUrl: url; Share: file path, subject, text
};

class RecordingPlatformBackend : public PlatformBackend {
public:
    void CallStatic(const std::string& className, const std::string& method, const std::vector<std::string>& args) override;
    std::string CallStaticString(const std::string& className, const std::string& method,
                                 const std::vector<std::string>& args) override;
    int CallStaticInt(const std::string& className, const std::string& method, const std::vector<std::string>& args) override;
    bool CallStaticBool(const std::string& className, const std::string& method,
                        const std::vector<std::string>& args) override;
    void OpenUrl(const std::string& url) override;
    void Share(const std::string& filePath, const std::string& subject, const std::string& text) override;
    void Quit() override;
    std::string ApplicationIdentifier() override;
    std::string SystemLanguage() override;
    // The scripted time when one is set (not recorded as a call), else the system clock.
    LocalDateTime LocalNow() override { return localTime_ ? *localTime_ : LocalDateTime::Now(); }

    // ---- what was asked ----
    const std::vector<PlatformCall>& calls() const { return calls_; }
    // The calls of one kind (static calls: of one method too, unless `method` is empty), in order.
    std::vector<PlatformCall> CallsOf(PlatformCall::Kind kind, std::string_view method = {}) const;
    size_t StaticCallCount(std::string_view method) const;
    bool quitRequested() const { return quitRequested_; }
    void ClearCalls() { calls_.clear(); }

    // ---- scripted answers ----
    void SetStringResult(const std::string& method, std::string value) { strings_[method] = std::move(value); }
    void SetIntResult(const std::string& method, int value) { ints_[method] = value; }
    void SetBoolResult(const std::string& method, bool value) { bools_[method] = value; }
    void SetApplicationIdentifier(std::string id) { identifier_ = std::move(id); }
    void SetSystemLanguage(std::string language) { language_ = std::move(language); }
    void SetLocalTime(std::optional<LocalDateTime> time) { localTime_ = time; }

private:
    void Record(PlatformCall::Kind kind, const std::string& className, const std::string& method,
                std::vector<std::string> args);
    std::vector<PlatformCall> calls_;
    std::map<std::string, std::string, std::less<>> strings_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, bool, std::less<>> bools_;
    std::string identifier_ = "com.example.game";
    std::string language_ = "English";
    bool quitRequested_ = false;
    std::optional<LocalDateTime> localTime_;
};

}  // namespace engine
