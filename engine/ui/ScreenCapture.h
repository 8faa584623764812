// Screen capture: composes the visible UI into a picture of the screen's size.
//
// The look: the picture starts filled with the background (the main camera's background colour when
// there is a camera, else opaque black, or the colour given). Graphics are drawn back to front in
// the UI draw order (see UIDrawOrder): images and raw images fill their rectangle (turned and scaled
// as placed) by nearest-neighbour sampling of the sprite or texture, multiplied by their colour and
// by the alpha of the groups above them, blended with straight alpha over what is below; images
// without a sprite fill their colour; filled images draw only their filled part; sliced and tiled
// images draw as simple ones. Texts draw each visible character's glyph, from the font file of the
// settings, in their colour and alpha inside its character cell (see Text and GlyphRaster); without
// a usable font every character is a box of their colour in its cell, and the first capture that
// meets a text logs one warning for that font file. Nothing is clipped by mask components (an image's
// own alpha mask limits where it draws, see Image.h), and world objects (sprite renderers) are not
// drawn. A pixel is covered when its centre lies inside the rectangle.
//
// With the `labels` setting on, each image showing a placeholder sprite (a sprite whose rectangle
// of its texture is all one colour) gets its object's name written on it in small white type on a
// dark plate, centred, right after the image is drawn and with the image's alpha. With it off
// (the default) nothing of this is drawn.
//
// The capture is made at the moment of the call (not at the end of the frame).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/io/Texture.h"

namespace engine {

struct CaptureSettings {
    // The font texts draw their glyphs with: one that covers Latin and Chinese. Empty: boxes, and
    // no warning.
    std::string fontFile = kDefaultFontFile;
    // Writes each placeholder sprite's object name on it (for people reading screenshots).
    bool labels = false;

    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

struct ScreenCapture {
    // This engine's capture settings; a change applies to the next capture.
    static CaptureSettings& settings();
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture(Color background);
    // Draws the UI into an existing picture of any size (it is not cleared first).
    static void Compose(Texture2D& target);
    // Captures and saves a PNG. A relative path must be a plain file name and goes into the app's
    // persistent data folder; an absolute path is used as it is. Returns false (and logs) on failure.
    static bool CaptureScreenshot(const std::string& path);
};

}  // namespace engine
