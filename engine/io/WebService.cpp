#include "engine/io/WebService.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <mutex>
#include <string_view>

#include "engine/core/Log.h"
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
    const double ms = std::ceil(static_cast<double>(seconds) * 1000.0);
    return ms < static_cast<double>(INT_MAX) ? static_cast<long>(ms) : INT_MAX;  // no overflow, infinity included
}

bool StartsWithNoCase(std::string_view text, std::string_view head) {
    if (text.size() < head.size()) return false;
    for (size_t i = 0; i < head.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != head[i]) return false;
    return true;
}

// The address a Location header names, resolved against the address being fetched.
std::string ResolveAgainst(WebExchange* ex, const std::string& target) {
    char* current = nullptr;
    curl_easy_getinfo(ex->easy, CURLINFO_EFFECTIVE_URL, &current);
    CURLU* u = curl_url();
    if (!u) return target;
    std::string out = target;
    if (current && curl_url_set(u, CURLUPART_URL, current, 0) == CURLUE_OK &&
        curl_url_set(u, CURLUPART_URL, target.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        char* full = nullptr;
        if (curl_url_get(u, CURLUPART_URL, &full, 0) == CURLUE_OK && full) out = full;
        curl_free(full);
    }
    curl_url_cleanup(u);
    return out;
}

// Header lines of each answer (an interim or redirect answer comes first, with its own headers).
// At the end of an answer's headers a declared body over the limit ends the transfer before any
// of the body is read, and a declared body within it is reserved at once, so the body never grows
// by doubling (which would cost up to twice the limit).
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<WebExchange*>(user);
    const size_t n = size * count;
    std::string_view line(data, n);
    if (StartsWithNoCase(line, "http/")) {
        ex->declaredLength = -1;
        return n;
    }
    if (StartsWithNoCase(line, "location:") && ex->settings.maxRedirects > 0) {
        // Each hop is checked before it is followed: the address it names, resolved against the
        // address of this answer, must pass the address rule.
        long code = 0;
        curl_easy_getinfo(ex->easy, CURLINFO_RESPONSE_CODE, &code);
        if (code / 100 != 3) return n;
        std::string_view target = line.substr(9);
        while (!target.empty() && (target.front() == ' ' || target.front() == '\t')) target.remove_prefix(1);
        while (!target.empty() && (target.back() == '\r' || target.back() == '\n' || target.back() == ' ')) target.remove_suffix(1);
        const std::string next = ResolveAgainst(ex, std::string(target));
        if (!AddressAllowed(next, ex->addressRule)) {
            ex->refusedAddress = next;
            return 0;  // ends the transfer with a write error
        }
        return n;
    }
    if (StartsWithNoCase(line, "content-length:")) {
        long long value = 0;
        std::string_view digits = line.substr(15);
        while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t')) digits.remove_prefix(1);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // Unreadable or absurd lengths count as over the limit; repeated headers keep the largest.
        if (ec != std::errc() || end == digits.data() || value < 0) value = LLONG_MAX;
        ex->declaredLength = std::max(ex->declaredLength, value);
        return n;
    }
    if (line != "\r\n" && line != "\n") return n;
    long code = 0;
    curl_easy_getinfo(ex->easy, CURLINFO_RESPONSE_CODE, &code);
    char* redirect = nullptr;
    curl_easy_getinfo(ex->easy, CURLINFO_REDIRECT_URL, &redirect);
    if (code / 100 == 1 || (code / 100 == 3 && redirect && ex->settings.maxRedirects > 0)) return n;  // not the answer
    if (ex->declaredLength < 0) return n;
    if (static_cast<unsigned long long>(ex->declaredLength) > ex->settings.maxBodyBytes) {
        ex->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    try {
        ex->body.reserve(static_cast<size_t>(ex->declaredLength));
    } catch (...) {
        ex->outOfMemory = true;
        return 0;
    }
    return n;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<WebExchange*>(user);
    const size_t n = size * count;
    const size_t limit = ex->settings.maxBodyBytes;
    if (ex->body.size() + n > limit) {
        ex->tooLarge = true;
        std::string().swap(ex->body);  // a refused body is freed at once
        return 0;                      // ends the transfer with a write error
    }
    try {
        if (ex->body.capacity() - ex->body.size() < n) {
            // An answer of unknown length grows by doubling, never past the limit.
            const size_t doubled = std::max<size_t>(ex->body.capacity() * 2, 16 * 1024);
            ex->body.reserve(std::max(ex->body.size() + n, std::min(doubled, limit)));
        }
        ex->body.append(data, n);
    } catch (...) {
        ex->outOfMemory = true;
        std::string().swap(ex->body);
        return 0;
    }
    return n;
}
}  // namespace

WebExchange::~WebExchange() {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(static_cast<curl_slist*>(headerList));
}

bool AddressAllowed(const std::string& url, const WebAddressRule& narrow) {
    WebAddress address;
    if (!Web::ParseAddress(url, address)) return false;
    if (address.scheme != "http" && address.scheme != "https") return false;
    if (address.host.empty()) return false;
    if (!narrow) return true;
    try {
        return narrow(address);
    } catch (...) {
        return false;  // a rule that fails refuses
    }
}

bool WebExchange::Setup() {
    easy = curl_easy_init();
    if (!easy) {
        setupError = "libcurl could not make a transfer";
        return false;
    }
    errorText[0] = '\0';
    CURLcode failed = CURLE_OK;
    const char* failedOption = "";
    // Every option is checked: one refused (a bad value, a libcurl without the feature) fails the
    // request rather than leaving it without, say, its time-out.
    auto set = [&](CURLoption option, const char* name, auto value) {
        if (failed != CURLE_OK) return;
        const CURLcode code = curl_easy_setopt(easy, option, value);
        if (code != CURLE_OK) {
            failed = code;
            failedOption = name;
        }
    };
    set(CURLOPT_URL, "URL", url.c_str());
    set(CURLOPT_NOSIGNAL, "NOSIGNAL", 1L);  // required with threads
    set(CURLOPT_ERRORBUFFER, "ERRORBUFFER", static_cast<char*>(errorText));
    set(CURLOPT_PROTOCOLS_STR, "PROTOCOLS_STR", "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "REDIR_PROTOCOLS_STR", "http,https");
    set(CURLOPT_FOLLOWLOCATION, "FOLLOWLOCATION", settings.maxRedirects > 0 ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, "MAXREDIRS", static_cast<long>(std::max(settings.maxRedirects, 0)));
    set(CURLOPT_CONNECTTIMEOUT_MS, "CONNECTTIMEOUT_MS", Milliseconds(settings.connectTimeout));
    set(CURLOPT_TIMEOUT_MS, "TIMEOUT_MS", Milliseconds(settings.timeout));
    set(CURLOPT_ACCEPT_ENCODING, "ACCEPT_ENCODING", "");
    set(CURLOPT_HEADERFUNCTION, "HEADERFUNCTION", &OnHeader);
    set(CURLOPT_HEADERDATA, "HEADERDATA", static_cast<void*>(this));
    set(CURLOPT_WRITEFUNCTION, "WRITEFUNCTION", &WriteBody);
    set(CURLOPT_WRITEDATA, "WRITEDATA", static_cast<void*>(this));
    set(CURLOPT_PRIVATE, "PRIVATE", static_cast<void*>(this));
    if (!headers.empty()) {
        curl_slist* list = static_cast<curl_slist*>(headerList);
        for (const auto& [name, value] : headers) {
            const std::string line = name + ": " + value;
            curl_slist* grown = curl_slist_append(list, line.c_str());
            if (!grown) {
                failed = CURLE_OUT_OF_MEMORY;
                failedOption = "HTTPHEADER";
                break;
            }
            list = grown;
        }
        headerList = list;
        set(CURLOPT_HTTPHEADER, "HTTPHEADER", list);
    }
    if (post) {
        set(CURLOPT_POST, "POST", 1L);
        set(CURLOPT_POSTFIELDS, "POSTFIELDS", postBody.c_str());
        set(CURLOPT_POSTFIELDSIZE_LARGE, "POSTFIELDSIZE_LARGE", static_cast<curl_off_t>(postBody.size()));
    }
    if (failed != CURLE_OK) {
        setupError = std::string("libcurl refused the option ") + failedOption + ": " + curl_easy_strerror(failed);
        return false;
    }
    return true;
}

WebOutcome WebExchange::Finish(int curlCode) noexcept {
    try {
        return Outcome(curlCode);
    } catch (...) {  // memory ran short while the outcome was made
        std::string().swap(body);
        WebOutcome out;
        out.id = id;
        out.result = WebResult::DataProcessingError;
        out.error = "out of memory";  // short enough to need no allocation
        return out;
    }
}

WebOutcome WebExchange::Outcome(int curlCode) {
    WebOutcome out;
    out.id = id;
    long code = 0;
    if (easy) curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    out.responseCode = code;
    const auto result = static_cast<CURLcode>(curlCode);
    if (result != CURLE_OK) {
        if (!refusedAddress.empty()) {
            std::string().swap(body);
            out.result = WebResult::ConnectionError;
            out.error = "Address refused: " + refusedAddress;
            return out;
        }
        if (tooLarge) {
            std::string().swap(body);
            out.result = WebResult::DataProcessingError;
            out.error = "answer larger than " + std::to_string(settings.maxBodyBytes) + " bytes";
            if (declaredLength >= 0 && declaredLength != LLONG_MAX)
                out.error += " (it declared " + std::to_string(declaredLength) + ")";
            return out;
        }
        if (outOfMemory) {
            std::string().swap(body);
            out.result = WebResult::DataProcessingError;
            out.error = "out of memory for the answer";
            return out;
        }
        out.result = WebResult::ConnectionError;
        out.error = curl_easy_strerror(result);
        if (errorText[0]) out.error += std::string(": ") + errorText;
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
        if (maxPictureSide > 0 && (png.texture->width() > maxPictureSide || png.texture->height() > maxPictureSide)) {
            out.result = WebResult::DataProcessingError;
            out.error = "not a picture: larger than " + std::to_string(maxPictureSide) + " pixels a side (" +
                        std::to_string(png.texture->width()) + "x" + std::to_string(png.texture->height()) + ")";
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
        out.error = "cannot start a transfer: " + setupError;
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
    for (Running& r : startFailures_) {
        r.request->done_ = true;  // keeps its start error; nothing is called back
        r.request->service_ = nullptr;
    }
    startFailures_.clear();
    if (Engine::Exists()) Engine::Get().RemoveSystem(this);
}

std::shared_ptr<WebRequest> WebService::Start(WebRequest::Kind kind, std::string url, std::string postBody,
                                              WebCallback onDone, const WebOptions* options) {
    std::shared_ptr<WebRequest> request(new WebRequest());
    request->id_ = NextRequestId();
    request->kind_ = kind;
    request->url_ = url;
    request->service_ = this;
    request->serviceAlive_ = alive_;

    if (!detail::AddressAllowed(url, addressRule)) {
        // Nothing is sent: the request ends with the refusal in the next frame.
        Log::Warning("Address refused: " + url);
        request->result_ = WebResult::ConnectionError;
        request->error_ = "Address refused: " + url;
        startFailures_.push_back(Running{request, std::move(onDone)});
        return request;
    }
    try {
        auto ex = std::make_unique<detail::WebExchange>();
        ex->id = request->id_;
        ex->url = std::move(url);
        ex->post = kind == WebRequest::Kind::Post;
        ex->postBody = std::move(postBody);
        ex->picture = kind == WebRequest::Kind::Picture;
        ex->settings = settings;
        ex->addressRule = addressRule;
        if (options) {
            if (options->timeout >= 0 && std::isfinite(options->timeout)) ex->settings.timeout = options->timeout;
            if (options->maxBodyBytes > 0) ex->settings.maxBodyBytes = options->maxBodyBytes;
            ex->maxPictureSide = options->maxPictureSide;
            ex->headers = options->headers;
        }

        EnsureWorker();
        running_.emplace(request->id_, Running{request, onDone});
        {
            std::lock_guard<std::mutex> lock(mutex_);
            toStart_.push_back(std::move(ex));
        }
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    } catch (const std::exception& e) {
        // No worker, no thread or no memory: the request ends with that error in the next frame.
        running_.erase(request->id_);
        request->result_ = WebResult::ConnectionError;
        request->error_ = std::string("cannot start a transfer: ") + e.what();
        try {
            startFailures_.push_back(Running{request, std::move(onDone)});
        } catch (...) {
            request->done_ = true;  // not even that fits: done at once, without a callback
            request->service_ = nullptr;
        }
    }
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
    if (!multi_) multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl could not start");
    worker_ = std::thread([this] { WorkerLoop(); });
}

void WebService::WorkerLoop() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::unordered_map<uint64_t, std::unique_ptr<detail::WebExchange>> active;
    std::vector<std::unique_ptr<detail::WebExchange>> starting;
    std::vector<uint64_t> aborting;
    std::vector<detail::WebOutcome> done;
    auto failed = [&](uint64_t id, std::string error) {
        detail::WebOutcome out;
        out.id = id;
        out.result = WebResult::ConnectionError;
        out.error = "cannot start a transfer: " + error;
        done.push_back(std::move(out));
    };
    for (;;) {
        // Nothing may escape this thread (it would end the game): a step that runs out of memory is
        // dropped and the loop goes on; the exchanges' own failures are their requests' errors.
        try {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (stop_) break;
                starting.swap(toStart_);
                aborting.swap(toAbort_);
                for (auto& o : done) finished_.push_back(std::move(o));
            }
            done.clear();
            for (auto& ex : starting) {
                const uint64_t id = ex->id;
                if (!ex->Setup()) {
                    failed(id, ex->setupError);
                    continue;
                }
                detail::WebExchange* added = active.emplace(id, std::move(ex)).first->second.get();
                if (curl_multi_add_handle(multi, added->easy) != CURLM_OK) {
                    active.erase(id);
                    failed(id, "libcurl could not add the transfer");
                }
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
                curl_multi_remove_handle(multi, easy);
                const uint64_t id = ex->id;
                done.push_back(ex->Finish(code));
                active.erase(id);
            }
            if (!done.empty()) continue;  // hand the results over before waiting
        } catch (...) {
            starting.clear();
            aborting.clear();
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [id, ex] : active) curl_multi_remove_handle(multi, ex->easy);
}

void WebService::Tick(Phase) {
    if (!startFailures_.empty()) {
        std::vector<Running> failures;
        failures.swap(startFailures_);
        for (Running& r : failures) {
            WebRequest& q = *r.request;
            if (q.done_) continue;  // aborted meanwhile
            q.done_ = true;
            q.service_ = nullptr;
            if (r.onDone) Engine::Guard("web request callback", [&] { r.onDone(q); });
        }
    }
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
        if (q.error_.starts_with("Address refused: ")) Log::Warning(q.error_);
        if (r.onDone) Engine::Guard("web request callback", [&] { r.onDone(q); });
    }
}

}  // namespace engine
