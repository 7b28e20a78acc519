#pragma once

// formatPlaybackTime: a playback position or length as the music views show it: "1:15" below an
// hour, "1:02:05" from an hour on. Plain function, any thread.

#include <string>

namespace korvane {

// Seconds rounded down; a negative value, or one that is not a finite number or lies beyond any
// song, reads "0:00".
std::string formatPlaybackTime(double seconds);

}  // namespace korvane
