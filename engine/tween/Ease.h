#pragma once

#include <string_view>

namespace engine {

// Easing curves of the tween service. The value 0 means "not used": callers such as the splash
// treat it as "this part of the animation is switched off", and a tween that is nevertheless
// started with it eases linearly.
enum class Ease : int {
    NotUsed = 0,
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The easing a tween gets when its settings name none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for a time fraction t. t is clamped to [0, 1] and the ends map exactly to 0 and
// 1; in between, back and elastic curves may leave [0, 1].
float EaseValue(Ease ease, float t);

// Name of the curve as written in the enum ("OutQuad"); "Unknown" for values outside it.
std::string_view EaseName(Ease ease);

}  // namespace engine
