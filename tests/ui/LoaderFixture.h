// A small scene set for the scene-flow tests: "Start", "Loading", "Map" (each counting its loads),
// the loader's template at "MySceneLoader", and an ad manager kept across loads.
#pragma once

#include <map>
#include <string>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "services/MyADManager.h"
#include "ui/scenes/GameSceneRunManager.h"
#include "ui/scenes/MySceneLoader.h"

// The registered scene builders hold a pointer to this fixture, so it must stay at one address
// while its engine can load scenes.
struct LoaderFixture {
    engine::TestEngine t;
    std::map<std::string, int> loads;

    explicit LoaderFixture(engine::EngineSettings settings = {}) : t(settings) {
        // These values are static and outlive an engine, so they are reset before the first scene
        // loads; otherwise one test would start with the state of another.
        GameSceneRunManager::ResetForTests();
        MyADManager::bannerCloseTime = engine::Mathf::MinValue;
        engine::Engine& e = t.engine();
        for (const char* name : {"Start", "Loading", "Map"})
            e.RegisterScene(name, [this, name] {
                // A missing entry starts at 0. The load of "Start" below counts as well, so
                // loads["Start"] is already 1 when a test begins.
                ++loads[name];
                engine::GameObject::Create(std::string("in ") + name);
            });
        e.RegisterResource("MySceneLoader", [] { return BuildLoaderTemplate(); });
        e.LoadSceneNow("Start");
    }

    // With withImage false the picture is still built, but the loader's FadeImage stays unset, so
    // a test can register a template that lacks it.
    static engine::GameObject* BuildLoaderTemplate(bool withImage = true) {
        engine::GameObject* root = engine::GameObject::CreateUI("MySceneLoader");
        root->AddComponent<engine::Canvas>()->SetSortingOrder(1000);
        engine::GameObject* fade = engine::GameObject::CreateUI("FadeImage", root->transform());
        auto* image = fade->AddComponent<engine::Image>();
        image->SetColor(engine::Color::black());
        auto* loader = root->AddComponent<MySceneLoader>();
        if (withImage) loader->FadeImage = image;
        return root;
    }

    // An ad manager of the channel on an object kept across loads.
    MyADManager* AddAdManager(MyADManager::ADType channel) {
        MyADManager* m = nullptr;
        t.Build([&] {
            engine::GameObject* g = engine::GameObject::Create("ADManager");
            engine::DontDestroyOnLoad(g);
            m = g->AddComponent<MyADManager>();
            // The channel is set inside Build, right after AddComponent, so that it is in place
            // before the first frame runs.
            m->aDType = channel;
        });
        return m;
    }

    // The result is dereferenced unchecked, so a recording backend must be installed.
    engine::RecordingPlatformBackend& calls() { return *engine::Platform::Recorder(); }
    std::string scene() const { return engine::SceneManager::GetActiveScene().name; }
    // Reads the shared handle on each call, so a loader created later in the test is found too.
    MySceneLoader* loader() const { return MySceneLoader::SceneLoaderInstance.Get(); }
};
