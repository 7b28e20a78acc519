#pragma once

// The point size of the assistant's answer text (AssistantSettings::assistantAnswerTextSize): the
// panel's shortcuts and its more card step it by one point within 11 to 22 and reset it to 13.
// A stored value that is not a finite number (a hand-edited file) counts as 13 wherever it is
// read; the stored value itself is left alone until a step or a reset writes it. Pure functions,
// any thread.

namespace korvane {

inline constexpr double kAssistantAnswerTextSizeDefault = 13;
inline constexpr double kAssistantAnswerTextSizeMinimum = 11;
inline constexpr double kAssistantAnswerTextSizeMaximum = 22;

// The stored size as it counts: itself when finite, else 13.
double effectiveAssistantAnswerTextSize(double stored);

// The size answer text is drawn at: the counted size kept within 11 to 22, so that no stored
// value reaches a font as a size it cannot take.
double drawnAssistantAnswerTextSize(double stored);

// The size after one step of `points` (+1 bigger, -1 smaller): the counted size plus the step,
// kept within 11 to 22 (a stored 30 made bigger becomes 22).
double steppedAssistantAnswerTextSize(double stored, double points);

// The drawn size as a whole number of points, rounded toward zero (12.9 gives 12, 30 gives 22,
// NaN gives 13): clamped first, since converting a size beyond the integer range is undefined.
int assistantAnswerTextPoints(double stored);

}  // namespace korvane
