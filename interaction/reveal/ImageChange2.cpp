/*
 * Reveals or erases a blank texture disc by disc and measures progress by counting pixels. Init
 * makes the texture and zeroes the counters; a hit then paints the pixels not done yet, adds them
 * to rightCount and derives completion from it. The hit that reaches the standard calls Finish,
 * which fills the whole texture before raising finishEvent. Init does not run the base version, so
 * no check points are built and rightCount over pointCount is the measure.
 */
#include "interaction/reveal/ImageChange2.h"

#include "engine/core/Engine.h"
#include "engine/io/Texture.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/progress/ProgressBar.h"

using engine::Color32;
using engine::TextureRect;

namespace {
constexpr float kBarTime = 0.2f;
constexpr float kHideDelay = 0.2f;
constexpr uint8_t kPaintedReveal = 255;
const uint8_t kPaintedErase = Color32::From({0, 0, 0, 0.01f}).a;
}  // namespace

void ImageChange2::Reflect(engine::TypeBuilder<ImageChange2>& t) {
    t.Method("Init", &ImageChange2::Init)
        .Method("Finish", &ImageChange2::Finish)
        .Method("DisplayOriginColor", static_cast<void (ImageChange2::*)()>(&ImageChange2::DisplayOriginColor));
}

void ImageChange2::Awake() {
    if (!progressBar) progressBar = ProgressBar::Instance;
}

ProgressBar* ImageChange2::Bar() {
    if (!progressBar) progressBar = ProgressBar::Instance;  // a bar woken after this reveal
    return progressBar.Get();
}

// Reveal mode splits between alpha 127 (0.498, not done) and 128 (0.502, done). The erase test is
// strict: at zeroValue 0.05, alpha 12 (0.047) is done and 13 (0.051) is not.
bool ImageChange2::Done(uint8_t alpha) const {
    const float a = alpha / 255.0f;
    return Hide2Display ? a > 0.5f : a < zeroValue;
}

bool ImageChange2::ColorIsRight(engine::Color colour) const {
    return Hide2Display ? colour.a > 0.5f : colour.a < zeroValue;
}

void ImageChange2::Init() {
    // A negative size becomes 0; pointCount is then 0 and the first hit reads completion 1.
    const int w = width > 0 ? width : 0;
    const int h = height > 0 ? height : 0;
    const uint8_t start = Hide2Display ? 0 : Color32::From({0, 0, 0, zeroValue}).a;
    map = std::make_shared<engine::Texture2D>(w, h, Color32{0, 0, 0, start});
    rightCount = 0;
    pointCount = w * h;
    map->Apply();
    Draw();
    completion = 0;
    isFinish = false;
}

void ImageChange2::DisplayOriginColor(engine::Vector3 position, engine::GameObject* obj, bool checkFinish) {
    if (!gameObject()->activeInHierarchy() || !map) return;
    const Point c = PixelOf(position);
    const int r = drawRange;
    const uint8_t painted = Hide2Display ? kPaintedReveal : kPaintedErase;
    const TextureRect square = TextureRect{c.x - r, c.y - r, 2 * r, 2 * r}.Intersect(map->bounds());
    if (!square.empty()) {
        engine::PixelRows<Color32> rows = map->Rows(square);
        for (int y = square.y; y < square.yMax(); ++y) {
            const int j = y - c.y;
            Color32* row = rows.Row(y);
            for (int x = square.x; x < square.xMax(); ++x) {
                const int i = x - c.x;
                // With drawRange 2, i and j run from -2 to 1 and 11 of the 16 pixels pass.
                if (i * i + j * j > r * r) continue;
                Color32& px = row[x - square.x];
                // Skipping done pixels keeps overlapping discs from counting twice; in erase mode
                // this needs zeroValue above the painted alpha.
                if (Done(px.a)) continue;
                ++rightCount;
                px = {0, 0, 0, painted};
            }
        }
    }
    map->Apply();
    Draw();
    if (isFinish) return;
    ProgressBar* bar = Bar();
    // completion still holds the previous hit's value here, so this test must stay before the
    // update below.
    if (showProgressBar && completion == 0 && bar) bar->ShowWithZero();
    completion = pointCount > 0 ? static_cast<float>(rightCount) / static_cast<float>(pointCount) : 1.0f;
    if (showProgressBar && bar) bar->UpdateValue(completion / completionStandard, kBarTime);
    if (completion >= completionStandard) {
        if (bar) {
            bar->UpdateValue(1, kBarTime);
            engine::Ref<ProgressBar> barRef(bar);
            // The delay matches the bar's move to 1, and the bar is looked up again when it ends,
            // in case it has gone.
            MySuperInvoke::Run(kHideDelay, engine::Action<>::Owned(bar, [barRef] {
                                   if (ProgressBar* b = barRef.Get()) b->Hide(false);
                               }));
        }
        Finish();
    }
}

void ImageChange2::DisplayOriginColor() {
    if (!map) map = std::make_shared<engine::Texture2D>(width > 0 ? width : 0, height > 0 ? height : 0);
    const uint8_t alpha = Hide2Display ? 255 : 0;
    engine::PixelRows<Color32> rows = map->Rows(map->bounds());
    for (int y = 0; y < map->height(); ++y) {
        Color32* row = rows.Row(y);
        for (int x = 0; x < map->width(); ++x) row[x].a = alpha;
    }
    map->Apply();
    Draw();
    completion = 1;
}

void ImageChange2::Finish() {
    if (isFinish) return;
    // Set before the event, so a listener that calls Finish again returns at once.
    isFinish = true;
    DisplayOriginColor();
    finishEvent.Invoke();
}
