#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/io/Png.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlyphRaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPaint.h"

using namespace engine;
using namespace uitest;

namespace {

// A 64 x 48 screen whose canvas units are pixels; the canvas centre is (32, 24).
class CaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(64, 48);
        t.Build([&] { root = MakeCanvas("Canvas", {64, 48}); });
    }
    Color32 At(const Texture2D& tex, int x, int y) { return tex.GetPixel32(x, y); }
    TestEngine t;
    GameObject* root = nullptr;
};

TEST_F(CaptureTest, ImagesDrawInOrderWithTintGroupAlphaAndNearestSampling) {
    MakeImage("Red", root->transform(), {-8, 0}, {32, 32}, Color::red());
    Image* blue = MakeImage("Blue", root->transform(), {8, 0}, {32, 32}, Color::blue());
    blue->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // A 2 x 2 sprite (bottom-left white, bottom-right green, top row black) over 16 x 16 pixels,
    // tinted half grey.
    auto tex = std::make_shared<Texture2D>(2, 2, Color32{0, 0, 0, 255});
    tex->SetPixel32(0, 0, {255, 255, 255, 255});
    tex->SetPixel32(1, 0, {0, 255, 0, 255});
    Image* pic = MakeImage("Pic", root->transform(), {-20, 12}, {16, 16}, {0.5f, 0.5f, 0.5f, 1});
    pic->SetSprite(Sprite::Create(tex, {0, 0, 2, 2}));

    auto shot = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    ASSERT_EQ(shot->width(), 64);
    ASSERT_EQ(shot->height(), 48);
    EXPECT_EQ(At(*shot, 1, 1), (Color32{0, 0, 0, 255}));       // background
    EXPECT_EQ(At(*shot, 10, 24), (Color32{255, 0, 0, 255}));   // red only
    EXPECT_EQ(At(*shot, 32, 24), (Color32{128, 0, 128, 255}));  // half blue over red
    EXPECT_EQ(At(*shot, 52, 24), (Color32{0, 0, 128, 255}));   // half blue over black
    // Pic covers x 4..19, y 28..43: quadrants of the sprite, tinted.
    EXPECT_EQ(At(*shot, 5, 29), (Color32{128, 128, 128, 255}));
    EXPECT_EQ(At(*shot, 18, 29), (Color32{0, 128, 0, 255}));
    EXPECT_EQ(At(*shot, 5, 42), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(At(*shot, 3, 29), (Color32{0, 0, 0, 255}));  // just outside
}

TEST_F(CaptureTest, FilledRawAndTextElementsAndSortingOrder) {
    ScreenCapture::settings().fontFile.clear();  // texts as boxes
    Image* bar = MakeImage("Bar", root->transform(), {0, -16}, {40, 8}, Color::green());
    bar->SetType(Image::ImageType::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.5f);

    GameObject* rawObj = GameObject::CreateUI("Raw", root->transform());
    static_cast<RectTransform*>(rawObj->transform())->SetSizeDelta({8, 8});
    auto* raw = rawObj->AddComponent<RawImage>();
    auto tex = std::make_shared<Texture2D>(4, 1, Color32{255, 0, 0, 255});
    tex->SetPixel32(3, 0, {0, 0, 255, 255});
    raw->SetTexture(tex);
    raw->SetUvRect({0.5f, 0, 0.5f, 1});  // the right half: red then blue

    GameObject* textObj = GameObject::CreateUI("Label", root->transform());
    static_cast<RectTransform*>(textObj->transform())->SetAnchoredPosition({0, 16});
    static_cast<RectTransform*>(textObj->transform())->SetSizeDelta({40, 10});
    auto* text = textObj->AddComponent<Text>();
    text->SetFontSize(10);
    text->SetText("a b");
    text->SetColor(Color::white());

    auto shot = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    EXPECT_EQ(At(*shot, 13, 8), (Color32{0, 255, 0, 255}));  // left half of the bar
    EXPECT_EQ(At(*shot, 40, 8), (Color32{0, 0, 0, 255}));    // unfilled half
    EXPECT_EQ(At(*shot, 29, 24), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(*shot, 34, 24), (Color32{0, 0, 255, 255}));
    // Text box of "a" in the first 5-pixel cell from x 12; the space leaves its cell empty.
    EXPECT_EQ(At(*shot, 14, 40), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(At(*shot, 19, 40), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(At(*shot, 24, 40), (Color32{255, 255, 255, 255}));

    // A canvas with a higher order draws over everything of the first.
    GameObject* top = MakeCanvas("Top", {64, 48}, 0, 3);
    MakeImage("Cover", top->transform(), {0, 0}, {64, 48}, Color::yellow());
    shot = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    EXPECT_EQ(At(*shot, 29, 24), Color32::From(Color::yellow()));
}

// A 4 x 1 mask stretched over a 16 x 4 image: each mask pixel covers 4 columns. Alphas 127 and 128
// sit on either side of 0.5; the mask is shared, so a write into it shows in the next capture.
TEST_F(CaptureTest, AnAlphaMaskShowsTheImageBelowHalfAlphaOrAboveItWhenFlipped) {
    Image* red = MakeImage("Red", root->transform(), {0, 0}, {16, 4}, Color::red());  // x 24..39, y 22..25
    auto mask = std::make_shared<Texture2D>(4, 1);
    const uint8_t alphas[4] = {0, 127, 128, 255};
    for (int x = 0; x < 4; ++x) mask->SetPixel32(x, 0, {255, 255, 255, alphas[x]});
    const Color32 shown = Color32::From(Color::red()), hidden{0, 0, 0, 255};
    auto row = [&](bool flip) {
        red->SetAlphaMask(mask, flip);
        auto shot = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
        std::vector<Color32> quarters;
        for (int q = 0; q < 4; ++q) quarters.push_back(At(*shot, 24 + 4 * q + 1, 23));
        EXPECT_EQ(At(*shot, 24 + 4 * 2, 23), At(*shot, 24 + 4 * 2 + 3, 23));  // a mask pixel covers 4 columns
        return quarters;
    };
    EXPECT_EQ(row(false), (std::vector<Color32>{shown, shown, hidden, hidden}));
    EXPECT_EQ(row(true), (std::vector<Color32>{hidden, hidden, shown, shown}));
    mask->SetPixel32(0, 0, {0, 0, 0, 255});
    EXPECT_EQ(row(true), (std::vector<Color32>{shown, hidden, shown, shown}));
    red->SetAlphaMask(nullptr);
    auto shot = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    for (int x = 24; x < 40; ++x) EXPECT_EQ(At(*shot, x, 23), shown) << x;
    EXPECT_EQ(At(*shot, 23, 23), hidden);
}

TEST_F(CaptureTest, CameraCanvasLooksLikeTheOverlayOne) {
    MakeImage("Red", root->transform(), {-8, 4}, {20, 12}, Color::red());
    auto overlay = ScreenCapture::CaptureScreenshotAsTexture(Color::black());

    GameObject* camObj = GameObject::Create("Cam");
    camObj->transform()->SetPosition({5, -3, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->SetOrthographicSize(2.4f);
    auto* canvas = root->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    auto viaCamera = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    EXPECT_EQ(overlay->Pixels(), viaCamera->Pixels());
}

TEST_F(CaptureTest, SavesAPngAndRefusesUnsafeNames) {
    MakeImage("Red", root->transform(), {0, 0}, {10, 10}, Color::red());
    auto dir = std::filesystem::temp_directory_path() / ("ui_capture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / "Photo.png";
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(file.string()));
    auto loaded = Png::Load(file);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(loaded.texture->Pixels(), ScreenCapture::CaptureScreenshotAsTexture()->Pixels());
    std::filesystem::remove_all(dir);

    EXPECT_FALSE(ScreenCapture::CaptureScreenshot("../outside.png"));
    EXPECT_TRUE(t.LogContains("Screen capture", LogLevel::Error));
}

// ---- glyphs and labels ----

// A 320 x 120 screen whose canvas units are pixels; the canvas centre is (160, 60).
class GlyphCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(320, 120);
        t.Build([&] { root = MakeCanvas("Canvas", {320, 120}); });
    }
    // An upper-left aligned text whose rectangle is `size` at `pos` from the canvas centre.
    Text* MakeText(const std::string& s, int fontSize, Vector2 pos, Vector2 size, Color colour) {
        GameObject* g = GameObject::CreateUI("Label", root->transform());
        auto* rt = static_cast<RectTransform*>(g->transform());
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        auto* text = g->AddComponent<Text>();
        text->SetFontSize(fontSize);
        text->SetText(s);
        text->SetColor(colour);
        return text;
    }
    // The pixels of a block, row by row from the bottom.
    static std::vector<Color32> Block(const Texture2D& tex, int x, int y, int w, int h) {
        return tex.GetPixels32(x, y, w, h);
    }
    static int Count(const std::vector<Color32>& px, Color32 c) {
        int n = 0;
        for (Color32 p : px) n += p == c;
        return n;
    }
    // Whether every channel of `p` lies between those of `a` and `b`.
    static bool Between(Color32 p, Color32 a, Color32 b) {
        auto in = [](int v, int x, int y) { return v >= std::min(x, y) && v <= std::max(x, y); };
        return in(p.r, a.r, b.r) && in(p.g, a.g, b.g) && in(p.b, a.b, b.b) && in(p.a, a.a, b.a);
    }
    TestEngine t;
    GameObject* root = nullptr;
};

TEST(GlyphText, CodePointsOfUtf8) {
    struct Case {
        std::string text;
        char32_t expected;
    };
    for (const Case& c :
         {Case{"A", U'A'}, Case{"\xC3\xA9", 0xE9}, Case{"加", 0x52A0}, Case{"\xF0\x9F\x98\x80", 0x1F600},
          Case{"\xE5\x8A", 0xFFFD}, Case{"\xE5\x8Ax", 0xFFFD}, Case{"\xC0\xAF", 0xFFFD}, Case{"\xED\xA0\x80", 0xFFFD},
          Case{"\xF4\x90\x80\x80", 0xFFFD}, Case{"\xFF", 0xFFFD}})
        EXPECT_EQ(CodePointAt(c.text, 0), c.expected) << c.text;
}

// Each character is drawn from its glyph inside its cell: ink and background both inside the box a
// font-less capture would fill, each character its own shape, in the text's colour and alpha,
// nothing outside the cells.
TEST_F(GlyphCaptureTest, TextsDrawTheirGlyphsInTheirCellsInTheirColour) {
    struct Case {
        std::string text;
        Color colour;
        Color background;
    };
    for (const Case& c :
         {Case{"Loading...", Color::white(), Color::black()}, Case{"加载", Color::white(), Color::black()},
          Case{"Loading...", {1, 0, 0, 0.5f}, Color::blue()}, Case{"加载", {1, 0, 0, 0.5f}, Color::blue()}}) {
        SCOPED_TRACE(c.text);
        // Font size 40: cells 20 wide and 40 tall from x 10, between y 40 and 80.
        Text* text = MakeText(c.text, 40, {0, 0}, {300, 40}, c.colour);
        auto shot = ScreenCapture::CaptureScreenshotAsTexture(c.background);
        const Color32 bg = Color32::From(c.background);
        Texture2D one(1, 1, bg);
        UIPaintContext{one}.Blend(0, 0, c.colour);
        const Color32 ink = one.GetPixel32(0, 0);

        const int cells = Text::CharacterCount(c.text);
        std::vector<std::vector<Color32>> shapes;
        for (int i = 0; i < cells; ++i) {
            const std::vector<Color32> cell = Block(*shot, 10 + 20 * i, 40, 20, 40);
            for (Color32 p : cell) ASSERT_TRUE(Between(p, bg, ink)) << "cell " << i;
            // The old box: x 12..27, y 46..73 of the cell's 20 x 40.
            const std::vector<Color32> box = Block(*shot, 10 + 20 * i + 2, 46, 16, 28);
            if (c.text[0] == 'L' && i >= 7) {  // the dots: a little ink low in the cell
                EXPECT_GT(Count(cell, ink), 0) << "cell " << i;
            } else {
                EXPECT_GT(Count(box, ink), 8) << "cell " << i;
                EXPECT_GT(Count(box, bg), 40) << "cell " << i;
            }
            shapes.push_back(cell);
        }
        for (int i = 1; i < cells; ++i)
            if (c.text.substr(i, 1) != "." && c.text.substr(i - 1, 1) != ".") {
                EXPECT_NE(shapes[i], shapes[i - 1]) << i;
            }
        // Outside the cells the background is untouched.
        const int right = 10 + 20 * cells;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 320; ++x)
                if (x < 10 || x >= right || y < 40 || y >= 80) {
                    ASSERT_EQ(shot->GetPixel32(x, y), bg) << x << "," << y;
                }
        DestroyImmediate(text->gameObject());
    }
}

// Glyphs are rasterised at the size their cells have on the screen: a text scaled up by its
// transform, or drawn through a camera canvas, looks like the same text at that size.
TEST_F(GlyphCaptureTest, ScaledAndCameraTextsLookLikeTextsOfThatSize) {
    Text* big = MakeText("Map 地图", 40, {0, 0}, {300, 40}, Color::white());
    auto expected = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    DestroyImmediate(big->gameObject());

    Text* small = MakeText("Map 地图", 20, {0, 0}, {150, 20}, Color::white());
    small->transform()->SetLocalScale({2, 2, 1});
    EXPECT_EQ(ScreenCapture::CaptureScreenshotAsTexture(Color::black())->Pixels(), expected->Pixels());

    DestroyImmediate(small->gameObject());
    MakeText("Map 地图", 40, {0, 0}, {300, 40}, Color::white());
    GameObject* camObj = GameObject::Create("Cam");
    camObj->transform()->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->SetOrthographicSize(0.6f);
    auto* canvas = root->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    auto camShot = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    const std::vector<Color32>& viaCamera = camShot->Pixels();
    int differing = 0;
    for (size_t i = 0; i < viaCamera.size(); ++i) differing += viaCamera[i] != expected->Pixels()[i];
    EXPECT_LE(differing, 8);  // the camera's arithmetic may move a pixel centre across an edge
}

// A font setting that cannot be used gives the boxes and one warning for that file, however many
// captures follow; an empty setting gives the boxes quietly.
TEST_F(GlyphCaptureTest, UnusableFontFilesGiveBoxesAndOneWarning) {
    MakeText("Loading... 加载", 20, {0, 0}, {300, 20}, Color::white());
    ScreenCapture::settings().fontFile.clear();
    auto boxes = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    EXPECT_FALSE(t.LogContains("", LogLevel::Warning));
    // Cell 0 (x 10..19, y 50..69): its box fills x 11..18, y 53..66.
    EXPECT_EQ(boxes->GetPixel32(11, 53), Color32::From(Color::white()));
    EXPECT_EQ(boxes->GetPixel32(18, 66), Color32::From(Color::white()));
    EXPECT_EQ(boxes->GetPixel32(10, 53), Color32::From(Color::black()));

    const auto dir = std::filesystem::temp_directory_path() / ("ui_fonts_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "notes.ttf") << "not a font at all";
    for (const std::filesystem::path& font : {dir / "missing.ttf", dir / "notes.ttf", dir}) {
        SCOPED_TRACE(font.string());
        ScreenCapture::settings().fontFile = font.string();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ScreenCapture::CaptureScreenshotAsTexture(Color::black())->Pixels(), boxes->Pixels());
        EXPECT_EQ(t.LogCount("cannot use the font file \"" + font.string() + "\"", LogLevel::Warning), 1u);
    }
    std::filesystem::remove_all(dir);

    // Back to the packaged font: glyphs again.
    ScreenCapture::settings().fontFile = CaptureSettings::kDefaultFontFile;
    EXPECT_NE(ScreenCapture::CaptureScreenshotAsTexture(Color::black())->Pixels(), boxes->Pixels());
}

// Labels: placeholder sprites get their object's name in small type; other images get nothing;
// with the option off (the default) the picture does not depend on any name.
TEST_F(GlyphCaptureTest, LabelsWriteTheNamesOfPlaceholderSpritesOnlyWhenAsked) {
    const Color32 pink{250, 170, 200, 255};
    Image* heroine = MakeImage("Heroine", root->transform(), {-60, 0}, {160, 80});
    heroine->SetSprite(Sprite::Solid(8, 8, pink, "Heroine"));
    auto art = std::make_shared<Texture2D>(2, 1, pink);
    art->SetPixel32(1, 0, {0, 0, 255, 255});
    MakeImage("Art", root->transform(), {80, 20}, {60, 40})->SetSprite(Sprite::Create(art, {0, 0, 2, 1}));
    MakeImage("Plain", root->transform(), {80, -30}, {60, 40}, Color::green());

    EXPECT_FALSE(ScreenCapture::settings().labels);
    auto off = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    // Heroine covers x 20..179, y 20..99, all pink.
    EXPECT_EQ(Count(Block(*off, 20, 20, 160, 80), pink), 160 * 80);
    heroine->gameObject()->name = "Somebody else";
    EXPECT_EQ(ScreenCapture::CaptureScreenshotAsTexture(Color::black())->Pixels(), off->Pixels());

    ScreenCapture::settings().labels = true;
    heroine->gameObject()->name = "Heroine";
    auto on = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    // Only the label changed the picture: 7 cells of 9 x 16 pixels centred on (100, 60), x 68..130,
    // y 52..67, on a plate 3 pixels wider all round.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 320; ++x)
            if (x < 65 || x >= 134 || y < 49 || y >= 71) {
                ASSERT_EQ(on->GetPixel32(x, y), off->GetPixel32(x, y)) << x << "," << y;
            }
    std::vector<std::vector<Color32>> letters;
    for (int i = 0; i < 7; ++i) {
        const std::vector<Color32> cell = Block(*on, 68 + 9 * i, 52, 9, 16);
        int light = 0;  // anti-aliased white ink over the dark plate
        for (Color32 p : cell) light += std::min({p.r, p.g, p.b}) >= 200;
        EXPECT_GT(light, 0) << "letter " << i;
        EXPECT_EQ(Count(cell, pink), 0) << "letter " << i;  // all on the plate
        letters.push_back(cell);
    }
    EXPECT_NE(letters[0], letters[1]);  // "H", "e"
    EXPECT_EQ(Block(*on, 60, 80, 20, 10), Block(*off, 60, 80, 20, 10));

    heroine->gameObject()->name = "Il";
    EXPECT_NE(ScreenCapture::CaptureScreenshotAsTexture(Color::black())->Pixels(), on->Pixels());

    ScreenCapture::settings().labels = false;
    EXPECT_EQ(ScreenCapture::CaptureScreenshotAsTexture(Color::black())->Pixels(), off->Pixels());
}

}  // namespace
