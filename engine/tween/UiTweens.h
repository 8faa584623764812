// Tween shortcuts on UI widgets: group fade, graphic colour and fade, image fill, slider value.
// Same rules as the shortcuts of Tweens.h: empty target, empty tween; the widget is the target.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Slider;

namespace Tweens {

// The group's alpha.
Tween Fade(CanvasGroup* group, float end, float duration);
// The graphic's colour (an Image is a Graphic).
Tween ColorTo(Graphic* graphic, Color end, float duration);
// The alpha of the graphic's colour only; the other channels stay as they are set meanwhile.
Tween Fade(Graphic* graphic, float end, float duration);
Tween FillAmount(Image* image, float end, float duration);
// Through SetValue, so the slider's value-changed event is raised as the value moves.
Tween Value(Slider* slider, float end, float duration);

}  // namespace Tweens
}  // namespace engine
