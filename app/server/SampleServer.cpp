/*
 * Answers HTTP requests on the loopback address from replies held in memory or from files in a
 * folder, and logs each request for reading back. The constructor registers one handler for GET
 * and POST, Start binds the port and runs the listening loop on its own thread, and Impl::Handle
 * then runs on the library's threads. It logs the request, picks a reply, waits if told to, then
 * sends a redirect or the body. The reply table, the log and the stop flag are shared between
 * those threads and the callers, under one mutex.
 */
#include "app/server/SampleServer.h"

#include <httplib.h>
#include <strings.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

// A repeated name yields its first value; a missing one yields an empty string, just like a field
// sent empty.
std::string ServedRequest::Field(const std::string& name) const {
    for (const auto& [k, v] : fields)
        if (k == name) return v;
    return {};
}

// HTTP header names ignore case, so "content-type" finds "Content-Type".
std::string ServedRequest::Header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
    return {};
}

struct SampleServer::Impl {
    std::string folder;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Guards stopping, replies and requests. folder and port are set before the thread starts, so
    // handlers read them without it.
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, ServedReply> replies;
    std::vector<ServedRequest> requests;

    void Handle(const httplib::Request& req, httplib::Response& res) {
        ServedRequest seen;
        seen.method = req.method;
        seen.path = req.path;
        const size_t q = req.target.find('?');
        seen.query = q == std::string::npos ? std::string() : req.target.substr(q + 1);
        for (const auto& [k, v] : req.headers) seen.headers[k] = v;
        for (const auto& [k, v] : req.params) seen.fields.emplace_back(k, v);
        seen.body = req.body;  // form fields of a POST are among the params
        ServedReply reply;
        bool found = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Logged before the lookup, so requests that end in a 404 or stay unanswered are
            // recorded too.
            requests.push_back(seen);
            // The query is compared as raw text: "x=1&y=2" and "y=2&x=1" are different keys.
            auto it = replies.find(seen.query.empty() ? seen.path : seen.path + "?" + seen.query);
            if (it == replies.end()) it = replies.find(seen.path);
            if (it != replies.end()) {
                // Copied, so the lock can be released before the file read and the wait.
                reply = it->second;
                found = true;
            }
        }
        if (!found) found = FromFile(seen, reply);
        if (!found) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        if (reply.silent || reply.delayMs > 0) {
            std::unique_lock<std::mutex> lock(mutex);
            auto wait = reply.silent ? std::chrono::hours(1) : std::chrono::milliseconds(reply.delayMs);
            // Waiting releases the mutex, so other requests go on meanwhile; the predicate ends
            // the wait early once Stop sets the flag.
            stopped.wait_for(lock, wait, [this] { return stopping; });
            if (reply.silent) return;
        }
        if (!reply.location.empty()) {
            // The default 200 becomes 302, while another status, say 301, is kept.
            res.status = reply.status == 200 ? 302 : reply.status;
            res.set_header("Location", reply.location);
            return;
        }
        res.status = reply.status;
        res.set_content(Substitute(reply.body, reply.contentType), reply.contentType);
    }

    std::string Substitute(std::string text, const std::string& type) const {
        if (type.starts_with("image/")) return text;
        const std::string base = "http://127.0.0.1:" + std::to_string(port);
        // The search resumes behind the inserted address, so inserted text is not scanned again.
        // The 6 is the length of "{base}".
        for (size_t at = text.find("{base}"); at != std::string::npos; at = text.find("{base}", at + base.size()))
            text.replace(at, 6, base);
        return text;
    }

    bool FromFile(const ServedRequest& seen, ServedReply& reply) const {
        if (folder.empty() || seen.path.find("..") != std::string::npos) return false;
        namespace fs = std::filesystem;
        std::vector<fs::path> candidates;
        if (!seen.query.empty()) candidates.push_back(fs::path(folder + seen.path + "@" + seen.query));
        candidates.push_back(fs::path(folder + seen.path));
        for (const fs::path& p : candidates) {
            std::error_code ec;
            // With an error_code a missing file gives false instead of throwing, and the next
            // candidate is tried. Directories are passed over as well.
            if (!fs::is_regular_file(p, ec)) continue;
            std::ifstream in(p, std::ios::binary);
            std::ostringstream all;
            all << in.rdbuf();
            reply.body = all.str();
            const std::string ext = p.extension().string();
            reply.contentType = ext == ".png" ? "image/png" : ext == ".html" ? "text/html" : ext == ".txt" ? "text/plain"
                                                                                                             : "application/json";
            return true;
        }
        return false;
    }
};

SampleServer::SampleServer(std::string folder) : impl_(std::make_unique<Impl>()) {
    impl_->folder = std::move(folder);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { impl_->Handle(req, res); };
    impl_->server.Get(".*", handler);
    impl_->server.Post(".*", handler);
}

SampleServer::~SampleServer() { Stop(); }

bool SampleServer::Start(int port) {
    // A running server stays on its present port, whatever port is asked for now.
    if (impl_->thread.joinable()) return true;
    if (port == 0) {
        // Binding happens here rather than on the thread, so a failure can be returned to the
        // caller and the port is known before any request is handled.
        impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
        if (impl_->port <= 0) return false;
    } else {
        if (!impl_->server.bind_to_port("127.0.0.1", port)) return false;
        impl_->port = port;
    }
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // Stopping before the loop runs would leave it running: wait until it listens.
    while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void SampleServer::Stop() {
    {
        // Setting the flag under the mutex keeps a handler from missing the wake-up between
        // testing the flag and going to sleep.
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->stopping = true;
    }
    // Delayed and silent handlers must wake before the join, since the listening loop ends only
    // after its workers finish.
    impl_->stopped.notify_all();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

int SampleServer::port() const { return impl_->port; }

std::string SampleServer::base() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void SampleServer::Set(const std::string& pathAndQuery, ServedReply reply) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->replies[pathAndQuery] = std::move(reply);
}

void SampleServer::ClearReplies() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->replies.clear();
}

std::vector<ServedRequest> SampleServer::Requests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->requests;
}

std::vector<ServedRequest> SampleServer::RequestsOf(const std::string& path) const {
    std::vector<ServedRequest> out;
    // Requests() returns a copy, so moving entries out of it leaves the log intact.
    for (ServedRequest& r : Requests())
        if (r.path == path) out.push_back(std::move(r));
    return out;
}

void SampleServer::ClearRequests() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->requests.clear();
}
