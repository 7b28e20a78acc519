#pragma once

// Environment variables the program sets for its own libraries (the drawing choices made at
// start), kept from the programs it starts: an application opened from the launcher should draw
// as it would have from the desktop, not with the thread cap or frame pacing chosen for Korvane.
// A variable the user set before Korvane started is never set here, so it reaches children as
// before.

#include <string>
#include <vector>

namespace korvane::platform {

// Sets `name` for this process only. Call before other threads start (it changes environ).
void setForThisProcessOnly(const char* name, const char* value);

// True for a variable set through setForThisProcessOnly.
bool isSetForThisProcessOnly(const std::string& name);

// environ as "NAME=value" entries, without the variables set for this process only.
std::vector<std::string> environmentForChildren();

}  // namespace korvane::platform
