// The island's recording card, peek and strip over the recording service sim: what shows for
// each status and preview, what each button sends, the clock's redraws on the recording's whole
// seconds, the poster picture and the poster's drag of a file that exists or is gone.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <chrono>
#include <fstream>

#include "capture/recording/testing/screen_recording_service_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/testing/island_test_displays.h"
#include "island/views/island_actions_object.h"
#include "island/views/record/island_recording_card_view_model.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/testing/island_view_scene.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Status = ScreenRecordingService::Status;
using Content = IslandRecordingCardViewModel::Content;

IslandMetrics cardTopMetrics() {
    IslandDisplay display = testing::standInIslandDisplay();
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

ScreenRecordingResult savedRecording(const std::filesystem::path& url, double duration) {
    ScreenRecordingResult result;
    result.url = url;
    result.duration = duration;
    result.byteCount = 3'400'000;
    return result;
}

class IslandRecordingCardViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void setStatus(Status::Kind kind, double banked = 0) {
        Status status;
        status.kind = kind;
        if (kind == Status::Kind::countingDown)
            status.endsAt = scheduler.now() + 3s;
        if (kind == Status::Kind::recording) {
            status.clock.runningSince = scheduler.now();
            status.clock.banked = banked;
            status.target = ScreenRecordingTarget{ScreenRecordingTarget::Window{7}};
        }
        recorder.status.set(status);
    }

    ManualScheduler scheduler;
    IslandModel model{cardTopMetrics(), scheduler};
    testing::ScreenRecordingServiceSim recorder;
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    testing::TempFolder folder;
    std::filesystem::path movie = folder.path() / "Screen Recording.mp4";
};

TEST_F(IslandRecordingCardViewsTest, EachStatusAndPreviewShowsItsContent) {
    const ScreenRecordingPreview saved{savedRecording(movie, 30)};
    const ScreenRecordingPreview longOne{savedRecording(movie, 75)};
    const ScreenRecordingPreview failed{
        ScreenRecordingFailure{ScreenRecordingFailure::Kind::microphone, {}}};
    const ScreenRecordingPreview gif{ScreenRecordingPreview::Gif{folder.path() / "a.gif"}};
    const struct {
        const char* name;
        Status::Kind status;
        std::optional<ScreenRecordingPreview> preview;
        bool menuOpen;
        IslandRecordingCardViewModel::Content content;
        bool card;
        bool backdrop;
        bool strip;
        bool offersGif;
    } cases[] = {
        {"idle", Status::Kind::idle, std::nullopt, false, Content::Empty, false, false, false,
         false},
        {"counting down", Status::Kind::countingDown, std::nullopt, false, Content::Empty, false,
         false, true, false},
        {"recording", Status::Kind::recording, std::nullopt, false, Content::Controls, true, false,
         true, false},
        {"recording over a preview", Status::Kind::recording, saved, false, Content::Controls, true,
         false, true, false},
        {"saving", Status::Kind::finishing, std::nullopt, false, Content::Saving, false, false,
         false, false},
        {"saved", Status::Kind::idle, saved, false, Content::Result, true, true, false, true},
        {"saved, long", Status::Kind::idle, longOne, false, Content::Result, true, true, false,
         false},
        {"saved, menu open", Status::Kind::idle, saved, true, Content::Result, false, false, false,
         true},
        {"failed", Status::Kind::idle, failed, false, Content::Failure, true, true, false, false},
        {"GIF", Status::Kind::idle, gif, false, Content::Gif, true, true, false, false},
    };
    for (const auto& c : cases) {
        setStatus(c.status);
        recorder.preview.set(c.preview);
        model.isRecordMenuOpen.set(c.menuOpen);
        IslandRecordingCardViewModel card(model, &recorder, &settings, actions, false);
        EXPECT_EQ(card.content(), c.content) << c.name;
        EXPECT_EQ(card.cardShown(), c.card) << c.name;
        EXPECT_EQ(card.hasBackdrop(), c.backdrop) << c.name;
        EXPECT_EQ(card.stripShown(), c.strip) << c.name;
        EXPECT_EQ(card.offersGif(), c.offersGif) << c.name;
    }
}

TEST_F(IslandRecordingCardViewsTest, TheControlsFallBackOnTheSettingsAndDescribeTheTarget) {
    settings.screenRecordingMicrophone.set(true);
    setStatus(Status::Kind::recording);
    int described = 0;
    IslandRecordingCardViewModel card(model, &recorder, &settings, actions, false,
                                      [&described](const ScreenRecordingTarget&) {
                                          ++described;
                                          return std::optional<std::string>("Mousepad");
                                      });
    EXPECT_EQ(card.microphoneSymbol(), "mic.fill") << "no options of the capture: the settings";
    EXPECT_EQ(card.systemAudioSymbol(), "speaker.slash");
    EXPECT_EQ(card.caption(), "Window · Mousepad");
    EXPECT_EQ(card.targetSymbol(), "macwindow.badge.plus");
    scheduler.advanceBy(3s);
    EXPECT_EQ(card.caption(), "Window · Mousepad");
    EXPECT_EQ(described, 1) << "the desktop is read once for the target, not at every redraw";

    ScreenRecordingOptions capture;
    capture.systemAudio = true;
    recorder.recordingOptions.set(capture);
    EXPECT_EQ(card.microphoneSymbol(), "mic.slash") << "the capture's own options win";
    EXPECT_EQ(card.systemAudioSymbol(), "speaker.wave.2.fill");
}

TEST_F(IslandRecordingCardViewsTest, TheClockRedrawsJustAfterEachWholeSecond) {
    IslandRecordingCardViewModel card(model, &recorder, &settings, actions, false);
    setStatus(Status::Kind::recording, 12.4);
    EXPECT_EQ(card.clock(), "0:12");
    EXPECT_EQ(card.stripText(), "0:12");
    scheduler.advanceBy(600ms);
    EXPECT_EQ(card.clock(), "0:12");
    scheduler.advanceBy(20ms);
    EXPECT_EQ(card.clock(), "0:13");
    EXPECT_FALSE(card.dotLit()) << "13 is odd";
    scheduler.advanceBy(1s);
    EXPECT_EQ(card.clock(), "0:14");
    EXPECT_TRUE(card.dotLit());

    // Paused: the strip's pause symbol and a clock that stands.
    Status paused = recorder.status.get();
    paused.clock.pause(scheduler.now());
    recorder.status.set(paused);
    EXPECT_TRUE(card.paused());
    EXPECT_EQ(card.statusWord(), "Paused");
    EXPECT_EQ(card.pauseTitle(), "Resume");
    EXPECT_EQ(card.stripSymbol(), "pause.fill");
    scheduler.advanceBy(5s);
    EXPECT_EQ(card.clock(), "0:14");

    // The countdown is drawn four times a second.
    setStatus(Status::Kind::countingDown);
    EXPECT_EQ(card.stripText(), "3");
    EXPECT_EQ(card.stripSymbol(), "record.circle");
    scheduler.advanceBy(1250ms);
    EXPECT_EQ(card.stripText(), "2");
}

TEST_F(IslandRecordingCardViewsTest, TheButtonsSendTheirRequests) {
    const std::filesystem::path gifFile = folder.path() / "a.gif";
    const ScreenRecordingPreview saved{savedRecording(movie, 30)};
    const ScreenRecordingPreview gif{ScreenRecordingPreview::Gif{gifFile}};
    const std::string m = movie.string();
    const std::string g = gifFile.string();
    const struct {
        const char* name;
        std::optional<ScreenRecordingPreview> preview;
        std::function<void(IslandRecordingCardViewModel&)> press;
        std::vector<std::string> calls;
    } cases[] = {
        {"pause", std::nullopt, [](auto& c) { c.togglePause(); }, {"togglePause"}},
        {"stop", std::nullopt, [](auto& c) { c.stop(); }, {"stopRecording"}},
        {"discard", std::nullopt, [](auto& c) { c.discard(); }, {"discardRecording"}},
        {"close", saved, [](auto& c) { c.dismiss(); }, {"dismissRecording"}},
        {"play", saved, [](auto& c) { c.use("open", false); }, {"useRecording " + m + " 2"}},
        {"copy", saved, [](auto& c) { c.use("copy", false); }, {"useRecording " + m + " 0"}},
        {"show",
         saved,
         [](auto& c) { c.use("showInFinder", false); },
         {"useRecording " + m + " 1"}},
        {"make a GIF", saved, [](auto& c) { c.use("gif", false); }, {"useRecording " + m + " 3"}},
        {"delete", saved, [](auto& c) { c.use("delete", false); }, {"useRecording " + m + " 4"}},
        {"copy the GIF", gif, [](auto& c) { c.use("copy", true); }, {"useRecording " + g + " 0"}},
        {"the GIF's use without a GIF", saved, [](auto& c) { c.use("copy", true); }, {}},
        {"a use without a preview", std::nullopt, [](auto& c) { c.use("copy", false); }, {}},
        {"an unknown use", saved, [](auto& c) { c.use("print", false); }, {}},
        {"drag",
         saved,
         [](auto& c) {
             c.dragBegan();
             c.dragEnded(true);
         },
         {"dragBegan", "dragEnded accepted"}},
    };
    for (const auto& c : cases) {
        recorder.preview.set(c.preview);
        requests.calls.clear();
        IslandRecordingCardViewModel card(model, &recorder, &settings, actions, false);
        c.press(card);
        EXPECT_EQ(requests.calls, c.calls) << c.name;
    }
}

TEST_F(IslandRecordingCardViewsTest, PrivacySettingsOpenForTheFailureShown) {
    IslandRecordingCardViewModel card(model, &recorder, &settings, actions, false);
    card.openPrivacySettings();
    EXPECT_EQ(requests.assistant.recordingPrivacy, 0) << "no failure shown";
    recorder.preview.set(
        ScreenRecordingPreview{ScreenRecordingFailure{ScreenRecordingFailure::Kind::permission}});
    EXPECT_TRUE(card.offersPrivacySettings());
    card.openPrivacySettings();
    EXPECT_EQ(requests.assistant.recordingPrivacy, 1);

    // A desktop without the page offers no link to it.
    requests.assistant.systemSettings = false;
    IslandRecordingCardViewModel bare(model, &recorder, &settings, actions, false);
    EXPECT_FALSE(bare.offersPrivacySettings());
    bare.openPrivacySettings();
    EXPECT_EQ(requests.assistant.recordingPrivacy, 1);
}

// A folder the recording may not write is no matter of privacy here: the card offers the folder
// setting and the folder itself, and each button reaches its request.
TEST_F(IslandRecordingCardViewsTest, AnUnwritableFolderOffersItsSettingAndTheFolderItself) {
    IslandRecordingCardViewModel card(model, &recorder, &settings, actions, false);
    const ScreenRecordingFailure folderFailure{ScreenRecordingFailure::Kind::folder, "Movies",
                                               "/home/ada/Movies"};
    recorder.preview.set(ScreenRecordingPreview{folderFailure});
    EXPECT_EQ(card.failureTitle(), "Korvane Can't Save to Movies");
    EXPECT_FALSE(card.offersPrivacySettings());
    EXPECT_TRUE(card.offersFolderSettings());
    EXPECT_TRUE(card.offersFolder());
    card.openPrivacySettings();
    EXPECT_EQ(requests.assistant.recordingPrivacy, 0);
    card.openFolderSettings();
    EXPECT_EQ(requests.assistant.recordingFolderSettings, 1);
    card.showFolder();
    EXPECT_EQ(requests.calls, std::vector<std::string>{"showRecordingFolder /home/ada/Movies"});
}

TEST_F(IslandRecordingCardViewsTest, ThePosterShowsTheServicesPictureAndDragsAnExistingFile) {
    platform::OpaquePixels pixels;
    pixels.size = {4, 2};
    pixels.bytesPerRow = 16;
    pixels.bytes = std::string(32, '\0');
    pixels.bytes[0] = '\xff';  // blue of the first pixel
    recorder.poster.set(pixels);
    recorder.preview.set(ScreenRecordingPreview{savedRecording(movie, 30)});
    IslandRecordingCardViewModel card(model, &recorder, &settings, actions, false);
    ASSERT_EQ(card.poster().size(), QSize(4, 2));
    EXPECT_EQ(card.poster().pixel(0, 0), qRgb(0, 0, 255));
    // The grab leaves the unused byte 0; drawn scaled it would read as transparent.
    EXPECT_EQ(card.poster().constBits()[3], 0xff);

    EXPECT_EQ(card.posterOffer(10, 10, false).kind(), IslandDragOfferKind::unavailable)
        << "the file is not there";
    std::ofstream(movie) << "movie";
    const IslandDragOffer offer = card.posterOffer(10, 10, false);
    ASSERT_EQ(offer.kind(), IslandDragOfferKind::items);
    ASSERT_EQ(offer.draggingItems().size(), 1);
    EXPECT_EQ(offer.draggingItems()[0].file, QUrl::fromLocalFile(QString::fromStdString(movie)));

    // A picture the service cannot have made (too few bytes) gives the placeholder.
    pixels.bytes.resize(8);
    recorder.poster.set(pixels);
    EXPECT_TRUE(card.poster().isNull());
}

TEST_F(IslandRecordingCardViewsTest, ThePosterDrawsThePictureFittedOrThePlaceholder) {
    // A 160 x 90 grab in green, its four bytes a pixel blue, green, red and unused.
    platform::OpaquePixels green;
    green.size = {160, 90};
    green.bytesPerRow = 160 * 4;
    for (int pixel = 0; pixel < 160 * 90; ++pixel)
        green.bytes += std::string{'\0', '\xc8', '\0', '\0'};
    recorder.preview.set(ScreenRecordingPreview{savedRecording(movie, 30)});
    const struct {
        const char* name;
        std::optional<platform::OpaquePixels> poster;
        QColor centre;
    } cases[] = {
        {"a picture", green, QColor(0, 200, 0)},
        // White at 6 % over the black ground.
        {"no picture", std::nullopt, QColor(15, 15, 15)},
    };
    IslandRecordingCardViewModel card(model, &recorder, &settings, actions, false);
    testing::QmlScene scene;
    const auto problem = scene.load(
        "import QtQuick\nimport Korvane.Island\nRectangle { color: 'black'; width: 188; "
        "height: 124\n"
        "property alias card: p.card\n"
        "IslandRecordingPicture { id: p; x: 0; y: 0; width: 188; height: 124 } }",
        {188, 124}, {{"card", QVariant::fromValue(&card)}});
    ASSERT_TRUE(problem.empty()) << problem;
    // The picture follows the card's poster as it changes.
    for (const auto& c : cases) {
        recorder.poster.set(c.poster);
        const QImage shown = scene.window.grabWindow();
        const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        EXPECT_NEAR(centre.red(), c.centre.red(), 3) << c.name;
        EXPECT_NEAR(centre.green(), c.centre.green(), 3) << c.name;
        // Above and below a 16:9 picture the box stays clear.
        if (c.poster) {
            EXPECT_EQ(shown.pixelColor(shown.width() / 2, 2), QColor(0, 0, 0)) << c.name;
        }
    }
}

// The island's root view model hands the desktop's reduced motion to its recording card: the
// strip's dot stays lit on odd seconds, where it blinks otherwise.
TEST_F(IslandRecordingCardViewsTest, TheRootsCardBlinksItsDotUnlessTheDesktopReducesMotion) {
    for (const bool reduceMotion : {false, true}) {
        IslandViewModel root(
            model, IslandViewParts{
                       .settings = &settings, .recorder = &recorder, .reduceMotion = reduceMotion});
        setStatus(Status::Kind::recording, 13);
        EXPECT_EQ(root.recordingCard()->clock(), "0:13");
        EXPECT_EQ(root.recordingCard()->dotLit(), reduceMotion) << "13 is odd";
        setStatus(Status::Kind::idle);
    }
}

void clickCentre(testing::QmlScene& scene, QQuickItem* item) {
    QTest::mouseClick(&scene.window, Qt::LeftButton, {},
                      item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
}

TEST_F(IslandRecordingCardViewsTest, TheCardPopsOutOfTheButtonAndAsksBeforeDiscarding) {
    IslandViewModel root(model, IslandViewParts{.settings = &settings, .recorder = &recorder});
    root.setActions(requests.record());
    model.presentation.set(IslandPresentation::expanded);
    setStatus(Status::Kind::recording);

    testing::QmlScene scene;
    const auto problem = testing::showIslandView(scene, root);
    ASSERT_TRUE(problem.empty()) << problem;
    QQuickItem* button = testing::waitForShownItem(scene, "IslandRecordButton");
    ASSERT_NE(button, nullptr);
    QQuickItem* content = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (content = testing::shownItem(scene.root.get(), "IslandRecordingContent")) !=
                   nullptr;
        },
        korvane::testing::kEventDeadlineMs));
    EXPECT_GT(content->mapToScene({0, 0}).y(), button->mapToScene({0, button->height()}).y())
        << "under the button at the top edge";

    // During a recording a click beside the card does nothing.
    QQuickItem* layer = testing::shownItem(scene.root.get(), "IslandRecordingCard");
    ASSERT_NE(layer, nullptr);
    const QPoint beside = layer->mapToScene({5, 5}).toPoint();
    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, beside);
    QTest::qWait(100);
    EXPECT_TRUE(requests.calls.empty());

    // The trash asks first; the red capsule discards.
    QQuickItem* trash = testing::shownItem(content, "IslandIconButton", [](QQuickItem* item) {
        return item->property("help").toString() == "Stop and Discard";
    });
    ASSERT_NE(trash, nullptr);
    clickCentre(scene, trash);
    QQuickItem* confirm = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            confirm = testing::shownItem(content, "IslandButton", [](QQuickItem* item) {
                return item->objectName() == "discardConfirm" && item->opacity() == 1;
            });
            return confirm != nullptr;
        },
        korvane::testing::kEventDeadlineMs));
    EXPECT_TRUE(requests.calls.empty()) << "the trash alone discards nothing";
    clickCentre(scene, confirm);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests.calls.empty(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(requests.calls, std::vector<std::string>{"discardRecording"});

    // With a saved recording shown, a click beside the card dismisses it.
    requests.calls.clear();
    setStatus(Status::Kind::idle);
    recorder.preview.set(ScreenRecordingPreview{savedRecording(movie, 30)});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return testing::shownItem(scene.root.get(), "IslandRecordingResultView") != nullptr;
        },
        korvane::testing::kEventDeadlineMs));
    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, beside);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !requests.calls.empty(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_EQ(requests.calls, std::vector<std::string>{"dismissRecording"});
}

// When the red capsule's 4 seconds end, it fades out over the trash, which is back at once: a click
// there in the fade is the trash's, asking again, and discards nothing. Only the question on show
// takes the discard.
TEST_F(IslandRecordingCardViewsTest, TheFadingDiscardCapsuleTakesNoClick) {
    IslandViewModel root(model, IslandViewParts{.settings = &settings, .recorder = &recorder});
    root.setActions(requests.record());
    model.presentation.set(IslandPresentation::expanded);
    setStatus(Status::Kind::recording);
    testing::QmlScene scene;
    const auto problem = testing::showIslandView(scene, root);
    ASSERT_TRUE(problem.empty()) << problem;
    QQuickItem* content = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (content = testing::shownItem(scene.root.get(), "IslandRecordingContent")) !=
                   nullptr;
        },
        korvane::testing::kEventDeadlineMs));
    QQuickItem* trash = testing::shownItem(content, "IslandIconButton", [](QQuickItem* item) {
        return item->property("help").toString() == "Stop and Discard";
    });
    ASSERT_NE(trash, nullptr);
    clickCentre(scene, trash);
    QQuickItem* confirm = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            confirm = testing::shownItem(content, "IslandButton", [](QQuickItem* item) {
                return item->objectName() == "discardConfirm" && item->opacity() == 1;
            });
            return confirm != nullptr;
        },
        korvane::testing::kEventDeadlineMs));

    // The question's time is up: the capsule starts to fade, still drawn over the trash.
    content->setProperty("confirmingDiscard", false);
    ASSERT_TRUE(confirm->isVisible());
    ASSERT_GT(confirm->opacity(), 0.5);
    ASSERT_TRUE(trash->isVisible());
    const QRectF capsule = confirm->mapRectToScene({0, 0, confirm->width(), confirm->height()});
    ASSERT_TRUE(capsule.contains(trash->mapToScene({trash->width() / 2, trash->height() / 2})))
        << "the trash lies under the capsule";
    clickCentre(scene, trash);
    EXPECT_TRUE(requests.calls.empty()) << "the fading capsule discarded the recording";
    EXPECT_TRUE(content->property("confirmingDiscard").toBool()) << "the trash asks again";
}

}  // namespace
}  // namespace korvane
