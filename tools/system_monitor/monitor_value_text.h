#pragma once

// The system monitor's figures as text: every card, tile and row of the monitor page shows its
// numbers through these. Digits, separators and unit names are ICU's for `locale` (an ICU locale
// id such as "en_US" or "de"; empty for the process's default); the units, thresholds and
// fraction digits are fixed here. A value that is not a number reads as 0. Pure; any thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/system_reading.h"
#include "tools/system_monitor/system_snapshot.h"

namespace korvane {

// A fraction as a whole percent: 0.256 -> "26%".
std::string percentText(double fraction, std::string_view locale = {});
// A percentage of one core: one fraction digit below 9.95, none from there: 5.26 -> "5.3%",
// 9.95 -> "10%".
std::string loadPercentText(double percent, std::string_view locale = {});
// Memory in binary multiples (1 KB = 1024 bytes), zero in bytes: "0 bytes", "1.5 GB".
std::string memoryText(std::uint64_t bytes, std::string_view locale = {});
// A file size in decimal multiples, zero in bytes.
std::string fileSizeText(std::int64_t bytes, std::string_view locale = {});
// Bytes per second: whole kilobytes below 999,500, else megabytes, else gigabytes, with one
// fraction digit below 99.95 of those: "512 kB/s", "1.2 MB/s", "250 MB/s".
std::string transferRateText(double bytesPerSecond, std::string_view locale = {});
// Milliwatts below 0.9995 W ("350 mW"), else watts with one digit below 99.95 ("12.3 W", "150 W").
std::string powerText(double watts, std::string_view locale = {});
// Whole revolutions per minute: "1,850 rpm".
std::string fanSpeedText(double rpm, std::string_view locale = {});
// At least a minute, in days, hours and minutes, at most two units, zero ones hidden: "1d 1h".
std::string uptimeText(double seconds, std::string_view locale = {});

// "Normal", "Warm", "Hot", "Too Hot".
std::string thermalLevelTitle(platform::ThermalLevel level);
// "CPU", "Memory", "Energy".
std::string systemRankingTitle(SystemRanking ranking);

}  // namespace korvane
