// The stray scan of the polish-models folder, as the manager's start-up scan and every stray
// removal run it: 10,000 files in 40 leftover folders (each with a nested folder) beside a
// catalogue model's own folder, measured file by file and sorted largest first.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "dictation/polish_models/testing/polish_model_fixture.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 40;
constexpr int kFilesPerFolder = 250;

void BM_StrayScanOf10000Files(benchmark::State& state) {
    testing::PolishModelManagerHarness harness{
        {testing::standInPolishModel("kept", testing::kRevisionA)}};
    PolishModelManager& manager = harness.make();
    const fs::path models = manager.modelsDirectory();
    testing::writeFile(models / "kept" / "kept-Q4.gguf", "weights");
    for (int folder = 0; folder < kFolders; ++folder) {
        const fs::path stray = models / ("retired-" + std::to_string(folder));
        for (int file = 0; file < kFilesPerFolder; ++file) {
            const fs::path path =
                stray / (file % 2 ? "nested" : ".") / ("part-" + std::to_string(file) + ".bin");
            testing::writeFile(path, "");
            // Sparse: the scan reads sizes, not bytes.
            fs::resize_file(path, 4096 * static_cast<std::uintmax_t>(folder + 1));
        }
    }
    for (auto _ : state)
        manager.scanStrayInstalls();
    state.counters["files"] = kFolders * kFilesPerFolder;
    state.counters["strays"] = static_cast<double>(manager.strayInstalls.get().size());
    if (manager.strayInstalls.get().size() != kFolders)
        state.SkipWithError("the scan did not find every leftover folder");
}
BENCHMARK(BM_StrayScanOf10000Files)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
