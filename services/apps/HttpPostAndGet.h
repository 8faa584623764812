// The game's HTTP exchanges with the maker's servers. None blocks: each returns at once with a reply
// that the caller's asynchronous step awaits (`co_await engine::Wait::For(reply)`), whose text is the
// body, or "" on any failure (no connection, an HTTP error status, a refused address, an answer over
// the limits of ServerSettings, the time-out). An empty url asks nothing and is done at once with "".
#pragma once

#include <memory>
#include <string>

#include "engine/io/WebRequest.h"

class HttpReply {
public:
    bool IsDone() const { return !request || request->IsDone(); }
    bool succeeded() const { return request && request->succeeded(); }
    // What the exchange gives its caller (see each function); "" while it runs.
    std::string text() const;
    // Empty on success.
    std::string error() const { return request ? request->error() : std::string("no address"); }
    long responseCode() const { return request ? request->responseCode() : 0; }
    // Stops a running exchange; its text stays "".
    void Abort() {
        if (request) request->Abort();
    }

    std::shared_ptr<engine::WebRequest> request;
    bool errorBodyWithH = false;  // HttpPost: an HTTP error status gives "H" + its body
};
using HttpReplyPtr = std::shared_ptr<HttpReply>;

struct HttpPostAndGet {
    // GET of url, or of url + "?" + data when data is not "", content type "text/html;charset=UTF-8".
    static HttpReplyPtr HttpGet(const std::string& url, const std::string& data);
    // POST of data as "application/x-www-form-urlencoded" with the headers of AddMessage; the body, or
    // "H" followed by the error body when the server answers an HTTP error status, else "".
    static HttpReplyPtr HttpPost(const std::string& url, const std::string& data, const std::string& headermessage);
    // Headers from "name=value" pieces joined by "&" (or one piece without "&"). A piece without "=",
    // with a line break, or whose name is not a header token is skipped.
    static void AddMessage(const std::string& headermessage, engine::WebOptions& request);
    // POST of headermessage (data is not read) as "application/x-www-form-urlencoded", with the header
    // "token" when token is not ""; the body, or "" with the error's message logged.
    static HttpReplyPtr HttpFormPost(const std::string& url, const std::string& data, const std::string& headermessage,
                                     const std::string& token);
};
