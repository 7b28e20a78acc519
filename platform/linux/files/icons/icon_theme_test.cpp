// The icon theme lookup over themes written by the test: the exact size first, then a
// threshold's or scalable directory, else the closest; inherited themes, then hicolor, then the
// loose pixmaps; an icon given by its path or with an old extension; names that would leave the
// theme and themes that inherit each other in a circle.

#include "platform/linux/files/icons/icon_theme.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;

void writeIconFile(const fs::path& file, const std::string& text = "picture") {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

constexpr const char* kMineIndex =
    "[Icon Theme]\nName=Mine\nInherits=Parent\n"
    "Directories=16x16/apps,48x48/apps,scalable/apps,sizeless\n"
    "ScaledDirectories=16x16@2/apps\n"
    "[16x16/apps]\nSize=16\nType=Fixed\n"
    "[16x16@2/apps]\nSize=16\nScale=2\nType=Fixed\n"
    "[48x48/apps]\nSize=48\nType=Threshold\n"
    "[scalable/apps]\nSize=64\nMinSize=8\nMaxSize=512\nType=Scalable\n"
    "[sizeless]\nType=Fixed\n";

class IconThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeIconFile(base / "Mine/index.theme", kMineIndex);
        writeIconFile(base / "Mine/16x16/apps/editor.png");
        writeIconFile(base / "Mine/16x16@2/apps/editor.png");
        writeIconFile(base / "Mine/48x48/apps/editor.png");
        writeIconFile(base / "Mine/scalable/apps/vector.svg");
        writeIconFile(base / "Mine/sizeless/stray.png");
        writeIconFile(base / "Parent/index.theme",
                      "[Icon Theme]\nDirectories=32x32/apps\n[32x32/apps]\nSize=32\nType=Fixed\n");
        writeIconFile(base / "Parent/32x32/apps/only-parent.png");
        writeIconFile(base / "hicolor/index.theme",
                      "[Icon Theme]\nDirectories=48x48/apps\n[48x48/apps]\nSize=48\nType=Fixed\n");
        writeIconFile(base / "hicolor/48x48/apps/in-hicolor.png");
        writeIconFile(pixmaps / "loose.xpm");
    }

    korvane::testing::TempFolder temp;
    fs::path base = temp.path() / "icons";
    fs::path pixmaps = temp.path() / "pixmaps";
    IconTheme theme{"Mine", {temp.path() / "no-such-folder", base}, {pixmaps}};
};

TEST_F(IconThemeTest, FindsTheSizeAskedElseTheClosest) {
    const struct {
        const char* name;
        int size;
        int scale;
        std::optional<fs::path> file;
    } cases[] = {
        {"editor", 16, 1, "Mine/16x16/apps/editor.png"},
        {"editor", 16, 2, "Mine/16x16@2/apps/editor.png"},
        // Within the threshold of two pixels.
        {"editor", 47, 1, "Mine/48x48/apps/editor.png"},
        // Nothing near: the closest size there is.
        {"editor", 100, 1, "Mine/48x48/apps/editor.png"},
        {"editor", 20, 1, "Mine/16x16/apps/editor.png"},
        {"vector", 300, 1, "Mine/scalable/apps/vector.svg"},
        // An old entry's name with its file's extension.
        {"editor.png", 16, 1, "Mine/16x16/apps/editor.png"},
        // A directory without a size holds no icons.
        {"stray", 16, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<fs::path> found = theme.find(c.name, c.size, c.scale);
        EXPECT_EQ(found, c.file ? std::optional<fs::path>(base / *c.file) : std::nullopt)
            << c.name << " at " << c.size;
    }
}

TEST_F(IconThemeTest, FallsBackToInheritedThemesHicolorAndPixmaps) {
    EXPECT_EQ(theme.find("only-parent", 32), base / "Parent/32x32/apps/only-parent.png");
    EXPECT_EQ(theme.find("in-hicolor", 48), base / "hicolor/48x48/apps/in-hicolor.png");
    EXPECT_EQ(theme.find("loose", 48), pixmaps / "loose.xpm");
    EXPECT_EQ(theme.find("missing", 48), std::nullopt);
    // A theme nobody installed still finds hicolor's icons.
    IconTheme absent{"Absent", {base}, {}};
    EXPECT_EQ(absent.find("in-hicolor", 48), base / "hicolor/48x48/apps/in-hicolor.png");
}

TEST_F(IconThemeTest, AnIconsPathIsTakenAsItIsAndNamesStayInsideTheTheme) {
    const fs::path own = temp.path() / "own.png";
    writeIconFile(own);
    EXPECT_EQ(theme.find(own.string(), 48), own);
    EXPECT_EQ(theme.find((temp.path() / "gone.png").string(), 48), std::nullopt);
    writeIconFile(temp.path() / "icons/Mine/secret.png");
    EXPECT_EQ(theme.find("../Mine/secret", 16), std::nullopt);
    EXPECT_EQ(theme.find("..", 16), std::nullopt);
    EXPECT_EQ(theme.find("", 16), std::nullopt);
    IconTheme climbing{"../icons/Mine", {base}, {}};
    EXPECT_EQ(climbing.find("editor", 16), std::nullopt);
}

TEST_F(IconThemeTest, ThemesInheritingEachOtherInACircleEndTheLookup) {
    writeIconFile(base / "Ring/index.theme", "[Icon Theme]\nInherits=Round\nDirectories=\n");
    writeIconFile(base / "Round/index.theme", "[Icon Theme]\nInherits=Ring,Round\nDirectories=\n");
    IconTheme ring{"Ring", {base}, {}};
    EXPECT_EQ(ring.find("missing", 16), std::nullopt);
    EXPECT_EQ(ring.find("in-hicolor", 48), base / "hicolor/48x48/apps/in-hicolor.png");
}

TEST(IconThemeIndexTest, ReadsDirectoriesWithTheirDefaults) {
    const IconThemeIndex index = parseIconThemeIndex(kMineIndex);
    ASSERT_EQ(index.directories.size(), 4u);
    EXPECT_EQ(index.inherits, std::vector<std::string>{"Parent"});
    const IconThemeIndex::Directory& threshold = index.directories[1];
    EXPECT_EQ(threshold.path, "48x48/apps");
    EXPECT_EQ(threshold.type, "Threshold");
    EXPECT_EQ(threshold.threshold, 2);
    EXPECT_EQ(threshold.minSize, 48);
    EXPECT_EQ(threshold.maxSize, 48);
    EXPECT_EQ(index.directories[2].maxSize, 512);
    EXPECT_EQ(index.directories[3].path, "16x16@2/apps");
    EXPECT_EQ(index.directories[3].scale, 2);
}

}  // namespace
}  // namespace korvane::platform
