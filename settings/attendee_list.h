#pragma once

// Attendee names kept as one comma-separated text (the meeting settings) and as a list (a
// meeting's guests). Pure functions, safe from any thread.

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// Splits at every "," only; trims white space and line breaks from each piece; drops pieces left
// empty; keeps the order.
std::vector<std::string> parseAttendeeList(std::string_view text);

// Trims each name, drops empty ones and joins the rest with ", ".
std::string formatAttendeeList(const std::vector<std::string>& names);

}  // namespace korvane
