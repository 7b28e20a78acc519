// The app launcher's and the notification mirror's costs: the first scan of 2,000 desktop entries
// (a real folder, read and parsed); the picker's search over those 2,000 applications for each
// key of a typed name (under 1 ms at the 99th percentile, reported per key), the first one over a
// list just read with its names folded where it was read and without; and the mirrored
// history at its cap of 200 with one notification a second.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/files/applications/desktop_entries.h"
#include "tools/app_notification_history.h"
#include "tools/apps/app_search.h"
#include "tools/apps/launcher_app.h"
#include "tools/mirrored_notification_text.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

const char* const kWords[] = {"Video", "Studio", "Pro",    "Mail",  "Photo", "Editor", "Notes",
                              "Music", "Player", "Office", "Term",  "Code",  "Chat",   "Maps",
                              "Files", "Draw",   "Calc",   "Paint", "Radio", "Books"};

std::string appName(int i) {
    return std::string(kWords[i % 20]) + " " + kWords[(i / 20) % 20] + " " + std::to_string(i);
}

std::vector<InstalledApp> installedApps(const std::string& folder = "/usr/share/applications") {
    std::vector<InstalledApp> apps;
    for (int i = 0; i < 2000; ++i)
        apps.push_back({folder + "/app" + std::to_string(i) + ".desktop",
                        "org.example.app" + std::to_string(i), appName(i)});
    sortInstalledApps(apps);
    return apps;
}

// A folder of 2,000 desktop entries, removed when the run ends.
struct EntriesFolder {
    EntriesFolder()
        : path(fs::temp_directory_path() / ("korvane-apps-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
        for (int i = 0; i < 2000; ++i)
            std::ofstream(path / ("app" + std::to_string(i) + ".desktop"))
                << "[Desktop Entry]\nType=Application\nName=" << appName(i)
                << "\nName[de]=Anwendung " << i << "\nExec=app" << i
                << " %U\nIcon=app\nCategories=Utility;\n[Desktop Action new]\nName=New\nExec=x\n";
    }
    ~EntriesFolder() { fs::remove_all(path); }
    fs::path path;
};

void firstScanOf2000Entries(benchmark::State& state) {
    static const EntriesFolder folder;
    for (auto _ : state) {
        platform::DesktopEntries entries({folder.path});
        std::vector<InstalledApp> apps;
        for (const platform::DesktopEntry& entry : entries.all())
            apps.push_back({entry.file, entry.id, entry.name});
        benchmark::DoNotOptimize(uniqueInstalledApps(apps, {}));
    }
}
BENCHMARK(firstScanOf2000Entries)->Unit(benchmark::kMillisecond);

// Each key of a typed name searches the whole list again; the counters give the slowest key and
// the 99th percentile over every key of every run.
void searchPerTypedKey(benchmark::State& state) {
    const std::vector<InstalledApp> apps = installedApps();
    const std::string typed = "video studio pro 1";
    std::vector<double> perKey;
    for (auto _ : state) {
        for (std::size_t length = 1; length <= typed.size(); ++length) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(AppSearch::sections(typed.substr(0, length), {}, apps));
            perKey.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    std::sort(perKey.begin(), perKey.end());
    state.counters["p99_ms"] = perKey[perKey.size() * 99 / 100];
    state.counters["max_ms"] = perKey.back();
}
BENCHMARK(searchPerTypedKey)->Unit(benchmark::kMillisecond);

// The first key typed over a list just read: its names not folded yet (0), or folded where the
// list was read, off the main thread (1). Each run reads a list of new entries.
void firstKeyOverAListJustRead(benchmark::State& state) {
    const bool prepared = state.range(0) == 1;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<InstalledApp> apps = installedApps("/run" + std::to_string(run++));
        if (prepared)
            AppSearch::prepare(apps);
        state.ResumeTiming();
        benchmark::DoNotOptimize(AppSearch::sections("v", {}, apps));
    }
}
BENCHMARK(firstKeyOverAListJustRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A notification a second into a full history: each one tidied and inserted in front.
void historyAtItsCapWithANotificationASecond(benchmark::State& state) {
    AppNotificationHistory history;
    for (int i = 0; i < 200; ++i)
        history.insert(mirroredNotification(std::to_string(i), "Mail", "Title", "Body"), {});
    int next = 200;
    for (auto _ : state) {
        history.insert(mirroredNotification(std::to_string(next++), "Mail", "Lunch at noon?",
                                            "<b>Ana</b> &amp; Ben are coming"),
                       {});
        benchmark::DoNotOptimize(history.records.size());
    }
}
BENCHMARK(historyAtItsCapWithANotificationASecond)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
