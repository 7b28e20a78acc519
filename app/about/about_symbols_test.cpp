#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/about/about_pillar.h"
#include "app/about/acknowledgements/acknowledgements.h"
#include "ui/pictures/symbol_map.h"
#include "ui/testing/symbol_icon_file.h"

namespace korvane::app {
namespace {

// Every symbol the About window and its sheet draw is mapped, to an icon that is installed.
TEST(AboutSymbolsTest, EverySymbolOfTheseViewsHasAnInstalledIcon) {
    std::ifstream file(KORVANE_SOURCE_DIR "/resources/symbol_map.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto map = ui::SymbolMap::parse(text.str());
    ASSERT_TRUE(map) << map.error().message;

    std::vector<std::string> used = {"doc.on.doc",    "checkmark",    "lock.shield.fill",
                                     "chevron.right", "chevron.left", "waveform"};
    for (AboutPillar pillar : kAllAboutPillars) {
        used.emplace_back(aboutPillarSymbol(pillar));
        for (const auto& feature : aboutPillarFeatures(pillar, {true, true})) {
            used.push_back(feature.symbol);
        }
    }
    for (BundledLicense license : kAllBundledLicenses) {
        used.emplace_back(bundledLicenseInfo(license).symbol);
    }
    for (const auto& symbol : used) {
        const auto path = ui::testing::symbolIconFile(*map, symbol, KORVANE_SOURCE_DIR);
        ASSERT_TRUE(path) << symbol << " is not in the symbol map";
        EXPECT_TRUE(std::filesystem::exists(*path)) << symbol << ": " << *path;
    }
}

}  // namespace
}  // namespace korvane::app
