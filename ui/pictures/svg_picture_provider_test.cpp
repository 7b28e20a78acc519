#include "ui/pictures/svg_picture_provider.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool allTransparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() != 0)
                return false;
    return true;
}

constexpr const char* kRedSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
    R"(<rect width="10" height="10" fill="#ff0000"/></svg>)";

TEST(SvgPictureProviderTest, DrawsTheFoldersSvgAtTheAskedSizeOrItsOwn) {
    testing::testApplication();
    QTemporaryDir folder;
    write(folder.filePath("mark.svg"), kRedSquare);
    SvgPictureProvider provider(folder.path());
    struct Case {
        QSize asked;
        QSize drawn;
    };
    for (const Case& item :
         {Case{{40, 40}, {40, 40}}, Case{{}, {10, 10}}, Case{{20, 0}, {20, 10}}}) {
        QSize size;
        const QImage image = provider.requestImage(QStringLiteral("mark.svg"), &size, item.asked);
        EXPECT_EQ(size, item.drawn);
        ASSERT_EQ(image.size(), item.drawn);
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
    }
}

// Names outside the folder, files of another kind, and files that are missing or do not parse draw
// as transparent pictures of the asked size rather than reading anything else.
TEST(SvgPictureProviderTest, DrawsNothingForNamesThatAreNotTheFoldersOwnSvgPictures) {
    testing::testApplication();
    QTemporaryDir parent;
    ASSERT_TRUE(QDir(parent.path()).mkdir(QStringLiteral("pictures")));
    const QString folder = parent.filePath(QStringLiteral("pictures"));
    write(parent.filePath("outside.svg"), kRedSquare);
    write(folder + "/broken.svg", "<svg xmlns=");
    write(folder + "/mark.txt", kRedSquare);
    write(folder + "/.hidden.svg", kRedSquare);
    SvgPictureProvider provider(folder);
    for (const char* name : {"../outside.svg", "missing.svg", "broken.svg", "mark.txt",
                             ".hidden.svg", "", "sub/../../outside.svg"}) {
        QSize size;
        const QImage image = provider.requestImage(QString::fromUtf8(name), &size, {16, 16});
        EXPECT_EQ(size, QSize(16, 16)) << name;
        EXPECT_TRUE(allTransparent(image)) << name;
    }
}

}  // namespace
}  // namespace korvane::ui
