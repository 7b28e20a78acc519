#pragma once

// Bundle: the program's information dictionary (its version texts), and the two readers every
// window that shows the version uses. On Linux the main bundle's dictionary is fixed when the
// program is built: "CFBundleShortVersionString" is the project's version and "CFBundleVersion"
// the build number given to CMake (KORVANE_BUILD_NUMBER). Plain values, any thread.

#include <optional>
#include <string>

#include "platform/files/plist_value.h"

namespace korvane::app {

struct Bundle {
    // None when the bundle has no information dictionary.
    std::optional<platform::PlistDictionary> info;

    // The program's own bundle.
    static const Bundle& main();
};

// The text under "CFBundleShortVersionString", or an em dash "—" when the dictionary, the key or
// a text value is missing.
std::string bundleShortVersion(const Bundle& bundle);
// The text under "CFBundleVersion", or "—" likewise.
std::string bundleBuildVersion(const Bundle& bundle);

}  // namespace korvane::app
