// A small HTTP server on 127.0.0.1 that plays the maker's two servers: the tests set a reply per path
// (slow, silent, malformed or hostile ones too) and read back every request it got; the
// `sample_server` program serves a folder of files (content/servers/) the same way. It listens on the
// loopback address only.
//
// A request "/a/b?x=1" gets, in order: the reply set for "/a/b?x=1", the one set for "/a/b", the file
// folder/a/b@x=1, the file folder/a/b, else 404. In served texts (.json, .txt, .html) "{base}" is
// replaced by this server's own address ("http://127.0.0.1:PORT").
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct ServedReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    int delayMs = 0;        // answered this late
    bool silent = false;    // never answered (until the server stops)
    std::string location;   // a redirect to this address (status 302 unless set otherwise)
};

struct ServedRequest {
    std::string method;
    std::string path;
    std::string query;  // as sent, without "?"
    std::map<std::string, std::string> headers;
    std::vector<std::pair<std::string, std::string>> fields;  // query parameters and form fields, decoded
    std::string body;

    std::string Field(const std::string& name) const;
    std::string Header(const std::string& name) const;
};

class SampleServer {
public:
    explicit SampleServer(std::string folder = {});
    ~SampleServer();
    SampleServer(const SampleServer&) = delete;
    SampleServer& operator=(const SampleServer&) = delete;

    // Listens on 127.0.0.1 at the port (0: any free one); false when it cannot.
    bool Start(int port = 0);
    void Stop();
    int port() const;
    std::string base() const;

    void Set(const std::string& pathAndQuery, ServedReply reply);
    void ClearReplies();
    std::vector<ServedRequest> Requests() const;
    // The requests of one path (without its query), in order.
    std::vector<ServedRequest> RequestsOf(const std::string& path) const;
    void ClearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
