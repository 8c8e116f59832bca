/*
 * Turns a time fraction into an eased one by picking a tweeny curve for the enum value, and turns
 * the enum value into its name. EaseValue settles both ends itself and passes the rest to Curve,
 * which calls tweeny through Run. The names sit in a table indexed by the enum's number, so the
 * enum, the switch and the table must change together.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <array>

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

using Curves = tweeny::easing;

// Runs the curve from 0 to 1, so the result is the eased fraction itself: the quadratic in curve
// at t = 0.5 gives 0.25.
template <typename Curve>
float Run(float t) {
    return Curve::run(t, 0.0f, 1.0f);
}

float Curve(Ease ease, float t) {
    // There is no default label, so a compiler that checks enum switches can warn when a new
    // easing has no case here.
    switch (ease) {
        case Ease::NotUsed:
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return Run<Curves::quadraticInEasing>(t);
        case Ease::OutQuad:
            return Run<Curves::quadraticOutEasing>(t);
        case Ease::InOutQuad:
            return Run<Curves::quadraticInOutEasing>(t);
        case Ease::InCubic:
            return Run<Curves::cubicInEasing>(t);
        case Ease::OutCubic:
            return Run<Curves::cubicOutEasing>(t);
        case Ease::InOutCubic:
            return Run<Curves::cubicInOutEasing>(t);
        case Ease::InQuart:
            return Run<Curves::quarticInEasing>(t);
        case Ease::OutQuart:
            return Run<Curves::quarticOutEasing>(t);
        case Ease::InOutQuart:
            return Run<Curves::quarticInOutEasing>(t);
        case Ease::InQuint:
            return Run<Curves::quinticInEasing>(t);
        case Ease::OutQuint:
            return Run<Curves::quinticOutEasing>(t);
        case Ease::InOutQuint:
            return Run<Curves::quinticInOutEasing>(t);
        case Ease::InSine:
            return Run<Curves::sinusoidalInEasing>(t);
        case Ease::OutSine:
            return Run<Curves::sinusoidalOutEasing>(t);
        case Ease::InOutSine:
            return Run<Curves::sinusoidalInOutEasing>(t);
        case Ease::InExpo:
            return Run<Curves::exponentialInEasing>(t);
        case Ease::OutExpo:
            return Run<Curves::exponentialOutEasing>(t);
        case Ease::InOutExpo:
            return Run<Curves::exponentialInOutEasing>(t);
        case Ease::InCirc:
            return Run<Curves::circularInEasing>(t);
        case Ease::OutCirc:
            return Run<Curves::circularOutEasing>(t);
        case Ease::InOutCirc:
            return Run<Curves::circularInOutEasing>(t);
        case Ease::InBack:
            return Run<Curves::backInEasing>(t);
        case Ease::OutBack:
            return Run<Curves::backOutEasing>(t);
        case Ease::InOutBack:
            return Run<Curves::backInOutEasing>(t);
        case Ease::InElastic:
            return Run<Curves::elasticInEasing>(t);
        case Ease::OutElastic:
            return Run<Curves::elasticOutEasing>(t);
        case Ease::InOutElastic:
            return Run<Curves::elasticInOutEasing>(t);
        case Ease::InBounce:
            return Run<Curves::bounceInEasing>(t);
        case Ease::OutBounce:
            return Run<Curves::bounceOutEasing>(t);
        case Ease::InOutBounce:
            return Run<Curves::bounceInOutEasing>(t);
    }
    // Reached only by a number cast to Ease that names no enumerator; it eases linearly instead of
    // failing.
    return t;
}

// Same order as the enum, since EaseName uses the enum's number as the index: OutQuad is 3, and
// kNames[3] is "OutQuad".
constexpr std::array<std::string_view, 32> kNames = {
    "NotUsed",      "Linear",    "InQuad",    "OutQuad",     "InOutQuad", "InCubic",   "OutCubic",
    "InOutCubic",   "InQuart",   "OutQuart",  "InOutQuart",  "InQuint",   "OutQuint",  "InOutQuint",
    "InSine",       "OutSine",   "InOutSine", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",
    "OutCirc",      "InOutCirc", "InBack",    "OutBack",     "InOutBack", "InElastic", "OutElastic",
    "InOutElastic", "InBounce",  "OutBounce", "InOutBounce",
};
// Compares counts only: InOutBounce is 31, so 32 names are needed. Keep InOutBounce the last
// enumerator, and check the order of the names by hand.
static_assert(kNames.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float EaseValue(Ease ease, float t) {
    // Some curves (exponential ones) only come close to their ends; tweens must land exactly.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    return Curve(ease, t);
}

std::string_view EaseName(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    // A negative value becomes a huge index when cast to the unsigned type, so this one test
    // covers both ends of the range.
    return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace engine
