// Web requests through libcurl: GET (with a query), form POST, picture download, and a blocking GET.
//
// Asynchronous requests run on one worker thread (curl multi); their outcome is handed over on the
// main thread only, in the Platform phase of a frame: the request's fields are filled, it reports
// IsDone(), then its completion callback runs (guarded: an exception is logged). A coroutine waits
// with `co_await Wait::For(request)` and resumes in the same frame's coroutine pass. A callback made
// with Action<WebRequest&>::Owned(owner, ...) or Action::Method is skipped once its owner is gone;
// a plain lambda always runs, so it must not capture a component.
//
// Every exchange has a connect time-out and a total time-out (settings, 10 s and 30 s by default),
// so a dead server ends a request with a connection error instead of hanging it. Only http and
// https are fetched (also after redirects). When the engine ends, requests still running end as
// aborted without calling anything. An answer over the size limit, or one that does not fit in
// memory, ends its request with an error; nothing here throws into the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/io/Texture.h"

namespace engine {

class WebService;

enum class WebResult {
    InProgress,
    Success,
    ConnectionError,      // no answer: refused, unreachable, timed out, broken transfer
    ProtocolError,        // the server answered with an HTTP status of 400 or more (code and body kept)
    DataProcessingError,  // the answer could not be used: not a picture, larger than the limit
    Aborted,              // stopped by Abort or by the end of the engine
};
const char* ToString(WebResult r);

// Form fields or query parameters, in order.
using WebFields = std::vector<std::pair<std::string, std::string>>;

struct WebSettings {
    float connectTimeout = 10.0f;              // seconds to reach the server
    float timeout = 30.0f;                     // seconds for the whole exchange
    size_t maxBodyBytes = 64u * 1024u * 1024u;  // a longer answer is refused (a longer declared one at once)
    int maxRedirects = 5;
};

// What one request may take beyond the engine's settings: its own time-out and limits, extra
// headers. Unset values (below 0, 0, empty) leave the engine's settings.
struct WebOptions {
    float timeout = -1;       // seconds for the whole exchange
    size_t maxBodyBytes = 0;  // a longer answer is refused
    int maxPictureSide = 0;   // a downloaded picture wider or taller than this is refused
    WebFields headers;        // added in order ("Content-Type" among them replaces the default)
};

// An address as parsed: the scheme in lower case, the host, the port (0 when none is written).
struct WebAddress {
    std::string url;
    std::string scheme;
    std::string host;
    long port = 0;
};
// Says whether an address may be fetched. The engine's rule (http and https only) always applies
// first; a rule set with Web::SetAddressRule can only narrow it. Runs on the web worker thread for
// redirect hops, so it must not touch engine state.
using WebAddressRule = std::function<bool(const WebAddress&)>;

class WebRequest {
public:
    enum class Kind { Get, Post, Picture };

    const std::string& url() const { return url_; }
    Kind kind() const { return kind_; }
    bool IsDone() const { return done_; }
    bool isDone() const { return done_; }
    WebResult result() const { return result_; }
    bool succeeded() const { return result_ == WebResult::Success; }
    // Empty on success; otherwise what went wrong ("HTTP error 404", "Timeout was reached: ...").
    const std::string& error() const { return error_; }
    // The HTTP status of the answer; 0 when none came.
    long responseCode() const { return responseCode_; }
    // The body of the answer as received (also for an HTTP error status).
    const std::string& text() const { return text_; }
    // The decoded picture of a successful picture download; null otherwise.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

    // Stops a running request: it is done at once with WebResult::Aborted and its callback is not
    // called. Does nothing once it is done.
    void Abort();

private:
    friend class WebService;
    WebRequest() = default;
    uint64_t id_ = 0;
    Kind kind_ = Kind::Get;
    std::string url_;
    bool done_ = false;
    WebResult result_ = WebResult::InProgress;
    std::string error_;
    long responseCode_ = 0;
    std::string text_;
    std::shared_ptr<Texture2D> texture_;
    WebService* service_ = nullptr;
    std::weak_ptr<void> serviceAlive_;
};

using WebCallback = Action<WebRequest&>;

// The outcome of a blocking request.
struct WebResponse {
    WebResult result = WebResult::InProgress;
    long responseCode = 0;
    std::string text;
    std::string error;
    bool succeeded() const { return result == WebResult::Success; }
};

struct Web {
    // Percent-encoding of UTF-8 text: letters, digits and "-_.~" stay, every other byte is %XX.
    static std::string UrlEncode(std::string_view text);
    // "name=value&name=value", names and values encoded.
    static std::string EncodeFields(const WebFields& fields);
    // The url with the encoded fields added after "?" (or "&" when it already has a query).
    static std::string AppendQuery(std::string url, const WebFields& query);

    static std::shared_ptr<WebRequest> Get(std::string url, WebCallback onDone = {});
    static std::shared_ptr<WebRequest> Get(std::string url, const WebFields& query, WebCallback onDone = {});
    // POST with the fields as "application/x-www-form-urlencoded".
    static std::shared_ptr<WebRequest> PostForm(std::string url, const WebFields& fields, WebCallback onDone = {});
    // GET of a PNG picture, decoded into texture(); an answer that is not a PNG ends with
    // WebResult::DataProcessingError.
    static std::shared_ptr<WebRequest> GetTexture(std::string url, WebCallback onDone = {});
    // The same with options of this request alone.
    static std::shared_ptr<WebRequest> Get(std::string url, const WebOptions& options, WebCallback onDone = {});
    static std::shared_ptr<WebRequest> PostForm(std::string url, const WebFields& fields, const WebOptions& options,
                                                WebCallback onDone = {});
    // POST of a body as it is ("application/x-www-form-urlencoded" unless the options name another type).
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, const WebOptions& options,
                                            WebCallback onDone = {});
    static std::shared_ptr<WebRequest> GetTexture(std::string url, const WebOptions& options, WebCallback onDone = {});

    // Addresses: every request's address and every redirect hop is parsed and checked. One refused
    // logs "Address refused: <url>" (a warning) and ends its request as a ConnectionError with that
    // text, before anything is sent to it.
    static bool ParseAddress(const std::string& url, WebAddress& out);
    static bool IsAddressAllowed(const std::string& url);
    // Narrows the address rule of this engine (tests); an empty rule goes back to the engine's own.
    static void SetAddressRule(WebAddressRule rule);

    // GET on the calling thread; returns when the exchange is over (bounded by the time-outs).
    static WebResponse GetBlocking(const std::string& url);

    // This engine's settings; a change applies to requests started after it. Each setter checks its
    // value: a time that is not finite or is negative, or a negative redirect count, is refused with
    // an error line ("Web: refused ...") and the old value stays; the setter then returns false.
    static const WebSettings& settings();
    static bool SetConnectTimeout(float seconds);
    static bool SetTimeout(float seconds);
    static bool SetMaxBodyBytes(size_t bytes);
    static bool SetMaxRedirects(int count);
    // Requests started and not yet handed over.
    static size_t RunningCount();
};

}  // namespace engine
