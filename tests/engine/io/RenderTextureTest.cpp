/*
 * Checks a pixel canvas by drawing small pictures with known colours into it and comparing single
 * pixels with values worked out by hand. Blit calls write to the canvas, texture() shows the
 * result in place, and ReadPixels copies a rectangle out into another picture. Rows count upward
 * from the bottom, so (0, 0) is the bottom-left pixel. Tests that read log lines create a
 * TestEngine first, and the others draw without one.
 */
#include <gtest/gtest.h>

#include "engine/io/Png.h"
#include "engine/io/RenderTexture.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

constexpr Color32 kClear{0, 0, 0, 0};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

// Colours are stored with straight alpha, so the mixed colour is divided by the resulting alpha.
// For half over half, alpha is 128 + 128 * 127/255, about 192; red is 255 * 128/191.75 = 170 and
// blue is 255 * 63.75/191.75 = 85.
TEST(RenderTexture, BlitBlendsSourceOverTarget) {
    struct Case {
        const char* what;
        Color32 target, source, expected;
    } cases[] = {
        {"opaque replaces", kBlue, kRed, kRed},
        {"transparent leaves", kBlue, {255, 0, 0, 0}, kBlue},
        {"half over transparent is the source", kClear, {200, 100, 50, 128}, {200, 100, 50, 128}},
        {"half over opaque mixes", kBlue, {255, 0, 0, 128}, {128, 0, 127, 255}},
        {"half over half", {0, 0, 255, 128}, {255, 0, 0, 128}, {170, 0, 85, 192}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The canvas is two pixels wide so that the left one shows whether a one-pixel draw at x =
        // 1 spills over.
        RenderTexture rt(2, 1, c.target);
        rt.Blit(Texture2D(1, 1, c.source), 1, 0);
        EXPECT_EQ(rt.texture().GetPixel32(1, 0), c.expected);
        EXPECT_EQ(rt.texture().GetPixel32(0, 0), c.target);
    }
}

TEST(RenderTexture, DrawingPartlyOutsideIsCutOff) {
    RenderTexture rt(4, 4);
    Texture2D src(3, 3, kRed);
    // Counts the pixels that are exactly red, so a stray write anywhere on the canvas changes the
    // number.
    auto red = [&] {
        int n = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) n += rt.texture().GetPixel32(x, y) == kRed;
        return n;
    };
    rt.Blit(src, -2, 2);  // only the column x = 0, rows 2 and 3 land inside
    EXPECT_EQ(red(), 2);
    EXPECT_EQ(rt.texture().GetPixel32(0, 3), kRed);
    EXPECT_EQ(rt.texture().GetPixel32(0, 2), kRed);
    rt.Blit(src, 10, 10);  // entirely outside: nothing
    rt.Blit(src, -3, -3);
    EXPECT_EQ(red(), 2);
}

TEST(RenderTexture, ASourceRectangleOutsideItsTextureIsLoggedAndSkipped) {
    TestEngine t;
    RenderTexture rt(4, 4);
    Texture2D src(2, 2, kRed);
    src.name = "icon";
    // The source rectangle starts at 1 and is 2 wide, so it ends at 3 in a picture of side 2. A
    // source overrun drops the whole draw, while a target overrun is only clipped.
    rt.Blit(src, Rect(1, 1, 2, 2), Rect(0, 0, 4, 4));
    EXPECT_TRUE(t.LogContains("Blit skipped", LogLevel::Error));
    EXPECT_TRUE(t.LogContains("'icon'", LogLevel::Error));
    EXPECT_EQ(rt.texture().GetPixel32(0, 0), kClear);

    Sprite empty;
    rt.Blit(empty, Rect(0, 0, 4, 4));
    EXPECT_TRUE(t.LogContains("has no texture", LogLevel::Error));
}

TEST(RenderTexture, ScalingPicksTheNearestSourcePixel) {
    Texture2D quad(2, 2);
    quad.SetPixel32(0, 0, kRed);
    quad.SetPixel32(1, 0, kGreen);
    quad.SetPixel32(0, 1, kBlue);
    quad.SetPixel32(1, 1, kWhite);
    RenderTexture up(4, 4);
    up.Blit(quad, Rect(0, 0, 2, 2), Rect(0, 0, 4, 4));
    EXPECT_EQ(up.texture().GetPixel32(0, 0), kRed);
    EXPECT_EQ(up.texture().GetPixel32(1, 1), kRed);
    EXPECT_EQ(up.texture().GetPixel32(2, 1), kGreen);
    EXPECT_EQ(up.texture().GetPixel32(1, 2), kBlue);
    EXPECT_EQ(up.texture().GetPixel32(3, 3), kWhite);

    // Shrinking 4 columns to 2 takes the pixels under the target pixels' centres: columns 1 and 3.
    Texture2D stripes(4, 1);
    // Red holds ten times the column number, so the result names the column it came from. Target
    // centre 0.5 scales by 4/2 to 1.0, which is column 1, and 1.5 scales to column 3.
    for (int x = 0; x < 4; ++x) stripes.SetPixel32(x, 0, {static_cast<uint8_t>(x * 10), 0, 0, 255});
    RenderTexture down(2, 1);
    down.Blit(stripes, Rect(0, 0, 4, 1), Rect(0, 0, 2, 1));
    EXPECT_EQ(down.texture().GetPixel32(0, 0).r, 10);
    EXPECT_EQ(down.texture().GetPixel32(1, 0).r, 30);
}

TEST(RenderTexture, SpritesDrawTheirOwnRectangleUprightAndTinted) {
    // The blue around the sprite's rectangle must not show up: pixels next to the drawn 2 x 2 area
    // are expected to stay clear.
    auto tex = std::make_shared<Texture2D>(4, 4, kBlue);
    tex->SetPixel32(2, 2, kRed);    // the sprite's bottom-left
    tex->SetPixel32(3, 3, kGreen);  // the sprite's top-right
    auto sprite = Sprite::Create(tex, Rect(2, 2, 2, 2));
    RenderTexture rt(5, 5);
    rt.Blit(*sprite, 1, 2);
    EXPECT_EQ(rt.texture().GetPixel32(1, 2), kRed);
    EXPECT_EQ(rt.texture().GetPixel32(2, 3), kGreen);
    EXPECT_EQ(rt.texture().GetPixel32(0, 2), kClear);
    EXPECT_EQ(rt.texture().GetPixel32(3, 2), kClear);

    RenderTexture tinted(1, 1);
    // The tint multiplies each channel of the white sprite: 0.5 * 255 = 127.5 is rounded up to
    // 128, for green and for alpha.
    tinted.Blit(*Sprite::Solid(1, 1, kWhite), Rect(0, 0, 1, 1), Color(1, 0.5f, 0, 0.5f));
    EXPECT_EQ(tinted.texture().GetPixel32(0, 0), (Color32{255, 128, 0, 128}));
}

TEST(RenderTexture, ReadPixelsCopiesARectangleAndCutsWhatLiesOutside) {
    TestEngine t;
    RenderTexture rt(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Each pixel stores its own x in red and y in green, so a copied pixel tells where it
            // was read.
            Texture2D dot(1, 1, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
            rt.Blit(dot, x, y);
        }
    Texture2D dest(3, 3, kWhite);
    // The return value is the number of pixels copied. Source (1, 2) lands at (1, 0) and source
    // (2, 3) at (2, 1).
    EXPECT_EQ(rt.ReadPixels(Rect(1, 2, 2, 2), dest, 1, 0), 4);
    EXPECT_EQ(dest.GetPixel32(1, 0), (Color32{1, 2, 0, 255}));
    EXPECT_EQ(dest.GetPixel32(2, 1), (Color32{2, 3, 0, 255}));
    EXPECT_EQ(dest.GetPixel32(0, 0), kWhite);
    EXPECT_FALSE(t.LogContains("ReadPixels"));

    Texture2D small(2, 2, kWhite);
    EXPECT_EQ(rt.ReadPixels(Rect(3, 3, 2, 2), small, 0, 0), 1);  // one pixel of the target is inside
    EXPECT_EQ(small.GetPixel32(0, 0), (Color32{3, 3, 0, 255}));
    EXPECT_EQ(small.GetPixel32(1, 1), kWhite);
    EXPECT_TRUE(t.LogContains("ReadPixels", LogLevel::Warning));

    auto whole = rt.ReadPixels();
    EXPECT_EQ(whole->Pixels(), rt.texture().Pixels());
}

TEST(RenderTexture, ACompositeReadBackSurvivesAPngRoundTrip) {
    RenderTexture rt(32, 16, kWhite);
    rt.Blit(Texture2D(8, 8, {255, 0, 0, 100}), Rect(0, 0, 8, 8), Rect(4, 2, 16, 12));
    auto shot = rt.ReadPixels(Rect(0, 0, 32, 16));
    auto decoded = Png::Decode(Png::Encode(*shot).bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    // Equality over all pixels needs the encoder and decoder to be lossless. The sampled pixel is
    // red of alpha 100 over white: green and blue are 255 * 155/255 = 155.
    EXPECT_EQ(decoded.texture->Pixels(), rt.texture().Pixels());
    EXPECT_EQ(decoded.texture->GetPixel32(10, 5), (Color32{255, 155, 155, 255}));
}

}  // namespace
