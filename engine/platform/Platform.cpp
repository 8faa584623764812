#include "engine/platform/Platform.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {
bool PlatformGuard(const std::string& what, const std::function<void()>& request) {
    try {
        CallbackScope guard;
        request();
        return true;
    } catch (const std::exception& e) {
        Log::Error("Platform request " + what + " failed: " + e.what());
    } catch (...) {
        Log::Error("Platform request " + what + " failed: unknown exception");
    }
    return false;
}
}  // namespace detail

// ---------------------------------------------------------------- queue

bool PlatformCallQueue::Post(std::string objectName, std::string method, std::string argument) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (closed_) return false;
    calls_.push_back(PlatformCallIn{std::move(objectName), std::move(method), std::move(argument)});
    return true;
}

size_t PlatformCallQueue::PendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_.size();
}

std::vector<PlatformCallIn> PlatformCallQueue::TakeAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<PlatformCallIn> out(std::make_move_iterator(calls_.begin()), std::make_move_iterator(calls_.end()));
    calls_.clear();
    return out;
}

void PlatformCallQueue::Close() {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    calls_.clear();
}

// ---------------------------------------------------------------- service

PlatformService::PlatformService() : backend_(std::make_unique<RecordingPlatformBackend>()) {
    Engine::Get().AddSystem(Phase::Platform, this);
}

PlatformService::~PlatformService() {
    queue_->Close();
    if (Engine::Exists()) Engine::Get().RemoveSystem(this);
}

void PlatformService::SetBackend(std::unique_ptr<PlatformBackend> backend) {
    if (!backend) {
        Log::Error("Platform backend not replaced: no backend given");
        return;
    }
    backend_ = std::move(backend);
}

void PlatformService::Tick(Phase) {
    // Calls posted during the delivery wait for the next frame.
    std::vector<PlatformCallIn> calls = queue_->TakeAll();
    for (const auto& call : calls) Deliver(call);
}

void PlatformService::Deliver(const PlatformCallIn& call) {
    GameObject* target = GameObject::Find(call.objectName);
    if (!target) {
        Log::Warning("Platform call in refused: no active object named '" + call.objectName + "' (method '" +
                     call.method + "')");
        return;
    }
    if (!target->SendMessage(call.method, Value(call.argument), false))
        Log::Warning("Platform call in refused: '" + call.objectName + "' has no method '" + call.method + "'");
}

// ---------------------------------------------------------------- front

void Platform::OpenUrl(const std::string& url) {
    PlatformBackend& b = Backend();
    detail::PlatformGuard("OpenUrl", [&] { b.OpenUrl(url); });
}

void Platform::Share(const std::string& filePath, const std::string& subject, const std::string& text) {
    PlatformBackend& b = Backend();
    detail::PlatformGuard("Share", [&] { b.Share(filePath, subject, text); });
}

void Platform::Quit() {
    PlatformBackend& b = Backend();
    detail::PlatformGuard("Quit", [&] { b.Quit(); });
}

std::string Platform::ApplicationIdentifier() {
    PlatformBackend& b = Backend();
    std::string id;
    detail::PlatformGuard("ApplicationIdentifier", [&] { id = b.ApplicationIdentifier(); });
    return id;
}

std::string Platform::SystemLanguage() {
    PlatformBackend& b = Backend();
    std::string language;
    detail::PlatformGuard("SystemLanguage", [&] { language = b.SystemLanguage(); });
    return language;
}

}  // namespace engine
