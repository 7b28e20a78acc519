// The clipboard history: one poll of an unchanged clipboard; a copy of a 1, 16 and 64 MiB
// picture (PNG and TIFF, Qt's codec) from its settled change to the published clip; a draft of
// 1 and 10 MB of text; the text of HTML bombs (a million "<" without ">", a hundred thousand
// "&amp;"), read in one pass; the pruning plan of 500, 5,000 and 50,000 clips; and N history
// changes in one main-queue turn, which give one write of the list.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "platform/linux/media/picture_codec_qt.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/clipboard_reader_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "tools/clipboard/capture/clip_draft_reading.h"
#include "tools/clipboard/clipboard_history_service.h"
#include "tools/clipboard/clips/clip_text.h"
#include "tools/clipboard/store/clipboard_store.h"

// Qt after the settings: Qt's "forever" keyword would rename a retention's case.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace korvane {
namespace {

using namespace std::chrono_literals;

struct ClipboardWorld {
    explicit ClipboardWorld(bool pollsByItself = false)
        : service(
              ClipboardEnvironment{
                  .pasteboard = clipboard,
                  .capture = clipboardCapture(clipboard, reader, codec),
                  .captureQueue = main,
                  .access = [] { return ClipboardAccess::allowed; },
                  .frontmostApp = [] { return std::optional<ClipSource>(); },
                  .preferences = [] { return ClipboardPreferences{}; },
                  .canPostKeys = [] { return true; },
                  .postPaste = [] { return true; },
                  .appDisplayName = [](const std::string&) { return std::optional<std::string>(); },
                  .recognizeText = [](const ClipPayload&) { return std::optional<std::string>(); },
                  .openUrl = [](const std::string&) {},
                  .revealFiles = [](const std::vector<std::string>&) {},
                  .imageFileName =
                      [](WallTime, const std::string& extension) { return "Image." + extension; },
                  .mainQueue = main,
                  .pollsByItself = pollsByItself,
              },
              store, ClipboardHistorySettings{enabled, retention}) {
        service.start();
    }

    // Polls until the copy made last is published at the front.
    void settleAndPublish(const std::string& digestBefore) {
        service.poll();
        main.advanceBy(800ms);
        service.poll();
        main.runPending();
        if (service.history.get().clips.empty() ||
            service.history.get().clips.front().digest == digestBefore) {
            std::abort();
        }
    }

    korvane::testing::TempFolder temp;
    ManualScheduler main;
    platform::PasteboardSim clipboard;
    platform::ClipboardReaderSim reader{clipboard};
    platform::PictureCodecQt codec;
    platform::DefaultsDomainSim defaults{"bench"};
    Setting<bool> enabled{defaults, "clipboardHistoryEnabled", true};
    Setting<HistoryRetention> retention{defaults, "clipboardRetention", HistoryRetention::month};
    ClipboardStore store{temp.path() / "Clipboard", main};
    ClipboardHistoryService service;
};

// Noise that does not compress, so the file is about `mebibytes` large (a little less, so that
// the 64 MiB one stays within the capture's cap with its headers).
std::string noisePicture(int mebibytes, const char* format, unsigned seed) {
    const int side = static_cast<int>(std::sqrt(mebibytes * 0.98 * 1024.0 * 1024.0 / 4));
    QImage image(side, side, QImage::Format_ARGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = random();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

void BM_PollOfAnUnchangedClipboard(benchmark::State& state) {
    ClipboardWorld world;
    for (auto _ : state)
        world.service.poll();
}
BENCHMARK(BM_PollOfAnUnchangedClipboard)->Unit(benchmark::kMicrosecond);

void BM_CapturePicture(benchmark::State& state) {
    const char* format = state.range(1) == 0 ? "png" : "tiff";
    const std::string mime = state.range(1) == 0 ? "image/png" : "image/tiff";
    const std::string pictures[2] = {noisePicture(static_cast<int>(state.range(0)), format, 1),
                                     noisePicture(static_cast<int>(state.range(0)), format, 2)};
    ClipboardWorld world;
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string before = world.service.history.get().clips.empty()
                                       ? std::string()
                                       : world.service.history.get().clips.front().digest;
        world.clipboard.writeFromOtherApp({{mime, pictures[turn++ % 2]}});
        state.ResumeTiming();
        world.settleAndPublish(before);
    }
    const auto tenths = static_cast<long>(std::lround(pictures[0].size() * 10.0 / (1 << 20)));
    state.SetLabel(std::string(format) + ", " + std::to_string(tenths / 10) + "." +
                   std::to_string(tenths % 10) + " MiB");
}
BENCHMARK(BM_CapturePicture)
    ->ArgsProduct({{1, 16, 64}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

void BM_ClipDraftFromText(benchmark::State& state) {
    std::string text;
    const std::string line = "The quick brown fox jumps over the lazy dog, 0123456789.\n";
    while (text.size() < static_cast<std::size_t>(state.range(0)) * 1'000'000)
        text += line;
    for (auto _ : state)
        benchmark::DoNotOptimize(clipDraftFromText(text, false));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ClipDraftFromText)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Arg 0: a million "<" and no ">"; arg 1: a hundred thousand "&amp;".
void BM_PlainTextFromHtmlBomb(benchmark::State& state) {
    std::string html;
    if (state.range(0) == 0) {
        html.assign(1'000'000, '<');
    } else {
        for (int i = 0; i < 100'000; ++i)
            html += "&amp;";
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(plainTextFromHtml(html));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * html.size()));
}
BENCHMARK(BM_PlainTextFromHtmlBomb)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PrunePlan(benchmark::State& state) {
    ClipHistory history;
    const WallTime now = WallTime(std::chrono::seconds(1'800'000'000));
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        Clip clip;
        clip.id = Uuid::random();
        clip.lastCopiedAt = now - std::chrono::seconds(i * 60);
        clip.isPinned = i % 50 == 0;
        clip.byteCount = 4096;
        history.clips.push_back(std::move(clip));
    }
    std::size_t expired = 0;
    for (auto _ : state)
        expired = history.expiredIds(now, seconds(2'592'000), 500, 1'073'741'824).size();
    state.counters["expired"] = static_cast<double>(expired);
}
BENCHMARK(BM_PrunePlan)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_ChangesInOneTurn(benchmark::State& state) {
    ClipboardWorld world;
    for (int i = 0; i < 64; ++i) {
        world.clipboard.writeFromOtherApp({{"text/plain", "clip " + std::to_string(i)}});
        world.settleAndPublish("");
    }
    world.main.runPending();
    std::size_t writes = 0;
    for (auto _ : state) {
        const auto& clips = world.service.history.get().clips;
        for (std::int64_t i = 0; i < state.range(0); ++i)
            world.service.setPinned(i % 2 == 0, clips[static_cast<std::size_t>(i % 64)].id);
        // The turn's tasks: one save, whatever the number of changes.
        writes = world.main.runPending();
        state.PauseTiming();
        world.store.waitForQueuedWorkForTest(std::chrono::seconds(10));
        state.ResumeTiming();
    }
    state.counters["writes per turn"] = static_cast<double>(writes);
}
BENCHMARK(BM_ChangesInOneTurn)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
