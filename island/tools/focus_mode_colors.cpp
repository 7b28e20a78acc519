#include "island/tools/focus_mode_colors.h"

namespace korvane {

platform::RgbColor focusModeTint(FocusMode mode) {
    switch (mode) {
        case FocusMode::doNotDisturb:
        case FocusMode::driving:
            return {0.62, 0.6, 1.0};
        case FocusMode::sleep:
        case FocusMode::mindfulness:
            return {0.4, 0.88, 0.8};
        case FocusMode::reduceInterruptions:
            return {0.76, 0.6, 1.0};
        case FocusMode::personal:
            return {0.8, 0.58, 1.0};
        case FocusMode::work:
            return {0.36, 0.82, 0.92};
        case FocusMode::fitness:
            return {0.46, 0.88, 0.46};
        case FocusMode::reading:
            return {1.0, 0.67, 0.3};
        case FocusMode::gaming:
            return {0.42, 0.66, 1.0};
    }
    return {0.62, 0.6, 1.0};
}

IslandFill focusModeGradient(FocusMode mode) {
    if (mode == FocusMode::reduceInterruptions)
        return {{focusModeTint(mode), {0.36, 0.84, 0.86}}};
    return {{focusModeTint(mode)}};
}

}  // namespace korvane
