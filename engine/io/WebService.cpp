#include "engine/io/WebService.h"

#include <curl/curl.h>

#include <atomic>
#include <cmath>
#include <mutex>

#include "engine/io/Png.h"
#include "engine/io/WebExchange.h"

static_assert(CURL_ERROR_SIZE == sizeof(engine::detail::WebExchange{}.errorText));

namespace engine {

namespace detail {

void EnsureCurlGlobal() {
    // Once per process; libcurl's global state is left for the process to end with.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {
long Milliseconds(float seconds) {
    if (!(seconds > 0)) return 1;  // zero or NaN would mean "no limit" to curl
    return static_cast<long>(std::ceil(seconds * 1000.0f));
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<WebExchange*>(user);
    const size_t n = size * count;
    if (ex->body.size() + n > ex->settings.maxBodyBytes) {
        ex->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    ex->body.append(data, n);
    return n;
}
}  // namespace

WebExchange::~WebExchange() {
    if (easy) curl_easy_cleanup(easy);
}

bool WebExchange::Setup() {
    easy = curl_easy_init();
    if (!easy) return false;
    errorText[0] = '\0';
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // required with threads
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, settings.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(settings.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(settings.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(settings.timeout));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody.size()));
    }
    return true;
}

WebOutcome WebExchange::Finish(int curlCode) {
    WebOutcome out;
    out.id = id;
    long code = 0;
    if (easy) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    out.responseCode = code;
    const auto result = static_cast<CURLcode>(curlCode);
    if (result != CURLE_OK) {
        if (tooLarge) {
            out.result = WebResult::DataProcessingError;
            out.error = "answer larger than " + std::to_string(settings.maxBodyBytes) + " bytes";
        } else {
            out.result = WebResult::ConnectionError;
            out.error = curl_easy_strerror(result);
            if (errorText[0]) out.error += std::string(": ") + errorText;
        }
        out.text = std::move(body);
        return out;
    }
    out.text = std::move(body);
    if (code >= 400) {
        out.result = WebResult::ProtocolError;
        out.error = "HTTP error " + std::to_string(code);
        return out;
    }
    if (picture) {
        Png::DecodeResult png = Png::Decode(out.text);
        if (!png.ok()) {
            out.result = WebResult::DataProcessingError;
            out.error = "not a picture: " + png.error;
            return out;
        }
        png.texture->name = url;
        out.texture = std::move(png.texture);
    }
    out.result = WebResult::Success;
    return out;
}

WebOutcome WebExchange::Run() {
    EnsureCurlGlobal();
    if (!Setup()) {
        WebOutcome out;
        out.result = WebResult::ConnectionError;
        out.error = "cannot start a transfer";
        return out;
    }
    return Finish(curl_easy_perform(easy));
}

}  // namespace detail

namespace {
uint64_t NextRequestId() {
    static std::atomic<uint64_t> next{1};  // unique across engines, so an old request never meets a new one
    return next++;
}
}  // namespace

WebService::WebService() { Engine::Get().AddSystem(Phase::Platform, this); }

WebService::~WebService() {
    if (worker_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
        worker_.join();
    }
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    // Requests still running end as aborted; nothing is called back into an engine that is going.
    for (auto& [id, r] : running_) {
        WebRequest& q = *r.request;
        q.done_ = true;
        q.result_ = WebResult::Aborted;
        q.error_ = "aborted: the engine shut down";
        q.service_ = nullptr;
    }
    running_.clear();
    if (Engine::Exists()) Engine::Get().RemoveSystem(this);
}

std::shared_ptr<WebRequest> WebService::Start(WebRequest::Kind kind, std::string url, std::string postBody,
                                              WebCallback onDone) {
    std::shared_ptr<WebRequest> request(new WebRequest());
    request->id_ = NextRequestId();
    request->kind_ = kind;
    request->url_ = url;
    request->service_ = this;
    request->serviceAlive_ = alive_;

    auto ex = std::make_unique<detail::WebExchange>();
    ex->id = request->id_;
    ex->url = std::move(url);
    ex->post = kind == WebRequest::Kind::Post;
    ex->postBody = std::move(postBody);
    ex->picture = kind == WebRequest::Kind::Picture;
    ex->settings = settings;

    EnsureWorker();
    running_.emplace(request->id_, Running{request, std::move(onDone)});
    {
        std::lock_guard<std::mutex> lock(mutex_);
        toStart_.push_back(std::move(ex));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return request;
}

void WebService::Abort(uint64_t id) {
    if (running_.erase(id) == 0) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        toAbort_.push_back(id);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void WebService::EnsureWorker() {
    if (worker_.joinable()) return;
    detail::EnsureCurlGlobal();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl could not start");
    worker_ = std::thread([this] { WorkerLoop(); });
}

void WebService::WorkerLoop() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::unordered_map<uint64_t, std::unique_ptr<detail::WebExchange>> active;
    std::vector<std::unique_ptr<detail::WebExchange>> starting;
    std::vector<uint64_t> aborting;
    std::vector<detail::WebOutcome> done;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_) break;
            starting.swap(toStart_);
            aborting.swap(toAbort_);
            for (auto& o : done) finished_.push_back(std::move(o));
        }
        done.clear();
        for (auto& ex : starting) {
            if (!ex->Setup() || curl_multi_add_handle(multi, ex->easy) != CURLM_OK) {
                detail::WebOutcome out;
                out.id = ex->id;
                out.result = WebResult::ConnectionError;
                out.error = "cannot start a transfer";
                done.push_back(std::move(out));
                continue;
            }
            const uint64_t id = ex->id;
            active.emplace(id, std::move(ex));
        }
        starting.clear();
        for (uint64_t id : aborting) {
            auto it = active.find(id);
            if (it == active.end()) continue;
            curl_multi_remove_handle(multi, it->second->easy);
            active.erase(it);
        }
        aborting.clear();

        int runningHandles = 0;
        curl_multi_perform(multi, &runningHandles);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            const CURLcode code = msg->data.result;
            CURL* easy = msg->easy_handle;
            detail::WebExchange* ex = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &ex);
            done.push_back(ex->Finish(code));
            curl_multi_remove_handle(multi, easy);
            active.erase(ex->id);
        }
        if (!done.empty()) continue;  // hand the results over before waiting
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [id, ex] : active) curl_multi_remove_handle(multi, ex->easy);
}

void WebService::Tick(Phase) {
    std::vector<detail::WebOutcome> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (finished_.empty()) return;
        batch.swap(finished_);
    }
    for (auto& out : batch) {
        auto it = running_.find(out.id);
        if (it == running_.end()) continue;  // aborted meanwhile
        Running r = std::move(it->second);
        running_.erase(it);
        WebRequest& q = *r.request;
        q.done_ = true;
        q.result_ = out.result;
        q.error_ = std::move(out.error);
        q.responseCode_ = out.responseCode;
        q.text_ = std::move(out.text);
        q.texture_ = std::move(out.texture);
        q.service_ = nullptr;
        if (r.onDone) Engine::Guard("web request callback", [&] { r.onDone(q); });
    }
}

}  // namespace engine
