// The Clipboard page's open over a history of 10, 100 and 1,000 clips: the page model made and
// the cards the strip shows read (a dozen: one row of tall cards and the next ones in its cache),
// against reading a card for every clip, as a view handed the whole list pays. Goal: under 50 ms
// at 1,000 clips and flat in the number of clips.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "island/views/clipboard/island_clip_cards_model.h"
#include "island/views/clipboard/island_clipboard_page_model.h"
#include "island/views/testing/island_clipboard_rig.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

constexpr int kCardsInSight = 12;

// The card texts need a Qt application; no window is shown.
void guiApplication() {
    if (QGuiApplication::instance())
        return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "island_clipboard_page_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

struct ClipboardPageBench : korvane::testing::IslandClipboardRig {
    explicit ClipboardPageBench(int clips) {
        settings.clipboardHistoryEnabled.set(true);
        std::vector<Clip> history;
        for (int i = 0; i < clips; ++i) {
            Clip clip;
            clip.id = Uuid::random();
            clip.kind = i % 3 == 0 ? ClipKind::link : ClipKind::text;
            clip.firstCopiedAt = clip.lastCopiedAt = main.now() - std::chrono::minutes(i);
            clip.preview = "Copied text number " + std::to_string(i) + ", with a few more words";
            if (clip.kind == ClipKind::link)
                clip.link = "https://example.com/page/" + std::to_string(i);
            clip.digest = std::string(32, '0');
            history.push_back(std::move(clip));
        }
        setClips(std::move(history));
    }
};

// The page opened: its model made and the cards in sight read.
void clipboardPageOpen(benchmark::State& state) {
    guiApplication();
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
    guiApplication();
    ClipboardPageBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        IslandClipboardPageModel page(bench.stand.service, bench.settings, bench.actions,
                                      bench.main);
        for (int row = 0; row < page.clipCount(); ++row)
            benchmark::DoNotOptimize(page.cardList().card(row));
    }
}
BENCHMARK(clipboardPageOpenEveryCard)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
