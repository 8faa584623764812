// The engine-wide side of web requests: the worker thread that runs the transfers and the
// Platform-phase system that hands finished ones over on the main thread. Game code uses the `Web`
// front (WebRequest.h).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/WebRequest.h"

namespace engine {

namespace detail {
struct WebExchange;
struct WebOutcome;
}  // namespace detail

class WebService : public Service, public System {
public:
    WebService();
    ~WebService() override;
    void Tick(Phase phase) override;

    WebSettings settings;
    WebAddressRule addressRule;  // narrows the engine's address rule when set

    std::shared_ptr<WebRequest> Start(WebRequest::Kind kind, std::string url, std::string postBody, WebCallback onDone,
                                      const WebOptions* options = nullptr);
    size_t RunningCount() const { return running_.size(); }

private:
    friend class WebRequest;
    struct Running {
        std::shared_ptr<WebRequest> request;
        WebCallback onDone;
    };

    void Abort(uint64_t id);
    void EnsureWorker();
    void WorkerLoop();

    // Main thread only.
    std::unordered_map<uint64_t, Running> running_;
    std::vector<Running> startFailures_;  // requests that could not start, handed over next frame
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    // Shared with the worker, under mutex_.
    std::mutex mutex_;
    std::vector<std::unique_ptr<detail::WebExchange>> toStart_;
    std::vector<uint64_t> toAbort_;
    std::vector<detail::WebOutcome> finished_;
    bool stop_ = false;

    void* multi_ = nullptr;  // CURLM*, made with the worker
    std::thread worker_;
};

}  // namespace engine
