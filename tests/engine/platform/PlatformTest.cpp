/*
 * Checks traffic in both directions between engine code and the host platform. Calls out go
 * through JavaClass or Platform to a backend, usually one that records them and returns scripted
 * results, so tests read the recorder afterwards. Calls in are posted to a queue, possibly from
 * another thread, wait there until a frame runs, and are then matched by object name and
 * registered method name. The Receiver component notes what reached it, on which thread and in
 * which frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/platform/JavaClass.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

const char* kClass = "com.example.plugin.Bridge";

// The receiver of calls in, as the Android side addresses it.
class Receiver : public Behaviour {
    ENGINE_COMPONENT(Receiver, Behaviour)
public:
    struct Got {
        std::string method, argument;
        std::thread::id thread;
        int64_t frame;
    };
    std::vector<Got> got;
    // Points to a list owned by the test, where handler names and "Update" are mixed to show their
    // order. Null turns this off.
    std::vector<std::string>* order = nullptr;
    int updates = 0;
    bool postFromHandler = false;

    void SetCountry(const std::string& s) { Note("SetCountry", s); }
    void RewardSuccess(const std::string& s) {
        Note("RewardSuccess", s);
        if (postFromHandler) Platform::PostCallIn("ads", "SetCountry", "from handler");
    }
    void OnOpenEnd() { Note("OnOpenEnd", ""); }  // registered without a parameter: the text is ignored
    // Public but absent from Reflect, so a call in by this name must be refused: being callable
    // from C++ does not make a method reachable by name.
    void NotRegistered(const std::string& s) { Note("NotRegistered", s); }
    static void Reflect(TypeBuilder<Receiver>& t) {
        // The strings are the names that calls in must use. "onOpenEnd" differs in case from the
        // C++ function, which notes itself as "OnOpenEnd".
        t.Method("SetCountry", &Receiver::SetCountry)
            .Method("RewardSuccess", &Receiver::RewardSuccess)
            .Method("onOpenEnd", &Receiver::OnOpenEnd);
    }

protected:
    void Update() override {
        ++updates;
        if (order) order->push_back("Update");
    }

private:
    void Note(const std::string& method, const std::string& argument) {
        got.push_back({method, argument, std::this_thread::get_id(), Time::frameCount()});
        if (order) order->push_back(method);
    }
};

Receiver* MakeReceiver(TestEngine& t, const std::string& name = "ads") {
    Receiver* r = nullptr;
    t.Build([&] { r = GameObject::Create(name)->AddComponent<Receiver>(); });
    return r;
}

TEST(PlatformCallsOut, StaticCallsAreRecordedWithClassMethodAndArguments) {
    TestEngine t;
    JavaClass bridge(kClass);
    bridge.CallStatic("ShowBanner");
    bridge.CallStatic("onApp", {"market://details?id=x", "second"});
    JavaClass("other.Class").CallStatic("HideBanner");
    const auto& calls = Platform::Recorder()->calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, PlatformCall::Kind::Static);
    EXPECT_EQ(calls[0].className, kClass);
    EXPECT_EQ(calls[0].method, "ShowBanner");
    EXPECT_TRUE(calls[0].args.empty());
    EXPECT_EQ(calls[1].method, "onApp");
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"market://details?id=x", "second"}));
    EXPECT_EQ(calls[2].className, "other.Class");
    EXPECT_EQ(Platform::Recorder()->StaticCallCount("ShowBanner"), 1u);
    EXPECT_EQ(Platform::Recorder()->CallsOf(PlatformCall::Kind::Static, "HideBanner").size(), 1u);
}

TEST(PlatformCallsOut, ScriptedResultsAnswerPerMethodAndDefaultsAreEmpty) {
    TestEngine t;
    JavaClass bridge(kClass);
    EXPECT_EQ(bridge.CallStaticString("GetCountry"), "");
    EXPECT_EQ(bridge.CallStaticInt("GetHeight"), 0);
    EXPECT_FALSE(bridge.CallStaticBool("IsRewardVideoReady"));

    auto* rec = Platform::Recorder();
    rec->SetStringResult("GetCountry", "US");
    rec->SetIntResult("GetHeight", 150);
    rec->SetBoolResult("IsRewardVideoReady", true);
    EXPECT_EQ(bridge.CallStaticString("GetCountry", {"x"}), "US");
    EXPECT_EQ(bridge.CallStaticInt("GetHeight"), 150);
    EXPECT_TRUE(bridge.CallStaticBool("IsRewardVideoReady"));
    EXPECT_EQ(bridge.CallStaticString("GetPara"), "") << "results are per method";
    // Counts the unscripted call at the top as well as the later one, so index 1 below is the call
    // with an argument.
    EXPECT_EQ(rec->StaticCallCount("GetCountry"), 2u);
    EXPECT_EQ(rec->CallsOf(PlatformCall::Kind::Static, "GetCountry")[1].args, std::vector<std::string>{"x"});
}

TEST(PlatformCallsOut, LinksSharingQuitAndAppInfoGoThroughTheBackend) {
    TestEngine t;
    auto* rec = Platform::Recorder();
    rec->SetApplicationIdentifier("com.example.heroine");
    rec->SetSystemLanguage("ChineseSimplified");
    Platform::OpenUrl("market://search?q=pub%3AMaker&c=apps");
    Platform::Share("/tmp/cache/shared img.png", "Thanks for playing", "Enjoy Game!");
    EXPECT_EQ(Platform::ApplicationIdentifier(), "com.example.heroine");
    EXPECT_EQ(Platform::SystemLanguage(), "ChineseSimplified");
    EXPECT_FALSE(rec->quitRequested());
    Platform::Quit();
    EXPECT_TRUE(rec->quitRequested());

    auto url = rec->CallsOf(PlatformCall::Kind::OpenUrl);
    ASSERT_EQ(url.size(), 1u);
    EXPECT_EQ(url[0].args, std::vector<std::string>{"market://search?q=pub%3AMaker&c=apps"});
    auto share = rec->CallsOf(PlatformCall::Kind::Share);
    ASSERT_EQ(share.size(), 1u);
    EXPECT_EQ(share[0].args, (std::vector<std::string>{"/tmp/cache/shared img.png", "Thanks for playing", "Enjoy Game!"}));
    EXPECT_EQ(rec->calls().back().kind, PlatformCall::Kind::Quit);
}

// Overrides two entry points to throw; the others keep the recording behaviour of the base class.
class ThrowingBackend : public RecordingPlatformBackend {
public:
    std::string CallStaticString(const std::string&, const std::string& method, const std::vector<std::string>&) override {
        throw std::runtime_error("no such method " + method);
    }
    void OpenUrl(const std::string&) override { throw std::runtime_error("no browser"); }
};

TEST(PlatformCallsOut, ABackendThatThrowsIsLoggedAndGivesTheEmptyResult) {
    TestEngine t;
    Platform::SetBackend(std::make_unique<ThrowingBackend>());
    EXPECT_EQ(JavaClass(kClass).CallStaticString("GetPara"), "");
    EXPECT_TRUE(t.LogContains("no such method GetPara", LogLevel::Error));
    EXPECT_TRUE(t.LogContains(std::string(kClass) + ".GetPara", LogLevel::Error));
    Platform::OpenUrl("https://example.com");
    EXPECT_TRUE(t.LogContains("no browser", LogLevel::Error));
    // A null backend is refused with an error and the current one stays, which the cast below
    // confirms by its dynamic type.
    Platform::SetBackend(nullptr);
    EXPECT_TRUE(t.LogContains("not replaced", LogLevel::Error));
    EXPECT_NE(dynamic_cast<ThrowingBackend*>(&Platform::Backend()), nullptr);
}

TEST(PlatformCallsIn, CallsFromAnotherThreadArriveOnTheMainThreadInTheNextFrameInOrder) {
    TestEngine t;
    Receiver* r = MakeReceiver(t);
    t.Step();
    auto queue = Platform::CallQueue();
    std::thread android([queue] {
        for (int i = 0; i < 200; ++i) queue->Post("ads", i % 2 ? "RewardSuccess" : "SetCountry", std::to_string(i));
    });
    // Joining before any step means the 200 posts are complete, so the checks for no delivery and
    // for the pending count do not depend on timing.
    android.join();
    EXPECT_TRUE(r->got.empty()) << "nothing runs outside a frame";
    EXPECT_EQ(queue->PendingCount(), 200u);

    // Taken before the step, which moves the frame count on by one; the handlers must see the new
    // number.
    const int64_t frame = Time::frameCount() + 1;
    t.Step();
    ASSERT_EQ(r->got.size(), 200u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(r->got[i].argument, std::to_string(i));
        EXPECT_EQ(r->got[i].method, i % 2 ? "RewardSuccess" : "SetCountry");
        EXPECT_EQ(r->got[i].thread, std::this_thread::get_id());
        EXPECT_EQ(r->got[i].frame, frame);
    }
    EXPECT_EQ(queue->PendingCount(), 0u);

    // Posting while frames run: every call arrives once, in order, on the main thread.
    r->got.clear();
    std::thread busy([queue] {
        for (int i = 0; i < 2000; ++i) queue->Post("ads", "SetCountry", std::to_string(i));
    });
    // The frame limit ends the loop if posts get lost, so the test fails on the count instead of
    // hanging.
    for (int frames = 0; r->got.size() < 2000 && frames < 100000; ++frames) t.Step();
    // The join must come before the ASSERT: a failed ASSERT returns from the test, and destroying
    // a joinable std::thread ends the program. The extra step gives a duplicate delivery the
    // chance to push the count past 2000.
    busy.join();
    t.Step();
    ASSERT_EQ(r->got.size(), 2000u);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(r->got[i].argument, std::to_string(i));
        ASSERT_EQ(r->got[i].thread, std::this_thread::get_id());
    }
}

TEST(PlatformCallsIn, DeliveryComesBeforeTheFramesUpdatesAndLaterPostsWaitAFrame) {
    TestEngine t;
    std::vector<std::string> order;
    Receiver* r = MakeReceiver(t);
    r->order = &order;
    r->postFromHandler = true;
    t.Step();
    order.clear();
    Platform::PostCallIn("ads", "RewardSuccess", "");
    t.Step();
    // SetCountry is not here yet, although it was posted during this frame's delivery. Because
    // such a post waits for the next frame, a handler that keeps posting cannot hold one frame up
    // forever.
    EXPECT_EQ(order, (std::vector<std::string>{"RewardSuccess", "Update"}));
    t.Step();  // the call the handler posted
    EXPECT_EQ(order, (std::vector<std::string>{"RewardSuccess", "Update", "SetCountry", "Update"}));
    EXPECT_EQ(r->got.back().argument, "from handler");
}

TEST(PlatformCallsIn, UnknownObjectsAndUnregisteredMethodsAreRefused) {
    TestEngine t;
    Receiver* r = MakeReceiver(t);
    Receiver* hidden = MakeReceiver(t, "hidden");
    hidden->gameObject()->SetActive(false);
    Platform::PostCallIn("nobody", "SetCountry", "US");
    Platform::PostCallIn("ads", "NotRegistered", "x");
    Platform::PostCallIn("hidden", "SetCountry", "US");
    Platform::PostCallIn("ads", "onOpenEnd", "ignored text");
    Platform::PostCallIn("ads", "SetCountry", "CN");
    // One step handles the five calls in posting order: three are refused with a warning and two
    // are delivered.
    t.Step();
    EXPECT_TRUE(t.LogContains("Platform call in refused: no active object named 'nobody' (method 'SetCountry')",
                              LogLevel::Warning));
    EXPECT_TRUE(t.LogContains("Platform call in refused: 'ads' has no method 'NotRegistered'", LogLevel::Warning));
    EXPECT_TRUE(t.LogContains("no active object named 'hidden'", LogLevel::Warning));
    EXPECT_TRUE(hidden->got.empty());
    ASSERT_EQ(r->got.size(), 2u) << "the refused calls do not stop the others";
    EXPECT_EQ(r->got[0].method, "OnOpenEnd");
    EXPECT_EQ(r->got[1].method, "SetCountry");
    EXPECT_EQ(r->got[1].argument, "CN");
}

TEST(PlatformCallsIn, PostsAfterTheEngineEndedAreDropped) {
    std::shared_ptr<PlatformCallQueue> queue;
    {
        TestEngine t;
        queue = Platform::CallQueue();
        EXPECT_TRUE(queue->Post("ads", "SetCountry", "US"));
    }
    // The shared pointer keeps the queue object alive past the engine, so a late post gets false
    // rather than touching freed memory. The post accepted above was never delivered and no longer
    // counts as pending.
    EXPECT_FALSE(queue->Post("ads", "SetCountry", "US"));
    EXPECT_EQ(queue->PendingCount(), 0u);

    TestEngine next;  // a new engine has a new queue
    Receiver* r = MakeReceiver(next);
    // The old queue is still held, so its address cannot be reused and unequal pointers do mean a
    // different queue. The receiver's empty list then shows that the earlier post did not carry
    // over.
    EXPECT_NE(Platform::CallQueue(), queue);
    next.Step();
    EXPECT_TRUE(r->got.empty());
}

}  // namespace

// The local date and time: scripted by the recording backend, else the system clock; counted in
// milliseconds from 1 January 1900 over leap years (2000 is one, 1900 and 2100 are not).
TEST(PlatformLocalTime, ScriptedTimeAndMillisecondsSince1900) {
    TestEngine t;
    struct Case {
        LocalDateTime time;
        double ms;
    };
    // Worked days: 1 March 1900 is 31 + 28 = 59. For 1 March 2000, 100 years of 365 plus 24 leap
    // days give 36524, and 31 + 29 more make 36584. For 2026, 46080 days, 12 hours and 250.5 ms
    // give the last value.
    const Case cases[] = {
        {{1900, 1, 1, 0, 0, 0}, 0},
        {{1900, 3, 1, 0, 0, 0}, 59.0 * 86400000},
        {{2000, 3, 1, 0, 0, 0}, 36584.0 * 86400000},
        {{2026, 3, 1, 12, 0, 0.2505}, 3981355200250.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.time.MillisecondsSince1900(), c.ms) << c.time.year;
    // Read before a time is scripted, so it comes from the system clock; the check below needs
    // that clock to be at 2024 or later.
    const LocalDateTime now = Platform::LocalNow();
    EXPECT_GE(now.year, 2024);
    Platform::Recorder()->SetLocalTime(LocalDateTime{2026, 3, 1, 12, 0, 0.2505});
    EXPECT_EQ(Platform::LocalNow().MillisecondsSince1900(), 3981355200250.5);
    EXPECT_TRUE(Platform::Recorder()->calls().empty());
}
