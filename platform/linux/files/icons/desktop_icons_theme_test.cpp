// The desktop's icons over a theme and desktop entries written by the test: an application's
// icon drawn from its PNG or SVG at the size asked, proportions kept; a file's icon by its type
// (from its name only), a folder's, and the plain document for an unknown type; nothing for an
// application that is not installed, has no icon, or whose picture does not decode.

#include "platform/linux/files/icons/desktop_icons_theme.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <fstream>

#include "core/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;

void iconsWriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void iconsWritePng(const fs::path& file, int width, int height, QColor colour) {
    fs::create_directories(file.parent_path());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
}

QImage iconsDecoded(const std::optional<std::string>& png) {
    if (!png)
        return {};
    return QImage::fromData(reinterpret_cast<const uchar*>(png->data()),
                            static_cast<int>(png->size()), "PNG");
}

class DesktopIconsThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path theme = temp.path() / "icons/hicolor";
        iconsWriteText(
            theme / "index.theme",
            "[Icon Theme]\nDirectories=48x48/apps,48x48/mimetypes,48x48/places,scalable/apps\n"
            "[48x48/apps]\nSize=48\nType=Fixed\n[48x48/mimetypes]\nSize=48\nType=Fixed\n"
            "[48x48/places]\nSize=48\nType=Fixed\n"
            "[scalable/apps]\nSize=64\nMinSize=8\nMaxSize=512\nType=Scalable\n");
        iconsWritePng(theme / "48x48/apps/editor.png", 48, 24, Qt::red);
        iconsWriteText(theme / "scalable/apps/drawing.svg",
                       "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                       "<rect width='10' height='10' fill='#00ff00'/></svg>");
        iconsWriteText(theme / "48x48/apps/broken.png", "not a picture");
        iconsWritePng(theme / "48x48/mimetypes/text-plain.png", 48, 48, Qt::blue);
        iconsWritePng(theme / "48x48/mimetypes/text-x-generic.png", 48, 48, Qt::gray);
        iconsWritePng(theme / "48x48/places/folder.png", 48, 48, Qt::yellow);
        const fs::path apps = temp.path() / "applications";
        const auto entry = [&](const std::string& id, const std::string& icon) {
            iconsWriteText(apps / (id + ".desktop"),
                           "[Desktop Entry]\nType=Application\nName=" + id + "\nExec=" + id + "\n" +
                               (icon.empty() ? "" : "Icon=" + icon + "\n"));
        };
        entry("org.example.Editor", "editor");
        entry("org.example.Drawing", "drawing");
        entry("org.example.Broken", "broken");
        entry("org.example.Plain", "");
    }

    korvane::testing::TempFolder temp;
    DesktopIconsTheme icons{IconTheme("hicolor", {temp.path() / "icons"}, {}),
                            DesktopEntries({temp.path() / "applications"})};
};

TEST_F(DesktopIconsThemeTest, DrawsAnApplicationsIconAtTheSizeAsked) {
    const QImage editor = iconsDecoded(icons.applicationIcon("org.example.Editor", 32));
    ASSERT_EQ(editor.size(), QSize(32, 32));
    // A wide picture keeps its proportions, centred on a clear square.
    EXPECT_EQ(QColor(editor.pixel(16, 16)), QColor(Qt::red));
    EXPECT_EQ(qAlpha(editor.pixel(16, 2)), 0);
    const QImage drawing = iconsDecoded(icons.applicationIcon("org.example.Drawing", 64));
    ASSERT_EQ(drawing.size(), QSize(64, 64));
    EXPECT_EQ(QColor(drawing.pixel(32, 32)), QColor(0, 255, 0));

    EXPECT_FALSE(icons.applicationIcon("org.example.Missing", 32));
    EXPECT_FALSE(icons.applicationIcon("org.example.Plain", 32));
    EXPECT_FALSE(icons.applicationIcon("org.example.Broken", 32));
    EXPECT_FALSE(icons.applicationIcon("org.example.Editor", 0));
}

TEST_F(DesktopIconsThemeTest, AFilesIconFollowsItsTypeWithoutOpeningIt) {
    const fs::path notes = temp.path() / "notes.txt";
    iconsWriteText(notes, "hello");
    EXPECT_EQ(QColor(iconsDecoded(icons.fileIcon(notes.string(), 48)).pixel(24, 24)),
              QColor(Qt::blue));
    EXPECT_EQ(QColor(iconsDecoded(icons.fileIcon(temp.path().string(), 48)).pixel(24, 24)),
              QColor(Qt::yellow));
    // A type without an icon of its own, and a file gone, take the plain document.
    EXPECT_EQ(QColor(iconsDecoded(icons.fileIcon((temp.path() / "x.korvane-unknown").string(), 48))
                         .pixel(24, 24)),
              QColor(Qt::gray));
    // A FIFO named like text is never opened to learn its type.
    const fs::path pipe = temp.path() / "pipe.txt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(QColor(iconsDecoded(icons.fileIcon(pipe.string(), 48)).pixel(24, 24)),
              QColor(Qt::blue));
}

}  // namespace
}  // namespace korvane::platform
