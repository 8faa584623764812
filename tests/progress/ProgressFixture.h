// The progress tests' ground: an engine whose preference store lives in a folder of the test's own,
// the stored progress set before a scene opens, the sample game road (map and places) when a test
// needs whole scenes, and small readings of times and sounds.
#pragma once

#include <string>

#include "app/RegisterGameTypes.h"
#include "content/SampleContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Screen.h"
#include "tests/support/TempFolder.h"
#include "ui/scenes/GameSceneRunManager.h"
#include "ui/scenes/MySceneLoader.h"

struct StoreFolder {
    testsupport::TempFolder folder{"progress"};
    StoreFolder() { engine::Paths::SetPersistentDataPath(folder.path().string()); }
    ~StoreFolder() { engine::Paths::SetPersistentDataPath(""); }
};

struct ProgressFixture {
    StoreFolder store;  // before the engine: the engine's store opens in it
    engine::TestEngine t;

    ProgressFixture() {
        GameSceneRunManager::ResetForTests();
        // The sounds the dialogues, the map and the places play, as the sample content has them.
        engine::AudioMiddleware& audio = engine::AudioMiddleware::Get();
        for (const char* name : {"daojuchuxian", "dianji", "lets go", "升级", "成功通关", "chuxian", "弹出"})
            audio.RegisterGroup(name, {1.0f, {engine::AudioClip::Create(name, 0.5f)}});
    }

    static void Store(int level, int step) { engine::PlayerPrefs::SetBatch({{"levelKey", level}, {"stepKey", step}}); }
    static int StoredLevel() { return engine::PlayerPrefs::GetInt("levelKey", -1); }
    static int StoredStep() { return engine::PlayerPrefs::GetInt("stepKey", -1); }

    // The sample content, the game opened at `scene` with the progress stored before.
    void Open(const std::string& scene) {
        engine::Screen::SetResolution(1920, 1080);
        content::RegisterSampleContent();
        t.engine().LoadSceneNow(scene);
    }

    float now() const { return engine::Time::time(); }
    std::string scene() const { return engine::SceneManager::GetActiveScene().name; }

    // Steps until the condition holds or `limit` seconds have passed; gives whether it held.
    template <class F>
    bool StepUntil(F condition, float limit = 30) {
        const float end = now() + limit;
        while (!condition()) {
            if (now() > end) return false;
            t.Step();
        }
        return true;
    }
    // Steps until the scene is active and its loader has finished the change (taps are taken).
    bool WaitForScene(const std::string& name) {
        return StepUntil([&] {
            MySceneLoader* loader = MySceneLoader::SceneLoaderInstance.Get();
            return scene() == name && (!loader || !loader->Loading);
        });
    }
};
