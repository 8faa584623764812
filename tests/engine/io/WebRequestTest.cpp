#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/io/Png.h"
#include "engine/io/WebRequest.h"
#include "engine/testing/TestEngine.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

Texture2D Picture() {
    Texture2D t(6, 4, {10, 20, 30, 255});
    t.SetPixel32(0, 0, {255, 0, 0, 255});
    t.SetPixel32(5, 3, {0, 0, 255, 128});
    return t;
}

// One HTTP server on 127.0.0.1 for the whole suite.
class WebServer {
public:
    WebServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string out;
            for (const auto& [k, v] : req.params) out += k + "=" + v + "\n";
            res.set_content(out, "text/plain");
        });
        server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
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
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~WebServer() {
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
    ~SilentServer() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/never"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

class Web_ : public ::testing::Test {
protected:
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
    bool Finish(const std::shared_ptr<WebRequest>& r) { return StepUntil([&] { return r->IsDone(); }); }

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
    Coroutine Fetch(std::string url) {
        request = Web::Get(url);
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
    auto r = Web::Get(server->Url("/hello"), [&](WebRequest& q) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        callbackFrame = Time::frameCount();
        EXPECT_TRUE(q.IsDone());
    });
    EXPECT_FALSE(r->IsDone());
    EXPECT_EQ(r->result(), WebResult::InProgress);
    EXPECT_EQ(Web::RunningCount(), 1u);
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
    t.StepFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Web_, ACoroutineWaitingForARequestResumesInTheFrameItIsHandedOver) {
    Owner* o = nullptr;
    t.Build([&] { o = GameObject::Create("owner")->AddComponent<Owner>(); });
    o->StartCoroutine(o->Fetch(server->Url("/moved")));  // a redirect is followed
    ASSERT_TRUE(StepUntil([&] { return o->request->IsDone(); }));
    EXPECT_EQ(o->text, "hello world");
    EXPECT_EQ(o->resumedFrame, Time::frameCount());
}

TEST_F(Web_, QueryAndFormFieldsArriveDecodedAndInOrder) {
    const WebFields fields = {{"name", "a b&c=d"}, {"city", "北京"}, {"plus", "1+1"}, {"empty", ""}};
    auto get = Web::Get(server->Url("/echo"), fields);
    auto post = Web::PostForm(server->Url("/form"), fields);
    ASSERT_TRUE(Finish(get));
    ASSERT_TRUE(Finish(post));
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

    EXPECT_TRUE(notJson->succeeded());
    EXPECT_EQ(notJson->text(), "<html>not json {");

    EXPECT_EQ(notPicture->result(), WebResult::DataProcessingError);
    EXPECT_EQ(notPicture->responseCode(), 200);
    EXPECT_FALSE(notPicture->texture());
    EXPECT_NE(notPicture->error().find("not a picture"), std::string::npos) << notPicture->error();

    EXPECT_EQ(missingPicture->result(), WebResult::ProtocolError);
    EXPECT_FALSE(missingPicture->texture());
}

TEST_F(Web_, APictureDownloadFillsATexture) {
    std::shared_ptr<Texture2D> got;
    auto r = Web::GetTexture(server->Url("/picture.png"), [&](WebRequest& q) { got = q.texture(); });
    ASSERT_TRUE(Finish(r));
    ASSERT_TRUE(r->succeeded()) << r->error();
    ASSERT_TRUE(got);
    EXPECT_EQ(got, r->texture());
    EXPECT_EQ(got->width(), 6);
    EXPECT_EQ(got->height(), 4);
    EXPECT_EQ(got->Pixels(), Picture().Pixels());
}

TEST_F(Web_, AServerThatNeverAnswersTimesOutWhileFramesGoOn) {
    SilentServer silent;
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
    EXPECT_GE(seconds, 0.35);
    EXPECT_LT(seconds, 5.0);
    EXPECT_GT(Time::frameCount() - startFrame, 20) << "the game loop kept stepping";
}

TEST_F(Web_, RefusedConnectionsAndOtherProtocolsFailFast) {
    int closedPort;
    {
        SilentServer s;  // bound then closed: nothing listens there any more
        closedPort = std::stoi(s.Url().substr(17, s.Url().find('/', 17) - 17));
    }
    auto refused = Web::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    auto file = Web::Get("file:///etc/hostname");
    auto junk = Web::Get("not a url");
    for (auto& r : {refused, file, junk}) {
        ASSERT_TRUE(Finish(r));
        EXPECT_EQ(r->result(), WebResult::ConnectionError) << r->url();
        EXPECT_EQ(r->text(), "") << r->url();
        EXPECT_FALSE(r->error().empty());
    }
}

TEST_F(Web_, AnAnswerOverTheSizeLimitIsRefused) {
    Web::SetMaxBodyBytes(5);
    auto r = Web::Get(server->Url("/hello"));
    ASSERT_TRUE(Finish(r));
    EXPECT_EQ(r->result(), WebResult::DataProcessingError);
    EXPECT_NE(r->error().find("larger than 5 bytes"), std::string::npos) << r->error();
}

TEST_F(Web_, CallbacksOfGoneOwnersAreSkippedAndThrowingOnesAreLogged) {
    GameObject* owner = GameObject::Create("tile");
    int ownedCalls = 0, plainCalls = 0, laterCalls = 0;
    auto a = Web::Get(server->Url("/hello"), WebCallback::Owned(owner, [&](WebRequest&) { ++ownedCalls; }));
    auto b = Web::Get(server->Url("/hello"), [&](WebRequest&) {
        ++plainCalls;
        throw std::runtime_error("callback broke");
    });
    auto c = Web::Get(server->Url("/hello"), [&](WebRequest&) { ++laterCalls; });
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
    slow->Abort();
    fast->Abort();
    EXPECT_TRUE(slow->IsDone());
    EXPECT_EQ(slow->result(), WebResult::Aborted);
    EXPECT_EQ(Web::RunningCount(), 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    t.StepFrames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(fast->result(), WebResult::Aborted);
    EXPECT_EQ(fast->text(), "");
}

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

TEST(WebShutdown, RequestsInFlightEndAsAbortedWithoutCallingBack) {
    ::setenv("no_proxy", "127.0.0.1,localhost", 1);
    SilentServer silent;
    std::shared_ptr<WebRequest> r;
    int calls = 0;
    auto start = Clock::now();
    {
        TestEngine t;
        GameObject* owner = GameObject::Create("owner");
        r = Web::Get(silent.Url(), [&](WebRequest&) { ++calls; });
        auto owned = Web::GetTexture(silent.Url(), WebCallback::Owned(owner, [&](WebRequest&) { ++calls; }));
        t.StepFrames(5);
        EXPECT_FALSE(r->IsDone());
    }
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
    for (const auto& c : cases) EXPECT_EQ(Web::UrlEncode(c.in), c.out) << c.in;
    const WebFields q = {{"type", "1"}, {"p type", "a&b"}};
    EXPECT_EQ(Web::AppendQuery("http://h/p", q), "http://h/p?type=1&p%20type=a%26b");
    EXPECT_EQ(Web::AppendQuery("http://h/p?x=2", q), "http://h/p?x=2&type=1&p%20type=a%26b");
    EXPECT_EQ(Web::AppendQuery("http://h/p?", q), "http://h/p?type=1&p%20type=a%26b");
    EXPECT_EQ(Web::AppendQuery("http://h/p#top", q), "http://h/p?type=1&p%20type=a%26b#top");
    EXPECT_EQ(Web::AppendQuery("http://h/p", {}), "http://h/p");
}

}  // namespace
