/*
 * Offers the calls that start web requests, build query strings and form bodies, and set the
 * limits for transfers. The starting calls prepare the address and body and hand them to the
 * current Engine's WebService, which returns the shared request. GetBlocking instead runs a
 * WebExchange on the calling thread with the same settings and address rule. Settings and rule
 * live in the service, so setters act on the Engine that is current at the time of the call.
 */
#include "engine/io/WebRequest.h"

#include <curl/curl.h>

#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/WebExchange.h"
#include "engine/io/WebService.h"

namespace engine {

const char* ToString(WebResult r) {
    switch (r) {
        case WebResult::InProgress: return "InProgress";
        case WebResult::Success: return "Success";
        case WebResult::ConnectionError: return "ConnectionError";
        case WebResult::ProtocolError: return "ProtocolError";
        case WebResult::DataProcessingError: return "DataProcessingError";
        case WebResult::Aborted: return "Aborted";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new enumerator is not handled.
    return "?";
}

void WebRequest::Abort() {
    // A finished request keeps its result, and a second Abort does nothing.
    if (done_) return;
    done_ = true;
    result_ = WebResult::Aborted;
    error_ = "aborted";
    // The service is reached only while it lives (requests may outlive their engine).
    if (service_ && !serviceAlive_.expired()) service_->Abort(id_);
    service_ = nullptr;
}

std::string Web::UrlEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Bytes are taken as unsigned: a negative char would index outside the hex table. UTF-8 text
    // is escaped byte by byte, and a space becomes %20, not a plus sign. For byte 0xC3 the two
    // digits are hex[12] and hex[3], giving %C3.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Web::EncodeFields(const WebFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // The '=' is written even for an empty name and value, so `out` is empty only before the
        // first field. Fields a = 1 and b = "x y" give a=1&b=x%20y; order and repeated names are
        // kept.
        if (!out.empty()) out += '&';
        out += UrlEncode(name);
        out += '=';
        out += UrlEncode(value);
    }
    return out;
}

std::string Web::AppendQuery(std::string url, const WebFields& query) {
    if (query.empty()) return url;
    // The fragment is cut off before the search for '?', since a '?' inside it does not start a
    // query, and is put back last: /p#top with a = 1 becomes /p?a=1#top.
    const size_t hash = url.find('#');
    std::string fragment;
    if (hash != std::string::npos) {
        fragment = url.substr(hash);
        url.resize(hash);
    }
    // Adds only the separator that is lacking: /p gets '?', /p?x=1 gets '&', while /p? and /p?x=1&
    // get nothing.
    const size_t q = url.find('?');
    if (q == std::string::npos)
        url += '?';
    else if (q + 1 < url.size() && url.back() != '&')
        url += '&';
    return url + EncodeFields(query) + fragment;
}

// Looked up on each call rather than kept, because the service belongs to an Engine and a kept
// reference could outlive it.
static WebService& Service() { return Engine::Get().GetService<WebService>(); }

std::shared_ptr<WebRequest> Web::Get(std::string url, WebCallback onDone) {
    return Service().Start(WebRequest::Kind::Get, std::move(url), {}, std::move(onDone));
}

std::shared_ptr<WebRequest> Web::Get(std::string url, const WebFields& query, WebCallback onDone) {
    return Get(AppendQuery(std::move(url), query), std::move(onDone));
}

std::shared_ptr<WebRequest> Web::PostForm(std::string url, const WebFields& fields, WebCallback onDone) {
    // The fields travel in the body, encoded just as for a query; the address is left alone.
    return Service().Start(WebRequest::Kind::Post, std::move(url), EncodeFields(fields), std::move(onDone));
}

std::shared_ptr<WebRequest> Web::GetTexture(std::string url, WebCallback onDone) {
    return Service().Start(WebRequest::Kind::Picture, std::move(url), {}, std::move(onDone));
}

std::shared_ptr<WebRequest> Web::Get(std::string url, const WebOptions& options, WebCallback onDone) {
    return Service().Start(WebRequest::Kind::Get, std::move(url), {}, std::move(onDone), &options);
}

std::shared_ptr<WebRequest> Web::PostForm(std::string url, const WebFields& fields, const WebOptions& options,
                                          WebCallback onDone) {
    return Service().Start(WebRequest::Kind::Post, std::move(url), EncodeFields(fields), std::move(onDone), &options);
}

// Sends the body as given, so any encoding is up to the caller, unlike PostForm.
std::shared_ptr<WebRequest> Web::Post(std::string url, std::string body, const WebOptions& options, WebCallback onDone) {
    return Service().Start(WebRequest::Kind::Post, std::move(url), std::move(body), std::move(onDone), &options);
}

std::shared_ptr<WebRequest> Web::GetTexture(std::string url, const WebOptions& options, WebCallback onDone) {
    return Service().Start(WebRequest::Kind::Picture, std::move(url), {}, std::move(onDone), &options);
}

bool Web::ParseAddress(const std::string& url, WebAddress& out) {
    // libcurl's global set-up has to be done before other libcurl calls, and this may be the first
    // one.
    detail::EnsureCurlGlobal();
    CURLU* u = curl_url();
    if (!u) return false;
    // The flag lets schemes libcurl cannot transfer parse as well, so true means well-formed, not
    // allowed; AddressAllowed makes that decision.
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    auto part = [&](CURLUPart which, std::string& into) {
        // Starts as null so that curl_free is harmless when the part is absent. The text belongs
        // to libcurl and is copied before it is freed.
        char* text = nullptr;
        if (curl_url_get(u, which, &text, 0) == CURLUE_OK && text) into = text;
        curl_free(text);
    };
    if (ok) {
        // Reset only after a successful parse; on failure the caller's `out` keeps its old
        // contents.
        out = WebAddress{};
        out.url = url;
        part(CURLUPART_SCHEME, out.scheme);
        for (char& c : out.scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        part(CURLUPART_HOST, out.host);
        std::string port;
        part(CURLUPART_PORT, port);
        // Without the default-port flag libcurl reports only a port written in the address:
        // host:8080 gives 8080, host alone gives 0.
        out.port = port.empty() ? 0 : std::strtol(port.c_str(), nullptr, 10);
    }
    curl_url_cleanup(u);
    return ok;
}

bool Web::IsAddressAllowed(const std::string& url) { return detail::AddressAllowed(url, Service().addressRule); }

// Replaces the previous rule. It can only narrow: an empty one leaves the engine's own http and
// https check in force.
void Web::SetAddressRule(WebAddressRule rule) { Service().addressRule = std::move(rule); }

WebResponse Web::GetBlocking(const std::string& url) {
    // A refused address comes back as a ConnectionError result before any transfer is set up.
    if (!IsAddressAllowed(url)) {
        Log::Warning("Address refused: " + url);
        WebResponse r;
        r.result = WebResult::ConnectionError;
        r.error = "Address refused: " + url;
        return r;
    }
    detail::WebExchange ex;
    ex.url = url;
    ex.settings = settings();
    // The check above covers only the first address; the exchange needs the rule itself to test
    // redirect hops.
    ex.addressRule = Service().addressRule;
    // Blocks the calling thread until the transfer has ended.
    detail::WebOutcome out = ex.Run();
    WebResponse r;
    r.result = out.result;
    r.responseCode = out.responseCode;
    r.text = std::move(out.text);
    r.error = std::move(out.error);
    return r;
}

const WebSettings& Web::settings() { return Service().settings; }

namespace {
bool TimeSetting(float& setting, float seconds, const char* name) {
    // NaN is not below zero, so the finite test is what stops it. Zero is accepted. A refused
    // value leaves the old setting in place and the setters return false.
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::Error(std::string("Web: refused ") + name + " of " + std::to_string(seconds) +
                   " s: a time must be finite and not negative; it stays " + std::to_string(setting) + " s");
        return false;
    }
    setting = seconds;
    return true;
}
}  // namespace

bool Web::SetConnectTimeout(float seconds) { return TimeSetting(Service().settings.connectTimeout, seconds, "connect time-out"); }
bool Web::SetTimeout(float seconds) { return TimeSetting(Service().settings.timeout, seconds, "time-out"); }
bool Web::SetMaxBodyBytes(size_t bytes) {
    // No value is refused here, so the result is always true.
    Service().settings.maxBodyBytes = bytes;
    return true;
}
bool Web::SetMaxRedirects(int count) {
    // Zero is a valid limit; only negative counts are refused, with the old limit kept.
    if (count < 0) {
        Log::Error("Web: refused a redirect limit of " + std::to_string(count) + ": it must not be negative; it stays " +
                   std::to_string(Service().settings.maxRedirects));
        return false;
    }
    Service().settings.maxRedirects = count;
    return true;
}

size_t Web::RunningCount() { return Service().RunningCount(); }

}  // namespace engine
