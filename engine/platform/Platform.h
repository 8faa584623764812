// The platform side of the engine: the backend that serves requests going out (JavaClass.h, links,
// sharing, quitting, app identifier, system language) and the queue of calls coming in.
//
// Calls in are "object name, method name, one text argument". Any thread may post one (the queue is
// locked); they are delivered in the order posted, on the main thread, at the start of the next
// frame (Platform phase): the first active object of that name (or "a/b" path) gets the call on
// every component whose type registered the method in its Reflect (a method taking a text, or
// none). An unknown object, or an object none of whose components registered the method, is
// refused with a warning in the log. A call posted while calls are delivered waits for the next
// frame. Once the engine has ended, posts are dropped.
//
// Requests going out go to the backend on the main thread; a backend that throws is logged as an
// error and the call gives its empty result ("", 0, false).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/RecordingPlatformBackend.h"

namespace engine {

struct PlatformCallIn {
    std::string objectName;
    std::string method;
    std::string argument;
};

// Thread-safe; keep it by shared pointer on the thread that posts.
class PlatformCallQueue {
public:
    // False (and dropped) once the engine has ended.
    bool Post(std::string objectName, std::string method, std::string argument);
    size_t PendingCount() const;

private:
    friend class PlatformService;
    std::vector<PlatformCallIn> TakeAll();
    void Close();
    mutable std::mutex mutex_;
    std::deque<PlatformCallIn> calls_;
    bool closed_ = false;
};

class PlatformService : public Service, public System {
public:
    PlatformService();
    ~PlatformService() override;
    void Tick(Phase phase) override;

    PlatformBackend& backend() { return *backend_; }
    void SetBackend(std::unique_ptr<PlatformBackend> backend);
    const std::shared_ptr<PlatformCallQueue>& queue() const { return queue_; }

private:
    void Deliver(const PlatformCallIn& call);
    std::unique_ptr<PlatformBackend> backend_;
    std::shared_ptr<PlatformCallQueue> queue_ = std::make_shared<PlatformCallQueue>();
};

namespace detail {
// Runs a request to the backend; an exception is logged as an error naming `what`. Returns whether
// it ran to its end.
bool PlatformGuard(const std::string& what, const std::function<void()>& request);
}  // namespace detail

// The static front game code uses.
struct Platform {
    static PlatformService& Service() { return Engine::Get().GetService<PlatformService>(); }
    static PlatformBackend& Backend() { return Service().backend(); }
    // Replaces the backend (the recording one is there by default).
    static void SetBackend(std::unique_ptr<PlatformBackend> backend) { Service().SetBackend(std::move(backend)); }
    // The backend when it is the recording one, else null.
    static RecordingPlatformBackend* Recorder() { return dynamic_cast<RecordingPlatformBackend*>(&Backend()); }

    // The queue of calls in; take it on the main thread and hand it to the posting thread.
    static std::shared_ptr<PlatformCallQueue> CallQueue() { return Service().queue(); }
    static void PostCallIn(std::string objectName, std::string method, std::string argument) {
        Service().queue()->Post(std::move(objectName), std::move(method), std::move(argument));
    }

    static void OpenUrl(const std::string& url);
    static void Share(const std::string& filePath, const std::string& subject, const std::string& text);
    static void Quit();
    static std::string ApplicationIdentifier();
    static std::string SystemLanguage();
    // The device's local date and time (the backend's; scripted by the recording one).
    static LocalDateTime LocalNow();
};

}  // namespace engine
