#pragma once

// ModelFileSet: a set of model file names, each relative to a repository's local folder.

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

namespace korvane::speech {

using ModelFileSet = std::set<std::string, std::less<>>;

inline ModelFileSet makeModelFileSet(std::initializer_list<std::string_view> names) {
    ModelFileSet set;
    for (auto name : names)
        set.emplace(name);
    return set;
}

}  // namespace korvane::speech
