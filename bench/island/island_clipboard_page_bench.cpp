// The Clipboard page's open over a history of 10, 100 and 1,000 clips of every kind (texts, links,
// pictures with their thumbnails in the store, files and colours, half of them pinned, as a
// history of 1,000 has to be): the page model made and the cards the strip shows read (a dozen:
// one row of tall cards and the next ones in its cache), against reading a card for every clip,
// as a view handed the whole list pays; and the page as the island opens it:
// IslandClipboardPage.qml made over the page model (which the island's content keeps from its
// start) in a window of 784 x 196 and its first frame drawn, on Qt's offscreen platform under Qt
// Quick's software renderer with the island engine's incubation controller, the run's first open
// (which compiles the page's types; the island's view is made and opened on Home before, as the
// program has it when the user opens the page) apart from the median of 7. Goal: under 50 ms at
// 1,000 clips, the first open included, and flat in the number of clips.

#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/island/island_warm_up.h"
#include "bench/testing/median.h"
#include "bench/testing/stopwatch.h"
#include "bench/testing/offscreen_gui_application.h"
#include "island/views/clipboard/island_clip_cards_model.h"
#include "island/views/clipboard/island_clipboard_page_model.h"
#include "island/views/testing/island_clipboard_rig.h"

Q_IMPORT_QML_PLUGIN(Korvane_AssistantPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_UiPlugin)

namespace korvane {
namespace {

using bench::median;

using namespace std::chrono_literals;

using bench::Clock;
using bench::msSince;

constexpr int kCardsInSight = 12;
constexpr double kGoalMs = 50;

// A picture of a copied image's thumbnail, as the store keeps it: a PNG of 160 x 120.
std::string thumbnailPng(int i) {
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv((i * 37) % 360, 160, 200));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png.toStdString();
}

// A history of `clips` clips of every kind, newest first: texts, links, pictures (their thumbnails
// in the store), files (in the rig's folder) and colours; every other one pinned, so that the
// history keeps them all (it prunes its unpinned clips to 500).
struct ClipboardPageBench : korvane::testing::IslandClipboardRig {
    explicit ClipboardPageBench(int clips) {
        settings.clipboardHistoryEnabled.set(true);
        const auto files = temp.path() / "Copied Files";
        std::filesystem::create_directories(files);
        for (const char* name : {"Report.pdf", "Notes.txt", "Budget.ods"})
            std::ofstream(files / name) << name;
        std::vector<Clip> history;
        for (int i = 0; i < clips; ++i) {
            Clip clip;
            clip.id = Uuid::random();
            clip.kind = std::array{ClipKind::text, ClipKind::link, ClipKind::image, ClipKind::files,
                                   ClipKind::color}[i % 5];
            clip.firstCopiedAt = clip.lastCopiedAt = main.now() - std::chrono::minutes(i);
            clip.isPinned = i % 2 == 1;
            clip.preview = "Copied text number " + std::to_string(i) + ", with a few more words";
            switch (clip.kind) {
                case ClipKind::link:
                    clip.link = "https://example.com/page/" + std::to_string(i);
                    break;
                case ClipKind::image:
                    clip.preview.reset();
                    stand.store.save(ClipPayload{}, thumbnailPng(i), clip.id);
                    break;
                case ClipKind::files:
                    clip.preview.reset();
                    clip.files = std::vector<std::string>{(files / "Report.pdf").string(),
                                                          (files / "Notes.txt").string(),
                                                          (files / "Budget.ods").string()};
                    break;
                case ClipKind::color:
                    clip.colorHex = "#3A7BD5";
                    clip.preview = "#3A7BD5";
                    break;
                case ClipKind::text:
                    break;
            }
            clip.digest = std::string(32, '0');
            history.push_back(std::move(clip));
        }
        setClips(std::move(history));
    }
};

// The page opened: its model made and the cards in sight read.
void clipboardPageOpen(benchmark::State& state) {
    bench::offscreenGuiApplication("island_clipboard_page_bench");
    ClipboardPageBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        IslandClipboardPageModel page(bench.stand.service, bench.settings, bench.actions,
                                      bench.main);
        for (int row = 0; row < std::min(kCardsInSight, page.clipCount()); ++row)
            benchmark::DoNotOptimize(page.cardList().card(row));
    }
}
BENCHMARK(clipboardPageOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same page with a card read for every clip.
void clipboardPageOpenEveryCard(benchmark::State& state) {
    bench::offscreenGuiApplication("island_clipboard_page_bench");
    ClipboardPageBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        IslandClipboardPageModel page(bench.stand.service, bench.settings, bench.actions,
                                      bench.main);
        for (int row = 0; row < page.clipCount(); ++row)
            benchmark::DoNotOptimize(page.cardList().card(row));
    }
}
BENCHMARK(clipboardPageOpenEveryCard)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The page's view made over `page` and drawn once; its time in ms, or a negative one with the
// reason in `problem`. Then the answers it asked for (the thumbnails of the cards in sight, from
// the store's queue) arrive, as they do in the program's event loop after the first frame.
double openView(ClipboardPageBench& bench, IslandClipboardPageModel& page, std::string& problem) {
    QQmlEngine& engine = bench::islandEngineOpenedOnHome();
    const auto start = Clock::now();
    QQuickWindow window;
    window.resize(784, 196);
    QQmlComponent component(
        &engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandClipboardPage.qml")));
    std::unique_ptr<QQuickItem> view(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{"viewModel", QVariantMap{{"clipboard", QVariant::fromValue<QObject*>(&page)}}}})));
    if (!view) {
        problem = component.errorString().toStdString();
        return -1;
    }
    view->setParentItem(window.contentItem());
    view->setSize(QSizeF(784, 196));
    (void)window.grabWindow();
    const double ms = msSince(start);
    for (int turn = 0; turn < 50; ++turn) {
        bench.main.runPending();
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    QQmlIncubationController* controller = engine.incubationController();
    while (controller && controller->incubatingObjectCount() > 0)
        controller->incubateFor(1000);
    return ms;
}

// The run's first open of the page's view, over 1,000 clips: it compiles the page's types.
void clipboardPageViewFirstOpen(benchmark::State& state) {
    bench::offscreenGuiApplication("island_clipboard_page_bench");
    ClipboardPageBench bench(1000);
    IslandClipboardPageModel page(bench.stand.service, bench.settings, bench.actions, bench.main);
    for (auto _ : state) {
        std::string problem;
        const double ms = openView(bench, page, problem);
        if (ms < 0) {
            state.SkipWithError(problem.c_str());
            return;
        }
        state.counters["open_ms"] = ms;
        std::printf(
            "first open of the page's view over 1,000 clips: %.1f ms; goal under %.0f ms: "
            "%s\n",
            ms, kGoalMs, ms < kGoalMs ? "met" : "NOT met");
    }
}
BENCHMARK(clipboardPageViewFirstOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

void clipboardPageViewOpen(benchmark::State& state) {
    bench::offscreenGuiApplication("island_clipboard_page_bench");
    const int clips = static_cast<int>(state.range(0));
    ClipboardPageBench bench(clips);
    IslandClipboardPageModel page(bench.stand.service, bench.settings, bench.actions, bench.main);
    std::vector<double> opens;
    for (auto _ : state) {
        for (int i = 0; i < 7; ++i) {
            std::string problem;
            const double ms = openView(bench, page, problem);
            if (ms < 0) {
                state.SkipWithError(problem.c_str());
                return;
            }
            opens.push_back(ms);
        }
    }
    state.counters["open_median_ms"] = median(opens);
    state.counters["open_worst_ms"] = *std::max_element(opens.begin(), opens.end());
    std::printf(
        "open of the page's view over %d clips: %.1f ms median, worst %.1f ms; goal under "
        "%.0f ms: %s\n",
        clips, median(opens), *std::max_element(opens.begin(), opens.end()), kGoalMs,
        median(opens) < kGoalMs ? "met" : "NOT met");
}
BENCHMARK(clipboardPageViewOpen)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
