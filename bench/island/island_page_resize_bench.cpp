// Each of the island's pages resized, frame by frame: on a private X server of 1920 x 1080 (no
// compositor, as the journeys' desktop) under Qt Quick's software renderer, with the program's
// frame clock driving the animations (16 ms a step), each page's view, as the island's page slot
// makes it over the island's content view model (IslandPageSlot.qml; the services are the
// stand-ins of the island's tests, with content on the pages that show a user's things: Home's
// first-run widgets, eight downloads, as icons and again as a list, a machine's figures on System
// Monitor, the Quick Controls' tiles, the Emoji page's picker over the program's catalogue, read
// from the moment its model is made as the program reads it), stands in a window of its own at the island's page size; an
// animation then narrows it from the island's page width to 424 points over 400 ms at a steady
// speed and widens it back, three times. The Reminders window's view (IslandRemindersWorkspace.qml
// over the same services, with 40 reminders) is resized the same way. Each is resized twice: in a
// window that keeps its size, the view's width moving, and in a window that follows the width, the
// window's width moving (to the nearest pixel) and the view filling it (as a window the user
// resizes: X resizes it and exposes it). Every frame the window draws is counted by its
// frameSwapped, every step of the motion by a new width of the view; a frame that draws no new step
// repaints what the step before drew.
//
// Per page and window it prints the frames drawn per step of the motion and their rate, from each
// motion's first frame to its last. Goal: one frame per step on every page, in both windows, at
// the frame clock's rate (62.5 frames a second, 60 at least). KORVANE_BENCH_PAGE=<page> (a tab's
// stored name, "downloads list" or "reminders window") resizes that page alone.

#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/previews/island/system_monitor/sample_system_readings.h"
#include "bench/island/program_emoji_page.h"
#include "bench/testing/event_loop_until.h"
#include "dictation/model_download_state.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_controller_harness.h"
#include "island/views/quick_controls/island_quick_controls_page_model.h"
#include "island/views/reminders/island_reminders_workspace_model.h"
#include "island/views/shell/island_content_view_model.h"
#include "island/views/shell/pages/island_incubation_controller.h"
#include "island/views/shell/island_view_loader.h"
#include "island/views/shell/island_view_model.h"
#include "tools/reminders/reminders_service.h"
#include "ui/pictures/symbol_image_provider.h"

// clang-format off
#include "platform/linux/windows/frame_clock_animation_driver.h"
#include "platform/linux/windows/quick_renderer_choice.h"
#include "platform/testing/gui_application.h"
// clang-format on

Q_IMPORT_QML_PLUGIN(Korvane_AssistantPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_UiPlugin)

namespace korvane {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double kNarrow = 424;
constexpr int kMotionMs = 400;
constexpr int kMotions = 6;  // three times narrowed and widened back
constexpr double kFramesPerStepGoal = 1.05;
// The frame clock's rate is 62.5 frames a second (16 ms a tick).
constexpr double kFramesPerSecondGoal = 60;

// Runs the event loop until `done` holds, for at most `limit`; whether it held.
template <class Done>
bool runUntil(Done done, std::chrono::milliseconds limit = 10s) {
    return bench::runEventLoopUntil(done, limit);
}

// Runs the event loop for `time`.
void runFor(std::chrono::milliseconds time) {
    const auto until = Clock::now() + time;
    runUntil([&] { return Clock::now() >= until; }, time + 1s);
}

// A motion's frames and steps, and the time from its first frame to its last.
struct Resize {
    int frames = 0;
    int steps = 0;
    double seconds = 0;
};

// How the motion moves the view's width: inside a window that keeps its size, or with the window's
// width, which the view fills.
enum class WindowKind { keepsItsSize, followsTheWidth };

// A view in a window of its own on the private desktop, resized by animations.
class ShownView {
public:
    ShownView(QQmlEngine& engine, const QByteArray& qml, const QVariantMap& properties, QSize size,
              WindowKind kind)
        : component_(&engine), kind_(kind) {
        window_.resize(size);
        window_.setFlags(Qt::FramelessWindowHint);
        component_.setData(qml, QUrl());
        view_.reset(qobject_cast<QQuickItem*>(component_.createWithInitialProperties(properties)));
        if (!view_)
            return;
        view_->setParentItem(window_.contentItem());
        view_->setSize(QSizeF(size));
        if (kind_ == WindowKind::followsTheWidth)
            QObject::connect(&window_, &QWindow::widthChanged, view_.get(),
                             [this](int width) { view_->setWidth(width); });
        platform::FrameClockAnimationDriver::followFramesOf(window_);
        QObject::connect(&window_, &QQuickWindow::frameSwapped, [this] {
            if (frames_++ == 0)
                firstFrame_ = Clock::now();
            lastFrame_ = Clock::now();
        });
        QObject::connect(view_.get(), &QQuickItem::widthChanged, [this] { ++steps_; });
        window_.show();
    }

    std::string problem() const {
        return view_ ? std::string() : component_.errorString().toStdString();
    }

    // Waits until the window has drawn and then nothing for 300 ms.
    bool settle() {
        lastFrame_ = Clock::now();
        return runUntil([&] { return frames_ > 0 && Clock::now() - lastFrame_ > 300ms; }, 20s);
    }

    // The width moves at a steady speed, as a drag of the window's edge moves it, by some 14
    // points a tick; a window's width is the nearest whole pixel. (On an eased curve the last ticks
    // moved less than a pixel: in a window of whole pixels they drew nothing, and the motion's
    // last pixel came two or three ticks after the one before.)
    Resize resize(double to) {
        const bool window = kind_ == WindowKind::followsTheWidth;
        QVariantAnimation animation;
        animation.setStartValue(view_->width());
        animation.setEndValue(to);
        animation.setDuration(kMotionMs);
        QObject::connect(&animation, &QVariantAnimation::valueChanged, view_.get(),
                         [this, window](const QVariant& value) {
                             if (window)
                                 window_.setWidth(qRound(value.toDouble()));
                             else
                                 view_->setWidth(value.toDouble());
                         });
        frames_ = 0;
        steps_ = 0;
        animation.start();
        runUntil([&] { return animation.state() == QAbstractAnimation::Stopped; });
        // The last step's frames.
        runFor(100ms);
        // Its rate runs from its first frame to its last, as the frame clock counts it: the
        // wait for the last step's frames draws nothing.
        return {frames_, steps_,
                frames_ > 1 ? std::chrono::duration<double>(lastFrame_ - firstFrame_).count() : 0};
    }

    double width() const { return view_ ? view_->width() : 0; }

private:
    QQuickWindow window_;
    QQmlComponent component_;
    std::unique_ptr<QQuickItem> view_;
    WindowKind kind_;
    int frames_ = 0;
    int steps_ = 0;
    Clock::time_point firstFrame_;
    Clock::time_point lastFrame_;
};

struct PageFigures {
    std::string name;
    WindowKind window = WindowKind::keepsItsSize;
    double framesPerStep = 0;
    double framesPerSecond = 0;
    bool movesAtRest = false;
    std::string problem;
};

PageFigures resizeThrough(const std::string& name, WindowKind window, ShownView& view) {
    PageFigures figures{.name = name, .window = window};
    if (!(figures.problem = view.problem()).empty())
        return figures;
    // A page that moves at rest (a spinner) is measured all the same, and marked.
    figures.movesAtRest = !view.settle();
    const double wide = view.width();
    int frames = 0;
    int steps = 0;
    int intervals = 0;  // from one frame of a motion to its next
    double seconds = 0;
    for (int motion = 0; motion < kMotions; ++motion) {
        const Resize resize = view.resize(motion % 2 == 0 ? kNarrow : wide);
        frames += resize.frames;
        steps += resize.steps;
        intervals += std::max(resize.frames - 1, 0);
        seconds += resize.seconds;
    }
    figures.framesPerStep = steps > 0 ? static_cast<double>(frames) / steps : 0;
    figures.framesPerSecond = seconds > 0 ? intervals / seconds : 0;
    return figures;
}

// Downloads in one watched folder: files of several kinds and a folder, newest first.
std::vector<DownloadItem> benchDownloads(WallTime now) {
    const std::string folder = "/home/user/Downloads";
    std::vector<DownloadItem> items;
    const char* names[] = {
        "quarterly-report.pdf", "kitchen plan.png", "meeting notes 12.odt", "fonts", "song.flac",
        "debian-12.8.0.iso",    "budget.ods",       "holiday.zip"};
    for (int i = 0; i < 8; ++i) {
        DownloadItem item;
        item.id = folder + "/" + names[i];
        item.name = names[i];
        item.url = item.finalURL = "file://" + item.id;
        item.folder = "file://" + folder;
        item.added = now - std::chrono::hours(5 * i + 1);
        item.isFolder = i == 3;
        if (!item.isFolder)
            item.size = 40'000 + 900'000 * i;
        items.push_back(std::move(item));
    }
    return items;
}

// A machine of eight cores at work, with a minute and a half of history.
void showMachine(SystemMonitorService& monitor, WallTime now) {
    monitor.snapshot.set(app::sampleSystemSnapshot(app::SampleMachine::fewCores, now));
    monitor.history.set(app::sampleSystemHistory(app::SampleMachine::fewCores));
}

// What the Quick Controls page reads beside the settings: a downloaded speech model.
struct QuickControlsSources {
    Observable<std::map<std::string, ModelDownloadState>> speech{
        {{"parakeet-ultra-0.6b-int8", ModelDownloadState::downloaded()}}};
    Observable<std::map<std::string, ModelDownloadState>> polishStates;
    Observable<std::set<std::string>> polishUpdates;
    Observable<std::set<std::string>> polishUpdating;
};

const char* nameOf(WindowKind window) {
    return window == WindowKind::keepsItsSize ? "window of fixed size" : "window following";
}

void BM_EachPageResized(benchmark::State& state) {
    static const std::string problem = [] {
        platform::testing::processDisplay("1920x1080x24");
        // As the program runs on the journeys' desktop: software drawing, no GL.
        platform::useSoftwareRenderer();
        ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
        return platform::testing::guiApplicationOnPrivateDisplay();
    }();
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(
        QStringLiteral("symbol"),
        new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                    ui::SymbolImageProvider::kProgramIconFolder));
    engine.setIncubationController(new IslandIncubationController(&engine));
    testing::IslandControllerHarness world;
    IslandServices services =
        world.services(world.settings, world.dictation, world.appNotifications, world.sessions);
    QuickControlsSources quick;
    services.quickControls = std::make_shared<const IslandQuickControlsSources>(
        IslandQuickControlsSources{.speechStates = quick.speech,
                                   .polishStates = quick.polishStates,
                                   .polishUpdates = quick.polishUpdates,
                                   .polishUpdating = quick.polishUpdating,
                                   .engineReady = {}});
    const WallTime now = world.harness.mainQueue.clock().now();
    world.settings.islandDownloadsEnabled.set(true);
    world.downloads.folders.set({"/home/user/Downloads"});
    world.downloads.access.set({{"/home/user/Downloads", DownloadsService::FolderAccess::allowed}});
    world.downloads.hasLooked.set(true);
    world.downloads.items.set(benchDownloads(now));
    showMachine(world.systemMonitor, now);
    bench::ProgramEmojiPicker emoji;
    services.emojiPage = &emoji.picker;
    IslandDisplay display;
    display.frame = {0, 0, 1920, 1080};
    display.menuBarHeight = 24;
    IslandModel model{IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true),
                      world.harness.mainQueue};
    // The island's view, not shown, for the content view model the pages are made over.
    QQuickWindow islandWindow;
    if (!loadIslandView(engine, islandWindow, model, IslandActions{}, services)) {
        state.SkipWithError("the island's view could not be made");
        return;
    }
    auto* root = islandWindow.contentItem()->childItems().value(0);
    auto* islandView = root ? root->property("viewModel").value<IslandViewModel*>() : nullptr;
    if (!islandView || !islandView->content()) {
        state.SkipWithError("the island's view has no content view model");
        return;
    }
    IslandContentViewModel& content = *islandView->content();
    world.remindersHarness.load();
    for (int i = 0; i < 40; ++i)
        (void)services.reminders.add(ReminderDraft{.title = "Reminder " + std::to_string(i)});
    world.remindersHarness.queue.runPending();
    const char* only = std::getenv("KORVANE_BENCH_PAGE");
    const auto measured = [only](const std::string& name) { return !only || name == only; };

    std::vector<PageFigures> pages;
    const auto resizePage = [&](const std::string& name, WindowKind window) {
        const QRectF frame = content.pageFrame();
        ShownView view(engine, "import QtQuick\nimport Korvane.Island\nIslandPageSlot {}\n",
                       {{"viewModel", QVariant::fromValue<QObject*>(&content)}},
                       QSize(static_cast<int>(frame.width()), static_cast<int>(frame.height())),
                       window);
        pages.push_back(resizeThrough(name, window, view));
    };
    for (auto _ : state) {
        for (const WindowKind window : {WindowKind::keepsItsSize, WindowKind::followsTheWidth}) {
            for (const IslandTab tab : kAllIslandTabs) {
                const std::string name(islandTabRawValue(tab));
                if (!measured(name) && !(tab == IslandTab::downloads && measured("downloads list")))
                    continue;
                model.show(tab);
                if (tab == IslandTab::downloads) {
                    world.settings.islandDownloadsViewStyle.set(DownloadsViewStyle::icons);
                    if (measured(name))
                        resizePage(name, window);
                    world.settings.islandDownloadsViewStyle.set(DownloadsViewStyle::list);
                    if (measured("downloads list"))
                        resizePage("downloads list", window);
                    continue;
                }
                resizePage(name, window);
            }
            if (!measured("reminders window"))
                continue;
            IslandRemindersWorkspaceModel workspace(
                IslandRemindersWorkspace{.service = services.reminders,
                                         .navigation = model.reminders(),
                                         .settings = world.settings,
                                         .actions = {}},
                world.harness.mainQueue);
            ShownView shown(engine,
                            "import QtQuick\nimport Korvane.Island\nIslandRemindersWorkspace {}\n",
                            {{"viewModel", QVariant::fromValue<QObject*>(&workspace)}},
                            QSize(804, 268), window);
            pages.push_back(resizeThrough("reminders window", window, shown));
        }
    }
    std::vector<std::string> over;
    for (const PageFigures& page : pages) {
        const std::string named = page.name + ", " + nameOf(page.window);
        if (!page.problem.empty()) {
            std::printf("%-40s not measured: %s\n", named.c_str(), page.problem.c_str());
            continue;
        }
        std::printf("%-40s %.2f frames per step, %.1f frames a second%s\n", named.c_str(),
                    page.framesPerStep, page.framesPerSecond,
                    page.movesAtRest ? " (it draws frames at rest too)" : "");
        const std::string counter =
            page.name + (page.window == WindowKind::keepsItsSize ? "_fixed" : "_following");
        state.counters[counter + "_frames_per_step"] = page.framesPerStep;
        state.counters[counter + "_fps"] = page.framesPerSecond;
        if (page.framesPerStep > kFramesPerStepGoal ||
            page.framesPerSecond < kFramesPerSecondGoal || page.movesAtRest)
            over.push_back(named);
    }
    std::string names;
    for (const std::string& name : over)
        names += (names.empty() ? "" : "; ") + name;
    std::printf(
        "goal, one frame per step of the motion at %.0f frames a second at least, on every page in "
        "both windows: %s%s\n",
        kFramesPerSecondGoal, over.empty() ? "met" : "NOT met, on ", names.c_str());
}
BENCHMARK(BM_EachPageResized)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
