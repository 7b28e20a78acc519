#pragma once

// AboutCard: the decisions behind the About window's content, as plain values: the version line,
// the software-update line, the product's fixed links and texts. The view model turns them into
// properties; the view only lays them out. Pure functions; main thread by use, any thread safe.

#include <optional>
#include <string>
#include <string_view>

#include "app/process/bundle_info.h"
#include "core/time/clock.h"

namespace korvane::app {

// The product's own name, addresses and texts, fixed when the program is built. The texts are in
// the interface language.
struct AboutProduct {
    static constexpr std::string_view kName = "Korvane";
    static constexpr std::string_view kSupportAddress = "support@korvane.app";
    static constexpr std::string_view kWebSite = "https://korvane.app";
    static constexpr std::string_view kWebDomain = "korvane.app";
    static constexpr std::string_view kPrivacyPage = "https://korvane.app/privacy";
    static constexpr std::string_view kTermsPage = "https://korvane.app/terms";

    static std::string legalNotice();
    static std::string tagline();
    static std::string localSpeech();
};

// "Version <short version> (<build>)".
std::string aboutVersionText(const Bundle& bundle);

// The state of software updates as the updater knows it.
struct AboutUpdate {
    enum class Kind { available, checked, unknown };
    Kind kind = Kind::unknown;
    std::string version;  // available: the display version of the update
    WallTime checkedAt;   // checked: when the last check finished

    bool operator==(const AboutUpdate&) const = default;
};

// An update found wins over a last-check date; with neither the state is unknown.
AboutUpdate aboutUpdateStatus(const std::optional<std::string>& availableVersion,
                              const std::optional<WallTime>& lastCheck);

// What the update line shows: an optional plain text followed by an optional link-style button
// that starts a check. Where the platform cannot update the program, the line is absent.
struct AboutUpdateLine {
    bool visible = false;
    std::string text;        // empty: none
    std::string buttonText;  // empty: no button

    bool operator==(const AboutUpdateLine&) const = default;
};

AboutUpdateLine aboutUpdateLine(bool updatesSupported, const AboutUpdate& update, WallTime now);

// `date` relative to `now` in words, naming the day where a name exists ("yesterday",
// "2 hours ago"), in the current ICU locale.
std::string relativeDateText(WallTime date, WallTime now);

}  // namespace korvane::app
