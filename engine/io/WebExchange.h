// One HTTP exchange as libcurl runs it: the easy handle with its options, the body as it arrives
// and the outcome. Used by the web service's worker thread and by the blocking GET; internal to
// the web requests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/io/WebRequest.h"

typedef void CURL;

namespace engine::detail {

struct WebOutcome {
    uint64_t id = 0;
    WebResult result = WebResult::InProgress;
    long responseCode = 0;
    std::string text;
    std::string error;
    std::shared_ptr<Texture2D> texture;
};

struct WebExchange {
    WebExchange() = default;
    WebExchange(const WebExchange&) = delete;
    WebExchange& operator=(const WebExchange&) = delete;
    ~WebExchange();

    uint64_t id = 0;
    std::string url;
    bool post = false;
    std::string postBody;
    bool picture = false;
    WebSettings settings;
    WebFields headers;
    int maxPictureSide = 0;
    WebAddressRule addressRule;  // the narrowing rule, checked at every redirect hop

    CURL* easy = nullptr;
    std::string body;
    long long declaredLength = -1;  // Content-Length of the answer being received; -1 when none
    bool tooLarge = false;
    bool outOfMemory = false;
    std::string refusedAddress;  // a redirect hop the address rule refused
    void* headerList = nullptr;  // curl_slist*
    std::string setupError;    // why Setup failed
    char errorText[256] = {};  // CURL_ERROR_SIZE

    // Makes the easy handle with every option; false (with `setupError`) when libcurl refuses one.
    bool Setup();
    // The outcome once the transfer has ended with `curlCode` (a CURLcode). Never throws: memory
    // running short becomes the outcome's error.
    WebOutcome Finish(int curlCode) noexcept;
    // Setup, the whole transfer on this thread, Finish.
    WebOutcome Run();

private:
    WebOutcome Outcome(int curlCode);
};

void EnsureCurlGlobal();
// The engine's address rule (http or https, parsed) and then `narrow` when set.
bool AddressAllowed(const std::string& url, const WebAddressRule& narrow);

}  // namespace engine::detail
