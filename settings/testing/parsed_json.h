#pragma once

// parsed(): the JSON value of a text a settings test writes out, failing the test when the text
// does not parse (and then giving null). Test code only.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string_view>

#include "core/json/json.h"

namespace korvane::testing {

inline nlohmann::json parsed(std::string_view text) {
    auto json = parseJson(text);
    EXPECT_TRUE(json.ok()) << text;
    return json.ok() ? *json : nlohmann::json();
}

}  // namespace korvane::testing
