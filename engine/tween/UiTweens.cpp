/*
 * Creates the tweens on UI widgets. Each shortcut pairs a widget type with an accessor that casts
 * the stored Object back to that type, and passes the end value as floats to a local Make, which
 * creates a Lerp record and copies them in. Because Make tests the target, the shortcuts can pass
 * a null widget straight on.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine {

using tween_detail::Accessor;
using tween_detail::ColdOf;
using tween_detail::Extra;
using tween_detail::TargetOp;
using tween_detail::Shape;
using tween_detail::TweenManager;

namespace {

constexpr Accessor kGroupAlpha{
    [](Extra&, Object* o, float* v) { v[0] = static_cast<CanvasGroup*>(o)->alpha(); },
    [](Extra&, Object* o, const float* v) { static_cast<CanvasGroup*>(o)->SetAlpha(v[0]); }, 1, TargetOp::GroupAlpha};
constexpr Accessor kGraphicColor{
    [](Extra&, Object* o, float* v) {
        Color c = static_cast<Graphic*>(o)->color();
        v[0] = c.r;
        v[1] = c.g;
        v[2] = c.b;
        v[3] = c.a;
    },
    [](Extra&, Object* o, const float* v) { static_cast<Graphic*>(o)->SetColor(Color{v[0], v[1], v[2], v[3]}); }, 4};
// Tweens one channel of the colour. The setter fetches the current colour on each write, so a red
// value changed halfway through a fade survives; kGraphicColor, in contrast, overwrites all four
// channels.
constexpr Accessor kGraphicAlpha{
    [](Extra&, Object* o, float* v) { v[0] = static_cast<Graphic*>(o)->color().a; },
    [](Extra&, Object* o, const float* v) {
        auto* g = static_cast<Graphic*>(o);
        Color c = g->color();
        c.a = v[0];
        g->SetColor(c);
    },
    1, TargetOp::GraphicAlpha};
constexpr Accessor kImageFill{
    [](Extra&, Object* o, float* v) { v[0] = static_cast<Image*>(o)->fillAmount(); },
    [](Extra&, Object* o, const float* v) { static_cast<Image*>(o)->SetFillAmount(v[0]); }, 1};
constexpr Accessor kSliderValue{
    [](Extra&, Object* o, float* v) { v[0] = static_cast<Slider*>(o)->value(); },
    [](Extra&, Object* o, const float* v) { static_cast<Slider*>(o)->SetValue(v[0]); }, 1};

// n must equal both the number of floats behind end and the component count declared in acc: 1 for
// the single values, 4 for a colour.
Tween Make(const Object* target, const Accessor& acc, const float* end, int n, float duration) {
    if (!target) return {};
    TweenManager& m = TweenManager::Get();
    auto [tween, r] = m.Create(target, acc, Shape::Lerp, duration);
    Extra& x = ColdOf(*r);
    // The values are copied before returning, so callers may pass the address of a parameter or a
    // local array.
    for (int i = 0; i < n; ++i) x.inputV[i] = end[i];
    return tween;
}

}  // namespace

namespace Tweens {

Tween Fade(CanvasGroup* group, float end, float duration) { return Make(group, kGroupAlpha, &end, 1, duration); }

Tween ColorTo(Graphic* graphic, Color end, float duration) {
    const float v[4] = {end.r, end.g, end.b, end.a};
    return Make(graphic, kGraphicColor, v, 4, duration);
}

Tween Fade(Graphic* graphic, float end, float duration) { return Make(graphic, kGraphicAlpha, &end, 1, duration); }

Tween FillAmount(Image* image, float end, float duration) { return Make(image, kImageFill, &end, 1, duration); }

Tween Value(Slider* slider, float end, float duration) { return Make(slider, kSliderValue, &end, 1, duration); }

}  // namespace Tweens
}  // namespace engine
