#include "island/views/downloads/island_downloads_page_model.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QVariantMap>
#include <fstream>

#include "core/testing/temp_folder.h"
#include "island/views/downloads/download_texts.h"
#include "island/views/downloads/island_download_cells.h"
#include "island/views/island_actions_object.h"
#include "settings/testing/settings_fixture.h"
#include "tools/downloads/testing/downloads_service_sim.h"
#include "ui/pictures/picture.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using Access = DownloadsService::FolderAccess;

// The download requests the page makes, by name and item id.
class RecordedDownloadRequests final : public IslandDownloadRequests {
public:
    void open(const DownloadItem& item, bool leave) override {
        calls.push_back((leave ? "open-keep " : "open ") + item.id);
    }
    void reveal(const DownloadItem& item) override { calls.push_back("reveal " + item.id); }
    void copy(const DownloadItem& item) override { calls.push_back("copy " + item.id); }
    void copyLink(const DownloadItem& item) override { calls.push_back("copyLink " + item.id); }
    void trash(const DownloadItem& item) override { calls.push_back("trash " + item.id); }
    void openFolder(const std::string& url) override { calls.push_back("openFolder " + url); }
    void dragUnavailable() override { calls.push_back("dragUnavailable"); }
    std::vector<std::string> calls;
};

DownloadItem fileIn(const std::string& folder, const std::string& name, WallTime added) {
    DownloadItem item;
    item.id = folder + "/" + name;
    item.name = name;
    item.url = item.finalURL = "file://" + item.id;
    item.folder = "file://" + folder;
    item.added = added;
    item.size = 1'234'000;
    return item;
}

DownloadItem growing(const std::string& folder, const std::string& name, WallTime added) {
    DownloadItem item = fileIn(folder, name, added);
    item.url = item.finalURL + ".part";
    item.status = DownloadStatus::downloading;
    item.progress = DownloadProgress{.completed = 2'500'000, .throughput = 500'000};
    return item;
}

class IslandDownloadsPageModelTest : public ::testing::Test {
protected:
    IslandDownloadsPageModelTest() {
        settings.islandDownloadsEnabled.set(true);
        downloads.folders.set({"/home/ana/Downloads"});
        downloads.hasLooked.set(true);
        downloads.access.set({{"/home/ana/Downloads", Access::allowed}});
    }
    QVariantMap cell(int index) const { return page.cells().at(index).toMap(); }

    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    korvane::testing::DownloadsServiceSim downloads;
    RecordedDownloadRequests requests;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    IslandActionsObject actions{
        IslandActions{.handlers = {.downloads = &requests}, .alive = alive}};
    IslandDownloadsPageModel page{downloads, settings, actions, harness.mainQueue};
};

TEST_F(IslandDownloadsPageModelTest, ChoosesItsScreenFromTheSwitchTheLookAndTheFolders) {
    using P = IslandDownloadsPageModel;
    EXPECT_EQ(page.screen(), P::DownloadsScreen);
    EXPECT_EQ(page.area(), P::EmptyArea);
    EXPECT_EQ(page.cardTitle(), "No Downloads Yet");
    EXPECT_EQ(page.cardMessage(),
              "Files that arrive in Downloads appear here \u2014 the ones still downloading too.");

    downloads.hasLooked.set(false);
    EXPECT_EQ(page.screen(), P::LookingScreen);
    EXPECT_EQ(page.lookingText(), "Looking in Downloads\u2026");

    downloads.hasLooked.set(true);
    downloads.folders.set({"/home/ana/Downloads", "/home/ana/Desktop"});
    downloads.access.set(
        {{"/home/ana/Downloads", Access::missing}, {"/home/ana/Desktop", Access::missing}});
    EXPECT_EQ(page.screen(), P::NotAllowedScreen);
    EXPECT_EQ(page.cardSymbol(), "questionmark.folder");
    EXPECT_EQ(page.cardTitle(), "Can't find Downloads and Desktop");
    // The place it names is the settings window's page its Settings… button opens: Downloads
    // under Island.
    const QString place = "Choose the folders to watch in Settings \u25b8 Island \u25b8 Downloads.";
    EXPECT_TRUE(page.cardMessage().endsWith(place)) << page.cardMessage().toStdString();
    downloads.access.set(
        {{"/home/ana/Downloads", Access::missing}, {"/home/ana/Desktop", Access::denied}});
    EXPECT_EQ(page.cardSymbol(), "lock.fill");
    EXPECT_EQ(page.cardTitle(), "Korvane can't see Downloads and Desktop");
    EXPECT_TRUE(page.cardMessage().endsWith(place)) << page.cardMessage().toStdString();
    page.pressCardButton();  // the folders are chosen in the settings
    downloads.access.set(
        {{"/home/ana/Downloads", Access::allowed}, {"/home/ana/Desktop", Access::denied}});
    EXPECT_EQ(page.screen(), P::DownloadsScreen);

    settings.islandDownloadsEnabled.set(false);
    EXPECT_EQ(page.screen(), P::IntroScreen);
    EXPECT_TRUE(page.cardButtonProminent());
    page.pressCardButton();
    EXPECT_TRUE(settings.islandDownloadsEnabled.get());
}

TEST_F(IslandDownloadsPageModelTest, TheFolderFilterFollowsTheWatchedFolders) {
    const WallTime now = harness.mainQueue.now();
    downloads.folders.set({"/home/ana/Downloads", "/home/ana/Desktop"});
    downloads.items.set({fileIn("/home/ana/Downloads", "a.pdf", now),
                         fileIn("/home/ana/Desktop", "b.png", now - std::chrono::minutes(5))});
    ASSERT_EQ(page.folderChips().size(), 3);
    EXPECT_EQ(page.folderChips()[0].toMap()["count"], "2");
    EXPECT_EQ(cell(1)["kindText"], "Desktop");  // the folder, since no folder is chosen

    page.selectFolder("/home/ana/Desktop");
    ASSERT_EQ(page.cells().size(), 1);
    EXPECT_EQ(cell(0)["name"], "b.png");
    EXPECT_EQ(cell(0)["kindText"], "");
    EXPECT_TRUE(page.folderChips()[2].toMap()["selected"].toBool());
    page.openFolder();
    EXPECT_EQ(requests.calls.back(), "openFolder file:///home/ana/Desktop");

    downloads.access.set(
        {{"/home/ana/Downloads", Access::allowed}, {"/home/ana/Desktop", Access::denied}});
    EXPECT_EQ(page.area(), IslandDownloadsPageModel::NotAllowedArea);
    EXPECT_EQ(page.folderChips()[2].toMap()["accessibleValue"], "Not Allowed");

    downloads.folders.set({"/home/ana/Downloads"});  // the chosen folder left: every folder
    EXPECT_EQ(page.cells().size(), 2);
    EXPECT_EQ(page.folderLabel(), "Downloads");
    EXPECT_EQ(page.folderCount(), "1");
    downloads.folders.set({"/home/ana/Downloads", "/home/ana/Desktop"});
    EXPECT_EQ(page.area(), IslandDownloadsPageModel::NotAllowedArea);  // and back again
}

TEST_F(IslandDownloadsPageModelTest, ClicksOpenOrRevealAndAnOpenMenuOnlyCloses) {
    const WallTime now = harness.mainQueue.now();
    DownloadItem finished = fileIn("/home/ana/Downloads", "a.pdf", now);
    finished.source = DownloadSource{"https://example.org/a.pdf", std::nullopt};
    downloads.items.set({growing("/home/ana/Downloads", "b.iso", now), finished});

    page.clickWith("/home/ana/Downloads/a.pdf", false, false);
    page.clickWith("/home/ana/Downloads/a.pdf", true, false);
    page.clickWith("/home/ana/Downloads/a.pdf", false, true);
    page.clickWith("/home/ana/Downloads/b.iso", false, false);
    page.toggleMenu("/home/ana/Downloads/a.pdf");
    page.clickWith("/home/ana/Downloads/b.iso", false, false);
    EXPECT_EQ(page.menuId(), "");
    EXPECT_EQ(requests.calls,
              (std::vector<std::string>{
                  "open /home/ana/Downloads/a.pdf", "open-keep /home/ana/Downloads/a.pdf",
                  "reveal /home/ana/Downloads/a.pdf", "reveal /home/ana/Downloads/b.iso"}));

    page.toggleMenu("/home/ana/Downloads/a.pdf");
    QStringList titles;
    for (const QVariant& row : page.menuRows())
        titles.push_back(row.toMap()["title"].toString());
    EXPECT_EQ(titles, (QStringList{"Open", "Show in File Manager", "Copy", "Copy Download Link",
                                   "Move to Trash"}));
    page.choose(static_cast<int>(IslandDownloadMenuItem::trash));
    EXPECT_EQ(requests.calls.back(), "trash /home/ana/Downloads/a.pdf");
    EXPECT_EQ(page.menuId(), "");

    // A screen reader's "Show in File Manager" shows the file and leaves the menu open; the
    // cell button's closes it first.
    page.toggleMenu("/home/ana/Downloads/a.pdf");
    page.reveal("/home/ana/Downloads/a.pdf");
    EXPECT_EQ(requests.calls.back(), "reveal /home/ana/Downloads/a.pdf");
    EXPECT_EQ(page.menuId(), "/home/ana/Downloads/a.pdf");
    page.pressButton("/home/ana/Downloads/a.pdf",
                     static_cast<int>(IslandDownloadButtonKind::showInFinder));
    EXPECT_EQ(page.menuId(), "");
    const std::size_t calls = requests.calls.size();
    page.reveal("/home/ana/Downloads/gone.txt");
    EXPECT_EQ(requests.calls.size(), calls) << "a download no longer listed shows nothing";

    page.toggleMenu("/home/ana/Downloads/b.iso");
    ASSERT_EQ(page.menuRows().size(), 1);  // growth gives nothing to pause, stop or copy
    page.setListStyle(true);               // a style change closes the menu
    EXPECT_EQ(page.menuId(), "");
    EXPECT_EQ(settings.islandDownloadsViewStyle.get(), DownloadsViewStyle::list);
}

TEST_F(IslandDownloadsPageModelTest, CellsShowGrowthAndFinishedFilesTheirFacts) {
    const WallTime now = harness.mainQueue.now();
    DownloadItem finished = fileIn("/home/ana/Downloads", "<img src=x>.zip", now);
    finished.source = DownloadSource{"https://dl.example.org/a.zip", "https://www.Example.org/"};
    DownloadItem stalled = growing("/home/ana/Downloads", "c.bin", now);
    stalled.status = DownloadStatus::stalled;
    stalled.progress->throughput.reset();
    downloads.items.set({growing("/home/ana/Downloads", "film.mkv", now), stalled, finished});

    EXPECT_EQ(cell(0)["statusLines"].toStringList(),
              (QStringList{"2.5 MB \u00b7 500 KB/s", "500 KB/s"}));
    EXPECT_TRUE(cell(0)["active"].toBool());
    EXPECT_EQ(cell(0)["symbol"], "film");
    EXPECT_EQ(cell(0)["fraction"].toDouble(), -1);
    EXPECT_EQ(cell(1)["shortStatus"], "Incomplete");
    EXPECT_TRUE(cell(1)["held"].toBool());
    EXPECT_EQ(cell(2)["name"], "<img src=x>.zip");
    EXPECT_EQ(cell(2)["kindText"], "example.org");
    EXPECT_EQ(cell(2)["sizeText"], "1.2 MB");
    EXPECT_EQ(cell(2)["symbol"], "doc.zipper");
    EXPECT_EQ(cell(2)["help"].toString().count('\n'), 2);
    EXPECT_TRUE(cell(2)["helpMarkup"].toString().startsWith("<qt>&lt;img src=x&gt;.zip<br>"));

    page.setShown(true);
    EXPECT_TRUE(downloads.pageShowing);
    const QString before = cell(2)["trailingText"].toString();
    harness.mainQueue.advanceBy(std::chrono::minutes(5));
    EXPECT_NE(cell(2)["trailingText"].toString(), before);  // the ages move each minute
}

TEST(DownloadNameLinesTest, BreaksAfterTheLastSeparatorFromAThirdOfTheFittingPrefixOn) {
    const auto upTo = [](std::size_t most) {
        return [most](std::string_view text) { return text.size() <= most; };
    };
    struct Case {
        const char* name;
        std::size_t fits;
        std::vector<std::string> lines;
    } cases[] = {
        {"short.pdf", 12, {"short.pdf"}},
        {"my-report-final-version.pdf", 12, {"my-report-", "final-version.pdf"}},
        {"holiday photos of the sea.zip", 16, {"holiday photos", "of the sea.zip"}},
        {"a report_of_the_year.pdf", 14, {"a report_of_", "the_year.pdf"}},
        {"abcdefghijklmnopqrstuvwxyz", 10, {"abcdefghij", "klmnopqrstuvwxyz"}},
        {"x", 0, {"x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(downloadNameLines(c.name, upTo(c.fits)), c.lines) << c.name;
}

TEST(DownloadTextsTest, AmountsTimesAndTheMenuPlacement) {
    struct Amount {
        DownloadProgress progress;
        const char* text;
    } amounts[] = {
        {{.completed = 12'300'000, .total = 45'600'000}, "12.3 of 45.6 MB"},
        {{.completed = 50'000'000, .total = 45'600'000}, "45.6 of 45.6 MB"},
        {{.completed = 12'300'000}, "12.3 MB"},
        {{.completed = 500, .total = 900}, "500 of 900 bytes"},
    };
    for (const Amount& a : amounts)
        EXPECT_EQ(downloadAmountText(a.progress), a.text);
    EXPECT_EQ(downloadTimeLeftText(0.2, "en_US"), downloadTimeLeftText(1, "en_US"));
    EXPECT_EQ(downloadTimeLeftText(59.5, "en_US"), downloadTimeLeftText(60, "en_US"));
    EXPECT_EQ(downloadTimeLeftText(1e6, "en_US"), downloadTimeLeftText(356400, "en_US"));
    EXPECT_FALSE(
        downloadTimeLeft({.completed = 1, .total = 10, .throughput = 1, .isPaused = true}));
    EXPECT_EQ(downloadTimeLeft({.completed = 0, .total = 10, .throughput = 2, .remaining = -1}), 5);

    // 28·5 + 2·4 + 7 + 10: five rows with a divider; a row near the bottom opens above.
    const Rect below = islandDownloadMenuFrame({0, 10, 600, 31}, {600, 212}, 5, true);
    EXPECT_EQ(below.height, 165);
    EXPECT_EQ(below.y, 43);
    EXPECT_EQ(below.x, 600 - 250 - 8);
    EXPECT_EQ(islandDownloadMenuFrame({0, 170, 600, 31}, {600, 212}, 5, true).y, 170 - 2 - 165);
    EXPECT_EQ(islandDownloadMenuFrame({500, 0, 90, 90}, {600, 212}, 1, false).x, 500 - 6 - 250);
    EXPECT_EQ(islandDownloadMenuFrame({0, 0, 90, 90}, {600, 212}, 1, false).x, 96);

    // Rows whose titles need more than 250 widen the panel, which still opens inside the area:
    // leftward from a row's right edge, on the side of a tile where that width fits.
    struct Wider {
        Rect cell;
        double need;
        double x;
        double width;
    };
    const Wider wider[] = {
        {{0, 10, 600, 31}, 300, 600 - 300 - 8, 300},
        {{0, 0, 90, 90}, 300, 96, 300},
        {{300, 0, 90, 90}, 300, 0, 300},
        {{0, 10, 600, 31}, 120, 600 - 250 - 8, 250},
    };
    for (const Wider& w : wider) {
        const Rect frame = islandDownloadMenuFrame(w.cell, {600, 212}, 3, false, w.need);
        EXPECT_EQ(frame.x, w.x) << w.cell.x << " " << w.need;
        EXPECT_EQ(frame.width, w.width) << w.cell.x << " " << w.need;
        EXPECT_LE(frame.x + frame.width, 600);
    }
}

TEST_F(IslandDownloadsPageModelTest, FinishedFilesShowTheirThumbnailOnceItCame) {
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(red.save(&buffer, "PNG"));
    const WallTime now = harness.mainQueue.now();
    const DownloadItem photo = fileIn("/home/ana/Downloads", "photo.png", now);
    const DownloadItem report = fileIn("/home/ana/Downloads", "report.pdf", now);
    downloads.pictures[photo.id] =
        std::make_shared<const DownloadPicture>(DownloadPicture{png.toStdString()});
    downloads.items.set({growing("/home/ana/Downloads", "film.mkv", now), photo, report});
    EXPECT_EQ(downloads.thumbnailRequests, 2);  // the finished files only
    harness.mainQueue.runPending();

    EXPECT_FALSE(cell(0)["hasPicture"].toBool());
    ASSERT_TRUE(cell(1)["hasPicture"].toBool());
    EXPECT_EQ(cell(1)["picture"].value<Picture>().image().size(), QSize(40, 20));
    EXPECT_DOUBLE_EQ(cell(1)["pictureAspect"].toDouble(), 2.0);
    EXPECT_FALSE(cell(2)["hasPicture"].toBool());
    EXPECT_EQ(cell(2)["symbol"], "doc.text");

    downloads.items.set(downloads.items.get());  // a rebuild asks nobody again
    EXPECT_EQ(downloads.thumbnailRequests, 2);
}

TEST_F(IslandDownloadsPageModelTest, ADraggedFileShowsItsPictureFittedToACellsPicture) {
    ui::testing::testApplication();  // the desktop's icons are pictures of a GUI application
    korvane::testing::TempFolder folder;
    const std::string path = folder.path().string();
    std::ofstream(folder.path() / "photo.png") << "png";
    std::ofstream(folder.path() / "report.pdf") << "pdf";
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(red.save(&buffer, "PNG"));
    const WallTime now = harness.mainQueue.now();
    const DownloadItem photo = fileIn(path, "photo.png", now);
    const DownloadItem report = fileIn(path, "report.pdf", now);
    downloads.pictures[photo.id] =
        std::make_shared<const DownloadPicture>(DownloadPicture{png.toStdString()});
    downloads.folders.set({path});
    downloads.items.set({photo, report});
    harness.mainQueue.runPending();

    const auto dragged = [&](const DownloadItem& item) {
        const IslandDragOffer offer = page.dragOffer(QString::fromStdString(item.id), 100, 50);
        EXPECT_EQ(offer.kind(), IslandDragOfferKind::items) << item.name;
        return offer.draggingItems().value(0);
    };
    const IslandDraggingItem picture = dragged(photo);
    EXPECT_EQ(picture.file, QUrl::fromLocalFile(QString::fromStdString(path + "/photo.png")));
    EXPECT_EQ(picture.image.pixelColor(0, 0), QColor(Qt::red)) << "not the file's picture";
    EXPECT_EQ(picture.frame, QRectF(72, 36, 56, 28));
    // Without a picture, the desktop's icon, in the same box.
    const IslandDraggingItem icon = dragged(report);
    EXPECT_FALSE(icon.image.isNull());
    EXPECT_LE(icon.frame.width(), 56);
    EXPECT_LE(icon.frame.height(), 56);
    EXPECT_EQ(icon.frame.center(), QPointF(100, 50));
}

}  // namespace
}  // namespace korvane
