#include <gtest/gtest.h>

#include <string>

#include "core/localized.h"
#include "settings/island/island_position.h"
#include "settings/island/island_shape_style.h"

namespace korvane {
namespace {

// Marks every text with its context, so a test sees which catalogue entry a title came from.
std::string tagged(const char* context, const char* sourceText) {
    return std::string(context) + "/" + sourceText;
}

TEST(IslandTitlesTest, PositionsAndShapesAreTitledThroughTheirOwnCatalogueEntries) {
    const Localizer previous = installLocalizer(&tagged);
    const std::pair<IslandPosition, const char*> positions[] = {
        {IslandPosition::top, "IslandPosition/Top"},
        {IslandPosition::bottom, "IslandPosition/Bottom"},
        {IslandPosition::free, "IslandPosition/Free"},
    };
    for (const auto& [position, title] : positions) {
        EXPECT_EQ(islandPositionTitle(position), title);
    }
    EXPECT_EQ(islandShapeStyleTitle(IslandShapeStyle::ridud), "IslandShapeStyle/Island");
    EXPECT_EQ(islandShapeStyleTitle(IslandShapeStyle::pill), "IslandShapeStyle/Pill");
    installLocalizer(previous);
}

}  // namespace
}  // namespace korvane
