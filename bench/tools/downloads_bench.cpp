// The downloads service's costs: the list built from 4 folders of 5,000 entries each with 20
// live and 50 partial items (under 2 ms), a look over a real folder of 5,000 files with and
// without the browsers' link attributes, and the poll's reading of 1, 10 and 100 partial files.

#include <benchmark/benchmark.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/linux/files/folder_scanner_posix.h"
#include "tools/downloads/download_list.h"
#include "tools/downloads/downloads_scanner.h"

namespace korvane {
namespace {

const WallTime kNow{std::chrono::seconds(1'800'000'000)};

void listFromFourBigFolders(benchmark::State& state) {
    DownloadFolderEntries folders;
    std::vector<DownloadLiveProgress> live;
    DownloadGrowthMap growth;
    for (int f = 0; f < 4; ++f) {
        const std::string folder = "/home/ana/folder" + std::to_string(f);
        std::vector<DownloadEntry> entries;
        for (int i = 0; i < 5000; ++i) {
            const bool partial = i < 13;  // 52 over the four folders
            std::string name = "file-" + std::to_string(i) + ".bin" + (partial ? ".part" : "");
            entries.push_back(DownloadEntry{.path = folder + "/" + name,
                                            .size = 1000 + i,
                                            .added = kNow - std::chrono::seconds(i * 7 + f),
                                            .modified = kNow - std::chrono::seconds(i)});
            if (partial)
                growth[folder + "/" + name].record(1000 + i, kNow);
            if (i >= 20 && i < 25)
                live.push_back(DownloadLiveProgress{
                    .filePath = folder + "/" + name, .completed = 10, .total = 100});
        }
        folders.emplace_back(folder, std::move(entries));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(buildDownloadList(folders, live, growth, kNow));
}
BENCHMARK(listFromFourBigFolders)->Unit(benchmark::kMillisecond);

// The folders of the run, removed when it ends.
struct BenchFolders {
    ~BenchFolders() {
        std::error_code ignored;
        for (const auto& folder : made)
            std::filesystem::remove_all(folder, ignored);
    }
    std::vector<std::filesystem::path> made;
};

// A folder of 5,000 files under the system's temporary folder, made once per run.
std::filesystem::path bigFolder(bool withAttributes) {
    static BenchFolders folders;
    const auto folder = std::filesystem::temp_directory_path() /
                        (std::string("korvane-downloads-bench-") + std::to_string(::getpid()) +
                         (withAttributes ? "-a" : "-p"));
    if (std::filesystem::exists(folder / "file-4999.pdf"))
        return folder;
    folders.made.push_back(folder);
    std::filesystem::create_directories(folder);
    const std::string origin = "https://example.org/files/report.pdf";
    for (int i = 0; i < 5000; ++i) {
        const auto path = folder / ("file-" + std::to_string(i) + ".pdf");
        std::ofstream(path) << "%PDF";
        if (withAttributes)
            (void)::setxattr(path.c_str(), "user.xdg.origin.url", origin.data(), origin.size(), 0);
    }
    return folder;
}

void lookOverFiveThousandFiles(benchmark::State& state) {
    const auto folder = bigFolder(state.range(0) != 0);
    platform::FolderScannerPosix scanner;
    for (auto _ : state)
        benchmark::DoNotOptimize(DownloadsScanner::entries(scanner, folder.string()));
}
BENCHMARK(lookOverFiveThousandFiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void pollPartialFiles(benchmark::State& state) {
    const auto folder = bigFolder(false);
    platform::FolderScannerPosix scanner;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            benchmark::DoNotOptimize(DownloadsScanner::reading(
                scanner, (folder / ("file-" + std::to_string(i) + ".pdf")).string()));
    }
}
BENCHMARK(pollPartialFiles)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
