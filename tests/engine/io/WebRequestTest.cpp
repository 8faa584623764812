/*
 * Exercises HTTP requests against servers that run inside the test program on the loopback
 * interface. A request is started on the main thread, its transfer goes on beside the frames, and
 * its result and callback are handed over while a frame is stepped, so the tests keep calling Step
 * until IsDone. WebServer gives real answers, among them slow, oversized and malformed ones, while
 * SilentServer accepts a connection and says nothing. Most tests share one WebServer through the
 * fixture and get a fresh TestEngine each; the memory limit and shutdown tests build their own
 * because they control a process or an engine's lifetime.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <thread>

#include "AllocationProbe.h"
#include "TestPictures.h"
#include "engine/core/Log.h"
#include "engine/io/Png.h"
#include "engine/io/WebRequest.h"
#include "engine/testing/TestEngine.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

// The two special pixels sit in opposite corners, so a flipped or mirrored picture does not
// compare equal, and the alpha of 128 shows whether transparency is kept.
Texture2D Picture() {
    Texture2D t(6, 4, {10, 20, 30, 255});
    t.SetPixel32(0, 0, {255, 0, 0, 255});
    t.SetPixel32(5, 3, {0, 0, 255, 128});
    return t;
}

// Bytes of a body of any length, served from one buffer made before any test measures memory.
const std::string& BodyPattern() {
    static const std::string pattern = [] {
        std::string p(size_t{8} << 20, '\0');
        // The step of 7 runs through all 26 letters, and i / 4096 shifts the sequence by one
        // letter per block, so data from a wrong block differs. Byte 0 is 'a', byte 1 is 'h', and
        // byte 4096 is 'v' where the plain sequence would give 'u'.
        for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
        return p;
    }();
    return pattern;
}

// A request without a numeric bytes parameter makes std::stoull throw, so callers must always add
// it to the address.
size_t BytesParam(const httplib::Request& req) { return std::stoull(req.get_param_value("bytes")); }

// Sends one piece and relies on the HTTP library to call again with the advanced offset until the
// body is complete. A piece ends at the requested length, at the end of the buffer or at 256 KiB,
// whichever comes first. At offset 8 MiB - 100 it sends at most 100 bytes, and the next call
// starts again at the buffer's first byte.
bool WritePattern(size_t offset, size_t length, httplib::DataSink& sink) {
    const std::string& p = BodyPattern();
    const size_t at = offset % p.size();
    return sink.write(p.data() + at, std::min({length, p.size() - at, size_t{256} << 10}));
}

// One HTTP server on 127.0.0.1 for the whole suite.
class WebServer {
public:
    // Bytes written so far of the answer that declares 1 GiB, and the switch that lets it start.
    std::atomic<size_t> hugeServed{0};
    // Both members are atomic because the server's threads and the test's main thread use them at
    // the same time.
    std::atomic<bool> hugeReleased{false};

    WebServer() {
        // Builds the 8 MiB buffer now. If the first body request built it instead, a test that
        // measures allocations would count it as part of the download.
        BodyPattern();
        // A body of ?bytes=N with its length declared, or sent in chunks of unknown total length.
        server_.Get("/body", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content_provider(BytesParam(req), "application/octet-stream", &WritePattern);
        });
        server_.Get("/chunked", [](const httplib::Request& req, httplib::Response& res) {
            const size_t total = BytesParam(req);
            res.set_chunked_content_provider("application/octet-stream", [total](size_t offset, httplib::DataSink& sink) {
                // The stream has no declared length, so done() is what ends it. For 3 MiB, twelve
                // pieces of 256 KiB are sent and the thirteenth call finishes.
                if (offset >= total) {
                    sink.done();
                    return true;
                }
                return WritePattern(offset, total - offset, sink);
            });
        });
        // Declares 1 GiB and holds its body back for up to 3 s: a client that waits for the body
        // before refusing it is still waiting then.
        server_.Get("/declares-huge", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(size_t{1} << 30, "application/octet-stream",
                                     [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                         // Polls the switch 300 times at 10 ms, which makes the 3
                                         // s. Once released, later pieces pass straight through.
                                         for (int i = 0; i < 300 && !hugeReleased; ++i)
                                             std::this_thread::sleep_for(std::chrono::milliseconds(10));
                                         if (!WritePattern(offset, length, sink)) return false;
                                         // Equals what WritePattern sent, since offsets advance in
                                         // 256 KiB steps and both the 8 MiB buffer and the 1 GiB
                                         // body are multiples of that. A failed write returns
                                         // before it is counted.
                                         hugeServed += std::min(length, size_t{256} << 10);
                                         return true;
                                     });
        });
        server_.Get("/header-only.png", [](const httplib::Request&, httplib::Response& res) {
            auto png = iotest::HeaderOnlyPng(8192, 8192);
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        // 4096 x 4096, the largest picture within the pixel cap: 64 MiB decoded, a few KB as a file.
        server_.Get("/largest.png", [](const httplib::Request&, httplib::Response& res) {
            // Encoded at the first request and kept, so later requests do not pay for building and
            // compressing the picture again.
            static const std::string png = [] {
                auto bytes = Png::Encode(Texture2D(4096, 4096, {90, 160, 220, 255})).bytes;
                return std::string(bytes.begin(), bytes.end());
            }();
            res.set_content(png, "image/png");
        });
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string out;
            for (const auto& [k, v] : req.params) out += k + "=" + v + "\n";
            res.set_content(out, "text/plain");
        });
        server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            // Returns the content type, the raw body and then the decoded fields, so a test can
            // check the bytes on the wire apart from their meaning.
            std::string out = req.get_header_value("Content-Type") + "\n" + req.body + "\n";
            for (const auto& [k, v] : req.params) out += k + "=" + v + "\n";
            res.set_content(out, "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/notjson", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>not json {", "text/html");
        });
        server_.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
            auto png = Png::Encode(Picture()).bytes;
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        server_.Get("/text.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("this is not a picture", "image/png");
        });
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        // Reads the port when the request arrives, because it is still 0 while the handlers are
        // being registered. The host name differs from the one in Url, which lets a rule on host
        // names tell the two apart.
        server_.Get("/to-localhost", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://localhost:" + std::to_string(port_) + "/hello");
        });
        server_.Get("/headers", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-One"), "text/plain");
        });
        server_.Post("/headers", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-One") + "|" + req.body,
                            "text/plain");
        });
        // Has to take longer than the short time-out given to a single request and less than the
        // waiting time of Finish.
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        server_.Get("/wide.png", [](const httplib::Request&, httplib::Response& res) {
            auto png = Png::Encode(Texture2D(40, 2, {1, 2, 3, 255})).bytes;
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        // The port is taken before the thread starts, so Url gives the right address as soon as
        // the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~WebServer() {
        // The order matters: stop() makes the listening call return, and only then can join()
        // finish. Destroying a thread that is still joinable would end the program.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A socket that takes connections (the kernel completes them) and never answers.
class SilentServer {
public:
    // The port in the zeroed address is 0, so the kernel picks a free one, and getsockname reads
    // back which. This lets several of these sockets exist at once without a fixed port.
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    // Closing the socket is what turns the port into a refused one for the test that needs a
    // closed port.
    ~SilentServer() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/never"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

class Web_ : public ::testing::Test {
protected:
    // The proxy exceptions must be in the environment before the first request, or a proxy
    // configured on the machine would receive the loopback traffic. Both spellings are set.
    static void SetUpTestSuite() {
        ::setenv("no_proxy", "127.0.0.1,localhost", 1);
        ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        server = new WebServer();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    // Steps frames (sleeping a little between them, as a real frame would take time) until the
    // condition holds; false after `seconds` of wall time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (Clock::now() > end) return false;
            t.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Waits for the end of the request, not for its success; callers check result() or succeeded()
    // themselves.
    bool Finish(const std::shared_ptr<WebRequest>& r, double seconds = 10) {
        return StepUntil([&] { return r->IsDone(); }, seconds);
    }

    static WebServer* server;
    TestEngine t;
};
WebServer* Web_::server = nullptr;

class Owner : public Behaviour {
    ENGINE_COMPONENT(Owner, Behaviour)
public:
    std::shared_ptr<WebRequest> request;
    std::string text;
    int64_t resumedFrame = -1;
    // The address is taken by value so that it lives in the coroutine's own frame, whatever
    // happens to the caller's string while the coroutine is suspended.
    Coroutine Fetch(std::string url) {
        request = Web::Get(url);
        // The text and frame number are recorded after this point, so they show the state at the
        // moment of resumption.
        co_await Wait::For(request);
        text = request->text();
        resumedFrame = Time::frameCount();
    }
};

TEST_F(Web_, GetIsHandedOverOnTheMainThreadDuringAFrame) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id callbackThread;
    int64_t callbackFrame = -1;
    int calls = 0;
    // The callback writes plain local variables without a lock. That holds only because it runs on
    // the main thread, which is also what the test verifies.
    auto r = Web::Get(server->Url("/hello"), [&](WebRequest& q) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        callbackFrame = Time::frameCount();
        EXPECT_TRUE(q.IsDone());
    });
    EXPECT_FALSE(r->IsDone());
    EXPECT_EQ(r->result(), WebResult::InProgress);
    EXPECT_EQ(Web::RunningCount(), 1u);
    // Time enough for a loopback answer to arrive, but no frame is stepped, so the request has to
    // stay unfinished.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(r->IsDone()) << "finished transfers wait for a frame";

    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callbackThread, mainThread);
    EXPECT_EQ(callbackFrame, Time::frameCount());
    EXPECT_TRUE(r->succeeded());
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->text(), "hello world");
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(Web::RunningCount(), 0u);
    // Further frames must not deliver the same answer again.
    t.StepFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Web_, ACoroutineWaitingForARequestResumesInTheFrameItIsHandedOver) {
    Owner* o = nullptr;
    t.Build([&] { o = GameObject::Create("owner")->AddComponent<Owner>(); });
    o->StartCoroutine(o->Fetch(server->Url("/moved")));  // a redirect is followed
    // The condition reads o->request at once, so StartCoroutine has to run the body up to its
    // first wait before it returns. The checks below then need the coroutine to resume inside the
    // step that completes the request.
    ASSERT_TRUE(StepUntil([&] { return o->request->IsDone(); }));
    EXPECT_EQ(o->text, "hello world");
    EXPECT_EQ(o->resumedFrame, Time::frameCount());
}

TEST_F(Web_, QueryAndFormFieldsArriveDecodedAndInOrder) {
    // The values hold characters with a meaning in a query, text outside ASCII and an empty value.
    // The plus sign must go out as %2B, since a form decoder reads a bare + as a space.
    const WebFields fields = {{"name", "a b&c=d"}, {"city", "北京"}, {"plus", "1+1"}, {"empty", ""}};
    auto get = Web::Get(server->Url("/echo"), fields);
    auto post = Web::PostForm(server->Url("/form"), fields);
    ASSERT_TRUE(Finish(get));
    ASSERT_TRUE(Finish(post));
    // The address keeps the fields in the order given, with the empty value as a bare "empty=".
    EXPECT_EQ(get->url(), server->Url("/echo") + "?name=a%20b%26c%3Dd&city=%E5%8C%97%E4%BA%AC&plus=1%2B1&empty=");
    EXPECT_EQ(get->text(), "city=北京\nempty=\nname=a b&c=d\nplus=1+1\n");  // the server lists them sorted
    ASSERT_TRUE(post->succeeded()) << post->error();
    EXPECT_EQ(post->text(),
              "application/x-www-form-urlencoded\n"
              "name=a%20b%26c%3Dd&city=%E5%8C%97%E4%BA%AC&plus=1%2B1&empty=\n"
              "city=北京\nempty=\nname=a b&c=d\nplus=1+1\n");
}

TEST_F(Web_, AnswersThatAreNotWhatWasHopedForKeepCodeAndBody) {
    auto missing = Web::Get(server->Url("/missing"));
    auto notJson = Web::Get(server->Url("/notjson"));
    auto notPicture = Web::GetTexture(server->Url("/text.png"));
    auto missingPicture = Web::GetTexture(server->Url("/missing"));
    for (auto& r : {missing, notJson, notPicture, missingPicture}) ASSERT_TRUE(Finish(r));

    EXPECT_EQ(missing->result(), WebResult::ProtocolError);
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(missing->text(), "no such page");
    EXPECT_EQ(missing->error(), "HTTP error 404");

    // The text is not examined: HTML where JSON was expected is still a successful request, and
    // parsing is the caller's job.
    EXPECT_TRUE(notJson->succeeded());
    EXPECT_EQ(notJson->text(), "<html>not json {");

    // The transfer worked, so the code stays 200; it is the decoding that fails, which has a
    // result of its own.
    EXPECT_EQ(notPicture->result(), WebResult::DataProcessingError);
    EXPECT_EQ(notPicture->responseCode(), 200);
    EXPECT_FALSE(notPicture->texture());
    EXPECT_NE(notPicture->error().find("not a picture"), std::string::npos) << notPicture->error();

    // The status takes precedence over the body: a 404 is reported as a protocol error although
    // its text is not a picture either.
    EXPECT_EQ(missingPicture->result(), WebResult::ProtocolError);
    EXPECT_FALSE(missingPicture->texture());
}

TEST_F(Web_, APictureDownloadFillsATexture) {
    std::shared_ptr<Texture2D> got;
    auto r = Web::GetTexture(server->Url("/picture.png"), [&](WebRequest& q) { got = q.texture(); });
    ASSERT_TRUE(Finish(r));
    ASSERT_TRUE(r->succeeded()) << r->error();
    ASSERT_TRUE(got);
    // The callback sees the finished texture, and the request hands out the same shared object
    // afterwards, not a second decoded copy.
    EXPECT_EQ(got, r->texture());
    EXPECT_EQ(got->width(), 6);
    EXPECT_EQ(got->height(), 4);
    EXPECT_EQ(got->Pixels(), Picture().Pixels());
}

TEST_F(Web_, AServerThatNeverAnswersTimesOutWhileFramesGoOn) {
    SilentServer silent;
    // The kernel completes the connection, so the connect limit is met and the total limit of 0.4
    // s is what ends this request.
    Web::SetConnectTimeout(0.3f);
    Web::SetTimeout(0.4f);
    const int64_t startFrame = Time::frameCount();
    const auto start = Clock::now();
    auto r = Web::Get(silent.Url());
    ASSERT_TRUE(Finish(r));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_EQ(r->result(), WebResult::ConnectionError);
    EXPECT_EQ(r->responseCode(), 0);
    EXPECT_NE(r->error().find("Timeout"), std::string::npos) << r->error();
    // The lower bound sits a little under 0.4 s to allow for timer tolerance; the upper one is
    // wide so that a busy machine does not fail the test.
    EXPECT_GE(seconds, 0.35);
    EXPECT_LT(seconds, 5.0);
    EXPECT_GT(Time::frameCount() - startFrame, 20) << "the game loop kept stepping";
}

TEST_F(Web_, RefusedConnectionsAndOtherProtocolsFailFast) {
    int closedPort;
    {
        SilentServer s;  // bound then closed: nothing listens there any more
        // The scheme, host and colon take 17 characters, so the port starts at index 17. With port
        // 40123 the next slash is at index 22, and 22 - 17 = 5 digits are taken.
        closedPort = std::stoi(s.Url().substr(17, s.Url().find('/', 17) - 17));
    }
    auto refused = Web::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    auto file = Web::Get("file:///etc/hostname");
    auto junk = Web::Get("not a url");
    // A refused connection, a forbidden scheme and text that is no address all end the same way,
    // so a caller needs one branch for them.
    for (auto& r : {refused, file, junk}) {
        ASSERT_TRUE(Finish(r));
        EXPECT_EQ(r->result(), WebResult::ConnectionError) << r->url();
        EXPECT_EQ(r->text(), "") << r->url();
        EXPECT_FALSE(r->error().empty());
    }
}

// Options of one request: its own time-out, body and picture limits and headers; the engine's
// settings stay for the others.
TEST_F(Web_, OptionsOfOneRequestApplyToItAlone) {
    // The pair of requests to /slow goes out together: the answer takes 1.5 s, so the one limited
    // to 0.3 s fails while the other keeps the engine's time-out and gets its text.
    WebOptions quick;
    quick.timeout = 0.3f;
    auto slow = Web::Get(server->Url("/slow"), quick);
    auto patient = Web::Get(server->Url("/slow"));
    WebOptions small;
    // The body "hello world" has 11 bytes, over this limit of 5.
    small.maxBodyBytes = 5;
    auto cut = Web::Get(server->Url("/hello"), small);
    WebOptions narrow;
    // The picture is 40 x 2, so its width breaks the limit of 32. The second download of it
    // carries no options and must succeed.
    narrow.maxPictureSide = 32;
    auto wide = Web::GetTexture(server->Url("/wide.png"), narrow);
    auto wideDefault = Web::GetTexture(server->Url("/wide.png"));
    WebOptions headed;
    headed.headers = {{"Content-Type", "text/html;charset=UTF-8"}, {"X-One", "1"}};
    auto get = Web::Get(server->Url("/headers"), headed);
    auto post = Web::Post(server->Url("/headers"), "raw body", headed);
    for (auto& r : {slow, patient, cut, wide, wideDefault, get, post}) ASSERT_TRUE(Finish(r)) << r->url();
    EXPECT_EQ(slow->result(), WebResult::ConnectionError);
    EXPECT_EQ(patient->text(), "late");
    EXPECT_EQ(cut->result(), WebResult::DataProcessingError);
    EXPECT_EQ(wide->result(), WebResult::DataProcessingError);
    EXPECT_EQ(wide->texture(), nullptr);
    ASSERT_TRUE(wideDefault->succeeded());
    // The server returns the content type it received, which shows that a custom header is sent
    // even with a GET, and unchanged.
    EXPECT_EQ(get->text(), "text/html;charset=UTF-8|1");
    EXPECT_EQ(post->text(), "text/html;charset=UTF-8|1|raw body");
}

// An address is parsed, never tested by its text: only http and https with a host are fetched, at
// the start and at every redirect hop; a refused one is logged and nothing is sent.
TEST_F(Web_, AddressesOutsideTheRuleAreRefusedAtTheStartAndAtEveryHop) {
    Log::Clear();
    // Includes an address with its colon missing, an empty one, and one that is acceptable itself
    // but redirects to a file.
    const std::vector<std::string> refused = {"file:///etc/passwd", "ftp://h/x", "gopher://h/x", "javascript:x",
                                              "HTTP//127.0.0.1/x", "", server->Url("/to-file")};
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (const auto& url : refused) requests.push_back(Web::Get(url));
    for (size_t i = 0; i < refused.size(); ++i) {
        ASSERT_TRUE(Finish(requests[i]));
        EXPECT_EQ(requests[i]->result(), WebResult::ConnectionError) << refused[i];
        EXPECT_EQ(requests[i]->text(), "") << refused[i];
    }
    EXPECT_TRUE(t.LogContains("Address refused: file:///etc/passwd"));
    EXPECT_TRUE(t.LogContains("Address refused: file:///etc/hostname"));  // the hop, not the first address
    // The last entry is the redirecting one; its error names the address that was refused on the
    // way.
    EXPECT_EQ(requests.back()->error(), "Address refused: file:///etc/hostname");
    // Schemes compare without regard to case, so upper case is accepted. Url("") cut at index 17
    // leaves just the port.
    auto upper = Web::Get("HTTP://127.0.0.1:" + server->Url("").substr(17) + "/hello");
    ASSERT_TRUE(Finish(upper));
    EXPECT_EQ(upper->text(), "hello world");
    // The blocking call goes through the same address rule and needs no frame to report the
    // refusal.
    EXPECT_EQ(Web::GetBlocking("ftp://h/x").result, WebResult::ConnectionError);

    // A narrowed rule (only 127.0.0.1) refuses the hop to localhost but keeps the first address.
    Web::SetAddressRule([](const WebAddress& a) { return a.host == "127.0.0.1"; });
    // The first address passes the rule and the redirect target fails it; the request to /moved
    // stays on the allowed host through its hop and succeeds.
    auto hop = Web::Get(server->Url("/to-localhost"));
    auto direct = Web::Get(server->Url("/moved"));
    ASSERT_TRUE(Finish(hop));
    ASSERT_TRUE(Finish(direct));
    EXPECT_TRUE(hop->error().starts_with("Address refused: http://localhost:")) << hop->error();
    EXPECT_EQ(direct->text(), "hello world");
    Web::SetAddressRule({});
    WebAddress a;
    ASSERT_TRUE(Web::ParseAddress("HTTPS://Example.com:8443/a?b", a));
    // Parsing lowers the scheme's case, so a rule can compare it with "https" directly.
    EXPECT_EQ(a.scheme, "https");
    EXPECT_EQ(a.port, 8443);
}

TEST_F(Web_, AnAnswerOverTheSizeLimitIsRefused) {
    Web::SetMaxBodyBytes(5);
    auto r = Web::Get(server->Url("/hello"));
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->result(), WebResult::DataProcessingError);
    // The message states the limit in bytes, which tells it apart from other processing errors
    // with the same result.
    EXPECT_NE(r->error().find("larger than 5 bytes"), std::string::npos) << r->error();
}

TEST_F(Web_, CallbacksOfGoneOwnersAreSkippedAndThrowingOnesAreLogged) {
    GameObject* owner = GameObject::Create("tile");
    int ownedCalls = 0, plainCalls = 0, laterCalls = 0;
    auto a = Web::Get(server->Url("/hello"), WebCallback::Owned(owner, [&](WebRequest&) { ++ownedCalls; }));
    // Throws in the middle of the three requests: the exception has to be caught and logged by the
    // engine, and the callback of the last request must still run.
    auto b = Web::Get(server->Url("/hello"), [&](WebRequest&) {
        ++plainCalls;
        throw std::runtime_error("callback broke");
    });
    auto c = Web::Get(server->Url("/hello"), [&](WebRequest&) { ++laterCalls; });
    // Destroyed before any frame is stepped, so the answer cannot have been handed over while the
    // owner still existed.
    DestroyImmediate(owner);
    for (auto& r : {a, b, c}) ASSERT_TRUE(Finish(r));
    EXPECT_TRUE(a->succeeded()) << "the request itself still completes";
    EXPECT_EQ(ownedCalls, 0);
    EXPECT_EQ(plainCalls, 1);
    EXPECT_EQ(laterCalls, 1);
    EXPECT_TRUE(t.LogContains("callback broke", LogLevel::Error));
}

TEST_F(Web_, AnAbortedRequestIsDoneAtOnceAndNeverCallsBack) {
    SilentServer silent;
    int calls = 0;
    auto slow = Web::Get(silent.Url(), [&](WebRequest&) { ++calls; });
    auto fast = Web::Get(server->Url("/hello"), [&](WebRequest&) { ++calls; });
    t.Step();
    // Abort takes effect within the call: the checks below run without another step and already
    // find the request done and no longer counted as running.
    slow->Abort();
    fast->Abort();
    EXPECT_TRUE(slow->IsDone());
    EXPECT_EQ(slow->result(), WebResult::Aborted);
    EXPECT_EQ(Web::RunningCount(), 0u);
    // Gives the quick answer time to arrive after its abort; the frames that follow must drop it
    // instead of delivering it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    t.StepFrames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(fast->result(), WebResult::Aborted);
    EXPECT_EQ(fast->text(), "");
}

// The answer comes back as a plain value with the same result kinds as an ordinary request, and no
// frame is stepped.
TEST_F(Web_, BlockingGetReturnsTheWholeAnswer) {
    auto ok = Web::GetBlocking(server->Url("/hello"));
    EXPECT_TRUE(ok.succeeded());
    EXPECT_EQ(ok.text, "hello world");
    auto missing = Web::GetBlocking(server->Url("/missing"));
    EXPECT_EQ(missing.result, WebResult::ProtocolError);
    EXPECT_EQ(missing.responseCode, 404);
    EXPECT_EQ(missing.text, "no such page");

    SilentServer silent;
    Web::SetTimeout(0.3f);
    const auto start = Clock::now();
    auto dead = Web::GetBlocking(silent.Url());
    EXPECT_EQ(dead.result, WebResult::ConnectionError);
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 5.0);
}

TEST_F(Web_, AnAnswerDeclaredOverTheLimitIsRefusedBeforeItsBodyIsRead) {
    Web::SetMaxBodyBytes(size_t{1} << 20);
    // The server is shared by the whole suite, so both members are reset here rather than trusted
    // to hold their initial values.
    server->hugeServed = 0;
    server->hugeReleased = false;
    auto r = Web::Get(server->Url("/declares-huge"));
    // Two seconds is shorter than the 3 s for which the server holds the body back, so finishing
    // in time proves that the declared length alone was enough.
    const bool refusedInTime = StepUntil([&] { return r->IsDone(); }, 2.0);
    // Read before the release below, because from then on the server may start sending and the
    // count would no longer show what was sent before the refusal.
    const size_t served = server->hugeServed;
    server->hugeReleased = true;
    ASSERT_TRUE(refusedInTime) << "the request waited for a body it was going to refuse";
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(served, 0u);
    EXPECT_EQ(r->result(), WebResult::DataProcessingError);
    EXPECT_NE(r->error().find("larger than 1048576 bytes (it declared 1073741824)"), std::string::npos) << r->error();
    EXPECT_EQ(r->text(), "");
}

TEST_F(Web_, AnAnswerJustUnderTheLimitTakesNoMoreMemoryThanItself) {
    // The body is 8388608 - 100 = 8388508 bytes, close enough to the limit that any oversized
    // buffer shows up clearly.
    const size_t limit = size_t{8} << 20, size = limit - 100;
    Web::SetMaxBodyBytes(limit);
    ASSERT_TRUE(Finish(Web::Get(server->Url("/hello"))));  // the worker and the connection are made
    // Taken after the warm-up request, so memory that stays allocated for the connection and
    // worker is subtracted from the peak.
    const size_t heldBefore = iotest::AllocationProbe::held();
    iotest::AllocationProbe::Reset();
    auto r = Web::Get(server->Url("/body?bytes=" + std::to_string(size)));
    ASSERT_TRUE(Finish(r));
    const size_t peak = iotest::AllocationProbe::peak() - heldBefore;
    ASSERT_TRUE(r->succeeded()) << r->error();
    ASSERT_EQ(r->text().size(), size);
    EXPECT_EQ(r->text().compare(0, 4096, BodyPattern(), 0, 4096), 0);
    // Allows 1 MiB on top of the limit, 9 MiB in all. Growing by doubling would hold the old 4 MiB
    // buffer and a new 8 MiB one together while copying, which is 12 MiB.
    EXPECT_LT(peak, limit + (size_t{1} << 20)) << "the body grew by doubling instead of taking its declared length";
}

TEST_F(Web_, AChunkedAnswerOverTheLimitIsRefusedAndItsBodyFreed) {
    Web::SetMaxBodyBytes(size_t{1} << 20);
    // With no declared length, the limit can only be applied to the bytes as they arrive.
    auto over = Web::Get(server->Url("/chunked?bytes=" + std::to_string(3 << 20)));
    // Exactly 1 MiB, equal to the limit, is still accepted: only a larger body is refused.
    auto within = Web::Get(server->Url("/chunked?bytes=" + std::to_string(1 << 20)));
    ASSERT_TRUE(Finish(over));
    ASSERT_TRUE(Finish(within));
    EXPECT_EQ(over->result(), WebResult::DataProcessingError);
    EXPECT_EQ(over->text(), "") << "a refused body is not kept";
    // A capacity equal to that of a new string shows that the buffer was released; clearing the
    // text alone would keep it.
    EXPECT_EQ(over->text().capacity(), std::string().capacity());
    ASSERT_TRUE(within->succeeded()) << within->error();
    EXPECT_EQ(within->text().size(), size_t{1} << 20);
}

TEST_F(Web_, APictureDeclaringAHugeSizeFailsWithoutALargeAllocation) {
    iotest::AllocationProbe::Reset();
    auto r = Web::GetTexture(server->Url("/header-only.png"));
    ASSERT_TRUE(Finish(r));
    // The header promises 8192 x 8192 x 4 bytes, which is 256 MiB. No single allocation may reach
    // 1 MiB, so the size has to be refused from the header before pixel memory is requested.
    EXPECT_LT(iotest::AllocationProbe::largest(), size_t{1} << 20);
    EXPECT_EQ(r->result(), WebResult::DataProcessingError);
    EXPECT_NE(r->error().find("PNG too large: 8192x8192"), std::string::npos) << r->error();
    EXPECT_FALSE(r->texture());

    auto largest = Web::GetTexture(server->Url("/largest.png"));
    // Decoding 64 MiB of pixels can be slow in an instrumented build, hence the longer wait.
    ASSERT_TRUE(Finish(largest, 60));
    ASSERT_TRUE(largest->succeeded()) << largest->error();
    EXPECT_EQ(largest->texture()->width(), 4096);
    EXPECT_EQ(largest->texture()->GetPixel32(4095, 0), (Color32{90, 160, 220, 255}));
}

TEST_F(Web_, TimeSettingsThatAreNotFiniteOrNegativeAreRefusedAndTheOldValueKept) {
    ASSERT_TRUE(Web::SetConnectTimeout(0.3f));
    ASSERT_TRUE(Web::SetTimeout(0.4f));
    // NaN needs its own case because each ordered comparison with it is false, so a plain "less
    // than zero" test would let it through.
    const float refused[] = {std::numeric_limits<float>::infinity(), -1.0f, -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    for (float v : refused) {
        EXPECT_FALSE(Web::SetTimeout(v)) << v;
        EXPECT_FALSE(Web::SetConnectTimeout(v)) << v;
    }
    EXPECT_FALSE(Web::SetMaxRedirects(-1));
    // Four values through two setters give 8 lines, and the redirect count adds the ninth.
    EXPECT_EQ(Log::Count("Web: refused", LogLevel::Error), 9u);
    EXPECT_EQ(Web::settings().timeout, 0.4f);
    EXPECT_EQ(Web::settings().connectTimeout, 0.3f);
    EXPECT_EQ(Web::settings().maxRedirects, 5);
    EXPECT_TRUE(Web::SetTimeout(0.0f)) << "zero is a time (the shortest libcurl takes)";
    // Puts the short limit back after the accepted zero, since the request below must end by this
    // value.
    ASSERT_TRUE(Web::SetTimeout(0.4f));

    SilentServer silent;
    const auto start = Clock::now();
    auto r = Web::Get(silent.Url());
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->result(), WebResult::ConnectionError);
    EXPECT_NE(r->error().find("Timeout"), std::string::npos) << r->error();
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 5.0);
}

// Under an address-space limit a little above what the game holds, answers and pictures that do not
// fit end their requests with an error, and the game goes on. The limit is set in a child process
// (this test program run again for this test alone), so nothing else runs under it; a sanitizer
// runtime in the child is told to return null for a failed allocation, as the C library does.
const char* const kLimitChildVariable = "GAME_TEST_MEMORY_LIMIT_SERVER";

// Runs in the child process against the server of the parent, whose address is the argument. It
// returns void because the ASSERT macros leave a function with a plain return.
void RunUnderMemoryLimit(const std::string& base) {
    TestEngine t;
    ASSERT_TRUE(Web::SetTimeout(30));
    // The limit of 256 MiB is far above the 96 MiB body, so a failure below comes from memory and
    // not from the size rule.
    ASSERT_TRUE(Web::SetMaxBodyBytes(size_t{256} << 20));
    auto step = [&](const std::shared_ptr<WebRequest>& r) {
        // Bounded at 30000 frames of at least 1 ms each, so a request that never ends fails the
        // test instead of hanging the child.
        for (int i = 0; i < 30000 && !r->IsDone(); ++i) {
            t.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return r->IsDone();
    };
    ASSERT_TRUE(step(Web::Get(base + "/hello")));  // worker, thread arenas and connection made before the limit

    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    // The first number in statm is the total size of the address space in pages, the same quantity
    // that RLIMIT_AS restricts.
    statm >> pages;
    ASSERT_GT(pages, 0u);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
    rlimit limited = old;
    // Leaves 32 MiB of room: enough for small answers, too little for the 96 MiB body or the 64
    // MiB picture. With 50000 pages of 4096 bytes the limit is 204800000 + 33554432 = 238354432.
    // Only the soft limit is lowered, so the process can raise it again itself.
    limited.rlim_cur = pages * static_cast<size_t>(sysconf(_SC_PAGESIZE)) + (size_t{32} << 20);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limited), 0);

    const int64_t startFrame = Time::frameCount();
    auto body = Web::Get(base + "/body?bytes=" + std::to_string(size_t{96} << 20));
    auto picture = Web::GetTexture(base + "/largest.png");
    // The outcomes are kept in variables instead of asserted here, because a failing check would
    // return with the limit still set and would need memory for its message.
    const bool ended = step(body) && step(picture);
    // A small request made under the same limit shows that the failures before it did not take the
    // worker down.
    auto after = Web::Get(base + "/hello");
    const bool afterEnded = step(after);
    // Lifted before the first check, so that reporting has memory again.
    setrlimit(RLIMIT_AS, &old);

    ASSERT_TRUE(ended);
    EXPECT_EQ(body->result(), WebResult::DataProcessingError);
    EXPECT_NE(body->error().find("out of memory"), std::string::npos) << body->error();
    EXPECT_EQ(picture->result(), WebResult::DataProcessingError);
    EXPECT_NE(picture->error().find("too large for the free memory: 4096x4096"), std::string::npos) << picture->error();
    EXPECT_GT(Time::frameCount() - startFrame, 5) << "frames went on";
    ASSERT_TRUE(afterEnded);
    EXPECT_TRUE(after->succeeded()) << "the worker survived: " << after->error();
}

TEST(WebUnderMemoryLimit, AnswersThatDoNotFitEndWithAnErrorAndFramesGoOn) {
    // The variable decides which of two roles this test plays: set, it is the child and only runs
    // the limited part; unset, it is the parent that serves the answers and starts the child.
    // Without this branch the child would start children of its own.
    if (const char* base = std::getenv(kLimitChildVariable)) {
        RunUnderMemoryLimit(base);
        return;
    }
    ::setenv("no_proxy", "127.0.0.1,localhost", 1);
    WebServer server;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0) env.emplace_back(*e);
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Keeps the options already in force and appends one, joined by a colon. The old entry was
    // left out of the copy above, so the child does not see the variable twice.
    env.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") +
                  "allocator_may_return_null=1");
    env.push_back(std::string(kLimitChildVariable) + "=" + server.Url(""));
    std::vector<char*> envp;
    // The pointers refer to the strings inside env, so env must be complete before this loop and
    // stay unchanged until the child has been started.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // The link leads to the running program itself, whatever its path or the current folder. The
    // filter limits the child to this test.
    std::string self = "/proc/self/exe", filter = "--gtest_filter=WebUnderMemoryLimit.*";
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t pid = 0;
    // The child begins as a new program image with no server thread in it, so its measured address
    // space does not include the parent's buffers.
    ASSERT_EQ(posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    // The parent's server has to outlive the child, and waiting here keeps it in scope until then.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The child's exit status is 0 only if its own checks held, so failures there become a failure
    // here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child under the limit failed, status " << status;
}

TEST(WebShutdown, RequestsInFlightEndAsAbortedWithoutCallingBack) {
    ::setenv("no_proxy", "127.0.0.1,localhost", 1);
    SilentServer silent;
    // Declared outside the inner block so that the request outlives the engine and its final state
    // can still be read.
    std::shared_ptr<WebRequest> r;
    int calls = 0;
    auto start = Clock::now();
    {
        TestEngine t;
        GameObject* owner = GameObject::Create("owner");
        r = Web::Get(silent.Url(), [&](WebRequest&) { ++calls; });
        // A picture request with an owner is in flight as well; it adds to the same counter, so
        // neither kind may call back during shutdown.
        auto owned = Web::GetTexture(silent.Url(), WebCallback::Owned(owner, [&](WebRequest&) { ++calls; }));
        t.StepFrames(5);
        EXPECT_FALSE(r->IsDone());
    }
    // The server would never answer, so a quick end shows that shutdown cancels the transfers
    // instead of waiting for them.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 3.0) << "the end did not wait for the server";
    EXPECT_TRUE(r->IsDone());
    EXPECT_EQ(r->result(), WebResult::Aborted);
    EXPECT_NE(r->error().find("shut down"), std::string::npos);
    EXPECT_EQ(calls, 0);
    r->Abort();  // harmless after the engine is gone

    WebServer server;
    TestEngine next;  // a new engine starts its own worker
    auto again = Web::Get(server.Url("/hello"));
    const auto end = Clock::now() + std::chrono::seconds(10);
    // The same stepping as in the fixture, written out because this test manages its own engines.
    // The deadline makes a lost answer a failed check instead of an endless loop.
    while (!again->IsDone() && Clock::now() < end) {
        next.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(again->text(), "hello world");
}

TEST(WebEncoding, UrlEncodeAndQueries) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b", "a%20b"},
        {"&=?/#+%", "%26%3D%3F%2F%23%2B%25"},
        {"中", "%E4%B8%AD"},
    };
    // Letters, digits and the marks - _ . ~ pass unchanged; other bytes become % and two
    // upper-case hex digits. A Chinese character is encoded by its UTF-8 bytes, so one character
    // gives three such groups.
    for (const auto& c : cases) EXPECT_EQ(Web::UrlEncode(c.in), c.out) << c.in;
    const WebFields q = {{"type", "1"}, {"p type", "a&b"}};
    EXPECT_EQ(Web::AppendQuery("http://h/p", q), "http://h/p?type=1&p%20type=a%26b");
    // The joining character depends on what is there: "?" if the address has no query, "&" after
    // an existing one, and nothing after a bare trailing "?".
    EXPECT_EQ(Web::AppendQuery("http://h/p?x=2", q), "http://h/p?x=2&type=1&p%20type=a%26b");
    EXPECT_EQ(Web::AppendQuery("http://h/p?", q), "http://h/p?type=1&p%20type=a%26b");
    // The fields go in before the fragment, since text after "#" is not sent to a server.
    EXPECT_EQ(Web::AppendQuery("http://h/p#top", q), "http://h/p?type=1&p%20type=a%26b#top");
    // With no fields the address stays as it is, without a dangling "?".
    EXPECT_EQ(Web::AppendQuery("http://h/p", {}), "http://h/p");
}

}  // namespace
