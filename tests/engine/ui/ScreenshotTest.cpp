/*
 * Drives ScreenshotManager through whole engine frames: Capture only queues a request, the
 * following Step serves it at the end of that frame, and the pictures are then read from the
 * textures held in the manager's resolutions. The fixture supplies a small red canvas and
 * temporary data and cache folders, so exports and shares can be checked on disk. A probe
 * component tests the end-of-frame wait by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Coroutine.h"
#include "engine/io/Paths.h"
#include "engine/io/Png.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ScreenshotManager.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using namespace uitest;

namespace {

// Turns its image green in LateUpdate: a capture at the end of the frame must see it.
class LateGreen : public Behaviour {
    ENGINE_COMPONENT(LateGreen, Behaviour)
public:
    Ref<Image> image;
    void LateUpdate() override {
        if (Image* i = image.Get()) i->SetColor(Color::green());
    }
};

// Notes where its coroutine resumed: the frame, and whether LateUpdate had run in it.
class EndOfFrameProbe : public Behaviour {
    ENGINE_COMPONENT(EndOfFrameProbe, Behaviour)
public:
    std::vector<std::string> notes;
    // No frame has this number, so a resume before the first LateUpdate is noted as "before late".
    long long lateFrame = -1;
    void LateUpdate() override { lateFrame = Engine::Get().frameCount(); }
    Coroutine Twice() {
        co_await Wait::EndOfFrame();
        Note();
        co_await Wait::EndOfFrame();  // awaited in the end-of-frame pass: the next frame's end
        Note();
    }
    // LateUpdate stores its frame number, so equality with the current one proves it has already
    // run in this frame: lateFrame 7 in frame 7 gives "7 after late", lateFrame 6 gives "7 before
    // late".
    void Note() {
        const long long f = Engine::Get().frameCount();
        notes.push_back(std::to_string(f) + (lateFrame == f ? " after late" : " before late"));
    }
};

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Same size as the canvas reference below, so the red image covers the whole screen and
        // any pixel of a capture shows its colour.
        Screen::SetResolution(64, 48);
        Paths::SetPersistentDataPath((folder / "data").string());
        Paths::SetTemporaryCachePath((folder / "cache").string());
        t.Build([&] {
            root = MakeCanvas("Canvas", {64, 48});
            red = MakeImage("Red", root->transform(), {0, 0}, {64, 48}, Color::red());
            manager = GameObject::Create("Capture")->AddComponent<ScreenshotManager>();
        });
        t.Step();
    }
    void TearDown() override {
        // The paths are set through static calls and outlive the fixture, so they are cleared
        // before the temporary folder goes away.
        Paths::SetPersistentDataPath("");
        Paths::SetTemporaryCachePath("");
    }
    // Declared before the engine, so it is destroyed after it.
    testsupport::TempFolder folder{"screenshot"};
    TestEngine t;
    GameObject* root = nullptr;
    Image* red = nullptr;
    ScreenshotManager* manager = nullptr;
};

TEST_F(ScreenshotTest, CaptureRunsAtTheEndOfTheFrameAfterLateUpdateWithEventsInOrder) {
    red->gameObject()->AddComponent<LateGreen>()->image = red;
    // A size of 0 x 0 takes the screen's, here 64 x 48; the inactive middle entry gets neither
    // events nor a texture.
    manager->resolutions = {{32, 24, true, "half", nullptr}, {10, 10, false, "off", nullptr}, {0, 0, true, "full", nullptr}};
    std::vector<std::string> events;
    manager->onResolutionCaptureStart.AddListener(
        Action<ScreenshotResolution*>([&](ScreenshotResolution* r) { events.push_back("start " + r->name); }));
    manager->onResolutionCaptureEnd.AddListener(
        Action<ScreenshotResolution*>([&](ScreenshotResolution* r) { events.push_back("end " + r->name); }));
    manager->onCaptureEnd.AddListener(Action<>([&] { events.push_back("capture end"); }));

    ASSERT_TRUE(manager->Capture());
    EXPECT_FALSE(manager->Capture());  // one is waiting already
    EXPECT_TRUE(events.empty());       // nothing inside the call
    t.Step();
    EXPECT_EQ(Joined(events), "start half end half start full end full capture end");
    EXPECT_EQ(manager->captureCount(), 1);
    const auto& half = manager->resolutions[0].texture;
    const auto& full = manager->resolutions[2].texture;
    ASSERT_TRUE(half && full);
    EXPECT_FALSE(manager->resolutions[1].texture);
    EXPECT_EQ(half->width(), 32);
    EXPECT_EQ(half->height(), 24);
    EXPECT_EQ(full->width(), 64);
    EXPECT_EQ(full->GetPixel32(5, 5), (Color32{0, 255, 0, 255}));  // LateUpdate's colour
    EXPECT_EQ(half->GetPixel32(5, 5), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(manager->GetFirstActiveResolution(), &manager->resolutions[0]);
    // The last screenshot is the texture of the first active entry, not of the one captured last:
    // "half" although "full" came after it.
    EXPECT_EQ(manager->GetLastScreenshotTexture(), half);
    t.Step();
    EXPECT_EQ(manager->captureCount(), 1);  // one request, one capture
}

TEST_F(ScreenshotTest, CaptureEndHandlersMayLeaveReplaceAndAskAgain) {
    int calls = 0;
    Action<> once;
    // The handler holds `once` by reference in order to remove itself, so that variable must
    // outlive every frame in which the handler can run.
    once = Action<>::Owned(manager, [&] {
        ++calls;
        manager->onCaptureEnd.RemoveListener(once);
        // Stands in for the captured picture until the next capture: width 3 after the first Step,
        // 64 after the second.
        ScreenshotManager::ReplaceTexture(manager->resolutions[0], std::make_shared<Texture2D>(3, 3));
        EXPECT_TRUE(manager->Capture());  // runs at the end of the next frame
    });
    manager->onCaptureEnd.AddListener(once);
    manager->Capture();
    t.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager->GetLastScreenshotTexture()->width(), 3);
    t.Step();
    EXPECT_EQ(manager->captureCount(), 2);
    EXPECT_EQ(calls, 1);  // it left during its own call
    EXPECT_EQ(manager->GetLastScreenshotTexture()->width(), 64);

    // A manager switched off before its frame ends takes no picture; none active gives no picture.
    manager->Capture();
    manager->gameObject()->SetActive(false);
    t.Step();
    EXPECT_EQ(manager->captureCount(), 2);
    manager->gameObject()->SetActive(true);
    // Both lookups depend on an active entry, so textures from earlier captures no longer count.
    for (auto& r : manager->resolutions) r.active = false;
    EXPECT_EQ(manager->GetFirstActiveResolution(), nullptr);
    EXPECT_EQ(manager->GetLastScreenshotTexture(), nullptr);
}

TEST_F(ScreenshotTest, ExportWritesEachActivePictureAndShareWritesTheCacheFile) {
    // Both entries are captured, but the second name would lead out of the export folder, so the
    // export counts 1 file of 2.
    manager->resolutions = {{0, 0, true, "Photo", nullptr}, {0, 0, true, "../escape", nullptr}};
    manager->Capture();
    t.Step();
    EXPECT_EQ(manager->ExportToFiles(), 1);  // the unsafe name is refused
    EXPECT_TRUE(t.LogContains("../escape", LogLevel::Error));
    auto back = Png::Load(folder / "data" / "Photo.png");
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.texture->GetPixel32(1, 1), (Color32{255, 0, 0, 255}));

    manager->exportFolder = (folder / "photos" / "new").string();  // made when missing
    EXPECT_EQ(manager->ExportToFiles(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "photos" / "new" / "Photo.png"));

    // Drops calls recorded so far, so the counts below cover only this test's shares.
    Platform::Recorder()->ClearCalls();
    ASSERT_TRUE(ScreenshotManager::ShareTexture(*manager->GetLastScreenshotTexture(), "shared img.png", "S", "T"));
    auto shares = Platform::Recorder()->CallsOf(PlatformCall::Kind::Share);
    ASSERT_EQ(shares.size(), 1u);
    const std::string path = (folder / "cache" / "shared img.png").string();
    // The platform receives the full path of the written file first, then the two texts in the
    // order they were passed.
    EXPECT_EQ(shares[0].args, (std::vector<std::string>{path, "S", "T"}));
    EXPECT_TRUE(Png::Load(path));

    // A file that cannot be written shares nothing.
    std::filesystem::create_directories(folder / "cache" / "blocked.png");  // a folder in its way
    EXPECT_FALSE(ScreenshotManager::ShareTexture(*manager->GetLastScreenshotTexture(), "blocked.png", "S", "T"));
    // Still the one call from the successful share above.
    EXPECT_EQ(Platform::Recorder()->CallsOf(PlatformCall::Kind::Share).size(), 1u);
}

TEST_F(ScreenshotTest, EndOfFrameWaitResumesAfterLateUpdateAndAgainAtTheNextFramesEnd) {
    EndOfFrameProbe* probe = nullptr;
    t.Build([&] { probe = GameObject::Create("Probe")->AddComponent<EndOfFrameProbe>(); });
    t.Step();
    // Read after a finished Step, so the next frame is f + 1.
    const long long f = Engine::Get().frameCount();
    probe->StartCoroutine(probe->Twice());
    // The coroutine waits before its first note, so starting it records nothing.
    EXPECT_TRUE(probe->notes.empty());
    t.Step();
    t.Step();
    // One Step more than there are waits, showing that no third note appears. With f = 5 the notes
    // read "6 after late 7 after late".
    t.Step();
    EXPECT_EQ(Joined(probe->notes), std::to_string(f + 1) + " after late " + std::to_string(f + 2) + " after late");
}

}  // namespace
