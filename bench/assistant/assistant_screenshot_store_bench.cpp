// The assistant's picture store saving pictures into a folder that already holds 1,000 pictures:
// time per stored picture (one atomic write, then the cap check), the folder listings per stored
// picture (goal: 1, the cap check's), and the same with the folder over its cap, where each new
// picture deletes the oldest file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "assistant/sessions/assistant_screenshot_store.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

constexpr int kExistingPictures = 1000;

// Fills `folder` with pictures whose sizes add up to `total` bytes (sparse files), oldest first.
void fill(const fs::path& folder, std::uint64_t total) {
    fs::create_directories(folder);
    const auto now = std::chrono::system_clock::now();
    for (int i = 0; i < kExistingPictures; ++i) {
        const fs::path path = folder / (Uuid::random().toString() + "@2x.heic");
        std::ofstream(path).put('x');
        fs::resize_file(path, total / kExistingPictures);
        fs::last_write_time(
            path, std::chrono::file_clock::from_sys(now - std::chrono::hours(kExistingPictures - i)));
    }
}

void storePictures(benchmark::State& state, bool overCap) {
    testing::TempFolder root;
    const fs::path folder = root.path() / "assistant-screenshots";
    fill(folder, overCap ? AssistantScreenshotStore::kSizeCap : 50'000'000);
    platform::PictureCodecSim codec;
    ManualExecutor decodeQueue;
    ManualScheduler mainQueue;
    AssistantScreenshotStore store(folder, codec, decodeQueue, mainQueue);
    const std::size_t listingsBefore = store.folderListingsForTest();
    const std::string bytes(200'000, 'p');
    std::int64_t stored = 0;
    for (auto _ : state) {
        store.store({.id = Uuid::random(), .archiveData = bytes, .captureScale = 2});
        ++stored;
    }
    state.counters["listings_per_picture"] =
        static_cast<double>(store.folderListingsForTest() - listingsBefore) / stored;
    state.counters["files_known"] = static_cast<double>(store.stored().size());
}

void BM_StoreUnderTheCap(benchmark::State& state) {
    storePictures(state, false);
}
void BM_StoreOverTheCap(benchmark::State& state) {
    storePictures(state, true);
}
BENCHMARK(BM_StoreUnderTheCap)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_StoreOverTheCap)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
}  // namespace korvane
