// A fresh engine whose preference store lives in a folder of its own for the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/io/Paths.h"
#include "engine/testing/TestEngine.h"

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "audio-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::Paths::SetPersistentDataPath(folder);
        t = std::make_unique<engine::TestEngine>();
    }
    void TearDown() override {
        t.reset();
        engine::Paths::SetPersistentDataPath("");
        std::filesystem::remove_all(folder);
    }
    // Ends the engine and starts a new one on the same preference folder.
    void Restart() {
        t.reset();
        t = std::make_unique<engine::TestEngine>();
    }
    engine::RecordingAudioBackend& rec() { return *engine::Audio::recorder(); }

    std::string folder;
    std::unique_ptr<engine::TestEngine> t;
};
