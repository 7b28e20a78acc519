// The island's screenshot button, the screenshots page's modes and timer rows, the screenshot
// card, peek, result and countdown strip over the screenshot service sim: the button's look as
// the status and the virtual clock move, the hold rule, the captures the rows start, each result
// layout with what its controls send, the pictures the thumbnails ask for and drag, and the
// button and the card in the island's root view.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <fstream>

#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/testing/island_test_displays.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "island/views/island_actions_object.h"
#include "island/views/screenshots/island_screenshot_card_view_model.h"
#include "island/views/screenshots/island_screenshot_view_model.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/testing/island_view_scene.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using ShotKind = ScreenshotService::Status::Kind;

IslandMetrics screenshotTopMetrics() {
    IslandDisplay display = testing::standInIslandDisplay();
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

ScreenshotRecord shotRecord(std::int64_t width = 1920, std::int64_t height = 1080) {
    ScreenshotRecord record;
    record.id = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    record.pixelWidth = width;
    record.pixelHeight = height;
    record.scale = 1;
    record.fileName = "Screenshot.png";
    record.revision = 2;
    return record;
}

platform::EncodedPicture pngOf(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {{size.width(), size.height()}, bytes.toStdString()};
}

class IslandScreenshotViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void setStatus(ShotKind kind, std::chrono::milliseconds left = 0ms) {
        ScreenshotService::Status status;
        status.kind = kind;
        status.endsAt = scheduler.now() + left;
        screenshots.status.set(status);
    }

    void showPicture(const ScreenshotRecord& record) {
        screenshots.shelf.set(ScreenshotShelf({record}));
        screenshots.preview.set(ScreenshotPreview{ScreenshotPreview::Picture{record}});
    }

    ManualScheduler scheduler;
    IslandModel model{screenshotTopMetrics(), scheduler};
    testing::ScreenshotServiceSim screenshots;
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    testing::TempFolder folder;
};

TEST_F(IslandScreenshotViewsTest, TheButtonFollowsTheStatusThePageAndTheCountdown) {
    IslandScreenshotViewModel button(model, &screenshots, actions);
    EXPECT_EQ(button.buttonSymbol(), "camera.viewfinder");
    EXPECT_EQ(button.fill(), IslandScreenshotViewModel::Clear);
    EXPECT_EQ(button.buttonHelp(), "Screenshot — hold for more options");
    model.tab.set(IslandTab::screenshots);
    EXPECT_EQ(button.fill(), IslandScreenshotViewModel::White);
    EXPECT_TRUE(button.selected());

    // 2.3 seconds left shows 3; the number is drawn again four times a second.
    setStatus(ShotKind::countingDown, 2300ms);
    EXPECT_EQ(button.fill(), IslandScreenshotViewModel::Accent);
    EXPECT_EQ(button.buttonText(), "3");
    EXPECT_EQ(button.buttonSymbol(), "");
    EXPECT_EQ(button.buttonValue(), "3 seconds");
    EXPECT_EQ(button.buttonHelp(), "Taking a screenshot — click to cancel");
    scheduler.advanceBy(250ms);
    EXPECT_EQ(button.buttonText(), "3");
    scheduler.advanceBy(250ms);
    EXPECT_EQ(button.buttonText(), "2");
    scheduler.advanceBy(3s);
    EXPECT_EQ(button.buttonText(), "0") << "past the deadline until the status changes";

    setStatus(ShotKind::reading);
    EXPECT_TRUE(button.busy());
    EXPECT_EQ(button.fill(), IslandScreenshotViewModel::Accent);
    EXPECT_EQ(button.buttonHelp(), "Screenshot — hold for more options");
    EXPECT_EQ(button.buttonValue(), "");

    // Without a service the button stays idle.
    IslandScreenshotViewModel alone(model, nullptr, actions);
    EXPECT_FALSE(alone.busy());
    EXPECT_EQ(alone.buttonSymbol(), "camera.viewfinder");
}

TEST_F(IslandScreenshotViewsTest, AHoldOpensThePageAndSwallowsTheClickThatEndsIt) {
    const struct {
        const char* name;
        ShotKind status;
        std::chrono::milliseconds held;
        double moved;
        bool opens;
    } cases[] = {
        {"half a second", ShotKind::idle, 500ms, 0, true},
        // Let go well after the page opened: the release took an area screenshot over it.
        {"two seconds", ShotKind::idle, 2000ms, 0, true},
        {"moving 9 points", ShotKind::idle, 450ms, 9, true},
        {"too short", ShotKind::idle, 390ms, 0, false},
        {"moving 11 points", ShotKind::idle, 500ms, 11, false},
        {"while counting down", ShotKind::countingDown, 500ms, 0, true},
        {"while capturing", ShotKind::capturing, 500ms, 0, true},
    };
    for (const auto& item : cases) {
        setStatus(item.status, 5s);
        requests.calls.clear();
        IslandScreenshotViewModel button(model, &screenshots, actions);
        button.pressed(5, 5);
        button.moved(5 + item.moved, 5);
        scheduler.advanceBy(item.held);
        button.released();
        button.clicked();
        const std::vector<std::string> page{"showScreenshotsPage"};
        const std::vector<std::string> pressed{"press screenshot"};
        EXPECT_EQ(requests.calls, item.opens ? page : pressed)
            << item.name << ": the release of a hold is swallowed; any other is a click";
        if (!item.opens)
            continue;
        // Only that one click is swallowed: the next one presses the tool.
        scheduler.advanceBy(1s);
        button.clicked();
        EXPECT_EQ(requests.calls,
                  (std::vector<std::string>{"showScreenshotsPage", "press screenshot"}))
            << item.name;
    }

    // "More Options" opens the page without swallowing the next click.
    requests.calls.clear();
    IslandScreenshotViewModel button(model, &screenshots, actions);
    button.showPage();
    button.clicked();
    EXPECT_EQ(requests.calls,
              (std::vector<std::string>{"showScreenshotsPage", "press screenshot"}));
}

TEST_F(IslandScreenshotViewsTest, TheModesRowCapturesAtOnceAndTheTimerRowTheWholeScreenLater) {
    IslandScreenshotViewModel rows(model, &screenshots, actions);
    ASSERT_EQ(rows.modeTiles().size(), 4);
    EXPECT_EQ(rows.modeTiles()[3].title, "Text");
    ASSERT_EQ(rows.delayButtons().size(), 3);
    EXPECT_EQ(rows.delayButtons()[0].title, "3 sec");
    for (int index = -1; index <= 4; ++index)
        rows.chooseMode(index);
    for (int index = -1; index <= 3; ++index)
        rows.chooseDelay(index);
    EXPECT_EQ(requests.calls,
              (std::vector<std::string>{"capture selection", "capture window", "capture screen",
                                        "capture text", "capture screen 3", "capture screen 5",
                                        "capture screen 10"}));
}

TEST_F(IslandScreenshotViewsTest, EachPreviewShowsItsLayoutAndItsCapsuleSendsItsRequest) {
    IslandScreenshotCardViewModel card(model, &screenshots, actions);
    EXPECT_FALSE(card.hasPreview());
    EXPECT_EQ(card.layout(), IslandScreenshotCardViewModel::NoLayout);
    const std::string tryArea = "capture selection";
    const std::string tryText = "capture text";
    const struct {
        const char* name;
        ScreenshotPreview preview;
        IslandScreenshotCardViewModel::Layout layout;
        const char* title;
        const char* capsule;
        std::vector<std::string> sent;
        int privacy;
    } cases[] = {
        {"failed",
         {ScreenshotPreview::Failure{ScreenshotFailure::failed}},
         IslandScreenshotCardViewModel::Message,
         "Couldn't Take the Screenshot",
         "Try Again",
         {tryArea},
         0},
        {"permission",
         {ScreenshotPreview::Failure{ScreenshotFailure::permission}},
         IslandScreenshotCardViewModel::Message,
         "Korvane Needs Screen Recording",
         "Try Again",
         {tryArea},
         0},
        {"no text",
         {ScreenshotPreview::NoText{}},
         IslandScreenshotCardViewModel::Message,
         "No Text Found",
         "Try Again",
         {tryText},
         0},
        {"text",
         {ScreenshotPreview::Text{"Hello <b>there</b>"}},
         IslandScreenshotCardViewModel::Text,
         "",
         "",
         {},
         0},
    };
    for (const auto& c : cases) {
        requests.calls.clear();
        requests.assistant.screenshotPrivacy = 0;
        screenshots.preview.set(c.preview);
        EXPECT_TRUE(card.hasPreview()) << c.name;
        EXPECT_EQ(card.layout(), c.layout) << c.name;
        EXPECT_EQ(card.messageTitle(), c.title) << c.name;
        EXPECT_EQ(card.capsuleTitle(), c.capsule) << c.name;
        EXPECT_FALSE(card.checkmarkShown()) << c.name;
        card.runCapsule();
        EXPECT_EQ(requests.calls, c.sent) << c.name;
        EXPECT_EQ(requests.assistant.screenshotPrivacy, c.privacy) << c.name;
    }
    EXPECT_EQ(card.copiedText(), "Hello <b>there</b>") << "shown as it stands";
    requests.calls.clear();
    card.dismiss();
    EXPECT_EQ(requests.calls, std::vector<std::string>{"dismissScreenshot"});
}

TEST_F(IslandScreenshotViewsTest, ThePictureButtonsSendTheirUseAndFollowTheService) {
    IslandScreenshotCardViewModel card(model, &screenshots, actions);
    ScreenshotRecord record = shotRecord(2880, 1800);
    record.scale = 2;
    showPicture(record);
    EXPECT_EQ(card.layout(), IslandScreenshotCardViewModel::Picture);
    EXPECT_TRUE(card.checkmarkShown());
    EXPECT_EQ(card.sizeText(), "1440 × 900");
    EXPECT_FALSE(card.copied());
    EXPECT_EQ(card.folderName(), "");
    EXPECT_EQ(card.recordId(), QString::fromStdString(record.id.toString()));

    const std::string id = record.id.toString();
    const auto use = [&](int number) {
        return "useScreenshot " + id + " " + std::to_string(number);
    };
    for (int index = 0; index < 4; ++index)
        card.useButton(0, index);
    for (int index = 0; index < 3; ++index)
        card.useButton(1, index);
    card.useButton(1, 3);
    card.useButton(2, 0);
    card.markup();
    // copy, save, markup, pin; copy text, save as, delete; the picture's click marks it up.
    EXPECT_EQ(requests.calls, (std::vector<std::string>{use(0), use(2), use(6), use(7), use(5),
                                                        use(3), use(8), use(6)}));

    // The service copies the picture (it announces nothing): "Copied" shows from the next look.
    screenshots.copied = record.id;
    card.useButton(0, 0);
    EXPECT_TRUE(card.copied());
    // The service saves a copy: the folder line, and Show in file manager while the file exists.
    const std::filesystem::path saved = folder.path() / "Pictures" / "Screenshot.png";
    std::filesystem::create_directories(saved.parent_path());
    std::ofstream(saved) << "png";
    record.savedPath = saved.string();
    screenshots.shelf.set(ScreenshotShelf({record}));
    EXPECT_EQ(card.folderName(), "Pictures");
    EXPECT_EQ(card.folderHelp(), "Saved to Pictures");
    EXPECT_EQ(card.firstRow()[1].help, "Show in File Manager");
    EXPECT_EQ(card.secondRow()[2].help, "Delete — the saved file goes to the Trash");
    requests.calls.clear();
    card.useButton(0, 1);
    EXPECT_EQ(requests.calls, std::vector<std::string>{use(4)});
    // Reading its text turns Copy Text into an ellipsis that still sends.
    screenshots.readingText.set({record.id});
    EXPECT_EQ(card.secondRow()[0].symbol, "ellipsis");
    // The saved file deleted: Save again, but the folder line stays.
    std::filesystem::remove(saved);
    screenshots.readingText.set({});
    EXPECT_EQ(card.firstRow()[1].help, "Save");
    EXPECT_EQ(card.folderName(), "Pictures");
    // Another program took the clipboard: no "Copied" from the next look.
    screenshots.copied = std::nullopt;
    EXPECT_TRUE(card.copied()) << "not at once";
    screenshots.readingText.set({record.id});
    EXPECT_FALSE(card.copied());
}

TEST_F(IslandScreenshotViewsTest, TheStripCountsDownFourTimesASecond) {
    IslandScreenshotCardViewModel card(model, &screenshots, actions);
    EXPECT_FALSE(card.stripShown());
    screenshots.stripState.set(ScreenshotStripState{scheduler.now() + 2010ms});
    EXPECT_TRUE(card.stripShown());
    EXPECT_EQ(card.stripText(), "3");
    scheduler.advanceBy(1500ms);
    EXPECT_EQ(card.stripText(), "1") << "0.51 seconds ahead";
    scheduler.advanceBy(1s);
    EXPECT_EQ(card.stripText(), "0");
    screenshots.stripState.set(std::nullopt);
    EXPECT_FALSE(card.stripShown());
    EXPECT_EQ(card.stripSymbolSize(32), 13);
    EXPECT_EQ(card.stripSymbolSize(24), 9);
}

TEST_F(IslandScreenshotViewsTest, ThumbnailsShowTheExactCardElseTheThumbnailAndDragTheFile) {
    IslandScreenshotCardViewModel card(model, &screenshots, actions);
    const ScreenshotRecord record = shotRecord();
    showPicture(record);
    QSignalSpy arrived(&card, &IslandScreenshotCardViewModel::picturesChanged);

    // Nothing cached: the placeholder, and one request of each kind however often it is drawn.
    EXPECT_TRUE(card.pictureFor(record, {188, 124}, 2, false).isNull());
    EXPECT_TRUE(card.pictureFor(record, {188, 124}, 2, false).isNull());
    ASSERT_EQ(screenshots.cardRequests.size(), 1);
    EXPECT_EQ(screenshots.cardRequests[0], (ScreenshotCardKey{record.id, 2, 376, 212, false}));
    EXPECT_EQ(screenshots.pendingThumbnails.size(), 1);

    // The thumbnail arrives first: drawn at once.
    screenshots.answerThumbnail(record.id, pngOf({64, 36}, Qt::red));
    EXPECT_EQ(arrived.count(), 1);
    EXPECT_EQ(card.pictureFor(record, {188, 124}, 2, false).size(), QSize(64, 36));
    // With `fills` it is centre-cropped to the box's shape.
    EXPECT_EQ(card.pictureFor(record, {36, 36}, 1, true).size(), QSize(36, 36));
    // Then the card of exactly the drawn size replaces it.
    const ScreenshotCardKey key{record.id, 2, 376, 212, false};
    screenshots.cards[key] = pngOf({376, 212}, Qt::blue);
    screenshots.pendingCards.front().second(screenshots.cards[key]);
    EXPECT_EQ(arrived.count(), 2);
    EXPECT_EQ(card.pictureFor(record, {188, 124}, 2, false).pixelColor(0, 0), QColor(Qt::blue));
    // A box below a point asks for no card.
    screenshots.cardRequests.clear();
    card.pictureFor(record, {0.5, 124}, 2, false);
    EXPECT_TRUE(screenshots.cardRequests.empty());

    // A picture the service cannot read is asked for once, however often it is drawn.
    ScreenshotRecord unreadable = shotRecord(800, 600);
    unreadable.id = *Uuid::parse("1B4E28BA-2FA1-11D2-883F-0016D3CCA427");
    screenshots.cardRequests.clear();
    for (int drawn = 0; drawn < 3; ++drawn)
        EXPECT_TRUE(card.pictureFor(unreadable, {188, 124}, 1, false).isNull());
    ASSERT_EQ(screenshots.cardRequests.size(), 1);
    const int before = arrived.count();
    screenshots.pendingCards.back().second(std::nullopt);
    EXPECT_EQ(arrived.count(), before) << "nothing to draw again";
    card.pictureFor(unreadable, {188, 124}, 1, false);
    EXPECT_EQ(screenshots.cardRequests.size(), 1);

    // The drag: nothing without a file (no call of the drag callbacks), the file when there is.
    EXPECT_EQ(card.thumbnailOffer(card.recordId(), 10, 10).kind(),
              IslandDragOfferKind::unavailable);
    const std::filesystem::path file = folder.path() / "Screenshot.png";
    screenshots.dragFile = file;
    const IslandDragOffer offer = card.thumbnailOffer(card.recordId(), 10, 10);
    ASSERT_EQ(offer.kind(), IslandDragOfferKind::items);
    ASSERT_EQ(offer.draggingItems().size(), 1);
    EXPECT_EQ(offer.draggingItems()[0].file, QUrl::fromLocalFile(QString::fromStdString(file)));
    EXPECT_EQ(card.thumbnailOffer("not an id", 10, 10).kind(), IslandDragOfferKind::unavailable);
    card.dragBegan();
    card.dragEnded(true);
    EXPECT_EQ(requests.calls, (std::vector<std::string>{"dragBegan", "dragEnded accepted"}));
}

// The Screenshots page is made before it is shown: its pictures ask for their thumbnails once
// they come on screen, and draw them when they arrive.
TEST_F(IslandScreenshotViewsTest, APictureMadeHiddenAsksForItsThumbnailWhenShown) {
    IslandScreenshotCardViewModel card(model, &screenshots, actions);
    const ScreenshotRecord record = shotRecord();
    screenshots.shelf.set(ScreenshotShelf({record}));
    testing::QmlScene scene;
    const std::string problem =
        scene.load(R"(
import QtQuick
import Korvane.Island

Item {
    required property var card
    required property string recordId
    property alias picture: picture
    width: 126; height: 70
    visible: false
    IslandScreenshotPicture {
        id: picture
        anchors.fill: parent
        card: parent.card
        recordId: parent.recordId
        fills: true
    }
}
)",
                   {126, 70},
                   {{"card", QVariant::fromValue(&card)},
                    {"recordId", QString::fromStdString(record.id.toString())}});
    ASSERT_EQ(problem, "");
    QQuickItem* picture = scene.item<QQuickItem>("picture");
    EXPECT_TRUE(screenshots.pendingThumbnails.empty()) << "a hidden picture asks for nothing";

    scene.root->setVisible(true);
    ASSERT_EQ(screenshots.pendingThumbnails.size(), 1u);
    EXPECT_FALSE(picture->property("hasPicture").toBool());
    screenshots.answerThumbnail(record.id, pngOf({64, 36}, Qt::red));
    EXPECT_TRUE(picture->property("hasPicture").toBool());
}

void clickCentreOf(testing::QmlScene& scene, QQuickItem* item) {
    QTest::mouseClick(&scene.window, Qt::LeftButton, {},
                      item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
}

TEST_F(IslandScreenshotViewsTest, TheCardHangsFromTheButtonAndItsControlsAndBackdropAct) {
    IslandViewModel root(model, IslandViewParts{.screenshot = &screenshots});
    root.setActions(requests.record());
    model.presentation.set(IslandPresentation::expanded);

    testing::QmlScene scene;
    const auto problem = testing::showIslandView(scene, root);
    ASSERT_TRUE(problem.empty()) << problem;
    QQuickItem* button = testing::waitForShownItem(scene, "IslandScreenshotButton");
    ASSERT_NE(button, nullptr) << "the screenshot tool is the screenshot button";
    ASSERT_TRUE(testing::waitUntilItemStill(scene.window, *button));
    clickCentreOf(scene, button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests.calls.empty(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(requests.calls, std::vector<std::string>{"press screenshot"});

    requests.calls.clear();
    showPicture(shotRecord());
    QQuickItem* result = testing::waitForShownItem(scene, "IslandScreenshotResult");
    ASSERT_NE(result, nullptr);
    EXPECT_GT(result->mapToScene({0, 0}).y(), button->mapToScene({0, button->height()}).y())
        << "under the button at the top edge";
    ASSERT_NE(testing::shownItem(result, "IslandScreenshotThumbnail"), nullptr);

    QQuickItem* copy = testing::shownItem(result, "IslandRoundButton", [](QQuickItem* item) {
        return item->property("help").toString() == "Copy";
    });
    ASSERT_NE(copy, nullptr);
    clickCentreOf(scene, copy);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests.calls.empty(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(requests.calls,
              std::vector<std::string>{"useScreenshot " + shotRecord().id.toString() + " 0"});

    // A click beside the card closes the preview.
    requests.calls.clear();
    QQuickItem* layer = testing::shownItem(scene.root.get(), "IslandScreenshotCard");
    ASSERT_NE(layer, nullptr);
    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, layer->mapToScene({5, 5}).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests.calls.empty(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(requests.calls, std::vector<std::string>{"dismissScreenshot"});

    // The close button of a failure dismisses it too.
    requests.calls.clear();
    screenshots.preview.set(ScreenshotPreview{ScreenshotPreview::NoText{}});
    QQuickItem* close = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            close = testing::shownItem(scene.root.get(), "IslandIconButton", [](QQuickItem* item) {
                return item->property("help").toString() == "Close";
            });
            return close != nullptr;
        },
        korvane::testing::kEventDeadlineMs));
    clickCentreOf(scene, close);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests.calls.empty(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(requests.calls, std::vector<std::string>{"dismissScreenshot"});
}

}  // namespace
}  // namespace korvane
