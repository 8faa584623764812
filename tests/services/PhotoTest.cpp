/*
 * Runs the photo path end to end: the preview asks the capture manager for a picture, the cutter
 * trims it to the frame, and the result is shown, saved or shared. Most tests build a PhotoScene,
 * act on its components and then step the engine, because captures and shares are checked only
 * once a frame has ended. Platform calls and log lines are recorded, so banners, shares and
 * refusals are verified by counting them. The later tests cover the views that open around a photo
 * and the open and close events that other displays follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/EventBus.h"
#include "engine/io/Paths.h"
#include "engine/io/Png.h"
#include "engine/platform/Platform.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenshotManager.h"
#include "progress/places/VictoryView.h"
#include "services/MyADManager.h"
#include "services/screenshots/DisplayWithSS.h"
#include "services/screenshots/MyScreenshotCutter.h"
#include "services/screenshots/MyValidationCanvas.h"
#include "services/screenshots/ScreenShotBtn.h"
#include "services/screenshots/ScreenShotEvent.h"
#include "services/screenshots/ScreenShotManager.h"
#include "tests/support/TempFolder.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

// The cast is not checked at run time, so the object must own a RectTransform, as the ones made
// with CreateUI here do.
RectTransform* Rect(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

GameObject* Picture(const std::string& name, Transform* parent, Vector2 at, Vector2 size, Color colour) {
    GameObject* g = GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    g->AddComponent<Image>()->SetColor(colour);
    return g;
}

// A 1920 x 1080 screen, red all over, a capture manager, the preview (registered) and a cutter whose
// white frame is 102 x 82 pixels in the centre.
struct PhotoScene {
    // Members are destroyed in reverse order, so the folder, declared first, outlives everything
    // else in the scene.
    testsupport::TempFolder folder{"photo"};
    std::unique_ptr<TestEngine> t;
    // Stays null when the scene is built with withCapture false; the other pointers are set in
    // either case.
    ScreenshotManager* capture = nullptr;
    MyValidationCanvas* preview = nullptr;
    MyScreenshotCutter* cutter = nullptr;
    GameObject* frame = nullptr;
    RawImage* shown = nullptr;

    explicit PhotoScene(bool withCapture = true) {
        // Both paths are redirected before the engine is created, so nothing built afterwards sees
        // the earlier locations.
        Paths::SetPersistentDataPath((folder / "data").string());
        Paths::SetTemporaryCachePath((folder / "cache").string());
        t = std::make_unique<TestEngine>();
        // The screen matches the scaler's reference resolution, so one canvas unit is one pixel.
        // The expected crop numbers depend on this: a frame 102 units wide covers exactly 102
        // columns.
        Screen::SetResolution(1920, 1080);
        t->Build([&] {
            GameObject* root = GameObject::CreateUI("Canvas");
            root->AddComponent<Canvas>();
            root->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
            Picture("Background", root->transform(), {0, 0}, {1920, 1080}, Color::red());
            frame = Picture("Frame", root->transform(), {0, 0}, {102, 82}, Color::white());
            if (withCapture) capture = GameObject::Create("Capture")->AddComponent<ScreenshotManager>();
            GameObject* p = GameObject::CreateUI("Preview", root->transform());
            p->SetActive(true);
            p->AddComponent<ViewItemDisplay>();
            preview = p->AddComponent<MyValidationCanvas>();
            preview->isInstance = true;
            GameObject* picture = GameObject::CreateUI("Shown", p->transform());
            Rect(picture)->SetAnchoredPosition({600, 300});  // away from the frame
            shown = picture->AddComponent<RawImage>();
            preview->m_Texture = shown;
            cutter = GameObject::Create("Cutter")->AddComponent<MyScreenshotCutter>();
            cutter->m_SelectionArea = Rect(frame);
        });
        // One frame runs before the test body, so the components have started by the time a test
        // calls them.
        t->Step();
    }
    ~PhotoScene() {
        // The engine is torn down while the paths still point into the temporary folder; resetting
        // them first would let shutdown work run against other locations.
        t.reset();
        Paths::SetPersistentDataPath("");
        Paths::SetTemporaryCachePath("");
    }
    void Seconds(float s) { t->Advance(s); }
    // Needs a scene built with a capture manager, since the pointer is used without a check. The
    // result may be empty before the first capture has finished.
    std::shared_ptr<Texture2D> Last() { return capture->GetLastScreenshotTexture(); }
};

TEST(MyScreenshotCutter, CropsToTheFrameLessTheBorder) {
    // A 1920 x 1080 picture whose column 1919 is white, the rest red.
    Texture2D picture(1920, 1080, kRed);
    // The white column marks the picture's true right edge, which lets the checks below detect a
    // crop that is shifted by a single pixel.
    for (int y = 0; y < 1080; ++y) picture.SetPixel32(1919, y, kWhite);
    struct Case {
        float left, bottom, right, top;
        int border;
        int width, height, x0, y0;
        const char* log;
    };
    // Edges are measured from the picture's centre and the border is taken off each side. In the
    // first row the left column is 960 - 51 + 1 = 910, the width is 102 - 2 = 100, and so the last
    // column is 910 + 100 - 1 = 1009. The log gives inclusive corners, not a size.
    const Case cases[] = {
        {-51, -41, 51, 41, 1, 100, 80, 910, 500, "Screenshot cropped to (910, 500, 1009, 579)"},
        {-51, -41, 51, 41, 0, 102, 82, 909, 499, "Screenshot cropped to (909, 499, 1010, 580)"},
        {900, -10, 1000, 10, 0, 100, 20, 1860, 530, "Screenshot cropped to (1860, 530, 1959, 549)"},  // past the right
        {-960, -540, 960, 540, 0, 1920, 1080, 0, 0, "Screenshot cropped to (0, 0, 1919, 1079)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        std::string line;
        auto out = MyScreenshotCutter::Crop(picture, c.left, c.bottom, c.right, c.top, c.border, &line);
        ASSERT_TRUE(out);
        EXPECT_EQ(out->width(), c.width);
        EXPECT_EQ(out->height(), c.height);
        EXPECT_EQ(line, c.log);
        // Only the four corners are compared, which is enough to expose a wrong offset or size. In
        // the third row the right corners fall on column 1860 + 99 = 1959, outside the picture, so
        // black is expected there.
        for (int i : {0, c.width - 1})
            for (int j : {0, c.height - 1}) {
                const int x = c.x0 + i, y = c.y0 + j;
                const Color32 want = x >= 1920 ? kBlack : picture.GetPixel32(x, y);
                EXPECT_EQ(out->GetPixel32(i, j), want) << i << "," << j;
            }
    }
    // The strip past the right edge is black; the picture's last column comes just before it.
    auto strip = MyScreenshotCutter::Crop(picture, 900, -10, 1000, 10, 0);
    // Column 59 of the strip is picture column 1860 + 59 = 1919, the white one; column 60 would be
    // 1920, which does not exist.
    EXPECT_EQ(strip->GetPixel32(59, 5), kWhite);
    EXPECT_EQ(strip->GetPixel32(60, 5), kBlack);
    // Under 3 by 3 after the border: no crop.
    EXPECT_FALSE(MyScreenshotCutter::Crop(picture, 0, 0, 4, 40, 1));
    // Either side can cause the refusal: the call above keeps 4 - 2 = 2 columns after its border,
    // while this one has enough columns but only 2 rows.
    EXPECT_FALSE(MyScreenshotCutter::Crop(picture, 0, 0, 40, 2, 0));
    // The limit is inclusive, so exactly 3 by 3 still yields a picture.
    EXPECT_TRUE(MyScreenshotCutter::Crop(picture, 0, 0, 3, 3, 0));
}

TEST(MyScreenshotCutter, CropsEveryCaptureAndHidesTheFrameMeanwhile) {
    PhotoScene s;
    s.preview->Capture();
    s.t->Step();
    ASSERT_TRUE(s.Last());
    EXPECT_EQ(s.Last()->width(), 100);
    EXPECT_EQ(s.Last()->height(), 80);
    EXPECT_EQ(s.Last()->GetPixel32(50, 40), kWhite);  // the frame itself is in the photo
    EXPECT_TRUE(s.t->LogContains("Screenshot cropped to (910, 500, 1009, 579)"));
    // This compares pointers, not pixels: the preview must hold the very texture that the manager
    // reports as its last one.
    EXPECT_EQ(s.shown->texture(), s.Last());  // the preview shows the cropped photo

    // Hiding on: the frame is absent from the photo and back after; an inactive frame stays off.
    s.cutter->m_HideSelectionAreaDuringCapture = true;
    // Outlasts the preview's 1.5 s pause between captures. Without the wait the next Capture would
    // be ignored and Last() would still return the earlier photo.
    s.Seconds(2);
    s.preview->Capture();
    s.t->Step();
    // Pixel (50, 40) of the crop is screen pixel (960, 540), the middle of the frame. It is white
    // when the frame is drawn and red when only the background is left.
    EXPECT_EQ(s.Last()->GetPixel32(50, 40), kRed);
    EXPECT_TRUE(s.frame->activeSelf());
    // With hiding still on, the cutter has to restore the state it found; switching the frame on
    // unconditionally after the capture would fail here.
    s.frame->SetActive(false);
    s.Seconds(2);
    s.preview->Capture();
    s.t->Step();
    EXPECT_FALSE(s.frame->activeSelf());

    // Disabled, it crops nothing; enabled twice, it crops once.
    s.cutter->SetEnabled(false);
    s.Seconds(2);
    s.preview->Capture();
    s.t->Step();
    // The full screen width shows that the manager still captures and that only the cropping step
    // is gone.
    EXPECT_EQ(s.Last()->width(), 1920);
    s.cutter->SetEnabled(true);
    s.cutter->SetEnabled(false);
    s.cutter->SetEnabled(true);
    // A count of one after on, off and on again means that disabling removes the listener that
    // enabling added. A leftover one would crop an already cropped picture.
    EXPECT_EQ(s.capture->onResolutionCaptureEnd.ListenerCount(), 1u);
}

TEST(MyValidationCanvas, CapturesAtMostOncePerOneAndAHalfSeconds) {
    PhotoScene s;
    s.preview->Capture();
    s.Seconds(1);
    // Refused, as only 1 s has passed. The refusal must not restart the pause: the next call comes
    // 1 s after this one but 2 s after the accepted one, and it has to succeed.
    s.preview->Capture();
    s.t->Step();
    EXPECT_EQ(s.capture->captureCount(), 1);
    s.Seconds(1);  // 2 s after the first
    s.preview->Capture();
    s.t->Step();
    EXPECT_EQ(s.capture->captureCount(), 2);
    s.Seconds(2);
    EXPECT_TRUE(s.preview->GetComponent<ViewItemDisplay>()->isShowing());
}

TEST(MyValidationCanvas, SaveExportsAndShareWritesTheCacheFileEachTime) {
    PhotoScene s;
    // The resolution's name becomes the file name of the export, hence Photo.png below.
    s.capture->resolutions[0].name = "Photo";
    s.preview->Capture();
    s.t->Step();
    s.preview->OnSaveCallback();
    // The file is read with no step in between, so saving must finish inside the callback, unlike
    // sharing, which waits for the frame to end.
    EXPECT_TRUE(Png::Load(s.folder / "data" / "Photo.png"));

    const std::string shared = (s.folder / "cache" / "shared img.png").string();
    s.preview->Share();
    EXPECT_FALSE(std::filesystem::exists(shared));  // at the end of the frame
    s.t->Step();
    auto shares = Platform::Recorder()->CallsOf(PlatformCall::Kind::Share);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].args, (std::vector<std::string>{shared, "Thanks for playing", "Enjoy Game!"}));
    // A width of 100 proves that the cropped picture was written, not the full screen.
    EXPECT_EQ(Png::Load(shared).texture->width(), 100);

    // A second share replaces the file with the second picture.
    s.cutter->SetEnabled(false);
    s.Seconds(2);
    s.preview->Capture();
    s.t->Step();
    s.preview->Share();
    s.t->Step();
    EXPECT_EQ(Platform::Recorder()->CallsOf(PlatformCall::Kind::Share).size(), 2u);
    // The path is the same for both shares, so the width tells the pictures apart: 100 would mean
    // that the first file was left in place.
    EXPECT_EQ(Png::Load(shared).texture->width(), 1920);
}

TEST(MyValidationCanvas, WithoutAManagerOrPictureItLogsAndDoesNothing) {
    PhotoScene s(false);
    s.preview->Capture();
    s.preview->OnSaveCallback();
    s.preview->Share();
    s.t->Step();
    // One line for each of the three calls: capture, save and share each check for the manager
    // themselves.
    EXPECT_EQ(s.t->LogCount("no screenshot manager"), 3u);
    EXPECT_TRUE(Platform::Recorder()->CallsOf(PlatformCall::Kind::Share).empty());
    EXPECT_FALSE(s.preview->GetComponent<ViewItemDisplay>()->isShowing());
}

TEST(MyValidationCanvas, WithoutAnActiveResolutionItLogsAndDoesNothing) {
    PhotoScene none;
    // The manager exists here but has nothing to capture, so the request is logged without raising
    // the count, and the share that follows finds no picture.
    none.capture->resolutions[0].active = false;
    none.preview->Capture();
    none.preview->Share();
    none.t->Step();
    EXPECT_EQ(none.capture->captureCount(), 0);
    EXPECT_TRUE(none.t->LogContains("no active resolution"));
    EXPECT_TRUE(none.t->LogContains("no picture, nothing shared"));
}

TEST(ScreenShotBtn, HidesTheBannerShootsOnceAndShowsItAgain) {
    PhotoScene s;
    ScreenShotBtn* btn = nullptr;
    s.t->Build([&] {
        GameObject* ads = GameObject::Create("ADManager");
        ads->AddComponent<MyADManager>()->aDType = MyADManager::ADType::Google;
        btn = GameObject::CreateUI("Shoot")->AddComponent<ScreenShotBtn>();
    });
    s.t->Step();
    // Drops the calls recorded while the scene started, so the banner counts below begin at the
    // click.
    Platform::Recorder()->ClearCalls();
    btn->Click();
    // The banner is hidden within the click itself, before any frame runs, so it cannot end up in
    // the photo.
    EXPECT_EQ(Platform::Recorder()->StaticCallCount("HideBanner"), 1u);
    EXPECT_EQ(Platform::Recorder()->StaticCallCount("ShowBanner"), 0u);
    s.Seconds(0.5f);
    EXPECT_EQ(s.t->LogCount("play sound:拍照"), 1u);
    EXPECT_EQ(s.capture->captureCount(), 1);
    EXPECT_EQ(Platform::Recorder()->StaticCallCount("ShowBanner"), 1u);

    // The preview's own form hides the banner until its capture has ended.
    s.Seconds(2);
    s.preview->CaptureWithHideBanner();
    // Counts add up from the last clear: the second hide belongs to this capture, while the single
    // show is still the one from the button's photo.
    EXPECT_EQ(Platform::Recorder()->StaticCallCount("HideBanner"), 2u);
    EXPECT_EQ(Platform::Recorder()->StaticCallCount("ShowBanner"), 1u);
    s.t->Step();
    EXPECT_EQ(s.capture->captureCount(), 2);
    EXPECT_EQ(Platform::Recorder()->StaticCallCount("ShowBanner"), 2u);
}

TEST(VictoryView, MarksItsPhotoFollowerAndOpensThePhotoView) {
    PhotoScene s;
    VictoryView* victory = nullptr;
    ScreenShotManager* photo = nullptr;
    s.t->Build([&] {
        GameObject* g = GameObject::CreateUI("Victory");
        g->AddComponent<ViewDisplay>();
        g->AddComponent<DisplayWithSS>();
        victory = g->AddComponent<VictoryView>();
        GameObject* p = GameObject::CreateUI("PhotoView");
        p->AddComponent<ViewDisplay>();
        photo = p->AddComponent<ScreenShotManager>();
    });
    s.t->Step();
    EXPECT_FALSE(victory->GetComponent<DisplayWithSS>()->IsActive);
    victory->Victory();
    EXPECT_TRUE(victory->GetComponent<DisplayWithSS>()->IsActive);
    // Cleared by hand so that the next check can pass only if VictoryWithSrceenShotModel sets the
    // flag itself.
    victory->GetComponent<DisplayWithSS>()->IsActive = false;
    victory->VictoryWithSrceenShotModel();
    EXPECT_TRUE(victory->GetComponent<DisplayWithSS>()->IsActive);
    // The test never calls the photo view directly; the victory call alone has to open it within
    // these 2 s.
    s.Seconds(2);
    EXPECT_TRUE(photo->GetComponent<ViewDisplay>()->isShowing());
}

TEST(ScreenShotManager, ShowAndHideBroadcastAndShowTheView) {
    PhotoScene s;
    ScreenShotManager* view = nullptr;
    std::vector<std::string> events;
    int finished = 0;
    s.t->Build([&] {
        GameObject* g = GameObject::CreateUI("PhotoView");
        g->AddComponent<ViewDisplay>();
        view = g->AddComponent<ScreenShotManager>();
    });
    // Subscribed before Show, so the list holds both broadcasts in the order they were sent.
    EventBus::AddListener<ScreenShotEvent>(Action<const ScreenShotEvent&>([&](const ScreenShotEvent& e) { events.push_back(e.EventName); }));
    view->FinishEvent.AddListener(Action<>([&] { ++finished; }));
    EXPECT_EQ(ScreenShotManager::Instance.Get(), view);
    view->Show();  // no ad manager in the scene
    s.Seconds(2);
    EXPECT_TRUE(view->GetComponent<ViewDisplay>()->isShowing());
    view->Hide();
    EXPECT_EQ(events, (std::vector<std::string>{"OpenScreenShot", "CloseScreenShot"}));
    // Once for the whole open and close round, not once per call.
    EXPECT_EQ(finished, 1);

    // Its share takes the capture source's last picture.
    view->ShareImg();
    s.t->Step();
    EXPECT_TRUE(s.t->LogContains("no capture source, nothing shared"));
    // The source is assigned by hand; the share attempted before this only logged, which is why
    // the final count of platform shares is one.
    view->captureSource = s.capture;
    s.preview->Capture();
    s.t->Step();
    view->ShareImg();
    s.t->Step();
    EXPECT_EQ(Platform::Recorder()->CallsOf(PlatformCall::Kind::Share).size(), 1u);
}

TEST(DisplayWithSS, FollowsThePhotoViewByItsFlags) {
    // The second argument reverses the rule: false shows on close and hides on open, true does the
    // opposite. An unknown event name gives false either way.
    EXPECT_FALSE(DisplayWithSS::Shows("OpenScreenShot", false));
    EXPECT_TRUE(DisplayWithSS::Shows("CloseScreenShot", false));
    EXPECT_TRUE(DisplayWithSS::Shows("OpenScreenShot", true));
    EXPECT_FALSE(DisplayWithSS::Shows("CloseScreenShot", true));
    EXPECT_FALSE(DisplayWithSS::Shows("Other", false));
    EXPECT_FALSE(DisplayWithSS::Shows("Other", true));

    PhotoScene s;
    struct Part {
        bool active, same;
        bool shownWhileOpen, shownAfterClose;
    };
    // Part 0 hides while the photo view is open and returns after it. Part 1 is visible only while
    // it is open. Part 2 is inactive, so it ignores both events and keeps its starting state.
    const Part parts[] = {{true, false, false, true}, {true, true, true, false}, {false, false, true, true}};
    std::vector<ViewItemDisplay*> views;
    s.t->Build([&] {
        for (const Part& p : parts) {
            GameObject* g = GameObject::CreateUI("Part");
            auto* v = g->AddComponent<ViewItemDisplay>();
            v->HideAtStart = false;
            auto* d = g->AddComponent<DisplayWithSS>();
            d->IsActive = p.active;
            d->IsSameDisplay = p.same;
            views.push_back(v);
        }
    });
    s.t->Step();
    // Every part starts visible, so a hidden one later can only be the result of an event.
    for (ViewItemDisplay* v : views) v->ShowImmediately();
    ScreenShotEvent::SendEvent(true);
    s.Seconds(2);
    for (size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i]->isShowing(), parts[i].shownWhileOpen) << i;
    ScreenShotEvent::SendEvent(false);
    s.Seconds(2);
    for (size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i]->isShowing(), parts[i].shownAfterClose) << i;
    EXPECT_EQ(s.t->LogCount(" Receive message: "), 0u);  // the base handler is replaced
}

}  // namespace
