#pragma once

// AboutPillar and AboutFeature: the program's three product pillars (voice, AI and the island),
// each with its title, one-line description, badge symbol and tint, and the features listed under
// it. Shared by the About window and the onboarding window, which show the same pillars and lists.
// Plain values; the lists are made afresh on every call, any thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "island/island_features.h"

namespace korvane::app {

enum class AboutPillar { voice, ai, island };

inline constexpr std::array<AboutPillar, 3> kAllAboutPillars = {AboutPillar::voice, AboutPillar::ai,
                                                                AboutPillar::island};

// One feature of a pillar: its display title and the symbol name of its icon.
struct AboutFeature {
    std::string title;
    std::string symbol;

    // The symbol, a bar and the title: equal for features equal in both fields.
    std::string id() const { return symbol + "|" + title; }

    bool operator==(const AboutFeature&) const = default;
};

// An sRGB colour with opacity, components 0...1.
struct AboutTint {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;

    bool operator==(const AboutTint&) const = default;
};

std::string_view aboutPillarRawValue(AboutPillar pillar);
// The pillar named by a raw text ("voice", "ai", "island"); none for any other text.
std::optional<AboutPillar> aboutPillarFromRawValue(std::string_view raw);

std::string aboutPillarTitle(AboutPillar pillar);
std::string aboutPillarSubtitle(AboutPillar pillar);
std::string_view aboutPillarSymbol(AboutPillar pillar);
AboutTint aboutPillarTint(AboutPillar pillar);

// The pillar's features in display order. The island's list follows the build's optional
// features: without `weather` the weather page is left out, without `recognizeSong` the
// song-recognition tool.
std::vector<AboutFeature> aboutPillarFeatures(AboutPillar pillar, const IslandFeatures& available);

}  // namespace korvane::app
