/*
 * Requests are appended to one list and then answered from values scripted beforehand, so a test
 * sets its answers, runs the game code and reads back what was asked. Static calls with a result
 * record first, then look the answer up by method name alone; the class name and arguments are
 * kept in the record but play no part in the answer. Clearing the calls leaves the scripted
 * answers and the quit flag as they are.
 */
#include "engine/platform/RecordingPlatformBackend.h"

namespace engine {

void RecordingPlatformBackend::Record(PlatformCall::Kind kind, const std::string& className, const std::string& method,
                                      std::vector<std::string> args) {
    // The list may reallocate here, so a reference to an element taken through calls() must not be
    // held across another request.
    calls_.push_back(PlatformCall{kind, className, method, std::move(args)});
}

void RecordingPlatformBackend::CallStatic(const std::string& className, const std::string& method,
                                          const std::vector<std::string>& args) {
    Record(PlatformCall::Kind::Static, className, method, args);
}

std::string RecordingPlatformBackend::CallStaticString(const std::string& className, const std::string& method,
                                                       const std::vector<std::string>& args) {
    Record(PlatformCall::Kind::Static, className, method, args);
    auto it = strings_.find(method);
    // find leaves the map as it was, where operator[] would add an entry for each method asked
    // about.
    return it == strings_.end() ? std::string() : it->second;
}

int RecordingPlatformBackend::CallStaticInt(const std::string& className, const std::string& method,
                                            const std::vector<std::string>& args) {
    Record(PlatformCall::Kind::Static, className, method, args);
    auto it = ints_.find(method);
    return it == ints_.end() ? 0 : it->second;
}

bool RecordingPlatformBackend::CallStaticBool(const std::string& className, const std::string& method,
                                              const std::vector<std::string>& args) {
    Record(PlatformCall::Kind::Static, className, method, args);
    auto it = bools_.find(method);
    return it != bools_.end() && it->second;
}

void RecordingPlatformBackend::OpenUrl(const std::string& url) { Record(PlatformCall::Kind::OpenUrl, {}, "OpenUrl", {url}); }

void RecordingPlatformBackend::Share(const std::string& filePath, const std::string& subject, const std::string& text) {
    Record(PlatformCall::Kind::Share, {}, "Share", {filePath, subject, text});
}

void RecordingPlatformBackend::Quit() {
    Record(PlatformCall::Kind::Quit, {}, "Quit", {});
    // ClearCalls does not reset this flag, so a test that looks for a second quit has to go by the
    // Quit records.
    quitRequested_ = true;
}

std::string RecordingPlatformBackend::ApplicationIdentifier() {
    // Queries are recorded too, and show up when a test compares the whole list.
    Record(PlatformCall::Kind::ApplicationIdentifier, {}, "ApplicationIdentifier", {});
    return identifier_;
}

std::string RecordingPlatformBackend::SystemLanguage() {
    Record(PlatformCall::Kind::SystemLanguage, {}, "SystemLanguage", {});
    return language_;
}

// Returns copies, which stay valid after ClearCalls. The name filter applies to every kind:
// OpenUrl calls match only "OpenUrl" or an empty name.
std::vector<PlatformCall> RecordingPlatformBackend::CallsOf(PlatformCall::Kind kind, std::string_view method) const {
    std::vector<PlatformCall> out;
    for (const auto& c : calls_)
        if (c.kind == kind && (method.empty() || c.method == method)) out.push_back(c);
    return out;
}

// Unlike in CallsOf, an empty name is not a wildcard here.
size_t RecordingPlatformBackend::StaticCallCount(std::string_view method) const {
    size_t n = 0;
    for (const auto& c : calls_)
        if (c.kind == PlatformCall::Kind::Static && c.method == method) ++n;
    return n;
}

}  // namespace engine
