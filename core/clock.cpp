#include "core/clock.h"

namespace korvane {

const Clock& systemClock() {
    static const SystemClock clock;
    return clock;
}

}  // namespace korvane
