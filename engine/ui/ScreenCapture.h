// Screen capture: composes the visible UI into a picture of the screen's size.
//
// The look: the picture starts filled with the background (the main camera's background colour when
// there is a camera, else opaque black, or the colour given). Graphics are drawn back to front in
// the UI draw order (see UIDrawOrder): images and raw images fill their rectangle (turned and scaled
// as placed) by nearest-neighbour sampling of the sprite or texture, multiplied by their colour and
// by the alpha of the groups above them, blended with straight alpha over what is below; images
// without a sprite fill their colour; filled images draw only their filled part; sliced and tiled
// images draw as simple ones. Texts draw each visible character as a box of their colour in its
// character cell (see Text). Nothing is clipped by masks, and world objects (sprite renderers) are
// not drawn. A pixel is covered when its centre lies inside the rectangle.
//
// The capture is made at the moment of the call (not at the end of the frame).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/io/Texture.h"

namespace engine {

struct ScreenCapture {
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture(Color background);
    // Draws the UI into an existing picture of any size (it is not cleared first).
    static void Compose(Texture2D& target);
    // Captures and saves a PNG. A relative path must be a plain file name and goes into the app's
    // persistent data folder; an absolute path is used as it is. Returns false (and logs) on failure.
    static bool CaptureScreenshot(const std::string& path);
};

}  // namespace engine
