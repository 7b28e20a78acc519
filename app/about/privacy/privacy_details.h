#pragma once

// The rows of the "Privacy Details" sheet: one privacy report laid out as four titled sections —
// what stays on this computer, where each AI engine sends text, which online features are on, and
// what the program itself asks of outside servers. Every text is in the interface language; report
// values and recipient lists are inserted as they are. Rows for what this platform cannot do at
// all (an updater, song recognition) are left out. Pure; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/privacy/privacy_report.h"

namespace korvane::app {

// What the platform offers, which decides the rows that exist and the hosts they name.
struct PrivacyDetailsFacts {
    // The host of the lyrics web service.
    std::string lyricsHost = "lrclib.net";
    // The host of the store search service that finds covers.
    std::string artworkHost = "itunes.apple.com";
    // The host the updater asks for a newer version; none where the platform has no updater.
    std::optional<std::string> updateServerHost;
    bool songRecognitionOffered = false;

    bool operator==(const PrivacyDetailsFacts&) const = default;
};

// How a row's status is drawn: quiet, text that leaves this computer, or text that stays.
enum class PrivacyStatusTone { secondary, leaves, stays };

struct PrivacyDetailsRow {
    std::string symbol;
    std::string title;
    std::string text;                 // the explanation, or an engine row's engine text
    std::vector<std::string> detail;  // an engine row's detail lines
    std::optional<std::string> status;
    PrivacyStatusTone statusTone = PrivacyStatusTone::secondary;

    bool operator==(const PrivacyDetailsRow&) const = default;
};

struct PrivacyDetailsSection {
    std::string title;
    std::optional<std::string> footnote;
    std::vector<PrivacyDetailsRow> rows;

    bool operator==(const PrivacyDetailsSection&) const = default;
};

// `locale` joins the lists ("Cleanup, Correct Selection and Edit Selection").
std::vector<PrivacyDetailsSection> privacyDetailsSections(const PrivacyReport& report,
                                                          const PrivacyDetailsFacts& facts,
                                                          std::string_view locale);

// An engine row's parts: the slot's features and the engine's name kept on one line; the lines
// that say where its text goes (none while the slot is out of use or its engine was deleted);
// and its status.
std::string privacyEngineText(const PrivacyReport::EngineUse& engine, std::string_view locale);
std::vector<std::string> privacyEngineDetail(const PrivacyReport::EngineUse& engine);
PrivacyDetailsRow privacyEngineRow(const PrivacyReport::EngineUse& engine, std::string_view locale);

}  // namespace korvane::app
