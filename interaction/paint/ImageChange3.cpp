/*
 * Strokes mark pixels of a mask, the mask is handed to the brush image as its alpha mask, and a
 * commit copies the brush's pixels into the canvas picture wherever the mask is done. Strokes and
 * commits need the mask that Init makes, through Play or DisplayDef; Play also gives the canvas a
 * working copy and binds the brush item, whose strokes arrive in DisplayOriginColor. Changing the
 * brush commits the old one before the mask is cleared, and Save commits first as well. Mask,
 * brush and canvas may differ in size, so copies between them are cut to the overlap.
 */
#include "interaction/paint/ImageChange3.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/io/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/saveload/Texture2DSL.h"
#include "foundation/sound/MyPlaySound.h"
#include "interaction/drag/DragItem.h"
#include "interaction/paint/BrushDragItem.h"

using engine::Color32;
using engine::Texture2D;
using engine::TextureRect;
using engine::Vector3;

namespace {
// The part of a sprite's texture its rectangle covers, cut to the texture.
struct PictureView {
    // Null when the sprite or its texture is missing. The pointer is borrowed from the sprite, so
    // a view must not outlive it.
    Texture2D* texture = nullptr;
    TextureRect area;
    int width() const { return area.width; }
    int height() const { return area.height; }
};

PictureView ViewOf(const engine::Sprite* sprite) {
    PictureView v;
    if (!sprite || !sprite->texture()) return v;
    v.texture = sprite->texture().get();
    const engine::Rect r = sprite->rect();
    // Both edges are rounded and then subtracted: a rectangle from 10.4 to 20.6 covers 10 to 21,
    // which is 11 pixels, where rounding its width of 10.2 would give 10.
    const int x0 = engine::Mathf::RoundToInt(r.xMin()), y0 = engine::Mathf::RoundToInt(r.yMin());
    const int x1 = engine::Mathf::RoundToInt(r.xMax()), y1 = engine::Mathf::RoundToInt(r.yMax());
    // A sprite rectangle may reach past its texture; the cut keeps the row copies within the
    // pixels.
    v.area = TextureRect{x0, y0, x1 - x0, y1 - y0}.Intersect(v.texture->bounds());
    return v;
}

std::string Size(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// A new texture of the view's size holding its pixels.
std::shared_ptr<Texture2D> CopyOf(const PictureView& v) {
    auto copy = std::make_shared<Texture2D>(v.width(), v.height());
    if (v.area.empty()) return copy;
    const Texture2D& src = *v.texture;
    // Row takes the texture's own row number and starts at the area's left edge, so the source is
    // read at `area.y + y` while the copy counts from 0.
    engine::PixelRows<const Color32> from = src.Rows(v.area);
    engine::PixelRows<Color32> to = copy->Rows(copy->bounds());
    for (int y = 0; y < v.height(); ++y)
        std::memcpy(to.Row(y), from.Row(v.area.y + y), sizeof(Color32) * static_cast<size_t>(v.width()));
    return copy;
}

std::shared_ptr<engine::Sprite> WholeSprite(std::shared_ptr<Texture2D> texture) {
    // Measured before the move below, which leaves `texture` empty.
    const engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return engine::Sprite::Create(std::move(texture), whole, {0, 0});
}
}  // namespace

void ImageChange3::Reflect(engine::TypeBuilder<ImageChange3>& t) {
    // ChangeBrush is overloaded, so the cast picks the int version for calls by name.
    t.Method("Play", &ImageChange3::Play)
        .Method("ChangeBrush", static_cast<void (ImageChange3::*)(int)>(&ImageChange3::ChangeBrush))
        .Method("ChangeBrushTest", &ImageChange3::ChangeBrushTest)
        .Method("AddTexture2Canvas", &ImageChange3::AddTexture2Canvas)
        .Method("DisplayDef", &ImageChange3::DisplayDef)
        .Method("Save", &ImageChange3::Save)
        .Method("Load", &ImageChange3::Load)
        .Method("SetSaveKey", &ImageChange3::SetSaveKey);
}

void ImageChange3::LogOnce(const std::string& text) {
    // The insert tells whether the text is new. A text that contains sizes is therefore logged
    // again when the sizes differ.
    if (logged_.insert(text).second) engine::Log::Warning(text);
}

// Returns null after an error line that ends in `what`, the caller's words for what is now left
// undone.
Texture2D* ImageChange3::CanvasPicture(const char* what) {
    engine::Image* canvas = imageCanvas.Get();
    if (!canvas || !canvas->sprite() || !canvas->sprite()->texture()) {
        engine::Log::Error("ImageChange3 " + gameObject()->name + ": the canvas image shows no picture; " + what);
        return nullptr;
    }
    return canvas->sprite()->texture().get();
}

// ---------------------------------------------------------------- set-up

void ImageChange3::FillMask() {
    // Rewrites the pixels in place, so sprites already made from this texture still refer to it.
    // The caller has to call Apply afterwards.
    if (!canvasMaskTexture2D) return;
    std::vector<Color32>& px = canvasMaskTexture2D->MutablePixels();
    std::fill(px.begin(), px.end(), kMaskClear);
}

void ImageChange3::Init() {
    // Each call makes a fresh mask, so strokes not committed by then are dropped.
    const int w = std::max(width, 0), h = std::max(height, 0);
    if (w != width || h != height) LogOnce("ImageChange3 " + gameObject()->name + ": a size below 0 is taken as 0");
    canvasMaskTexture2D = std::make_shared<Texture2D>(w, h, kMaskClear);
    canvasMaskTexture2D->name = gameObject()->name + " mask";
    canvasTexture2D = std::make_shared<Texture2D>(w, h);
    const engine::Image* canvas = imageCanvas.Get();
    const PictureView picture = ViewOf(canvas ? canvas->sprite().get() : nullptr);
    if (picture.texture) {
        if (picture.width() != w || picture.height() != h)
            LogOnce("ImageChange3 " + gameObject()->name + ": the canvas picture is " + Size(picture.width(), picture.height()) +
                    " and the painter " + Size(w, h) + "; only the overlap is used");
        // With a painter of 200 x 100 and a picture of 150 x 120, 150 x 100 pixels are copied; the
        // rest of the new texture stays as it was created.
        const int cw = std::min(w, picture.width()), ch = std::min(h, picture.height());
        if (cw > 0 && ch > 0) {
            engine::PixelRows<const Color32> from = std::as_const(*picture.texture).Rows(picture.area);
            engine::PixelRows<Color32> to = canvasTexture2D->Rows({0, 0, cw, ch});
            for (int y = 0; y < ch; ++y)
                std::memcpy(to.Row(y), from.Row(picture.area.y + y), sizeof(Color32) * static_cast<size_t>(cw));
        }
    }
    canvasMaskTexture2D->Apply();
    canvasTexture2D->Apply();
    Draw();
}

void ImageChange3::Draw() {
    // Has to run again whenever Init has replaced the mask, because the images would otherwise
    // keep the old texture.
    if (!canvasMaskTexture2D) return;
    const engine::Rect whole(0, 0, static_cast<float>(canvasMaskTexture2D->width()),
                             static_cast<float>(canvasMaskTexture2D->height()));
    for (engine::Image* image : {imageCanvasMask.Get(), brushImgMask.Get()})
        if (image) image->SetSprite(engine::Sprite::Create(canvasMaskTexture2D, whole, {0, 0}));
    // Stroke uses the same `Hide2Display` to tell done pixels from open ones, so the display and
    // the marking have to be given the same value.
    if (engine::Image* brush = brushImg.Get()) brush->SetAlphaMask(canvasMaskTexture2D, Hide2Display);
}

void ImageChange3::ShowBrush(int index) {
    // The index must already lie within the array, as nothing is checked here: Play passes 0 only
    // when there are brushes, and ChangeBrush tests its argument first.
    colorImgIndex = index;
    if (engine::Image* brush = brushImg.Get()) brush->SetSprite(brushSpriteArray[static_cast<size_t>(index)]);
}

void ImageChange3::Play() {
    Init();
    if (CanvasPicture("painting has no picture to commit into")) {
        // Commits write straight into the canvas texture. Without this copy they would change the
        // texture the sprite came with, and with it everything else that shows it.
        std::shared_ptr<engine::Sprite> working = WholeSprite(CopyOf(ViewOf(imageCanvas->sprite().get())));
        working->texture()->name = gameObject()->name + " canvas";
        working->texture()->Apply();
        imageCanvas->SetSprite(working);
        if (!displayDef) displayDef = working;
    }
    if (brushSpriteArray.empty()) engine::Log::Error("没有设置画刷颜色");
    else ShowBrush(0);  // the brush shown is the brush committed
    DragItem* item = dragItem.Get();
    if (!item) {
        engine::Log::Error("ImageChange3 " + gameObject()->name + ": dragItem is not set; no brush paints here");
        return;
    }
    if (auto* brush = item->GetComponent<BrushDragItem>()) brush->imageChange = this;
    else engine::Log::Error("ImageChange3 " + gameObject()->name + ": " + item->gameObject()->name + " has no BrushDragItem");
    // The painter is bound and made the target before the item is played, so a drag finds both in
    // place.
    item->ChangeTarget(transform());
    item->Play();
}

// ---------------------------------------------------------------- strokes

Point ImageChange3::PixelOf(Vector3 position) const {
    // Takes the position as a screen point, maps it into the rectangle and shifts it by half the
    // size, which fits a rectangle whose local origin is its centre. With a painter of 200 x 100,
    // local (-100, -50) becomes pixel (0, 0) and local (10, 5) becomes (110, 55).
    engine::Vector2 local;
    bool ok = false;
    if (auto* rect = dynamic_cast<const engine::RectTransform*>(transform()))
        ok = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {position.x, position.y}, nullptr, local);
    if (!ok) {
        // Without a rectangle, or when the mapping fails, the position is taken as a world point
        // instead.
        const Vector3 l = transform()->InverseTransformPoint(position);
        local = {l.x, l.y};
    }
    return Point(local.x + static_cast<float>(width / 2), local.y + static_cast<float>(height / 2));
}

namespace {
// Whether the pixel lies within `range` of the segment a-b (the true distance, so a pixel exactly
// `range` away counts). Exact in integers while the ends lie within kExactLimit of the origin
// (products stay in 64 bits, the squared cross product in 128); farther ends, which no finger
// makes, are measured in double precision.
constexpr long long kExactLimit = 1LL << 28;

// Members are initialised in the order they are declared, so the ends have to stand before `dx`
// and `dy`, and those before `length2`. With ends within 2^28, `dx` and `dy` stay within 2^29 and
// `length2` within 2^59.
struct Segment {
    long long ax, ay, bx, by, dx, dy, length2, range2;
    bool exact;
    Segment(Point a, Point b, int range)
        : ax(a.x), ay(a.y), bx(b.x), by(b.y), dx(bx - ax), dy(by - ay), length2(dx * dx + dy * dy),
          range2(static_cast<long long>(range) * range),
          exact(std::max({std::llabs(ax), std::llabs(ay), std::llabs(bx), std::llabs(by)}) <= kExactLimit) {}

    bool Near(int x, int y) const {
        if (!exact) return NearInDoubles(x, y);
        const long long ex = x - ax, ey = y - ay;
        // The pixel's projection on the segment, scaled by its length; comparing it with 0 and
        // `length2` finds the nearest part without a division. A tap with equal ends gives 0 and
        // so paints a disc.
        const long long dot = ex * dx + ey * dy;
        if (dot <= 0) return ex * ex + ey * ey <= range2;  // the first end is nearest (or a point)
        if (dot >= length2) {
            const long long fx = x - bx, fy = y - by;
            return fx * fx + fy * fy <= range2;  // the second end
        }
        // The distance to the line is |cross| / length, compared squared to avoid the root. For a
        // segment (0, 0) to (10, 0) and range 2, pixel (4, 2) gives cross -20 and 400 <= 4 * 100,
        // so it counts; pixel (4, 3) gives 900 and does not.
        const __int128 cross = ex * dy - ey * dx;
        return cross * cross <= static_cast<__int128>(range2) * length2;
    }
    bool NearInDoubles(int x, int y) const {
        const double ex = static_cast<double>(x - ax), ey = static_cast<double>(y - ay);
        const double ddx = static_cast<double>(dx), ddy = static_cast<double>(dy), l2 = ddx * ddx + ddy * ddy;
        // The clamp holds the nearest point between the ends; a segment without length measures
        // from its first end.
        const double t = l2 > 0 ? std::clamp((ex * ddx + ey * ddy) / l2, 0.0, 1.0) : 0.0;
        const double fx = ex - t * ddx, fy = ey - t * ddy;
        return fx * fx + fy * fy <= static_cast<double>(range2);
    }
};
}  // namespace

// Returns how many pixels this stroke newly marked. `wholeMask` visits every pixel of the mask
// instead of only the box round the stroke.
int ImageChange3::Stroke(Texture2D& mask, Point a, Point b, int range, bool hide2Display, bool wholeMask) {
    if (range < 0 || mask.width() <= 0 || mask.height() <= 0) return 0;
    TextureRect box = mask.bounds();
    if (!wholeMask) {
        // In 64 bits: points far outside may sit near the ends of the int range.
        auto clampTo = [](long long v, int hi) { return static_cast<int>(std::clamp<long long>(v, 0, hi)); };
        // For (5, 10) to (40, 12) with range 8 on a 200 x 100 mask this gives x -3 to 48 and y 2
        // to 20; the clamp below turns it into a box of 49 x 19 pixels starting at (0, 2).
        const long long x0 = std::min<long long>(a.x, b.x) - range, x1 = std::max<long long>(a.x, b.x) + range;
        const long long y0 = std::min<long long>(a.y, b.y) - range, y1 = std::max<long long>(a.y, b.y) + range;
        // Tested before the clamp, which would fold a stroke wholly outside onto an edge and visit
        // pixels that cannot be near it.
        if (x1 < 0 || y1 < 0 || x0 >= mask.width() || y0 >= mask.height()) return 0;
        const int bx0 = clampTo(x0, mask.width() - 1), bx1 = clampTo(x1, mask.width() - 1);
        const int by0 = clampTo(y0, mask.height() - 1), by1 = clampTo(y1, mask.height() - 1);
        box = {bx0, by0, bx1 - bx0 + 1, by1 - by0 + 1};
    }
    const Segment segment(a, b, range);
    // The split at 128 makes each alpha either done or open, with nothing between.
    const uint8_t lo = hide2Display ? 128 : 0, hi = hide2Display ? 255 : 127;  // the done alphas
    int marked = 0;
    engine::PixelRows<Color32> rows = mask.Rows(box);
    for (int y = box.y; y < box.yMax(); ++y) {
        Color32* row = rows.Row(y);
        for (int x = box.x; x < box.xMax(); ++x) {
            // The row starts at the box's left edge, hence the shift; Near needs the mask's own
            // coordinates.
            Color32& px = row[x - box.x];
            // Skipping done pixels keeps them out of the count and saves the distance test where
            // strokes overlap.
            if (px.a >= lo && px.a <= hi) continue;
            if (segment.Near(x, y)) {
                px = kMaskPainted;
                ++marked;
            }
        }
    }
    return marked;
}

void ImageChange3::DisplayOriginColor(Vector3 startPos, Vector3 endPos) {
    // Tested first, so a skipped stroke makes no sound either.
    if (!gameObject()->activeInHierarchy()) {
        LogOnce("ImageChange3 " + gameObject()->name + " is inactive; its strokes are skipped");
        return;
    }
    MyPlaySound::Play(soundName);
    StartCoroutine(IDisplayOriginColor(startPos, endPos));
}

// The positions are passed by value, so the coroutine keeps its own copies however late its body
// runs.
engine::Coroutine ImageChange3::IDisplayOriginColor(Vector3 startPos, Vector3 endPos) {
    if (Texture2D* mask = canvasMaskTexture2D.get()) {
        Stroke(*mask, PixelOf(startPos), PixelOf(endPos), drawRange, Hide2Display);
        mask->Apply();
    } else {
        LogOnce("ImageChange3 " + gameObject()->name + ": a stroke before Play has no mask to paint");
    }
    co_await engine::Wait::NextFrame();
}

// ---------------------------------------------------------------- commits and brushes

void ImageChange3::AddTexture2Canvas() {
    auto me = [this] { return "ImageChange3 " + gameObject()->name; };  // made only for a log line
    // The checks all come before the first write, so a refused commit leaves the canvas picture as
    // it was.
    if (colorImgIndex < 0 || static_cast<size_t>(colorImgIndex) >= brushSpriteArray.size() ||
        !brushSpriteArray[static_cast<size_t>(colorImgIndex)]) {
        engine::Log::Error(me() + ": no brush " + std::to_string(colorImgIndex) + " to commit");
        return;
    }
    if (!canvasMaskTexture2D) {
        engine::Log::Error(me() + ": nothing to commit before Play");
        return;
    }
    if (!CanvasPicture("nothing is committed")) return;
    const PictureView brush = ViewOf(brushSpriteArray[static_cast<size_t>(colorImgIndex)].get());
    const PictureView canvas = ViewOf(imageCanvas->sprite().get());
    const Texture2D& mask = *canvasMaskTexture2D;
    // A mask of 200 x 100, a brush of 180 x 120 and a canvas of 200 x 90 commit 180 x 90 pixels.
    const int w = std::min({mask.width(), brush.width(), canvas.width()});
    const int h = std::min({mask.height(), brush.height(), canvas.height()});
    if (w != mask.width() || h != mask.height() || w != brush.width() || h != brush.height() || w != canvas.width() ||
        h != canvas.height())
        LogOnce(me() + ": the mask is " + Size(mask.width(), mask.height()) + ", the brush " + Size(brush.width(), brush.height()) +
                " and the canvas picture " + Size(canvas.width(), canvas.height()) + "; the overlap is committed");
    if (w <= 0 || h <= 0) return;
    // The mask is read from (0, 0) and the two pictures from the corner of their own area, so a
    // brush cut from a larger texture still lines up with the mask.
    engine::PixelRows<const Color32> maskRows = mask.Rows({0, 0, w, h});
    engine::PixelRows<const Color32> brushRows = std::as_const(*brush.texture).Rows({brush.area.x, brush.area.y, w, h});
    engine::PixelRows<Color32> canvasRows = canvas.texture->Rows({canvas.area.x, canvas.area.y, w, h});
    for (int y = 0; y < h; ++y) {
        const Color32* m = maskRows.Row(y);
        const Color32* from = brushRows.Row(brush.area.y + y);
        Color32* to = canvasRows.Row(canvas.area.y + y);
        // Open pixels keep what the canvas had. The mask is not cleared here, so committing twice
        // with the same brush writes the same pixels again.
        for (int x = 0; x < w; ++x)
            if (IsDone(m[x])) to[x] = from[x];
    }
    canvas.texture->Apply();
}

void ImageChange3::ChangeBrush(int index) {
    // Refused before the commit, so a bad index changes neither the canvas nor the mask.
    if (index < 0 || static_cast<size_t>(index) >= brushSpriteArray.size()) {
        engine::Log::Error("ImageChange3 " + gameObject()->name + ": there is no brush " + std::to_string(index) + " of " +
                           std::to_string(brushSpriteArray.size()));
        return;
    }
    // The commit reads the mask and `colorImgIndex`, so it has to run before either changes. With
    // the mask cleared first the strokes would be lost; with the index set first they would be
    // committed in the new brush.
    AddTexture2Canvas();
    if (canvasMaskTexture2D) {
        FillMask();
        canvasMaskTexture2D->Apply();
    }
    Draw();
    ShowBrush(index);
}

void ImageChange3::ChangeBrush(const std::string& brushName) {
    bool found = false;
    // The search goes on after a match: with duplicate names each is changed to in turn and the
    // last one stays. Empty entries are skipped.
    for (size_t i = 0; i < brushSpriteArray.size(); ++i)
        if (brushSpriteArray[i] && brushSpriteArray[i]->name == brushName) {
            found = true;
            ChangeBrush(static_cast<int>(i));
        }
    if (!found) engine::Log::Warning("ImageChange3 " + gameObject()->name + ": no brush is named \"" + brushName + "\"");
}

void ImageChange3::ChangeBrushTest() {
    if (brushSpriteArray.empty()) {
        engine::Log::Error("ImageChange3 " + gameObject()->name + ": there are no brushes to change to");
        return;
    }
    const int n = static_cast<int>(brushSpriteArray.size());
    // The remainder in C++ keeps the sign, so n is added and the remainder taken again. With 3
    // brushes, index 2 leads to 0, and an index of -3 gives -2, then 1.
    ChangeBrush(((colorImgIndex + 1) % n + n) % n);
}

void ImageChange3::DisplayDef() {
    // Runs before the default picture is looked up, so uncommitted strokes are dropped even when
    // there is none.
    Init();
    const PictureView def = ViewOf(displayDef.get());
    if (!def.texture) {
        engine::Log::Error("ImageChange3 " + gameObject()->name + ": there is no default picture; the canvas keeps its picture");
        return;
    }
    // Shown as a copy, so that later commits into the canvas leave the texture of `displayDef`
    // alone.
    canvasTexture2D = CopyOf(def);
    canvasTexture2D->name = gameObject()->name + " default";
    canvasTexture2D->Apply();
    // A painter of 200 x 100 and a default of 256 x 80 show 200 x 80; the texture itself keeps the
    // full size and only the sprite's rectangle is cut.
    const int w = std::min(std::max(width, 0), def.width()), h = std::min(std::max(height, 0), def.height());
    if (w != width || h != height)
        LogOnce("ImageChange3 " + gameObject()->name + ": the default picture is " + Size(def.width(), def.height()) +
                " and the painter " + Size(width, height) + "; the overlap is shown");
    if (engine::Image* canvas = imageCanvas.Get())
        canvas->SetSprite(engine::Sprite::Create(canvasTexture2D, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0, 0}));
    else
        engine::Log::Error("ImageChange3 " + gameObject()->name + ": imageCanvas is not set; the default picture is not shown");
}

// ---------------------------------------------------------------- saving

void ImageChange3::Save() {
    // Brings the strokes still on the mask into the picture before it is written. A refused commit
    // does not stop the save, which then goes on with the picture as it stands.
    AddTexture2Canvas();
    engine::Image* canvas = imageCanvas.Get();
    // The saver sits on the canvas image's object, not on the painter's; SetSaveKey adds it there
    // when it is missing.
    Texture2DSL* saver = canvas ? canvas->gameObject()->GetComponent<Texture2DSL>() : nullptr;
    if (!saver) {
        engine::Log::Error("缺少Texture2DSL");
        return;
    }
    const Texture2DSL::Outcome outcome = saver->SaveTexture();
    if (outcome) engine::Log::Info("保存成功");
    else engine::Log::Error("保存失败: " + outcome.error);
}

void ImageChange3::Load() {
    engine::Image* canvas = imageCanvas.Get();
    Texture2DSL* saver = canvas ? canvas->gameObject()->GetComponent<Texture2DSL>() : nullptr;
    if (!saver) {
        engine::Log::Error("缺少Texture2DSL");
        return;
    }
    const Texture2DSL::Outcome outcome = saver->LoadTexture();
    if (outcome) engine::Log::Info("读取成功");
    else if (outcome.missing) engine::Log::Info("读取失败: no saved picture \"" + saver->picName + "\" yet");
    else engine::Log::Error("读取失败: " + outcome.error);
}

void ImageChange3::SetSaveKey(const std::string& value) {
    // The key has to pass both alone and with the ending, so one that passes only without it is
    // refused too.
    if (!engine::Paths::IsSafeName(value) || !engine::Paths::IsSafeName(value + ".png")) {
        // The refused key is cut at its first zero character; without one, `find` returns npos and
        // the whole key is shown.
        engine::Log::Error("ImageChange3 " + gameObject()->name + ": the save key \"" + value.substr(0, value.find('\0')) +
                           "\" is not a plain file name and is refused; \"" + saveKey + "\" stays");
        return;
    }
    // Set before the canvas is looked up, so the key is kept even when there is no canvas to save.
    saveKey = value;
    engine::Image* canvas = imageCanvas.Get();
    if (!canvas) {
        engine::Log::Error("ImageChange3 " + gameObject()->name + ": imageCanvas is not set; the picture cannot be saved");
        return;
    }
    auto* saver = canvas->gameObject()->GetOrAddComponent<Texture2DSL>();
    saver->picName = value;
    saver->autoLoad = false;
}
