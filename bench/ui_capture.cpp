// Cost of a screen capture (1920 x 1080): the sample start screen with its reveals done, and a
// screen of texts; texts as boxes (no font) or glyphs, with and without placeholder labels, and with
// the glyph cache emptied before every capture.
#include <benchmark/benchmark.h>

#include "content/SampleContent.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

void StartScreen(Engine& e) {
    content::RegisterSampleContent();
    e.LoadSceneNow("Start");
    for (int i = 0; i < 120; ++i) e.Step(1.0f / 60.0f);  // past the reveals and the detail views
}

// 24 lines of 40 characters at font size 40 over a plain background, Latin and Chinese.
void TextScreen(Engine& e) {
    Screen::SetResolution(1920, 1080);
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    GameObject* bg = GameObject::CreateUI("Background", root->transform());
    auto* bgRect = static_cast<RectTransform*>(bg->transform());
    bgRect->SetAnchors({0, 0}, {1, 1});
    bgRect->SetSizeDelta({0, 0});
    bg->AddComponent<Image>()->SetColor({0.95f, 0.9f, 0.8f, 1});
    for (int i = 0; i < 24; ++i) {
        GameObject* g = GameObject::CreateUI("Line", root->transform());
        auto* rt = static_cast<RectTransform*>(g->transform());
        rt->SetAnchoredPosition({0, 500.0f - i * 42});
        rt->SetSizeDelta({1900, 40});
        auto* text = g->AddComponent<Text>();
        text->SetFontSize(40);
        text->SetColor({0.1f, 0.1f, 0.3f, 1});
        text->SetText(i % 2 ? "Loading... the map 加载地图 开始游戏 Start!  abc"
                            : "Hello, world: 你好世界 0123456789 ABCDEFGHIJ");
    }
    e.Step(1.0f / 60.0f);
}

enum Mode { kBoxes, kGlyphs, kLabels, kColdGlyphs };

void Capture(benchmark::State& s) {
    const auto mode = static_cast<Mode>(s.range(0));
    CaptureSettings& settings = ScreenCapture::settings();
    if (mode == kBoxes) settings.fontFile.clear();
    settings.labels = mode == kLabels;
    ScreenCapture::CaptureScreenshotAsTexture();  // warm
    for (auto _ : s) {
        if (mode == kColdGlyphs) {
            // Another font setting drops the open font and its cache; the capture opens it again.
            s.PauseTiming();
            settings.fontFile.clear();
            ScreenCapture::CaptureScreenshotAsTexture(Color::black());
            settings.fontFile = CaptureSettings::kDefaultFontFile;
            s.ResumeTiming();
        }
        benchmark::DoNotOptimize(ScreenCapture::CaptureScreenshotAsTexture());
    }
}

void Modes(benchmark::internal::Benchmark* b) {
    b->ArgName("mode");
    for (int m : {kBoxes, kGlyphs, kLabels}) b->Arg(m);
    b->Unit(benchmark::kMillisecond);
}

void BM_CaptureStartScreen(benchmark::State& s) {
    Engine e;
    StartScreen(e);
    Capture(s);
}
BENCHMARK(BM_CaptureStartScreen)->Apply(Modes);

void BM_CaptureTextScreen(benchmark::State& s) {
    Engine e;
    TextScreen(e);
    Capture(s);
}
BENCHMARK(BM_CaptureTextScreen)->Apply(Modes)->Arg(kColdGlyphs);

}  // namespace
