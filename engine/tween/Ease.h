#pragma once

#include <optional>
#include <string>

namespace engine {

// Easing curves (the usual Penner set). The default of a tween is OutQuad.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// Eased progress for linear progress t in [0, 1]; 0 maps to 0 and 1 to 1.
float EaseValue(Ease ease, float t);
// The ease with this name ("OutQuad", ...), or none.
std::optional<Ease> EaseFromName(const std::string& name);

} // namespace engine
