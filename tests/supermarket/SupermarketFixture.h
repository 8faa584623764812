// The supermarket tests' ground: an engine whose preference store lives in a folder of the test's
// own, the sample content (hall, stations, templates) registered, and small helpers to find objects
// by name, press buttons and step until something holds.
#pragma once

#include <string>

#include "content/SampleContent.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "supermarket/state/SupermarketGameManager.h"
#include "tests/support/TempFolder.h"
#include "ui/scenes/GameSceneRunManager.h"

struct SupermarketStore {
    testsupport::TempFolder folder{"supermarket"};
    SupermarketStore() { engine::Paths::SetPersistentDataPath(folder.path().string()); }
    ~SupermarketStore() { engine::Paths::SetPersistentDataPath(""); }
};

struct SupermarketFixture {
    SupermarketStore store;  // before the engine: the engine's store opens in it
    engine::TestEngine t;

    explicit SupermarketFixture(bool sample = true) {
        GameSceneRunManager::ResetForTests();
        engine::Screen::SetResolution(1920, 1080);
        if (sample) content::RegisterSampleContent();
    }

    SupermarketGameManager* M() { return SupermarketGameManager::Instance(); }
    std::string scene() const { return engine::SceneManager::GetActiveScene().name; }
    float now() const { return engine::Time::time(); }

    template <class T = engine::GameObject>
    static T* Find(const std::string& name) {
        engine::GameObject* g = engine::GameObject::Find(name);
        if constexpr (std::is_same_v<T, engine::GameObject>) return g;
        else return g ? g->GetComponent<T>() : nullptr;
    }
    static bool Active(const std::string& name) {
        engine::GameObject* g = engine::GameObject::Find(name);
        return g && g->activeInHierarchy();
    }
    static std::string TextOf(const std::string& name) {
        engine::Text* text = Find<engine::Text>(name);
        return text ? text->text() : "<none>";
    }
    // Raises the button's click as a tap would (it must be active and interactable).
    static bool Press(const std::string& name) {
        engine::Button* b = Find<engine::Button>(name);
        if (!b || !b->IsInteractable()) return false;
        b->onClick.Invoke();
        return true;
    }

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
    // Steps until the scene is active and its first frames ran.
    bool Arrive(const std::string& name, float limit = 30) {
        if (!StepUntil([&] { return scene() == name; }, limit)) return false;
        t.Advance(0.3f);
        return true;
    }
};
