#pragma once

// TimerDial: the timer page's length picker. Its columns are the units a timer length is set in;
// the island writes each column's heading from the unit alone. Plain values, any thread.

namespace korvane {

struct TimerDial {
    // The picker's columns, in their order on screen.
    enum class Unit { hours, minutes, seconds };
};

}  // namespace korvane
