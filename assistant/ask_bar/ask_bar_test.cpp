#include "assistant/ask_bar/ask_bar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "dictation/polish/polish_engine_error.h"
#include "platform/input/key_codes.h"
#include "platform/input/pasteboard.h"
#include "platform/sim/display/screen_grabber_sim.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "platform/sim/windows/ask_panel_sim.h"

namespace korvane {
namespace {

using platform::AskPanelSim;
using platform::MonitoredEvent;
using platform::MonitoredEventType;
using platform::PictureCodecSim;
using namespace platform::modifier_flag;

constexpr std::int64_t kKeyV = 9;
constexpr std::int64_t kDownArrow = 125;
constexpr std::int64_t kUpArrow = 126;
const Rect kFrame{100, 700, 420, 96};

std::string encodedPicture(int width, int height) {
    return PictureCodecSim::picture({width, height});
}

MonitoredEvent key(std::int64_t code, std::uint64_t flags, std::string characters = {}) {
    MonitoredEvent event;
    event.type = MonitoredEventType::keyDown;
    event.keyCode = code;
    event.modifierFlags = flags;
    event.charactersIgnoringModifiers = std::move(characters);
    return event;
}

class AskBarTest : public ::testing::Test {
protected:
    AskBar& bar() {
        if (!bar_)
            bar_ = std::make_unique<AskBar>(AskBarEnvironment{
                .mainQueue = queue,
                .pasteboard = pasteboard,
                .eventMonitors = monitors,
                .codec = codec,
                .screenshots = screenshots,
                .chatEngineID = [this] { return engineID; },
                .ask =
                    [this](std::string text, std::vector<AssistantScreenshot> pictures) {
                        asked.push_back({std::move(text), pictures.size()});
                        return outcome;
                    },
                .makePanel = [this](const Rect& frame) -> std::unique_ptr<platform::AskPanel> {
                    if (windowless)
                        return nullptr;
                    auto made = std::make_unique<AskPanelSim>(frame, panelGone);
                    panel = made.get();
                    ++panelsMade;
                    return made;
                },
                .chatFailures = &chatFailures,
                .downloadOnDeviceModel = offersDownload ? std::function<std::string()>([this] {
                    // As the model managers do, a started download is downloading at once.
                    ++downloadsStarted;
                    modelStates.set({{kModelID, ModelDownloadState::downloading(0)}});
                    return std::string(kModelID);
                })
                                                        : std::function<std::string()>(),
                .onDeviceModelStates = &modelStates,
                .openChatModelSettings = [this] { ++settingsOpened; },
            });
        return *bar_;
    }

    // Presents with the keyboard, runs the focus request, and reports how the bar ends.
    void presentKey() {
        bar().onFinish = [this](AskFinish how) { finishes.push_back(how); };
        bar().present(kFrame, true, std::nullopt);
        queue.runPending();
    }

    void copyPng(std::string bytes) {
        pasteboard.writeFromOtherApp({{"image/png", std::move(bytes)}});
    }

    // Attaches what the clipboard holds and lets the import finish.
    void pasteImage() {
        bar().attach(bar().clipboardImage());
        queue.runPending();
    }

    std::filesystem::path file(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    ManualScheduler queue;
    platform::PasteboardSim pasteboard;
    platform::EventMonitorsSim monitors;
    PictureCodecSim codec;
    platform::ScreenGrabberSim grabber;
    ScreenshotCaptureService screenshots{codec, grabber, queue, queue};
    testing::TempFolder folder;
    std::string engineID = "remote:6F1C2B7E-52A0-4B5D-9A3E-0C8D1F2A3B4C";
    AskOutcome outcome = AskOutcome::accepted;
    std::vector<std::pair<std::string, std::size_t>> asked;
    std::vector<AskFinish> finishes;
    std::shared_ptr<bool> panelGone = std::make_shared<bool>(false);
    AskPanelSim* panel = nullptr;
    int panelsMade = 0;
    // The island has no window for the bar.
    bool windowless = false;
    Observable<std::optional<Error>> chatFailures;
    bool offersDownload = true;
    int downloadsStarted = 0;
    int settingsOpened = 0;
    static constexpr const char* kModelID = "gemma-4-e2b";
    Observable<std::map<std::string, ModelDownloadState>> modelStates;
    std::unique_ptr<AskBar> bar_;
};

TEST_F(AskBarTest, PresentsBuildsOnceAndOnlyMovesAfterwards) {
    copyPng(encodedPicture(10, 10));
    bar().present(kFrame, true, 0.24);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(bar().isPresented());
    EXPECT_TRUE(bar().isKey());
    EXPECT_TRUE(bar().clipboardHasImage.get());
    EXPECT_EQ(bar().focusRequest.get(), 0) << "the focus request waits for the next turn";
    queue.runPending();
    EXPECT_EQ(bar().focusRequest.get(), 1);

    // Transparent for the reveal delay, then faded in.
    EXPECT_EQ(panel->alpha(), 0);
    queue.advanceBy(seconds(0.23));
    EXPECT_EQ(panel->alpha(), 0);
    queue.advanceBy(seconds(0.02));
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"makeKeyAndOrderFront", "fadeIn 0.15"}));

    // Without focus, a presented bar only moves: no clipboard check, no focus request.
    pasteboard.clear();
    const Rect moved{40, 500, 420, 96};
    bar().present(moved, false, 0.24);
    queue.advanceBy(seconds(1));
    EXPECT_EQ(panelsMade, 1);
    EXPECT_EQ(panel->frame(), moved);
    EXPECT_TRUE(bar().clipboardHasImage.get());
    EXPECT_EQ(bar().focusRequest.get(), 1);
    EXPECT_EQ(panel->calls.size(), 2u);

    // With focus it checks the clipboard again and takes the keyboard.
    bar().present(kFrame, true, std::nullopt);
    queue.runPending();
    EXPECT_FALSE(bar().clipboardHasImage.get());
    EXPECT_EQ(bar().focusRequest.get(), 2);
}

TEST_F(AskBarTest, WithoutAnIslandWindowTheBarStaysClosedUntilOneIsThere) {
    bar().draft.set("Kept");
    windowless = true;
    bar().present(kFrame, true, 0.24);
    queue.advanceBy(seconds(1));
    EXPECT_FALSE(bar().isPresented());
    EXPECT_FALSE(bar().isKey());
    EXPECT_EQ(bar().focusRequest.get(), 0);
    bar().close();

    windowless = false;
    bar().present(kFrame, true, std::nullopt);
    queue.runPending();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(bar().isKey());
    EXPECT_EQ(bar().draft.get(), "Kept");
}

TEST_F(AskBarTest, PresentWithoutFocusOnlyOrdersFront) {
    bar().navigation.showsHistory.set(true);
    bar().present(kFrame, false, std::nullopt);
    queue.runPending();
    EXPECT_EQ(panel->calls, std::vector<std::string>{"orderFront"});
    EXPECT_FALSE(bar().isKey());
    EXPECT_TRUE(bar().navigation.showsHistory.get())
        << "only a focused presentation shows the composer";
    EXPECT_EQ(bar().focusRequest.get(), 0);
}

TEST_F(AskBarTest, EscapeLeavesTheHistoryFirstThenClosesAndReports) {
    presentKey();
    bar().navigation.showsHistory.set(true);
    const int focusRequests = bar().focusRequest.get();
    panel->pressEscape();
    EXPECT_FALSE(bar().navigation.showsHistory.get());
    EXPECT_TRUE(bar().isPresented());
    EXPECT_TRUE(finishes.empty());
    queue.runPending();
    EXPECT_EQ(bar().focusRequest.get(), focusRequests + 1)
        << "the field takes the keyboard the list had";

    panel->pressEscape();
    EXPECT_FALSE(bar().isPresented());
    EXPECT_TRUE(*panelGone);
    EXPECT_EQ(finishes, std::vector{AskFinish::dismissed});
}

TEST_F(AskBarTest, LosingTheKeyboardReportsAndStaysPresented) {
    presentKey();
    panel->resignKey();
    EXPECT_EQ(finishes, std::vector{AskFinish::focusLost});
    EXPECT_TRUE(bar().isPresented());
    bar().close();
    EXPECT_EQ(finishes.size(), 1u) << "closing reports nothing";
}

TEST_F(AskBarTest, CloseKeepsTheQuestionAndItsPicturesForTheNextPresentation) {
    presentKey();
    copyPng(encodedPicture(800, 600));
    pasteImage();
    bar().draft.set("What is this?");
    outcome = AskOutcome::busy;
    bar().submit();
    bar().message.set("a notice");
    ASSERT_TRUE(bar().isBusy.get());
    EXPECT_EQ(monitors.monitorCount(), 2);

    bar().close();
    EXPECT_FALSE(bar().isPresented());
    EXPECT_EQ(monitors.monitorCount(), 0);
    EXPECT_FALSE(bar().isBusy.get());
    EXPECT_FALSE(bar().message.get());

    bar().present(kFrame, true, std::nullopt);
    EXPECT_EQ(panelsMade, 2);
    EXPECT_EQ(bar().draft.get(), "What is this?");
    EXPECT_EQ(bar().attachments.get().size(), 1u);
}

TEST_F(AskBarTest, PasteKeyAttachesAPictureAndPassesEverythingElseOn) {
    struct Case {
        const char* what;
        MonitoredEvent event;
        bool pictureOnClipboard;
        bool passedOn;
    };
    const Case cases[] = {
        {"Ctrl+V with a picture", key(kKeyV, command, "v"), true, false},
        {"Ctrl+V with text only", key(kKeyV, command, "v"), false, true},
        {"Shift+Ctrl+V", key(kKeyV, command | shift, "v"), true, true},
        {"Alt+Ctrl+V", key(kKeyV, command | option, "v"), true, true},
        {"Ctrl+V with Caps Lock", key(kKeyV, command | capsLock, "v"), true, true},
        {"Ctrl+C", key(8, command, "c"), true, true},
        {"V alone", key(kKeyV, 0, "v"), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar_.reset();
        presentKey();
        if (c.pictureOnClipboard)
            copyPng(encodedPicture(300, 200));
        else
            pasteboard.writeText("just text");
        EXPECT_EQ(monitors.sendToOwnWindow(c.event), c.passedOn);
        queue.runPending();
        EXPECT_EQ(bar().attachments.get().size(), c.passedOn ? 0u : 1u);
    }
}

TEST_F(AskBarTest, PasteKeyIsSwallowedWhenAttachingIsRefused) {
    presentKey();
    copyPng(encodedPicture(300, 200));
    engineID = "builtin";
    EXPECT_FALSE(monitors.sendToOwnWindow(key(kKeyV, command, "v")));
    EXPECT_EQ(bar().message.get(),
              "The on-device model can't see screenshots. Pick a vision-capable remote model "
              "for the assistant in Settings.");
    EXPECT_TRUE(bar().attachments.get().empty());
    // The notice leads where the chat's model is chosen.
    ASSERT_TRUE(bar().offersModelSettings());
    bar().openChatModelSettings();
    EXPECT_EQ(settingsOpened, 1);

    engineID = "remote:6F1C2B7E-52A0-4B5D-9A3E-0C8D1F2A3B4C";
    for (int i = 0; i < 4; ++i)
        pasteImage();
    ASSERT_EQ(bar().attachments.get().size(), 4u);
    EXPECT_FALSE(monitors.sendToOwnWindow(key(kKeyV, command, "v")));
    queue.runPending();
    EXPECT_EQ(bar().message.get(), AskBar::imageLimitMessage());
    EXPECT_EQ(bar().attachments.get().size(), 4u);
    EXPECT_EQ(AskBar::imageLimitMessage(), "Up to 4 images per question.");
    EXPECT_FALSE(bar().offersModelSettings()) << "another notice offers no settings";
    bar().openChatModelSettings();
    EXPECT_EQ(settingsOpened, 1);
}

TEST_F(AskBarTest, KeysReachTheWindowWhileTheBarIsNotKey) {
    copyPng(encodedPicture(300, 200));
    bar().present(kFrame, false, std::nullopt);
    EXPECT_TRUE(monitors.sendToOwnWindow(key(kKeyV, command, "v")));
    EXPECT_TRUE(monitors.sendToOwnWindow(key(kUpArrow, command | option)));
}

TEST_F(AskBarTest, StepKeysStepTheChatWhereItCanGo) {
    presentKey();
    std::vector<IslandChatSteps::Direction> requests;
    Subscription watch = bar().navigation.stepper.requests.subscribe(
        [&](const auto& direction) { requests.push_back(*direction); });
    bar().navigation.stepper.available.set({.scrolls = true, .previous = false, .next = true});

    EXPECT_FALSE(monitors.sendToOwnWindow(key(kUpArrow, command | option)));
    EXPECT_TRUE(requests.empty()) << "no earlier question: swallowed, nothing happens";
    EXPECT_FALSE(monitors.sendToOwnWindow(key(kDownArrow, command | option | capsLock)));
    EXPECT_EQ(requests, std::vector{IslandChatSteps::Direction::next});
    EXPECT_TRUE(monitors.sendToOwnWindow(key(kDownArrow, command | option | shift)));
    EXPECT_TRUE(monitors.sendToOwnWindow(key(kDownArrow, command)));

    bar().navigation.showsHistory.set(true);
    EXPECT_FALSE(monitors.sendToOwnWindow(key(kDownArrow, command | option)));
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(AskBarTest, ClipboardPicturesArePickedInOrderOfPreference) {
    const std::filesystem::path image = file("photo.png", encodedPicture(640, 480));
    const std::filesystem::path text = file("notes.txt", "not a picture");
    struct Case {
        const char* what;
        std::vector<platform::PasteboardRepresentation> contents;
        std::optional<platform::PictureSize> attached;
    };
    const Case cases[] = {
        {"an image file wins over picture data",
         {{"text/uri-list", platform::fileUrl(image) + "\r\n"},
          {"image/png", encodedPicture(10, 10)}},
         platform::PictureSize{640, 480}},
        {"PNG before TIFF",
         {{"image/tiff", encodedPicture(20, 20)}, {"image/png", encodedPicture(30, 30)}},
         platform::PictureSize{30, 30}},
        {"WebP when nothing better",
         {{"image/webp", encodedPicture(40, 40)}},
         platform::PictureSize{40, 40}},
        {"a file that is no picture is skipped",
         {{"text/uri-list", platform::fileUrl(text) + "\r\n"},
          {"image/bmp", encodedPicture(50, 50)}},
         platform::PictureSize{50, 50}},
        {"an unreadable file falls back to the data",
         {{"text/uri-list", platform::fileUrl(folder.path() / "gone.png") + "\r\n"},
          {"image/gif", encodedPicture(60, 60)}},
         platform::PictureSize{60, 60}},
        {"text only", {{"text/plain", "hello"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar_.reset();
        pasteboard.writeFromOtherApp(c.contents);
        bar().clipboardHasImage.set(true);
        pasteImage();
        if (c.attached) {
            ASSERT_EQ(bar().attachments.get().size(), 1u);
            const AssistantScreenshot& attached = bar().attachments.get().front();
            EXPECT_EQ(attached.pixelSize, *c.attached);
            EXPECT_EQ(attached.source, AssistantScreenshot::Source::imported);
            EXPECT_FALSE(bar().message.get());
        } else {
            EXPECT_TRUE(bar().attachments.get().empty());
            EXPECT_EQ(bar().message.get(), AskBar::noImageMessage());
            EXPECT_FALSE(bar().clipboardHasImage.get());
        }
        EXPECT_FALSE(bar().isAttaching.get());
    }
}

TEST_F(AskBarTest, PicturesPastTheCapsOrNotDecodingTakeTheNoPictureRoadAndLoseNothing) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"more pixels than the cap", encodedPicture(8001, 8000)},
        {"bytes that are no picture", "\x89PNG\r\n\x1a\n truncated"},
    };
    presentKey();
    copyPng(encodedPicture(400, 300));
    pasteImage();
    bar().draft.set("Compare these");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        copyPng(c.bytes);
        bar().clipboardHasImage.set(true);
        pasteImage();
        EXPECT_EQ(bar().message.get(), AskBar::noImageMessage());
        EXPECT_FALSE(bar().clipboardHasImage.get());
        EXPECT_EQ(bar().attachments.get().size(), 1u);
        EXPECT_EQ(bar().draft.get(), "Compare these");
    }
    EXPECT_TRUE(platform::withinPixelCap({8000, 8000}));
}

TEST_F(AskBarTest, ImportedPicturesAreScaledToTheirLongestSide) {
    copyPng(encodedPicture(8000, 6000));
    pasteImage();
    ASSERT_EQ(bar().attachments.get().size(), 1u);
    const AssistantScreenshot& attached = bar().attachments.get().front();
    EXPECT_EQ(attached.pixelSize, (platform::PictureSize{4096, 3072}));
    // Its pixels per point shrink with it: the picture still covers the same points.
    EXPECT_DOUBLE_EQ(attached.captureScale, 4096.0 / 8000);
    EXPECT_EQ(PictureCodecSim::sizeOfRendition(attached.requestData),
              (platform::PictureSize{1568, 1176}));
    EXPECT_EQ(attached.thumbnail.size, (platform::PictureSize{480, 360}));
}

TEST_F(AskBarTest, PicturesArrivingPastTheLimitAreDropped) {
    copyPng(encodedPicture(100, 100));
    for (int i = 0; i < 3; ++i)
        pasteImage();
    // Two reads started before either arrived: the second finds the bar full.
    bar().attach(bar().clipboardImage());
    bar().attach(bar().clipboardImage());
    queue.runPending();
    EXPECT_EQ(bar().attachments.get().size(), 4u);
    EXPECT_EQ(bar().message.get(), AskBar::imageLimitMessage());
}

TEST_F(AskBarTest, ScreenCapturesAttachOrShowWhyNot) {
    presentKey();
    panel->screen = platform::ScreenRect{0, 0, 1440, 900};
    bar().attach(bar().captureScreen(ScreenshotTarget::screen(*bar().panelScreen())));
    queue.runPending();
    ASSERT_EQ(bar().attachments.get().size(), 1u);
    EXPECT_EQ(bar().attachments.get().front().source, AssistantScreenshot::Source::screen);

    bar().attach(bar().captureScreen(ScreenshotTarget::frontWindow()));
    queue.runPending();
    EXPECT_EQ(bar().message.get(),
              ScreenshotCaptureService::message(ScreenshotCaptureService::CaptureError::noWindow));
    EXPECT_EQ(bar().attachments.get().size(), 1u);
}

// A capture button takes the keyboard as it is pressed: every way a picture is refused or fails
// gives it back to the field, where the user goes on with the question; a picture that comes
// asks nothing.
TEST_F(AskBarTest, ARefusedOrFailedPictureGivesTheFieldTheKeyboardBack) {
    struct Case {
        const char* what;
        std::function<void()> tryToAttach;
        std::string notice;
    };
    const Case cases[] = {
        {"the on-device model sees no pictures",
         [this] {
             engineID = "builtin";
             EXPECT_FALSE(bar().canAttachImage());
         },
         "The on-device model can't see screenshots. Pick a vision-capable remote model for the "
         "assistant in Settings."},
        {"the bar holds its four pictures",
         [this] {
             for (int i = 0; i < 4; ++i)
                 bar().attachments.update(
                     [](std::vector<AssistantScreenshot>& pictures) { pictures.emplace_back(); });
             EXPECT_FALSE(bar().canAttachImage());
         },
         AskBar::imageLimitMessage()},
        {"no window to capture",
         [this] { bar().attach(bar().captureScreen(ScreenshotTarget::frontWindow())); },
         ScreenshotCaptureService::message(ScreenshotCaptureService::CaptureError::noWindow)},
        {"no picture on the clipboard",
         [this] { bar().attach(bar().clipboardImage()); },
         AskBar::noImageMessage()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar_.reset();
        engineID = "remote:6F1C2B7E-52A0-4B5D-9A3E-0C8D1F2A3B4C";
        pasteboard.clear();
        presentKey();
        const int focusRequests = bar().focusRequest.get();
        c.tryToAttach();
        queue.runPending();
        EXPECT_EQ(bar().message.get(), c.notice);
        EXPECT_EQ(bar().focusRequest.get(), focusRequests + 1);
    }

    bar_.reset();
    presentKey();
    panel->screen = platform::ScreenRect{0, 0, 1440, 900};
    const int focusRequests = bar().focusRequest.get();
    ASSERT_TRUE(bar().canAttachImage());
    bar().attach(bar().captureScreen(ScreenshotTarget::screen(*bar().panelScreen())));
    queue.runPending();
    EXPECT_EQ(bar().attachments.get().size(), 1u);
    EXPECT_EQ(bar().focusRequest.get(), focusRequests);
}

TEST_F(AskBarTest, SubmitHandsTheQuestionOverAndFollowsTheOutcome) {
    copyPng(encodedPicture(100, 100));
    pasteImage();
    bar().draft.set("  ");
    EXPECT_TRUE(bar().canSubmit()) << "a picture alone can be asked about";
    bar().removeAttachment(bar().attachments.get().front().id);
    EXPECT_FALSE(bar().canSubmit());

    outcome = AskOutcome::ignored;
    bar().submit();
    EXPECT_EQ(bar().draft.get(), "  ");

    pasteImage();
    bar().draft.set(" Why? ");
    outcome = AskOutcome::busy;
    bar().submit();
    EXPECT_TRUE(bar().isBusy.get());
    EXPECT_EQ(bar().attachments.get().size(), 1u);
    bar().clearNotice();
    EXPECT_FALSE(bar().isBusy.get());

    bar().navigation.showsHistory.set(true);
    bar().navigation.reading.followsLatest = false;
    outcome = AskOutcome::accepted;
    bar().submit();
    EXPECT_EQ(bar().draft.get(), "");
    EXPECT_TRUE(bar().attachments.get().empty());
    EXPECT_FALSE(bar().navigation.showsHistory.get());
    EXPECT_TRUE(bar().navigation.reading.followsLatest);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked.back(), (std::pair<std::string, std::size_t>{" Why? ", 1}))
        << "the coordinator trims the text itself";
}

// A question the chat could not answer does not vanish: the bar says why where it was asked,
// offers the download when the on-device model is missing, and gives the question back to an
// empty field.
TEST_F(AskBarTest, AFailedAnswerShowsInTheBarWithWhatToDo) {
    presentKey();
    bar().draft.set(" What changed since Monday? ");
    bar().submit();
    ASSERT_EQ(bar().draft.get(), "");

    chatFailures.assign(polishEngineError(PolishEngineError::modelNotDownloaded));
    EXPECT_EQ(bar().message.get(), AskBar::modelMissingMessage());
    EXPECT_TRUE(bar().offersModelDownload.get());
    EXPECT_EQ(bar().draft.get(), "What changed since Monday?");

    bar().downloadOnDeviceModel();
    EXPECT_EQ(downloadsStarted, 1);
    EXPECT_FALSE(bar().offersModelDownload.get());
    EXPECT_EQ(bar().message.get(), AskBar::modelDownloadingMessage());
    bar().downloadOnDeviceModel();
    EXPECT_EQ(downloadsStarted, 1) << "only what the notice offers";

    // Any other failure is told in the engine's words; what the user typed meanwhile stays.
    bar().draft.set("And Tuesday?");
    const Error unreachable = polishEngineError(PolishEngineError::serverUnreachable);
    chatFailures.assign(unreachable);
    EXPECT_EQ(bar().message.get(), unreachable.message);
    EXPECT_FALSE(bar().offersModelDownload.get());
    EXPECT_EQ(bar().draft.get(), "And Tuesday?");

    // Typing clears the notice and its offer.
    chatFailures.assign(polishEngineError(PolishEngineError::modelNotDownloaded));
    bar().clearNotice();
    EXPECT_EQ(bar().message.get(), std::nullopt);
    EXPECT_FALSE(bar().offersModelDownload.get());
}

// The question given back after a failure waits with the notice that says why; once the bar
// closes, the notice goes and the question with it, so the bar never opens on an unanswered
// question without a word. A question the user changed stays, as any draft does.
TEST_F(AskBarTest, AGivenBackQuestionGoesWithItsNoticeWhenTheBarCloses) {
    presentKey();
    bar().draft.set("What changed since Monday?");
    bar().submit();
    chatFailures.assign(polishEngineError(PolishEngineError::modelNotDownloaded));
    ASSERT_EQ(bar().draft.get(), "What changed since Monday?");
    bar().close();
    EXPECT_EQ(bar().draft.get(), "");

    presentKey();
    bar().draft.set("What changed since Monday?");
    bar().submit();
    chatFailures.assign(polishEngineError(PolishEngineError::serverUnreachable));
    bar().draft.set("What changed since Tuesday?");
    bar().close();
    EXPECT_EQ(bar().draft.get(), "What changed since Tuesday?") << "an edited question is a draft";

    // A draft never sent stays too.
    presentKey();
    bar().draft.set("half a thought");
    bar().close();
    EXPECT_EQ(bar().draft.get(), "half a thought");
}

// The download the notice started is followed there: a failure says why and offers the
// download again; a finished one clears the notice, and a later state of the model is not shown.
TEST_F(AskBarTest, TheDownloadTheBarStartedShowsHowItEnded) {
    presentKey();
    chatFailures.assign(polishEngineError(PolishEngineError::modelNotDownloaded));
    bar().downloadOnDeviceModel();
    modelStates.set({{kModelID, ModelDownloadState::downloading(0.4)},
                     {"other", ModelDownloadState::failed("Another model failed.")}});
    EXPECT_EQ(bar().message.get(), AskBar::modelDownloadingMessage());

    modelStates.set({{kModelID, ModelDownloadState::failed("The server could not be found.")}});
    EXPECT_EQ(bar().message.get(), "The server could not be found.");
    EXPECT_TRUE(bar().offersModelDownload.get()) << "the download is offered again";

    bar().downloadOnDeviceModel();
    EXPECT_EQ(downloadsStarted, 2);
    EXPECT_EQ(bar().message.get(), AskBar::modelDownloadingMessage())
        << "the failure of the last try is not the state of this one";
    modelStates.set({{kModelID, ModelDownloadState::downloaded()}});
    EXPECT_EQ(bar().message.get(), std::nullopt);
    EXPECT_FALSE(bar().offersModelDownload.get());

    modelStates.set({{kModelID, ModelDownloadState::failed("Deleted later.")}});
    EXPECT_EQ(bar().message.get(), std::nullopt) << "the bar followed one download only";
}

// A question sent while the download runs takes the notice; the download's end then changes it
// no more.
TEST_F(AskBarTest, ANoticeShownSinceTheDownloadBeganStaysWhenItEnds) {
    presentKey();
    chatFailures.assign(polishEngineError(PolishEngineError::modelNotDownloaded));
    bar().downloadOnDeviceModel();
    const Error unreachable = polishEngineError(PolishEngineError::serverUnreachable);
    chatFailures.assign(unreachable);
    modelStates.set({{kModelID, ModelDownloadState::failed("The server could not be found.")}});
    EXPECT_EQ(bar().message.get(), unreachable.message);
}

TEST_F(AskBarTest, WithoutADownloadToStartTheMissingModelIsOnlyTold) {
    offersDownload = false;
    presentKey();
    chatFailures.assign(polishEngineError(PolishEngineError::modelNotDownloaded));
    EXPECT_EQ(bar().message.get(), AskBar::modelMissingMessage());
    EXPECT_FALSE(bar().offersModelDownload.get());
}

TEST_F(AskBarTest, GoingAwayTakesTheWindowAndMonitorsAndDropsWorkUnderWay) {
    presentKey();
    copyPng(encodedPicture(100, 100));
    bar().attach(bar().clipboardImage());
    bar_.reset();
    EXPECT_TRUE(*panelGone);
    EXPECT_EQ(monitors.monitorCount(), 0);
    // The import finishes into nothing (the sanitizers watch this).
    EXPECT_GT(queue.runPending(), 0u);
}

}  // namespace
}  // namespace korvane
