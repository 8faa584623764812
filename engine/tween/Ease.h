// Easing functions: map the linear progress t (0..1) of a tween to the eased progress. Every
// function gives 0 at t = 0 and 1 at t = 1; back and elastic eases overshoot in between.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// How far back eases swing past their ends (the customary 1.70158, about 10 %).
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress of `t` (clamped to 0..1; exactly 0 and 1 at the ends). `overshoot` only matters to the back eases.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

// The ease's name as written in the enumeration ("OutQuad"), for logs and test names.
const char* EaseName(Ease ease);

}  // namespace engine
