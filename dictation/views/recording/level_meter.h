#pragma once

// The drawing rules of the microphone level meter: a track, a fill from the leading edge that
// follows the input level, and a thin mark at the voice threshold. Levels are on the recorder's
// 0-to-1 scale (-50 dB and below is 0, 0 dB is 1). Pure; any thread.

namespace korvane {

enum class LevelMeterFill { clear, green, yellow, red };

struct LevelMeterSize {
    double width = 130;
    double height = 6;
};

// The fill's colour: clear while no test runs; else green below 0.7, yellow below 0.9, red from
// 0.9 (a level under 0 counts as 0, one over 1 as 1).
LevelMeterFill levelMeterFill(double level, bool active);

// The fill's width: the level's share of the width, never under the height, so that silence
// still shows a round dot; no share at all while no test runs.
double levelMeterFillWidth(double level, bool active, LevelMeterSize size = {});

// How far the 2-point mark is moved from the leading edge so that its middle stands at the
// threshold: 0.1 on a 130-point meter puts its middle at 13 points. None (negative) for a
// threshold of 0 or less, which draws no mark.
double levelMeterMarkOffset(double threshold, LevelMeterSize size = {});

}  // namespace korvane
