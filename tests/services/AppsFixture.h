// A fresh engine with its preference store in a folder of its own, the maker's servers played by a
// loopback server, the ad manager on a channel, and frames stepped against the wall clock while web
// exchanges run.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "../support/TempFolder.h"
#include "app/server/SampleServer.h"
#include "engine/core/EventBus.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Png.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "services/MyADManager.h"
#include "services/apps/ServerSettings.h"
#include "services/rewards/RewardBtn.h"

namespace appstest {

using namespace engine;
using ADType = MyADManager::ADType;

inline std::string PngBytes(int w, int h, Color32 colour = {200, 40, 40, 255}) {
    auto bytes = Png::Encode(Texture2D(w, h, colour)).bytes;
    return std::string(bytes.begin(), bytes.end());
}

inline ServedReply Json(std::string body, int status = 200) {
    ServedReply r;
    r.body = std::move(body);
    r.status = status;
    return r;
}

inline ServedReply Picture(int w, int h) {
    ServedReply r;
    r.body = PngBytes(w, h);
    r.contentType = "image/png";
    return r;
}

struct AppsFixture {
    testsupport::TempFolder folder{"apps-test"};
    SampleServer server;
    std::unique_ptr<TestEngine> t;
    MyADManager* ads = nullptr;

    // When set, the preference store lives there instead (a store kept over a restart).
    static inline std::string keptFolder;

    explicit AppsFixture(std::string sceneName = "Start") {
        Paths::SetPersistentDataPath(keptFolder.empty() ? folder.path().string() : keptFolder);
        EngineSettings settings;
        settings.maximumDeltaTime = 1000;
        t = std::make_unique<TestEngine>(settings);
        MyADManager::bannerCloseTime = Mathf::MinValue;
        MyADManager::mFinishAction = nullptr;
        MyADManager::mCloseAction = nullptr;
        RewardBtn::usedKeyList.clear();
        Screen::SetResolution(1920, 1080);
        t->engine().RegisterScene(sceneName, [] {});
        t->engine().LoadSceneNow(sceneName);
        server.Start();
        ServerSettings::Reset();
        ServerSettings::domesticBase = server.base();
        ServerSettings::overseasBase = server.base();
    }
    ~AppsFixture() {
        t.reset();
        server.Stop();
        ServerSettings::Reset();
        Paths::SetPersistentDataPath("");
    }

    // The ad manager on the channel, on a 1080-unit canvas; `configure` runs before Awake.
    MyADManager* AddAds(ADType channel, const std::function<void(MyADManager&)>& configure = {}) {
        t->Build([&] {
            GameObject* g = GameObject::CreateUI("ADManager");
            g->AddComponent<Canvas>();
            g->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
            DontDestroyOnLoad(g);
            ads = g->AddComponent<MyADManager>();
            ads->aDType = channel;
            if (configure) configure(*ads);
        });
        return ads;
    }

    // Steps frames (with a little sleep, as real frames take time) until the condition holds; false
    // after `seconds` of wall time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10, float dt = TestEngine::kFrame) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            t->Step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Steps until the server has seen `count` requests of the path and then a few frames more, so
    // that their replies are handed over.
    bool StepUntilAsked(const std::string& path, size_t count = 1) {
        return StepUntil([&] { return server.RequestsOf(path).size() >= count; });
    }
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            t->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    RecordingPlatformBackend& calls() { return *Platform::Recorder(); }
    size_t Count(std::string_view method) { return calls().StaticCallCount(method); }
    std::vector<std::string> ArgsOf(std::string_view method) {
        std::vector<std::string> out;
        for (const auto& c : calls().CallsOf(PlatformCall::Kind::Static, method))
            out.push_back(c.args.empty() ? std::string() : c.args[0]);
        return out;
    }
};

}  // namespace appstest
