#include "app/process/bundle_info.h"

#include <string_view>

#ifndef KORVANE_SHORT_VERSION
#error "KORVANE_SHORT_VERSION must be defined by the build"
#endif
#ifndef KORVANE_BUILD_NUMBER
#error "KORVANE_BUILD_NUMBER must be defined by the build"
#endif

namespace korvane::app {

namespace {

std::string infoText(const Bundle& bundle, std::string_view key) {
    if (bundle.info) {
        const auto found = bundle.info->find(key);
        if (found != bundle.info->end()) {
            if (const auto* text = found->second.as<std::string>()) return *text;
        }
    }
    return "\u2014";
}

}  // namespace

const Bundle& Bundle::main() {
    static const Bundle bundle{platform::PlistDictionary{
        {"CFBundleShortVersionString", KORVANE_SHORT_VERSION},
        {"CFBundleVersion", KORVANE_BUILD_NUMBER},
    }};
    return bundle;
}

std::string bundleShortVersion(const Bundle& bundle) {
    return infoText(bundle, "CFBundleShortVersionString");
}

std::string bundleBuildVersion(const Bundle& bundle) { return infoText(bundle, "CFBundleVersion"); }

}  // namespace korvane::app
