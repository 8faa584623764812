/*
 * Wipes a picture in or out under a moving trigger and reports when enough of it has been wiped.
 * Init copies originTexture into the working texture map and lists the check points, the pixels
 * whose alpha is above zeroValue. A trigger position then paints a disc into map, LateUpdate
 * uploads the changes once per frame, and a delayed FinishCheck compares reached_ with
 * checkPointsCount. The painting code keeps reached_ current, so whatever writes map must adjust
 * it or call Recount. At completionStandard the whole picture is painted and Finish sends its
 * message, once until Init or ChangeImage resets isFinish.
 */
#include "interaction/reveal/ImageChange.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/sound/MyPlaySound.h"
#include "interaction/triggers/TriggerActivation.h"

using engine::Color;
using engine::Color32;
using engine::TextureRect;
using engine::Texture2D;
using engine::Vector3;

namespace {
constexpr float kThrottle = 0.2f;         // a check this soon after the last one does nothing
// Has to stay above kThrottle: a trailing check that ran 0.2 s or less after the last one would be
// throttled again.
constexpr float kTrailingCheck = 0.25f;   // the check left by a throttled one, after the last
constexpr float kSoonCheck = 0.1f;        // after a disc of more than kSmallDisc pixels
constexpr float kLateCheck = 3.0f;        // after a smaller disc
constexpr int kSmallDisc = 50;
// Before conversion to a byte this is 2.55 of 255. When erasing, a check point counts as reached
// only if that byte over 255 is below zeroValue, so zeroValue has to be clearly larger.
constexpr float kErasedAlpha = 0.01f;

// Goes through Color32::From, the conversion SetPixel uses, so an erased alpha is the same byte on
// both routes.
uint8_t Alpha8(float a) { return Color32::From({0, 0, 0, a}).a; }
}  // namespace

void ImageChange::Reflect(engine::TypeBuilder<ImageChange>& t) {
    t.Method("Init", &ImageChange::Init)
        .Method("Finish", &ImageChange::Finish)
        .Method("Draw", &ImageChange::Draw)
        .Method("FinishCheck", &ImageChange::FinishCheck)
        .Method("DisplayOriginColor", static_cast<void (ImageChange::*)()>(&ImageChange::DisplayOriginColor))
        .Method("Connect", &ImageChange::Connect)
        .Method("Disconnect", &ImageChange::Disconnect);
}

// ---------------------------------------------------------------- set-up

void ImageChange::Start() {
    if (AutoConnect) Connect();
    if (!displayImg) displayImg = GetComponent<engine::Image>();
    // Comes last because its Draw needs displayImg to be set.
    Init();
}

void ImageChange::Connect() {
    // A trigger that is already assigned wins; otherwise the own object is searched first, then
    // the parent's children.
    if (!triggerActivation) {
        TriggerActivation* found = GetComponent<TriggerActivation>();
        if (!found)
            if (engine::Transform* parent = transform()->parent())
                found = parent->gameObject()->GetComponentInChildren<TriggerActivation>();
        triggerActivation = found;
    }
    TriggerActivation* trigger = triggerActivation.Get();
    if (!trigger) return;
    auto listener = engine::Action<Vector3, engine::GameObject*>::Method(
        this, static_cast<void (ImageChange::*)(Vector3, engine::GameObject*)>(&ImageChange::DisplayOriginColor));
    trigger->OnTrigger.RemoveListener(listener);  // connected once however often Connect runs
    trigger->OnTrigger.AddListener(listener);
}

// Builds the action from the same object and method as Connect so that it matches the listener
// added there. triggerActivation stays set, so a later Connect returns to the same trigger.
void ImageChange::Disconnect() {
    if (TriggerActivation* trigger = triggerActivation.Get())
        trigger->OnTrigger.RemoveListener(engine::Action<Vector3, engine::GameObject*>::Method(
            this, static_cast<void (ImageChange::*)(Vector3, engine::GameObject*)>(&ImageChange::DisplayOriginColor)));
}

// Only logs, nothing is resized or refused. The limit to the overlap is kept separately by
// BuildCheckPoints, OriginPixel and the disc loop.
void ImageChange::CheckOriginSize() const {
    const Texture2D* origin = originTexture.get();
    if (!origin) {
        engine::Log::Error("ImageChange " + gameObject()->name + ": originTexture is missing, the picture reads as transparent");
        return;
    }
    if (origin->width() != width || origin->height() != height)
        engine::Log::Error("ImageChange " + gameObject()->name + ": originTexture is " + std::to_string(origin->width()) +
                           "x" + std::to_string(origin->height()) + " but the reveal is " + std::to_string(width) +
                           "x" + std::to_string(height) + "; only the overlap is read");
}

Color32 ImageChange::OriginPixel(int x, int y) const {
    const Texture2D* origin = originTexture.get();
    if (!origin || x < 0 || y < 0 || x >= origin->width() || y >= origin->height()) return {0, 0, 0, 0};
    return origin->Pixels()[static_cast<size_t>(y) * origin->width() + x];
}

// With lowerAlphaIntoMap the picture is also copied into map and the starting count comes from the
// same pass. Without it map keeps what was painted so far, which is counted against the new
// points. Sizes come from map, so no map means no check points.
void ImageChange::BuildCheckPoints(bool lowerAlphaIntoMap) {
    checkPoints.clear();
    const int w = map ? map->width() : 0;
    const int h = map ? map->height() : 0;
    checkMask_.assign(static_cast<size_t>(w) * h, 0);
    BuildReachedTable();
    const Texture2D* origin = originTexture.get();
    const int ow = origin ? std::min(origin->width(), w) : 0;
    const int oh = origin ? std::min(origin->height(), h) : 0;
    // Half of zeroValue puts a hidden check point below the limit. With zeroValue 0.1 it is
    // written at alpha 0.05, about 13 of 255, and is reached once painting brings back an alpha
    // above 25.5.
    const uint8_t lowered = Alpha8(zeroValue * 0.5f);
    std::array<uint8_t, 256> visible{};
    // Entries are 0 or 1, so the loops can add them up without a branch. An alpha equal to
    // zeroValue makes no check point.
    for (int v = 0; v < 256; ++v) visible[static_cast<size_t>(v)] = v / 255.0f > zeroValue;
    const bool lower = lowerAlphaIntoMap && Hide2Display;
    // One pass along the rows (the cache-friendly way) marks and counts the check points and, with
    // the texture, writes it; a second fills the list.
    size_t total = 0;
    engine::PixelRows<Color32> out = map ? map->Rows(map->bounds()) : engine::PixelRows<Color32>(nullptr, 0, {});
    int reached = 0;
    for (int y = 0; y < oh; ++y) {
        const Color32* src = origin->Pixels().data() + static_cast<size_t>(y) * origin->width();
        uint8_t* mask = checkMask_.data() + static_cast<size_t>(y) * w;
        if (lowerAlphaIntoMap) {
            Color32* dst = out.Row(y);
            for (int x = 0; x < ow; ++x) {
                Color32 p = src[x];
                const uint8_t m = visible[p.a];
                mask[x] = m;
                total += m;
                // Only check points are lowered, and only in alpha; fainter pixels are copied as
                // they are.
                if (lower && m) p.a = lowered;
                reached += m & reachedAlpha_[p.a];
                dst[x] = p;
            }
        } else {
            for (int x = 0; x < ow; ++x) {
                const uint8_t m = visible[src[x].a];
                mask[x] = m;
                total += m;
            }
        }
    }
    // Column by column, rows rising, written in order into reserved room (nothing zeroed first). The
    // columns go in bands of 64, so the band's strip of the mask stays in the cache while its
    // columns are walked down.
    checkPoints.reserve(total);
    constexpr int kBand = 64;
    for (int x0 = 0; x0 < ow; x0 += kBand) {
        const int x1 = std::min(ow, x0 + kBand);
        for (int x = x0; x < x1; ++x) {
            const uint8_t* mask = checkMask_.data() + x;
            for (int y = 0; y < oh; ++y, mask += w)
                if (*mask) checkPoints.emplace_back(x, y);
        }
    }
    checkPointsCount = static_cast<int>(checkPoints.size());
    countedMap_ = map.get();
    if (lowerAlphaIntoMap) reached_ = reached;
    else reached_ = CountWithMask();
}

void ImageChange::Init() {
    const int w = width > 0 ? width : 0;
    const int h = height > 0 ? height : 0;
    if (w != width || h != height)
        engine::Log::Error("ImageChange " + gameObject()->name + ": a size below 0 is taken as 0");
    // Made before BuildCheckPoints, which takes its sizes from map. Being a new texture object, it
    // also makes Draw create a new sprite.
    map = std::make_shared<Texture2D>(w, h);
    CheckOriginSize();
    BuildCheckPoints(true);
    if (checkPointsCount == 0)
        engine::Log::Warning("ImageChange " + gameObject()->name +
                             ": the picture has no pixel above zeroValue; its first check completes it");
    map->Apply();
    Draw();
    completion = 0;
    isFinish = false;
}

// Swaps the picture that later discs read, without repainting map: pixels already there stay on
// display and count towards the new picture's check points. An image without a picture leaves
// everything as it was.
void ImageChange::ChangeImage(engine::Image* image) {
    if (!image || !image->sprite() || !image->sprite()->texture()) {
        engine::Log::Error("ImageChange " + gameObject()->name + ": ChangeImage needs an image with a picture");
        return;
    }
    originTexture = image->sprite()->texture();
    completion = 0;
    isFinish = false;
    CheckOriginSize();
    BuildCheckPoints(false);
}

// ---------------------------------------------------------------- the reached count

void ImageChange::BuildReachedTable() {
    // Both tests are strict, so an alpha equal to zeroValue is reached in neither mode. With
    // zeroValue 0.1, byte 26 (0.102) is reached with Hide2Display and byte 25 (0.098) without it.
    for (int v = 0; v < 256; ++v) {
        const float a = v / 255.0f;
        reachedAlpha_[static_cast<size_t>(v)] = Hide2Display ? (a > zeroValue) : (a < zeroValue);
    }
    // Remembered so that CountIsStale notices when either setting changes after the table was
    // built.
    countedHide2Display_ = Hide2Display;
    countedZeroValue_ = zeroValue;
}

// Needed after map is replaced, a setting changes or map is filled in bulk. The list of check
// points and checkPointsCount stay as built, even if zeroValue is now different.
void ImageChange::Recount() {
    BuildReachedTable();
    countedMap_ = map.get();
    if (!map || checkMask_.size() != map->Pixels().size()) {
        checkMask_.assign(map ? map->Pixels().size() : 0, 0);
        // The check points no longer fit the texture: mark those that do.
        for (const Point& p : checkPoints)
            if (map && p.x >= 0 && p.y >= 0 && p.x < map->width() && p.y < map->height())
                checkMask_[static_cast<size_t>(p.y) * map->width() + p.x] = 1;
    }
    reached_ = CountWithMask();
}

// Mask and table entries are 0 or 1, so the sum of their ANDs is the number of reached check
// points. When the mask does not fit map, the list is walked instead.
int ImageChange::CountWithMask() const {
    if (!map || checkMask_.size() != map->Pixels().size()) return CountReachedCheckPoints();
    int n = 0;
    const Color32* px = map->Pixels().data();
    const uint8_t* mask = checkMask_.data();
    for (size_t i = 0, end = checkMask_.size(); i < end; ++i) n += mask[i] & reachedAlpha_[px[i].a];
    return n;
}

// Detects a replaced map, changed settings and a mask of the wrong length, but not edited pixels;
// those rely on their writer adjusting reached_.
bool ImageChange::CountIsStale() const {
    return countedMap_ != map.get() || countedHide2Display_ != Hide2Display || countedZeroValue_ != zeroValue ||
           !map || checkMask_.size() != map->Pixels().size();
}

// Tests the current settings directly instead of the table, with the same strict limits. Points
// outside map are not counted.
int ImageChange::CountReachedCheckPoints() const {
    if (!map) return 0;
    int n = 0;
    const bool reveal = Hide2Display;
    for (const Point& p : checkPoints) {
        if (p.x < 0 || p.y < 0 || p.x >= map->width() || p.y >= map->height()) continue;
        const float a = map->Pixels()[static_cast<size_t>(p.y) * map->width() + p.x].a / 255.0f;
        if (reveal ? a > zeroValue : a < zeroValue) ++n;
    }
    return n;
}

bool ImageChange::WriteMapPixel(int x, int y, Color32 c) {
    if (!map || x < 0 || y < 0 || x >= map->width() || y >= map->height()) return false;
    const size_t i = static_cast<size_t>(y) * map->width() + x;
    Color32& px = map->Rows({x, y, 1, 1}).Row(y)[0];
    // Works by difference, so it must read px before the overwrite: a check point that becomes
    // reached adds 1, painting it again adds 0, and undoing it subtracts 1.
    if (i < checkMask_.size() && checkMask_[i]) reached_ += Reached(c.a) - Reached(px.a);
    px = c;
    return true;
}

// ---------------------------------------------------------------- pixels and conversions

void ImageChange::SetPixel(int x, int y, Color colour) { WriteMapPixel(x, y, Color32::From(colour)); }

Color ImageChange::GetPixel(int x, int y) const {
    if (!map || x < 0 || y < 0 || x >= map->width() || y >= map->height()) return {0, 0, 0, 0};
    return map->Pixels()[static_cast<size_t>(y) * map->width() + x].ToColor();
}

// GetPixel reads as transparent outside map, so with a zeroValue of 0 or more everything beyond
// the edges is empty.
bool ImageChange::IsEmpty(int x, int y) const { return GetPixel(x, y).a <= zeroValue; }

// Halves are integer and the upper end is exclusive: blockWidth 5 tests columns x - 2 to x + 1. A
// side below 2 tests no pixel, and the block then counts as empty.
bool ImageChange::IsEmpty(int x, int y, int blockWidth, int blockHeight) const {
    for (int i = x - blockWidth / 2; i < x + blockWidth / 2; ++i)
        for (int k = y - blockHeight / 2; k < y + blockHeight / 2; ++k)
            if (!IsEmpty(i, k)) return false;
    return true;
}

bool ImageChange::IsEmpty(int x, int y, float worldWidth, float worldHeight) const {
    return IsEmpty(x, y, ToPixel(worldWidth), ToPixel(worldHeight));
}

int ImageChange::ToPixel(float length) const { return engine::Mathf::RoundToInt(length * pixelScale); }

// Measures from the transform's position, ignoring its rotation and scale, and adds no half size.
// Point (0, 0) is therefore the object's own position, unlike in PixelOf.
Point ImageChange::WorldToMapPoint(Vector3 world) const {
    const Vector3 own = transform()->position();
    return Point((world.x - own.x) * pixelScale, (world.y - own.y) * pixelScale);
}

// Inverse of WorldToMapPoint up to the conversion to Point; z is taken from the transform.
// pixelScale must not be 0.
Vector3 ImageChange::MapToWorldPos(Point point) const {
    return Vector3{point.x / pixelScale, point.y / pixelScale, 0} + transform()->position();
}

Point ImageChange::PixelOf(Vector3 position) const {
    engine::Vector2 local;
    bool ok = false;
    if (auto* rect = dynamic_cast<const engine::RectTransform*>(transform()))
        ok = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {position.x, position.y}, nullptr, local);
    // Reached for a plain transform, or when the ray through the position does not hit the
    // rectangle's plane.
    if (!ok) {
        const Vector3 l = transform()->InverseTransformPoint(position);
        local = {l.x, l.y};
    }
    // Moves the origin from the centre to the corner using integer halves: in a 1920 x 1080
    // reveal, local (0, 0) becomes pixel (960, 540).
    return Point(local.x + static_cast<float>(width / 2), local.y + static_cast<float>(height / 2));
}

// ---------------------------------------------------------------- painting

void ImageChange::DisplayOriginColor(Vector3 position, engine::GameObject* obj) { DisplayOriginColor(position, obj, true); }

// Paints one disc in memory and leaves the upload to LateUpdate. An inactive object ignores the
// call. A drawRange of 1 paints a single pixel, 0 or less paints none.
void ImageChange::DisplayOriginColor(Vector3 position, engine::GameObject* obj, bool checkFinish) {
    if (!gameObject()->activeInHierarchy()) return;
    const Point c = PixelOf(position);
    const int r = drawRange;
    const uint8_t erased = Alpha8(kErasedAlpha);
    ImageChange* other = affectImg.Get();
    const TextureRect inside = map ? map->bounds() : TextureRect{};
    int painted = 0;
    // Rows of the disc |i| < r, |k| < r, i² + k² <= r²; the rows are walked for the memory's sake,
    // which changes nothing in what is painted.
    for (int k = -(r - 1); k <= r - 1; ++k) {
        // Starts at the widest allowed half and shrinks it until the row fits the circle. With r =
        // 5, row k = 4 drops from 4 (16 + 16 > 25) to 3 (9 + 16 = 25), which makes 7 pixels.
        int half = r - 1;
        while (half >= 0 && half * half + k * k > r * r) --half;
        if (half < 0) continue;
        const int y = c.y + k;
        if (isAffectSelf) {
            // Counts the disc before it is clipped to map, so a disc partly or wholly outside
            // still asks for a check.
            painted += 2 * half + 1;
            const TextureRect span = TextureRect{c.x - half, y, 2 * half + 1, 1}.Intersect(inside);
            if (!span.empty()) {
                Color32* row = map->Rows(span).Row(y);
                // Without a fitting mask reached_ is not adjusted here; CountIsStale then reports
                // it and the next check recounts.
                const uint8_t* mask = checkMask_.size() == map->Pixels().size()
                                          ? checkMask_.data() + static_cast<size_t>(y) * map->width()
                                          : nullptr;
                // The picture's row where it covers the span (a picture of another size reads as
                // transparent outside itself).
                const Texture2D* origin = originTexture.get();
                const bool rowInPicture = origin && y < origin->height();
                // Equals span.x when the picture has no such row, so src is never read while it is
                // null.
                const int pictureEnd = rowInPicture ? std::min(span.xMax(), origin->width()) : span.x;
                const Color32* src = rowInPicture ? origin->Pixels().data() + static_cast<size_t>(y) * origin->width() : nullptr;
                const bool reveal = Hide2Display;
                int reached = 0;
                for (int x = span.x; x < span.xMax(); ++x) {
                    Color32 p = x < pictureEnd ? src[x] : Color32{0, 0, 0, 0};
                    // Erasing keeps the picture's colour and replaces just the alpha; revealing
                    // writes the picture's pixel with its full alpha.
                    if (!reveal) p.a = erased;
                    Color32& px = row[x - span.x];
                    if (mask && mask[x]) reached += Reached(p.a) - Reached(px.a);
                    px = p;
                }
                reached_ += reached;
            }
        }
        if (other) {
            // The other image gets the same pixel coordinates, with its own bounds applied in
            // WriteMapPixel. If this image is not painted itself, the picture's pixel is passed on
            // with its alpha untouched.
            for (int i = -half; i <= half; ++i) {
                const int x = c.x + i;
                Color32 p = OriginPixel(x, y);
                if (isAffectSelf && !Hide2Display) p.a = erased;
                other->DisplayColor(Point(x, y), obj, false, p.ToColor());
            }
        }
    }
    // A drawRange of 4 gives 45 pixels and a check after 3 s, while 5 gives 77 and a check after
    // 0.1 s. With isAffectSelf off, painted stays 0 and no check is asked for.
    if (checkFinish && painted > 0) RequestCheck(painted > kSmallDisc ? kSoonCheck : kLateCheck);
    isImageChanged = true;
}

// Entry for pixels sent by another ImageChange. It adjusts reached_ through SetPixel but requests
// no check, whatever checkFinish says.
void ImageChange::DisplayColor(Point point, engine::GameObject* obj, bool checkFinish, Color colour) {
    if (!gameObject()->activeInHierarchy()) return;
    SetPixel(point.x, point.y, colour);
    isImageChanged = true;
}

void ImageChange::LateUpdate() {
    if (!isImageChanged) return;
    // One upload covers all the discs and single pixels painted since the last one.
    if (map) map->Apply();
    Draw();
    isImageChanged = false;
}

void ImageChange::Draw() {
    engine::Image* image = displayImg.Get();
    if (!image || !map) return;
    const engine::Rect whole(0, 0, static_cast<float>(map->width()), static_cast<float>(map->height()));
    // The sprite already over the whole texture is kept: the texture's pixels are what changed.
    if (const auto& s = image->sprite(); s && s->texture() == map && s->rect() == whole) return;
    image->SetSprite(engine::Sprite::Create(map, whole, {0, 0}));
}

// ---------------------------------------------------------------- checks and the finish

void ImageChange::RequestCheck(float delay) {
    const float due = engine::Time::time() + delay;
    // An earlier pending check is kept, so steady painting cannot push it back. A sooner one is
    // added beside a later one: with a check due at 13 s, a large disc at 11 s adds one for 11.1
    // s.
    if (checkDue_ >= 0 && checkDue_ <= due && IsInvoking("FinishCheck")) return;
    Invoke("FinishCheck", delay);
    checkDue_ = due;
}

void ImageChange::FinishCheck() {
    // Drops any later check still pending, since this run stands in for it; checkDue_ at -1 means
    // none is due.
    CancelInvoke("FinishCheck");
    checkDue_ = -1;
    const float now = engine::Time::time();
    if (now <= lastCheckTime + kThrottle) {
        // A check 0.1 s after the last one is put off by 0.15 s, so the final strokes are still
        // evaluated.
        const float wait = lastCheckTime + kTrailingCheck - now;
        Invoke("FinishCheck", wait > 0 ? wait : 0);
        checkDue_ = now + (wait > 0 ? wait : 0);
        return;
    }
    lastCheckTime = now;
    if (CountIsStale()) Recount();
    // Without check points there is nothing left to wipe, so the reveal counts as complete.
    completion = checkPointsCount > 0 ? static_cast<float>(reached_) / static_cast<float>(checkPointsCount) : 1.0f;
    // Listeners see a full 1 once the standard is passed: with a standard of 0.9, 95 of 100 points
    // report 1 instead of 0.95. Exactly 0.9 is reported unchanged but still finishes below.
    if (completion > completionStandard) completion = 1;
    ValueChangeEvent.Invoke(completion);
    if (completion >= completionStandard) {
        DisplayOriginColor();
        Finish();
    }
}

// Paints the whole picture as if the brush had covered every pixel, creating map if there is none.
// It does not call Finish; FinishCheck does that afterwards.
void ImageChange::DisplayOriginColor() {
    if (!map) map = std::make_shared<Texture2D>(width > 0 ? width : 0, height > 0 ? height : 0);
    const uint8_t erased = Alpha8(kErasedAlpha);
    engine::PixelRows<Color32> rows = map->Rows(map->bounds());
    for (int y = 0; y < map->height(); ++y) {
        Color32* row = rows.Row(y);
        for (int x = 0; x < map->width(); ++x) {
            Color32 p = OriginPixel(x, y);
            if (!Hide2Display) p.a = erased;
            row[x] = p;
        }
    }
    // The loop above writes map without adjusting reached_, so the count has to be taken afresh.
    Recount();
    map->Apply();
    Draw();
    completion = 1;
}

void ImageChange::Finish() {
    if (isFinish) return;
    // Set before the sound and the message, so a Finish called in response to them returns at
    // once.
    isFinish = true;
    MyPlaySound::PlayDef(SoundName::SmallSuccess, 0);
    finishMessage.SendMessage();
}
