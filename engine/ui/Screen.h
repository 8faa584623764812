// The screen: size in pixels and orientation. Both are set by the platform side (tests set them
// directly); a size change re-places every root canvas at once.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class ScreenState : public Service {
public:
    int width = 1920;
    int height = 1080;
    float dpi = 160;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

struct Screen {
    static ScreenState& State() { return Engine::Get().GetService<ScreenState>(); }
    static int width() { return State().width; }
    static int height() { return State().height; }
    static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    static float dpi() { return State().dpi; }
    static ScreenOrientation orientation() { return State().orientation; }
    // Sizes below 1 pixel are raised to 1.
    static void SetResolution(int width, int height);
    static void SetOrientation(ScreenOrientation o) { State().orientation = o; }
};

}  // namespace engine
