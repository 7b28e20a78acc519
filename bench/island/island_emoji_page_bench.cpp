// The Emoji page's open and fade, on a private X server of 1920 x 1080 (no compositor, as the
// journeys' desktop) under Qt Quick's software renderer, in the program's font and over the
// program's own emoji catalogue (the emoji its colour font draws), as the program meets the page:
// the page's model made as the island's view loads (which starts the catalogue's read on a thread
// of its own, with the pictures of the first rows), then the island's view made and opened on
// Home, then the page opened. An open is the page appearing (its model shows the categories, or
// the results of a search for "heart"), its view (IslandEmojiPage.qml) made in a window of 784
// points, the catalogue awaited when it has not come yet, and the first frame drawn: the run's
// first open of the categories (which loads the page's types and draws every emoji in sight for
// the first time) apart from the median of 7, and the search's median beside them. Then the page
// fades in as the island's pages cross-fade (its opacity on the island's spring, the frames timed
// by the program's frame clock), 5 times: the frames drawn a second and the main thread's
// processor time a frame.
//
// Goals: an open of the categories in at most 50 ms, the first included; the fade at the frame
// clock's rate (62.5 frames a second, 60 at least) with at most 16 ms of processor a frame.

#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench/island/island_warm_up.h"
#include "bench/island/program_emoji_page.h"
#include "bench/testing/event_loop_until.h"
#include "bench/testing/median.h"
#include "bench/testing/stopwatch.h"
#include "ui/keyed_list_model.h"
#include "ui/motion/theme_motion.h"
#include "ui/text/program_font.h"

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

using bench::median;
using bench::ProgramEmojiPage;

using bench::Clock;
using bench::msSince;
using bench::threadProcessorMs;
using namespace std::chrono_literals;

constexpr double kOpenGoalMs = 50;
constexpr double kFadeRateGoal = 60;
constexpr double kFrameProcessorGoalMs = 16;
constexpr int kWidth = 784;

// Empty when the application runs on the private X server; else why not.
const std::string& application() {
    static const std::string problem = [] {
        platform::testing::processDisplay("1920x1080x24");
        // As the program runs on the journeys' desktop: software drawing, no GL.
        platform::useSoftwareRenderer();
        ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
        std::string made = platform::testing::guiApplicationOnPrivateDisplay();
        if (made.empty())
            ui::installProgramFont("en-US");
        return made;
    }();
    return problem;
}

// The picker over the program's catalogue with its page model, as the island's content makes
// them when the island's view loads, at the page's width.
struct EmojiPage : ProgramEmojiPage {
    explicit EmojiPage(bool search) : search_(search) {
        page.setGridWidth(kWidth);
    }

    // The page shown: it appears, and its rows are there once the catalogue has come.
    void appear() {
        page.appeared();
        if (search_ && picker.query.get().empty()) {
            picker.startTyping();
            picker.setQuery("heart");
        }
    }
    bool shows() const { return page.rows()->rowCount() > 0; }

private:
    bool search_;
};

// The page's view over `page` in `window`, as the island's page slot makes it.
std::unique_ptr<QQuickItem> makeView(QQmlComponent& component, EmojiPage& page,
                                     QQuickWindow& window, std::string& problem) {
    std::unique_ptr<QQuickItem> view(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{"viewModel", QVariantMap{{"emoji", QVariant::fromValue<QObject*>(&page.page)}}}})));
    if (!view) {
        problem = component.errorString().toStdString();
        return nullptr;
    }
    view->setParentItem(window.contentItem());
    view->setSize(QSizeF(kWidth, view->implicitHeight()));
    return view;
}

// The page's view made and drawn once; its time in ms, or a negative one with the reason in
// `problem`. Then what it made between frames is finished, as the program's event loop does.
double openView(EmojiPage& page, std::string& problem) {
    QQmlEngine& engine = bench::islandEngineOpenedOnHome();
    const auto start = Clock::now();
    page.appear();
    QQuickWindow window;
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandEmojiPage.qml")));
    const std::unique_ptr<QQuickItem> view = makeView(component, page, window, problem);
    if (!view)
        return -1;
    // The catalogue, when it is still being read, comes through the event loop.
    if (!page.shows() && !bench::runEventLoopUntil([&] { return page.shows(); }, 20s)) {
        problem = "the catalogue did not come";
        return -1;
    }
    window.resize(kWidth, static_cast<int>(view->height()));
    (void)window.grabWindow();
    const double ms = msSince(start);
    QQmlIncubationController* controller = engine.incubationController();
    while (controller && controller->incubatingObjectCount() > 0)
        controller->incubateFor(1000);
    return ms;
}

std::vector<double> opens(EmojiPage& page, int count, std::string& problem) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const double ms = openView(page, problem);
        if (ms < 0)
            return {};
        times.push_back(ms);
    }
    return times;
}

void emojiPageOpen(benchmark::State& state) {
    if (!application().empty()) {
        state.SkipWithError(application().c_str());
        return;
    }
    EmojiPage categories(false);
    EmojiPage search(true);
    for (auto _ : state) {
        std::string problem;
        const std::vector<double> first = opens(categories, 1, problem);
        const std::vector<double> more = opens(categories, 7, problem);
        const std::vector<double> searched = opens(search, 7, problem);
        if (first.empty() || more.empty() || searched.empty()) {
            state.SkipWithError(problem.c_str());
            return;
        }
        const double worst = std::max(first.front(), median(more));
        state.counters["first_open_ms"] = first.front();
        state.counters["open_median_ms"] = median(more);
        state.counters["search_open_median_ms"] = median(searched);
        std::printf(
            "categories: first open %.1f ms, then %.1f ms median (worst %.1f ms); the search for "
            "\"heart\": %.1f ms median; goal, at most %.0f ms an open, the first included: %s\n",
            first.front(), median(more), *std::max_element(more.begin(), more.end()),
            median(searched), kOpenGoalMs, worst <= kOpenGoalMs ? "met" : "NOT met");
    }
}
BENCHMARK(emojiPageOpen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The page fading in on the island's spring, shown on the private desktop.
void emojiPageFade(benchmark::State& state) {
    if (!application().empty()) {
        state.SkipWithError(application().c_str());
        return;
    }
    EmojiPage categories(false);
    QQmlEngine& engine = bench::islandEngineOpenedOnHome();
    categories.appear();
    bench::runEventLoopUntil([&] { return categories.shows(); }, 20s);
    QQuickWindow window;
    window.setFlags(Qt::FramelessWindowHint);
    window.setColor(Qt::black);
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandEmojiPage.qml")));
    std::string problem;
    const std::unique_ptr<QQuickItem> view = makeView(component, categories, window, problem);
    if (!view) {
        state.SkipWithError(problem.c_str());
        return;
    }
    window.resize(kWidth, static_cast<int>(view->height()));
    platform::FrameClockAnimationDriver::followFramesOf(window);
    int frames = 0;
    auto firstFrame = Clock::now();
    auto lastFrame = Clock::now();
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
        if (frames++ == 0)
            firstFrame = Clock::now();
        lastFrame = Clock::now();
    });
    window.show();
    const auto settled = [&] { return frames > 0 && Clock::now() - lastFrame > 300ms; };
    bench::runEventLoopUntil(settled, 20s);
    const ThemeMotion motion;
    const SpringObject* spring = motion.islandSpring();
    std::vector<double> rates;
    std::vector<double> processor;
    for (auto _ : state) {
        for (int fade = 0; fade < 5; ++fade) {
            view->setOpacity(0);
            bench::runEventLoopUntil(settled, 20s);
            QPropertyAnimation animation(view.get(), "opacity");
            animation.setStartValue(0.0);
            animation.setEndValue(1.0);
            animation.setDuration(spring->duration());
            animation.setEasingCurve(spring->easing());
            frames = 0;
            const double processorBefore = threadProcessorMs();
            animation.start();
            bench::runEventLoopUntil(
                [&] { return animation.state() == QAbstractAnimation::Stopped; }, 20s);
            // From the frame of the fade's first step to its last: the spring's overshoot and
            // settling, above full opacity, draw nothing.
            const double seconds = std::chrono::duration<double>(lastFrame - firstFrame).count();
            rates.push_back(seconds > 0 ? (frames - 1) / seconds : 0);
            processor.push_back((threadProcessorMs() - processorBefore) / std::max(frames, 1));
        }
    }
    state.counters["fade_frames_per_second"] = median(rates);
    state.counters["fade_processor_ms_per_frame"] = median(processor);
    const bool met = median(rates) >= kFadeRateGoal && median(processor) <= kFrameProcessorGoalMs;
    std::printf(
        "the categories fading in over %d ms: %.1f frames a second, %.1f ms of the main thread's "
        "processor a frame (median of 5); goal, at least %.0f frames a second with at most %.0f "
        "ms a frame: %s\n",
        spring->duration(), median(rates), median(processor), kFadeRateGoal, kFrameProcessorGoalMs,
        met ? "met" : "NOT met");
}
BENCHMARK(emojiPageFade)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
