// The Downloads widget: what its face shows of the downloads (captions, the header's age or ring,
// the line under each file, bars, texts) and what its model does with clicks, drags and pictures;
// as the island shows it, a file lights over 0.12 s, easing out, as the pointer comes, and its row
// stands at its sizes.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QEasingCurve>
#include <QFont>
#include <QQuickItem>
#include <QTest>
#include <QImage>
#include <QVariantMap>
#include <fstream>

#include "core/testing/icu_defaults.h"
#include "core/testing/temp_folder.h"
#include "island/actions/downloads/island_download_requests.h"
#include "island/views/home/widgets/tools/island_downloads_widget_face.h"
#include "island/views/home/widgets/tools/island_downloads_widget_model.h"
#include "island/views/island_actions_object.h"
#include "settings/testing/settings_fixture.h"
#include "tools/downloads/testing/downloads_service_sim.h"
#include "ui/pictures/picture.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/scoped_qt_locale.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

const WallTime kNow = std::chrono::sys_days{std::chrono::year{2026} / 5 / 4} + 10h;

DownloadItem finishedFile(const std::string& name, Duration age = 0s) {
    DownloadItem item;
    item.id = "/home/ana/Downloads/" + name;
    item.name = name;
    item.url = item.finalURL = "file://" + item.id;
    item.folder = "file:///home/ana/Downloads";
    item.added = kNow - age;
    item.size = 1'234'000;
    return item;
}

DownloadItem downloadingFile(const std::string& name, DownloadProgress progress) {
    DownloadItem item = finishedFile(name);
    item.url = item.finalURL + ".part";
    item.status = DownloadStatus::downloading;
    item.progress = progress;
    return item;
}

IslandDownloadsWidgetFace faceOf(bool isOn, const std::vector<DownloadItem>& items, bool medium) {
    static const platform::FileTypesSim types;
    return islandDownloadsWidgetFace({isOn, items, DownloadActivity::of(items), types}, medium,
                                     kNow, "en_US");
}

TEST(IslandDownloadsWidgetFaceTest, ACaptionStandsInForTheFilesWhileOffOrEmpty) {
    const std::vector<DownloadItem> files{finishedFile("a.pdf")};
    for (const bool medium : {false, true}) {
        EXPECT_EQ(faceOf(false, files, medium).caption, "See files as they arrive");
        EXPECT_TRUE(faceOf(false, files, medium).files.empty());
        EXPECT_EQ(faceOf(true, {}, medium).caption, "Nothing yet");
        EXPECT_EQ(faceOf(true, files, medium).caption, "");
    }
}

TEST(IslandDownloadsWidgetFaceTest, TheHeaderShowsTheNewestAgeOrTheRunningDownloads) {
    const auto idle = faceOf(true, {finishedFile("a.pdf", 5min), finishedFile("b.pdf", 1h)}, false);
    EXPECT_FALSE(idle.running);
    EXPECT_EQ(idle.age, "5 min. ago");
    ASSERT_EQ(idle.files.size(), 1u) << "the small size shows the newest file alone";

    const auto known = faceOf(
        true, {downloadingFile("a.iso", {.completed = 50, .total = 100}), finishedFile("b.pdf")},
        false);
    EXPECT_TRUE(known.running);
    EXPECT_EQ(known.percent, "50%");
    const auto unknown = faceOf(true, {downloadingFile("a.iso", {.completed = 50})}, false);
    EXPECT_TRUE(unknown.running);
    EXPECT_EQ(unknown.percent, "") << "the ring alone without a total";
}

TEST(IslandDownloadsWidgetFaceTest, EachFileSaysWhereItStands) {
    DownloadItem paused = downloadingFile("paused.iso", {.completed = 20, .total = 100});
    paused.progress->isPaused = true;
    DownloadItem stalled = downloadingFile("stalled.bin", {.completed = 2'000'000});
    stalled.status = DownloadStatus::stalled;
    DownloadItem unsized = finishedFile("unsized.txt", 2h);
    unsized.size.reset();
    const struct {
        const char* what;
        DownloadItem item;
        std::vector<std::string> timeLeft;
        std::string detail;
        bool accent, held, hasBar;
        std::optional<double> bar;
    } cases[] = {
        {"three minutes left",
         downloadingFile("film.mkv", {.completed = 0, .total = 18'000, .throughput = 100}),
         {"3 min left", "3 min"}, "0%", true, false, true, 0.0},
        {"paused", paused, {"Paused"}, "Paused", false, true, true, 0.2},
        {"stalled without a total", stalled, {"Incomplete"}, "Incomplete", false, true, true,
         std::nullopt},
        {"running without a total",
         downloadingFile("web.bin", {.completed = 3'000'000, .throughput = 1'000'000}),
         {"1 MB/s"}, "1 MB/s", true, false, true, std::nullopt},
        {"finished", unsized, {}, "2 hr. ago", false, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto face = faceOf(true, {c.item}, true);
        ASSERT_EQ(face.files.size(), 1u);
        const IslandDownloadsWidgetFile& file = face.files.front();
        EXPECT_EQ(file.timeLeft, c.timeLeft);
        EXPECT_EQ(file.detail, c.detail);
        EXPECT_EQ(file.detailInAccent, c.accent);
        EXPECT_EQ(file.held, c.held);
        EXPECT_EQ(file.hasBar, c.hasBar);
        EXPECT_EQ(file.barFraction, c.bar);
        EXPECT_EQ(file.barMoving, c.hasBar && !c.held);
    }
    const auto finished = faceOf(true, {unsized}, true).files.front();
    EXPECT_EQ(finished.pictureKey, unsized.id + "|true|-1");
    EXPECT_EQ(finished.help, "unsized.txt\nClick to open, or drag into any app. Ctrl+click to "
                             "show it in the file manager.");
    const auto held = faceOf(true, {paused}, true).files.front();
    EXPECT_EQ(held.help, "paused.iso\n20 of 100 bytes \u00b7 Paused");
    EXPECT_EQ(held.pictureKey, paused.id + "|false|1234000");
    EXPECT_EQ(faceOf(true, std::vector<DownloadItem>(5, finishedFile("x")), true).files.size(), 3u);
}

// The requests the widget's files make, by name and item id.
class RecordedRequests final : public IslandDownloadRequests {
public:
    void open(const DownloadItem& item, bool leave) override {
        calls.push_back((leave ? "open-keep " : "open ") + item.name);
    }
    void reveal(const DownloadItem& item) override { calls.push_back("reveal " + item.name); }
    void copy(const DownloadItem&) override {}
    void copyLink(const DownloadItem&) override {}
    void trash(const DownloadItem&) override {}
    void openFolder(const std::string&) override {}
    void dragUnavailable() override { calls.push_back("dragUnavailable"); }
    std::vector<std::string> calls;
};

class IslandDownloadsWidgetModelTest : public ::testing::Test {
protected:
    IslandDownloadsWidgetModelTest() {
        ui::testing::testApplication();
        settings.islandDownloadsEnabled.set(true);
    }
    QVariantMap file(int index) const { return widget.files().at(index).toMap(); }

    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    korvane::testing::DownloadsServiceSim downloads;
    RecordedRequests requests;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    IslandActionsObject actions{
        IslandActions{.handlers = {.downloads = &requests}, .alive = alive}};
    IslandDownloadsWidgetModel widget{downloads, settings, actions, harness.mainQueue};
};

TEST_F(IslandDownloadsWidgetModelTest, ClicksOpenOrRevealAndTheStyleAndSwitchAreFollowed) {
    EXPECT_FALSE(widget.showsFiles());
    EXPECT_EQ(widget.caption(), "Nothing yet");
    downloads.items.set({downloadingFile("film.mkv", {.completed = 5}), finishedFile("a.pdf")});
    widget.setMedium(true);
    ASSERT_TRUE(widget.showsFiles());
    ASSERT_EQ(widget.files().size(), 2);

    widget.clickWith(file(1)["id"].toString(), false, false);
    widget.clickWith(file(1)["id"].toString(), true, false);
    widget.clickWith(file(1)["id"].toString(), true, true);
    widget.clickWith(file(0)["id"].toString(), false, false);
    EXPECT_EQ(requests.calls, (std::vector<std::string>{"open a.pdf", "open-keep a.pdf",
                                                        "reveal a.pdf", "reveal film.mkv"}));
    EXPECT_EQ(widget.dragOffer(file(0)["id"].toString(), 5, 5).kind(),
              IslandDragOfferKind::unavailable)
        << "a file still on its way";

    settings.islandDownloadsViewStyle.set(DownloadsViewStyle::list);
    EXPECT_TRUE(widget.showsRows());
    settings.islandDownloadsViewStyle.set(DownloadsViewStyle::icons);
    EXPECT_FALSE(widget.showsRows());
    settings.islandDownloadsEnabled.set(false);
    EXPECT_FALSE(widget.showsFiles());
    EXPECT_EQ(widget.caption(), "See files as they arrive");
}

// The widget writes in the program's format locale, not in the one Qt took from the desktop.
TEST_F(IslandDownloadsWidgetModelTest, ItWritesInTheProgramsFormatLocale) {
    korvane::testing::ScopedIcuDefaults arabic("ar", "UTC");
    korvane::testing::ScopedQtLocale desktop("en_US");
    const std::vector<DownloadItem> items{
        downloadingFile("a.iso", {.completed = 50, .total = 100})};
    downloads.activity.set(DownloadActivity::of(items));
    downloads.items.set(items);
    ASSERT_TRUE(widget.running());
    EXPECT_TRUE(widget.percent().contains(QString::fromUtf8("\u0665\u0660")))
        << widget.percent().toStdString();
}

TEST_F(IslandDownloadsWidgetModelTest, AFileShowsItsPictureAndDragsOutWithIt) {
    korvane::testing::TempFolder folder;
    std::ofstream(folder.path() / "photo.png") << "png";
    QImage blue(30, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(blue.save(&buffer, "PNG"));
    DownloadItem photo = finishedFile("photo.png");
    photo.id = (folder.path() / "photo.png").string();
    photo.url = photo.finalURL = "file://" + photo.id;
    downloads.pictures[photo.id] =
        std::make_shared<const DownloadPicture>(DownloadPicture{png.toStdString()});
    downloads.items.set({photo});
    harness.mainQueue.runPending();

    ASSERT_TRUE(file(0)["hasPicture"].toBool());
    EXPECT_EQ(file(0)["picture"].value<Picture>().image().size(), QSize(30, 30));
    const IslandDragOffer offer = widget.dragOffer(file(0)["id"].toString(), 40, 40);
    ASSERT_EQ(offer.kind(), IslandDragOfferKind::items);
    EXPECT_EQ(offer.draggingItems().front().image.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(offer.draggingItems().front().frame, QRectF(12, 12, 56, 56));
    widget.dragRefused();
    EXPECT_EQ(requests.calls, std::vector<std::string>{"dragUnavailable"});
}

TEST_F(IslandDownloadsWidgetModelTest, AFileLightsAsThePointerComesAndItsRowStandsAtItsSizes) {
    downloads.items.set({finishedFile("a.pdf", 5min), finishedFile("b.pdf", 9min)});
    settings.islandDownloadsViewStyle.set(DownloadsViewStyle::list);
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.load("import Korvane.Island\nIslandDownloadsWidgetLayout {}\n", {330, 160},
                         {{"face", QVariant::fromValue<QObject*>(&widget)},
                          {"medium", true},
                          {"width", 330},
                          {"height", 160}}),
              "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* cell = korvane::testing::shownItem(scene.root.get(), "IslandDownloadsWidgetFile");
    ASSERT_NE(cell, nullptr);
    QQuickItem* surface = korvane::testing::shownItem(cell, "IslandSurface");
    QQuickItem* light = nullptr;
    for (QQuickItem* child : surface ? surface->childItems() : QList<QQuickItem*>{})
        if (korvane::testing::isOfType(child, "QQuickRectangle"))
            light = child;
    // The row: its picture, its name and its age.
    QQuickItem* row = korvane::testing::shownItem(cell, "QQuickRow");
    QQuickItem* name = korvane::testing::shownItem(cell, "QQuickText", [](QQuickItem* item) {
        return item->property("text").toString() == "a.pdf";
    });
    const auto fontOf = [](QQuickItem* item) {
        return korvane::testing::valueOf(item, "font").value<QFont>().pixelSize();
    };
    const QVariant hoverFade = korvane::testing::easedMotion(120, QEasingCurve::OutQuad);
    korvane::testing::expectItemValues({
        {"a file lights over 0.12 s, easing out, as the pointer comes",
         [&] {
             return korvane::testing::observedMotion(
                 clock, light, "opacity",
                 [&] {
                     QTest::mouseMove(
                         &scene.window,
                         cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2))
                             .toPoint());
                 },
                 hoverFade);
         },
         hoverFade},
        {"round corners of 9", [&] { return korvane::testing::valueOf(surface, "cornerRadius"); },
         9},
        {"its row stands 5 in", [&] { return korvane::testing::placeIn(row, cell).left(); }, 5},
        {"its picture and name 7 apart", [&] { return korvane::testing::gapAfter(row, 0); }, 7},
        {"its name at 11.5, drawn at 12", [&] { return fontOf(name); }, 12},
        {"and its age, last in the row, at 10.5, drawn at 11",
         [&] { return fontOf(row ? row->childItems().value(2) : nullptr); }, 11},
    });
}

}  // namespace
}  // namespace korvane
