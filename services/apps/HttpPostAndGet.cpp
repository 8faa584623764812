/*
 * Wraps the engine's web requests for the domestic server calls. Each method adds its headers to
 * the shared text options, starts the request and returns a reply object at once; callers wait on
 * it and then read text(), which turns failures into an empty string or a marked error body.
 */
#include "services/apps/HttpPostAndGet.h"

#include "engine/core/Log.h"
#include "services/apps/ServerSettings.h"

namespace {
// Letters, digits and these marks are the characters HTTP allows in a header name.
bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    for (char t : std::string_view("!#$%&'*+-.^_`|~"))
        if (c == t) return true;
    return false;
}

bool IsHeaderName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!IsTokenChar(c)) return false;
    return true;
}

// Takes one "name=value" piece: "a=b=c" adds header "a" with value "b". Pieces without "=", with a
// bad name or with a line break, which could start another header, are skipped silently.
void AddPiece(const std::string& piece, engine::WebOptions& request) {
    const size_t eq = piece.find('=');
    if (eq == std::string::npos || piece.find_first_of("\r\n") != std::string::npos) return;
    std::string name = piece.substr(0, eq);
    if (!IsHeaderName(name)) return;
    std::string value = piece.substr(eq + 1);
    const size_t more = value.find('=');
    if (more != std::string::npos) value.resize(more);  // the second part only
    request.headers.emplace_back(std::move(name), std::move(value));
}

HttpReplyPtr Start(std::shared_ptr<engine::WebRequest> request) {
    auto reply = std::make_shared<HttpReply>();
    reply->request = std::move(request);
    return reply;
}
}  // namespace

std::string HttpReply::text() const {
    // Empty text can mean not finished, failed or an empty body, so wait for the reply before
    // reading it.
    if (!request || !request->IsDone()) return {};
    if (request->succeeded()) return request->text();
    // The leading "H" lets a caller tell an error body from a normal one: "denied" arrives as
    // "Hdenied".
    if (errorBodyWithH && request->result() == engine::WebResult::ProtocolError) return "H" + request->text();
    return {};
}

HttpReplyPtr HttpPostAndGet::HttpGet(const std::string& url, const std::string& data) {
    // Callers get a reply without a request instead of null, and its text() is empty.
    if (url.empty()) return std::make_shared<HttpReply>();
    engine::WebOptions options = ServerSettings::TextOptions();
    options.headers.emplace_back("Content-Type", "text/html;charset=UTF-8");
    return Start(engine::Web::Get(data.empty() ? url : url + "?" + data, options));
}

HttpReplyPtr HttpPostAndGet::HttpPost(const std::string& url, const std::string& data, const std::string& headermessage) {
    if (url.empty()) return std::make_shared<HttpReply>();
    engine::WebOptions options = ServerSettings::TextOptions();
    AddMessage(headermessage, options);
    HttpReplyPtr reply = Start(engine::Web::Post(url, data, options));
    reply->errorBodyWithH = true;
    return reply;
}

void HttpPostAndGet::AddMessage(const std::string& headermessage, engine::WebOptions& request) {
    if (headermessage.empty()) return;
    if (headermessage.find('&') == std::string::npos) {
        AddPiece(headermessage, request);
        return;
    }
    size_t start = 0;
    // For "a=1&b=2" the pieces are "a=1" and "b=2"; start then becomes 8, past the length of 7,
    // and the loop ends. A trailing "&" yields an empty piece, which AddPiece drops.
    while (start <= headermessage.size()) {
        size_t end = headermessage.find('&', start);
        if (end == std::string::npos) end = headermessage.size();
        AddPiece(headermessage.substr(start, end - start), request);
        start = end + 1;
    }
}

HttpReplyPtr HttpPostAndGet::HttpFormPost(const std::string& url, const std::string&, const std::string& headermessage,
                                          const std::string& token) {
    if (url.empty()) return std::make_shared<HttpReply>();
    engine::WebOptions options = ServerSettings::TextOptions();
    options.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    // An empty token, or one with a line break, is left out and the request still goes.
    if (!token.empty() && token.find_first_of("\r\n") == std::string::npos) options.headers.emplace_back("token", token);
    engine::WebCallback logFailure = [](engine::WebRequest& r) {
        if (!r.succeeded()) engine::Log::Info(r.error());
    };
    return Start(engine::Web::Post(url, headermessage, options, logFailure));
}
