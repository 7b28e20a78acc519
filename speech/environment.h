#pragma once

// Environment: how the speech package reads environment variables. Components take one of these
// so that tests hand in a fixed table instead of changing the process environment.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::speech {

// The value of a variable, or none when it is unset.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// Reads the process environment on every call, so later changes are seen.
Environment processEnvironment();

// A fixed table of variables; any other name is unset.
Environment fixedEnvironment(std::map<std::string, std::string, std::less<>> variables);

}  // namespace korvane::speech
