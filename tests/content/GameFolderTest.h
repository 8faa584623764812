// The fixture of the tests that run the game program: its data and cache folders lie in a fresh
// folder of the test's own, and the scene-run record starts empty.
#pragma once

#include <gtest/gtest.h>

#include "engine/io/Paths.h"
#include "tests/support/TempFolder.h"
#include "ui/scenes/GameSceneRunManager.h"

class GameFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetPersistentDataPath((folder / "data").string());
        engine::Paths::SetTemporaryCachePath((folder / "cache").string());
        GameSceneRunManager::ResetForTests();
    }
    void TearDown() override {
        engine::Paths::SetPersistentDataPath("");
        engine::Paths::SetTemporaryCachePath("");
    }

    testsupport::TempFolder folder{"game-run"};
};
