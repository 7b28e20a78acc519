#pragma once

// TimerDial: the timer page's length picker: hours, minutes and seconds, made from a length (held
// in 0 ... 23 h 59 min 59 s) and stepped one unit at a time, seconds by 5, each unit wrapping
// around on its own without carrying into the next. Its columns are the units a timer length is
// set in; the island writes each column's heading from the unit alone. Plain values, any thread.

namespace korvane {

struct TimerDial {
    // The picker's columns, in their order on screen.
    enum class Unit { hours, minutes, seconds };

    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    // `length` seconds rounded to the nearest whole second (halves away from zero) and held in
    // 0...86399; a length that is not a number gives 0.
    static TimerDial ofSeconds(double length);
    // `steps` steps of the unit (up when positive): seconds go in fives, a value off that grid
    // first snapping to it, so the first step down lands on the five just below.
    TimerDial stepping(Unit unit, int steps) const;
    // The length the dial shows, in seconds.
    int totalSeconds() const { return hours * 3600 + minutes * 60 + seconds; }

    friend bool operator==(const TimerDial&, const TimerDial&) = default;
};

}  // namespace korvane
