#pragma once

// AppLanguage: the interface languages the user can pick, the stored choice and how it takes
// effect. The choice lives under "appLanguageCode" in the program's own defaults domain, outside
// the settings object, so that it can be read before the settings exist. apply() writes it into
// the program's language preference ("AppleLanguages", a one-element array, or removed for the
// system language), which a new instance honours at start (see launch_language.h); a running
// instance keeps the language it started with, so relaunch() opens a new instance, whose
// single-instance handover then ends this one.
//
// Main thread (defaults writes belong to the main queue). Plain C++.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace korvane::platform {
class DefaultsDomain;
class DefaultsReader;
class Workspace;
}  // namespace korvane::platform

namespace korvane::app {

struct AppLanguage {
    // Language identifier; empty for the system's own language.
    std::string code;
    // The language's name in that language, the row's title (never translated).
    std::string endonym;

    bool operator==(const AppLanguage&) const = default;

    static constexpr std::string_view kStoredChoiceKey = "appLanguageCode";
    static constexpr std::string_view kLanguagePreferenceKey = "AppleLanguages";
    // The launch argument naming the language of a new instance, followed by "(code)".
    static constexpr std::string_view kLanguageArgument = "-AppleLanguages";

    // The twelve rows in the order they are listed: the system default first.
    static std::span<const AppLanguage> all();
    // The system-default row.
    static const AppLanguage& systemDefault() { return all().front(); }

    // Writes `code` as the language preference (removed for the empty code), then saves.
    static void apply(platform::DefaultsDomain& defaults, std::string_view code);
    // The stored choice as text; absent (or not text) counts as empty.
    static std::string storedCode(const platform::DefaultsReader& defaults);
    // The row of the stored choice; the system-default row when no row has that code.
    static const AppLanguage& current(const platform::DefaultsReader& defaults);
    // Stores `code` and applies it; false, writing nothing, when it equals the stored choice.
    static bool select(platform::DefaultsDomain& defaults, std::string_view code);
    // The launch arguments that carry the stored choice to a new instance: none for the system
    // default, else "-AppleLanguages" and the code in parentheses.
    static std::vector<std::string> relaunchArguments(const platform::DefaultsReader& defaults);
    // Opens a new instance of the program with relaunchArguments(). This instance does not quit
    // by itself. A failure is logged and returned; the running instance stays as it is.
    static Result<void> relaunch(const platform::DefaultsReader& defaults,
                                 platform::Workspace& workspace);
};

}  // namespace korvane::app
