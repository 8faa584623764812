#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/PointerInput.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-3f;

void ExpectNear(Vector3 got, Vector3 want, float eps = kEps) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

// A 1920 x 1080 screen, a main camera at (3, -2, -10) of orthographic size 5.4 (0.01 world units a
// pixel) and a root canvas with a 1920 x 1080 reference, either overlay or seen through the camera.
struct Scene {
    TestEngine t;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* child = nullptr;

    explicit Scene(RenderMode mode) {
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            GameObject* cam = GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            cam->transform()->SetPosition({3, -2, -10});
            camera = cam->AddComponent<Camera>();
            camera->SetOrthographicSize(5.4f);
            GameObject* root = GameObject::CreateUI("Canvas");
            canvas = root->AddComponent<Canvas>();
            root->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
            canvas->SetRenderMode(mode);
            if (mode == RenderMode::ScreenSpaceCamera) canvas->SetWorldCamera(camera);
            child = static_cast<RectTransform*>(GameObject::CreateUI("Child", root->transform())->transform());
        });
        t.Step();
        Canvas::ForceUpdateCanvases();
    }
};

TEST(CoordinateConversion, CanvasUnitsAndScreenToWorld) {
    EXPECT_FLOAT_EQ(CoordinateConversion::UIDistance2World() * 100, 1.0f);

    Scene s(RenderMode::ScreenSpaceOverlay);
    // The screen centre is under the camera; z is dropped, so the point lies in the camera's plane.
    ExpectNear(CoordinateConversion::Screen2World({960, 540, 55}), {3, -2, -10});
    ExpectNear(CoordinateConversion::Screen2World({0, 0, 0}), {3 - 9.6f, -2 - 5.4f, -10});
}

TEST(CoordinateConversion, OverlayCanvasConvertsWithoutCamera) {
    Scene s(RenderMode::ScreenSpaceOverlay);
    // Overlay: world units are pixels and the canvas's centre is the screen centre.
    Vector2 local = CoordinateConversion::Screen2UI({1060, 490, 0}, s.canvas);
    EXPECT_NEAR(local.x, 100, kEps);
    EXPECT_NEAR(local.y, -50, kEps);
    // A world point under the screen centre lands on the canvas's centre.
    Vector2 centre = CoordinateConversion::World2UI({3, -2, 0}, s.canvas);
    EXPECT_NEAR(centre.x, 0, kEps);
    EXPECT_NEAR(centre.y, 0, kEps);
    // The visible area in the canvas's world units (pixels), also through a node under the canvas.
    ExpectNear(CoordinateConversion::GetLeftBottom(s.canvas), {0, 0, 0});
    ExpectNear(CoordinateConversion::GetRightTop(s.child), {1920, 1080, 0});
}

TEST(CoordinateConversion, CameraCanvasHasAHundredthWorldUnitPerCanvasUnit) {
    Scene s(RenderMode::ScreenSpaceCamera);
    Vector2 local = CoordinateConversion::Screen2UI({1060, 490, 0}, s.canvas);
    EXPECT_NEAR(local.x, 100, kEps);
    EXPECT_NEAR(local.y, -50, kEps);
    // 100 canvas units right of the centre is 1 world unit right of the camera.
    Vector2 right = CoordinateConversion::World2UI({4, -2, 0}, s.canvas);
    EXPECT_NEAR(right.x, 100, 0.01f);
    EXPECT_NEAR(right.y, 0, 0.01f);

    // The canvas stands 100 in front of the camera; its visible size is the screen in world units.
    Vector3 lb = CoordinateConversion::GetLeftBottom(s.child);
    Vector3 rt = CoordinateConversion::GetRightTop(s.canvas);
    ExpectNear(lb, {3 - 9.6f, -2 - 5.4f, 90});
    ExpectNear(rt - lb, {19.2f, 10.8f, 0});
    ExpectNear(rt - lb, Vector3{1920, 1080, 0} * CoordinateConversion::UIDistance2World());
}

TEST(CoordinateConversion, MissingCanvasNodeOrCameraIsLoggedAndGivesZero) {
    TestEngine t;
    ExpectNear(CoordinateConversion::Screen2World({10, 10, 0}), {0, 0, 0});
    EXPECT_TRUE(t.LogContains("there is no main camera", LogLevel::Error));
    Vector2 p = CoordinateConversion::Screen2UI({10, 10, 0}, nullptr);
    EXPECT_EQ(p, Vector2(0, 0));
    EXPECT_TRUE(t.LogContains("Screen2UI: the canvas is empty", LogLevel::Error));
    // A node outside any canvas.
    auto* loose = static_cast<RectTransform*>(GameObject::CreateUI("Loose")->transform());
    ExpectNear(CoordinateConversion::GetRightTop(loose), {0, 0, 0});
    EXPECT_TRUE(t.LogContains("no canvas above Loose", LogLevel::Error));
}

}  // namespace

// The pointer the drag components follow: the first touch wins over the mouse, and a node placed
// under it keeps to its parent's plane (local z 0).
TEST(PointerInput, TheFirstTouchWinsAndANodeIsPlacedInItsParentsPlane) {
    Scene s(RenderMode::ScreenSpaceCamera);
    Transform* node = nullptr;
    s.t.Build([&] {
        GameObject* parent = GameObject::Create("Parent");
        parent->transform()->SetPosition({0, 0, 4});
        node = GameObject::Create("Node", parent->transform())->transform();
    });
    InputSystem& input = Input::System();
    input.SetPointer({100, 200});
    s.t.Step();
    EXPECT_FALSE(pointer::Held());
    ExpectNear(pointer::ScreenPosition(), {100, 200, 0});

    input.SetTouches({Touch{7, {960, 540}}});
    s.t.Step();
    EXPECT_TRUE(pointer::Held());
    ExpectNear(pointer::ScreenPosition(), {960, 540, 0});
    pointer::PlaceUnder(node);
    ExpectNear(node->position(), {3, -2, 4});
    EXPECT_FLOAT_EQ(node->localPosition().z, 0);

    input.SetTouches({});
    input.SetButton(0, true);
    s.t.Step();
    EXPECT_TRUE(pointer::Held());
    ExpectNear(pointer::ScreenPosition(), {100, 200, 0});
}
