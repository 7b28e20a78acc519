// The markup editor windows: the window's size and title for a screenshot and a screen, one editor
// per screenshot, which ends of an editor hand the picture to the completion, the keep-changes
// question and its answers, and where the focus goes once the last editor ends.

#include "capture/markup/screenshot_markup_controller.h"

#include <gtest/gtest.h>

#include "capture/markup/testing/markup_items.h"
#include "capture/markup/testing/recording_markup_painter.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane {
namespace {

constexpr int kOwnProcess = 100;
constexpr int kEditorApp = 200;

// A window that records what the controller asks of it.
struct FakeEditorWindow final : MarkupEditorWindow {
    struct Log {
        int forwards = 0;
        int closes = 0;
        std::function<void(MarkupKeepAnswer)> question;
        MarkupEditorWindowPlacement placement;
        MarkupEditorWindowHooks hooks;
        bool destroyed = false;
    };
    explicit FakeEditorWindow(std::shared_ptr<Log> log) : log(std::move(log)) {}
    ~FakeEditorWindow() override { log->destroyed = true; }
    void bringForward() override { ++log->forwards; }
    void close() override { ++log->closes; }
    void askToKeepChanges(std::function<void(MarkupKeepAnswer)> answer) override {
        log->question = std::move(answer);
    }
    std::shared_ptr<Log> log;
};

ScreenshotRecord screenshot(std::int64_t width, std::int64_t height, double scale = 1,
                            std::string fileName = "Screenshot 2026-12-20 at 09.30.00.png") {
    ScreenshotRecord record;
    record.id = Uuid::random();
    record.pixelWidth = width;
    record.pixelHeight = height;
    record.scale = scale;
    record.fileName = std::move(fileName);
    return record;
}

class ScreenshotMarkupControllerTest : public ::testing::Test {
protected:
    ScreenshotMarkupControllerTest() { controller = makeController(); }

    std::unique_ptr<ScreenshotMarkupController> makeController() {
        return std::make_unique<ScreenshotMarkupController>(ScreenshotMarkupEnvironment{
            .session = {defaults, codec, renderer},
            .codec = codec,
            .screens = screens,
            .makeWindow =
                [this](std::shared_ptr<MarkupSession>, const MarkupEditorWindowPlacement& placement,
                       MarkupEditorWindowHooks hooks) {
                    auto log = std::make_shared<FakeEditorWindow::Log>();
                    log->placement = placement;
                    log->hooks = std::move(hooks);
                    windows.push_back(log);
                    return std::make_unique<FakeEditorWindow>(log);
                },
            .frontmostApplication = [this] { return frontmost; },
            .ownProcessId = kOwnProcess,
            .programShowsOrdinaryWindow = [this] { return otherWindowShown; },
            .activateApplication = [this](int pid) { activated.push_back(pid); },
        });
    }

    // Opens an editor of `record` whose completion counts into `kept`.
    void open(const ScreenshotRecord& record) {
        controller->open(record, platform::PictureCodecSim::picture({200, 100}),
                         [this](std::string png) { kept.push_back(std::move(png)); });
    }

    void change(const ScreenshotRecord& record) {
        controller->session(record.id)->add(testing::markupItem(MarkupRectangle{{10, 10, 50, 30}}));
    }

    platform::DefaultsDomainSim defaults{"app.korvane"};
    platform::PictureCodecSim codec;
    testing::RecordingMarkupRenderer renderer;
    platform::ScreensSim screens;
    std::unique_ptr<ScreenshotMarkupController> controller;
    std::vector<std::shared_ptr<FakeEditorWindow::Log>> windows;
    std::vector<std::string> kept;
    std::optional<int> frontmost = kEditorApp;
    bool otherWindowShown = false;
    std::vector<int> activated;
};

TEST(ScreenshotMarkupWindowSize, FitsThePictureIntoTheScreenAboveTheMinimums) {
    struct Case {
        ScreenshotRecord record;
        platform::ScreenRect visible;
        Size content;
    };
    const Case cases[] = {
        {screenshot(2880, 1800, 2), {0, 0, 1440, 900}, {1048, 765}},
        {screenshot(100, 50), {0, 0, 1440, 900}, {760, 392}},
        {screenshot(3000, 400), {0, 0, 1920, 1080}, {1632, 392}},
        // A scale below 1 counts as 1; no room at all leaves the bare margins.
        {screenshot(800, 600, 0.5), {0, 0, 1920, 1080}, {848, 648 + 92}},
        {screenshot(800, 600), {0, 0, 100, 100}, {760, 392}},
        {screenshot(0, 600), {0, 0, 1920, 1080}, {760, 392}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenshotMarkupController::contentSize(c.record, c.visible), c.content)
            << c.record.pixelWidth << " x " << c.record.pixelHeight;
}

TEST(ScreenshotMarkupWindowTitle, NamesTheFileWithoutFolderOrExtension) {
    EXPECT_EQ(ScreenshotMarkupController::windowTitle(screenshot(1, 1, 1, "Shot one.png")),
              "Markup — Shot one");
    EXPECT_EQ(ScreenshotMarkupController::windowTitle(screenshot(1, 1, 1, "a/b/Shot.2.jpg")),
              "Markup — Shot.2");
}

TEST_F(ScreenshotMarkupControllerTest,
       OpensOneCentredEditorPerScreenshotOnTheScreenUnderThePointer) {
    screens.setScreens(
        {{{0, 0, 1440, 900}, {0, 0, 1440, 840}}, {{1440, 0, 1920, 1080}, {1440, 40, 1920, 1040}}});
    screens.setPointerLocation(platform::ScreenPoint{2000, 500});
    const ScreenshotRecord record = screenshot(3000, 400);
    open(record);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->placement.title, "Markup — Screenshot 2026-12-20 at 09.30.00");
    EXPECT_EQ(windows[0]->placement.contentSize, (Size{1632, 392}));
    EXPECT_EQ(windows[0]->placement.minimumContentSize, (Size{760, 360}));
    ASSERT_TRUE(windows[0]->placement.origin);
    EXPECT_EQ(*windows[0]->placement.origin, (platform::ScreenPoint{1440 + 960 - 816, 560 - 196}));
    EXPECT_EQ(windows[0]->forwards, 1);

    // The same screenshot again: its window comes forward, the second completion is dropped.
    bool secondCalled = false;
    controller->open(record, platform::PictureCodecSim::picture({200, 100}),
                     [&](std::string) { secondCalled = true; });
    EXPECT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->forwards, 2);
    change(record);
    windows[0]->hooks.done();
    EXPECT_EQ(kept.size(), 1u);
    EXPECT_FALSE(secondCalled);

    // Another screenshot gets a window of its own; without screens it is placed by the window.
    screens.setScreens({});
    open(screenshot(2880, 1800, 2));
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[1]->placement.contentSize, (Size{1048, 765}));
    EXPECT_FALSE(windows[1]->placement.origin);
}

TEST_F(ScreenshotMarkupControllerTest, DataThatIsNoPictureOpensNothing) {
    controller->open(screenshot(10, 10), "not a picture",
                     [this](std::string png) { kept.push_back(png); });
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(controller->openEditors(), 0u);
}

TEST_F(ScreenshotMarkupControllerTest, EachEndCallsTheCompletionOnlyForKeptChanges) {
    enum class End { done, closeButton };
    struct Case {
        const char* name;
        bool changed;
        End end;
        std::optional<MarkupKeepAnswer> answer;  // none: no question is asked
        bool stays;
        std::size_t completions;
    };
    const Case cases[] = {
        {"done unchanged", false, End::done, std::nullopt, false, 0},
        {"done changed", true, End::done, std::nullopt, false, 1},
        {"close unchanged", false, End::closeButton, std::nullopt, false, 0},
        {"close changed, keep", true, End::closeButton, MarkupKeepAnswer::keepChanges, false, 1},
        {"close changed, don't keep", true, End::closeButton, MarkupKeepAnswer::dontKeep, false, 0},
        {"close changed, cancel", true, End::closeButton, MarkupKeepAnswer::cancel, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windows.clear();
        kept.clear();
        const ScreenshotRecord record = screenshot(200, 100);
        open(record);
        ASSERT_EQ(windows.size(), 1u);
        const auto window = windows[0];
        if (c.changed)
            change(record);
        if (c.end == End::done) {
            window->hooks.done();
        } else {
            EXPECT_FALSE(window->hooks.shouldClose());
            EXPECT_EQ(static_cast<bool>(window->question), c.answer.has_value());
            if (c.answer && window->question)
                window->question(*c.answer);
        }
        EXPECT_EQ(kept.size(), c.completions);
        EXPECT_EQ(controller->openEditors(), c.stays ? 1u : 0u);
        EXPECT_EQ(window->closes, c.stays ? 0 : 1);
        if (c.completions == 1) {
            EXPECT_EQ(kept[0], "sim-png 200x100 dpi72");
        }
        if (c.stays) {
            // Cancel leaves the history as it was; a later Done hands the picture over once.
            EXPECT_EQ(controller->session(record.id)->history().current.items.size(), 1u);
            window->hooks.done();
            window->hooks.done();
            EXPECT_EQ(kept.size(), 1u);
        }
    }
}

TEST_F(ScreenshotMarkupControllerTest, APendingCropDraftCountsAsAChange) {
    const ScreenshotRecord record = screenshot(200, 100);
    open(record);
    controller->session(record.id)->setTool(MarkupTool::crop);
    EXPECT_FALSE(windows[0]->hooks.shouldClose());
    EXPECT_TRUE(windows[0]->question);
}

TEST_F(ScreenshotMarkupControllerTest, AnEditorClosedDirectlyDropsItsChangesAndLeavesTheFocus) {
    const ScreenshotRecord record = screenshot(200, 100);
    open(record);
    change(record);
    windows[0]->hooks.willClose();
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(controller->openEditors(), 0u);
    EXPECT_TRUE(windows[0]->destroyed);
    EXPECT_TRUE(activated.empty());
    EXPECT_FALSE(controller->previousApplication());
    // The hooks of a gone editor do nothing; a gone window may close.
    windows[0]->hooks.done();
    EXPECT_TRUE(windows[0]->hooks.shouldClose());
    EXPECT_TRUE(kept.empty());
}

TEST_F(ScreenshotMarkupControllerTest, TheFocusGoesBackAfterTheLastEditorUnlessAWindowIsShown) {
    const ScreenshotRecord first = screenshot(200, 100);
    const ScreenshotRecord second = screenshot(200, 100);
    open(first);
    // The program is in front when the second opens: the remembered application stays.
    frontmost = kOwnProcess;
    open(second);
    EXPECT_EQ(controller->previousApplication(), kEditorApp);
    windows[0]->hooks.done();
    EXPECT_TRUE(activated.empty());
    windows[1]->hooks.done();
    EXPECT_EQ(activated, std::vector<int>{kEditorApp});
    EXPECT_FALSE(controller->previousApplication());

    // Another ordinary window of the program is shown: the application is forgotten.
    frontmost = kEditorApp;
    open(screenshot(200, 100));
    otherWindowShown = true;
    windows[2]->hooks.done();
    EXPECT_EQ(activated.size(), 1u);
    EXPECT_FALSE(controller->previousApplication());

    // The program itself in front when a series starts: what was remembered before (nothing).
    otherWindowShown = false;
    frontmost = kOwnProcess;
    open(screenshot(200, 100));
    EXPECT_FALSE(controller->previousApplication());
    windows[3]->hooks.done();
    EXPECT_EQ(activated.size(), 1u);

    // No application in front: nothing is remembered.
    frontmost = std::nullopt;
    open(screenshot(200, 100));
    windows[4]->hooks.done();
    EXPECT_EQ(activated.size(), 1u);
}

TEST_F(ScreenshotMarkupControllerTest, AnAnswerAfterTheControllerIsGoneIsIgnored) {
    const ScreenshotRecord record = screenshot(200, 100);
    open(record);
    change(record);
    EXPECT_FALSE(windows[0]->hooks.shouldClose());
    const auto question = windows[0]->question;
    controller.reset();
    ASSERT_TRUE(question);
    question(MarkupKeepAnswer::keepChanges);
    EXPECT_TRUE(kept.empty());
    EXPECT_TRUE(windows[0]->destroyed);
}

}  // namespace
}  // namespace korvane
