#include "core/time/clock.h"

namespace korvane {

const Clock& systemClock() {
    // Never destroyed: audio threads that are still delivering while the program exits (a
    // meeting recorded up to the quit) read it after static destruction has begun.
    static const SystemClock* const clock = new SystemClock;
    return *clock;
}

}  // namespace korvane
