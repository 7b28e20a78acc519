// The program's cost at rest, measured the way a user starts it: the Release program on a private
// desktop of the benchmark's own (Xvfb 1920 x 1080, openbox, a session bus, PulseAudio with a
// null sink, XDG folders in a temporary folder, a private runtime folder), read from outside
// through /proc:
//
// - exec to main: from the exec to the moment the program has taken over SIGTERM (its first step
//   in main; a signal before that meets the default action), and to its "Korvane is running" line;
// - at rest, after the settle time: resident memory, threads, threads without a name of their own
//   (they carry the program's name), the shared libraries mapped (and the heavy stacks among them,
//   which the program opens on first use), and whether WebEngine and LLVM are mapped;
// - wake-ups at rest: context switches of every thread over 10 s, by thread;
// - the processor time at rest over 20 s, then with a song playing (a small MPRIS player on the
//   session bus) while the island stays folded, over the song's sample time (default 30 s: the
//   kernel counts processor time in 10 ms ticks, 0.03 % of a core over that time) after a settle
//   of 10 s, with the main thread's wake-ups over the same time.
//
// A first start shows the first-run window: the memory, threads, libraries and wake-ups at rest
// are read while it shows. Then the window is closed as a user closes it (the window manager's
// close, asked as a task bar asks it), and after the same settle the memory, threads and
// libraries at rest are read again: what a new user's program holds from then on. The processor
// at rest and with the song follow. Then it ends the program with SIGTERM and checks that it
// exits with 0. The program is started once more as a user who has been through the first-run
// window (folders of its own with the first run marked done), and its memory, threads and
// libraries at rest are read again after the same settle. Last, the returning user starts it
// with a timer running (stored as the timer leaves one at a quit, two hours from its end): after a
// settle of 10 s the processor over the song's sample time with the timer's ring and time left in
// the folded island's strip, and the main thread's wake-ups over it.
// Usage:
//   idle_cost_bench [program] [settle seconds, default 40] [song seconds, default 30]
// Prints one line per figure and, last, whether each goal is met. With
// KORVANE_BENCH_LIST_LIBRARIES=1 it prints the libraries mapped at rest, one a line; with
// KORVANE_BENCH_SMAPS_FOLDER set it writes the program's mappings at each reading of its memory
// there (smaps-1.txt, ...).

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/child_process.h"
#include "platform/testing/x11/openbox_window_manager.h"
#include "platform/testing/x11/private_display.h"
#include "platform/testing/private_session_bus.h"
#include "platform/testing/pulse_audio_server.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/x11/x11_client_windows.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using korvane::platform::testing::ChildProcess;

constexpr double kResidentGoalMb = 80;
constexpr int kThreadGoal = 24;
constexpr int kLibraryGoal = 120;
constexpr double kSongCpuGoalPercent = 0.5;
constexpr double kTimerCpuGoalPercent = 0.5;
// The stacks opened on first use, by a library file of each.
constexpr std::array<std::pair<const char*, const char*>, 7> kStacks = {{
    {"FFmpeg", "libavcodec.so"},
    {"giflib", "libgif.so"},
    {"libheif", "libheif.so"},
    {"Tesseract", "libtesseract.so"},
    {"GStreamer", "libgstreamer-1.0.so"},
    {"PocketSphinx", "libpocketsphinx.so"},
    {"OpenBLAS", "libopenblas"},
}};

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of `field` ("VmRSS:", "SigCgt:", ...) in a /proc status file.
std::string statusField(const std::string& status, const std::string& field) {
    const auto at = status.find("\n" + field);
    if (at == std::string::npos)
        return {};
    std::istringstream line(status.substr(at + field.size() + 1));
    std::string value;
    line >> value;
    return value;
}

struct ThreadSample {
    std::string name;
    long switches = 0;
};

std::map<int, ThreadSample> threads(pid_t pid) {
    std::map<int, ThreadSample> found;
    const fs::path tasks = fs::path("/proc") / std::to_string(pid) / "task";
    std::error_code error;
    for (const auto& task : fs::directory_iterator(tasks, error)) {
        ThreadSample sample;
        sample.name = readFile(task.path() / "comm");
        if (!sample.name.empty() && sample.name.back() == '\n')
            sample.name.pop_back();
        const std::string status = readFile(task.path() / "status");
        sample.switches = std::atol(statusField(status, "voluntary_ctxt_switches:").c_str()) +
                          std::atol(statusField(status, "nonvoluntary_ctxt_switches:").c_str());
        found[std::stoi(task.path().filename().string())] = sample;
    }
    return found;
}

// How the resident memory divides: the anonymous pages (the heaps, the script heap) and the
// pages of files (the program, its libraries, fonts), in MB.
std::string residentParts(pid_t pid) {
    const std::string status = readFile(fs::path("/proc") / std::to_string(pid) / "status");
    char text[96];
    std::snprintf(text, sizeof text, "anonymous %.1f MB, files %.1f MB",
                  std::atof(statusField(status, "RssAnon:").c_str()) / 1024,
                  std::atof(statusField(status, "RssFile:").c_str()) / 1024);
    if (const char* folder = std::getenv("KORVANE_BENCH_SMAPS_FOLDER")) {
        static int reading = 0;
        std::ofstream(fs::path(folder) / ("smaps-" + std::to_string(++reading) + ".txt"))
            << readFile(fs::path("/proc") / std::to_string(pid) / "smaps");
    }
    return text;
}

bool maps(pid_t pid, const std::string& library) {
    return readFile(fs::path("/proc") / std::to_string(pid) / "maps").find(library) !=
           std::string::npos;
}

// The shared libraries the process maps: the distinct files of its mappings named "*.so" or
// "*.so.<version>".
std::set<std::string> mappedLibraries(pid_t pid) {
    std::set<std::string> libraries;
    std::istringstream maps(readFile(fs::path("/proc") / std::to_string(pid) / "maps"));
    std::string line;
    while (std::getline(maps, line)) {
        const auto path = line.find('/');
        if (path == std::string::npos)
            continue;
        const std::string file = line.substr(path);
        const std::string name = fs::path(file).filename().string();
        const auto so = name.find(".so");
        if (so != std::string::npos && (so + 3 == name.size() || name[so + 3] == '.'))
            libraries.insert(file);
    }
    return libraries;
}

// The processor time (user and system) the process has used, in seconds.
double processorSeconds(pid_t pid) {
    std::istringstream stat(readFile(fs::path("/proc") / std::to_string(pid) / "stat"));
    std::string field;
    // The name in parentheses may hold spaces: skip to its closing one.
    std::getline(stat, field, ')');
    std::vector<std::string> fields;
    while (stat >> field)
        fields.push_back(field);
    // After the name: state (0), ..., utime (11), stime (12).
    if (fields.size() < 13)
        return 0;
    return (std::stod(fields[11]) + std::stod(fields[12])) /
           static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The share of one core the process used over `seconds`, in per cent.
double corePercentOver(pid_t pid, int seconds) {
    const double before = processorSeconds(pid);
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    return (processorSeconds(pid) - before) / elapsed * 100;
}

// Points the XDG folders, the runtime folder and HOME into `home`.
void useHome(const fs::path& home) {
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const fs::path folder = home / name;
        fs::create_directories(folder);
        ::setenv(name, folder.c_str(), 1);
    }
    const fs::path runtime = home / "runtime";
    fs::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("HOME", home.c_str(), 1);
}

// The threads by name, with how many carry each.
void printThreadNames(const std::map<int, ThreadSample>& threads) {
    std::map<std::string, int> byName;
    for (const auto& [id, sample] : threads)
        ++byName[sample.name];
    std::printf("threads:");
    for (const auto& [name, count] : byName)
        std::printf(" %s x%d,", name.c_str(), count);
    std::printf("\n");
}

void listLibraries(const std::set<std::string>& libraries) {
    const char* list = std::getenv("KORVANE_BENCH_LIST_LIBRARIES");
    if (!list || std::string(list) != "1")
        return;
    for (const std::string& library : libraries)
        std::printf("  %s\n", library.c_str());
}

// Starts `program` with its standard error into `errors`; the exec's time comes back.
std::string base64(const std::string& bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        std::uint32_t group = static_cast<unsigned char>(bytes[at]) << 16;
        if (at + 1 < bytes.size())
            group |= static_cast<unsigned char>(bytes[at + 1]) << 8;
        if (at + 2 < bytes.size())
            group |= static_cast<unsigned char>(bytes[at + 2]);
        text += kDigits[(group >> 18) & 63];
        text += kDigits[(group >> 12) & 63];
        text += at + 1 < bytes.size() ? kDigits[(group >> 6) & 63] : '=';
        text += at + 2 < bytes.size() ? kDigits[group & 63] : '=';
    }
    return text;
}

// The program's settings of a returning user, with a two-hour timer that ends `endsIn` from now
// when one is asked for: the countdown as the timer stores it (its end in seconds since
// 2001-01-01), in the defaults' form of raw bytes.
std::string returningSettings(std::optional<std::chrono::seconds> endsIn) {
    std::string settings = R"({"onboardingCompleted": true, "showOnboardingAtStartup": false)";
    if (endsIn) {
        constexpr double kReferenceDate = 978307200;
        const double now = std::chrono::duration<double>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        char countdown[160];
        std::snprintf(countdown, sizeof countdown,
                      R"({"asked":7200.0,"length":7200.0,"phase":{"running":{"endsAt":%.3f}}})",
                      now - kReferenceDate + static_cast<double>(endsIn->count()));
        settings += R"(, "islandTimerCountdown": {"$data": ")" + base64(countdown) + R"("})";
    }
    return settings + "}";
}

pid_t start(const std::string& program, const fs::path& errors, Clock::time_point& execAt) {
    execAt = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        const int out = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDERR_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

bool takesSigterm(pid_t pid) {
    const std::string mask =
        statusField(readFile(fs::path("/proc") / std::to_string(pid) / "status"), "SigCgt:");
    return !mask.empty() && ((std::stoull(mask, nullptr, 16) >> (SIGTERM - 1)) & 1) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 1 ? argv[1] : KORVANE_PROGRAM;
    const int settleSeconds = argc > 2 ? std::atoi(argv[2]) : 40;
    const int songSeconds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 30;

    korvane::platform::testing::PrivateDisplay display("1920x1080x24");
    if (display.name().empty()) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return 1;
    }
    ::setenv("DISPLAY", display.name().c_str(), 1);
    korvane::platform::testing::OpenboxWindowManager windowManager(display.name());
    korvane::platform::testing::PrivateSessionBus bus;
    if (!korvane::platform::testing::PulseAudioServer::shared()) {
        std::fprintf(stderr, "PulseAudio could not be started: %s\n",
                     korvane::platform::testing::PulseAudioServer::reason().c_str());
        return 1;
    }
    korvane::platform::testing::TempFolder home;
    useHome(home.path());
    ::setenv("KORVANE_LOG_LEVEL", "info", 1);
    for (const char* name : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "QT_XCB_GL_INTEGRATION",
                             "LP_NUM_THREADS", "WAYLAND_DISPLAY"})
        ::unsetenv(name);

    const fs::path errors = home.path() / "program.log";
    Clock::time_point execAt;
    const pid_t pid = start(program, errors, execAt);
    std::optional<double> toMain;
    std::optional<double> toRunning;
    const auto deadline = execAt + std::chrono::seconds(60);
    while (Clock::now() < deadline && (!toMain || !toRunning)) {
        const double since =
            std::chrono::duration<double, std::milli>(Clock::now() - execAt).count();
        if (!toMain && takesSigterm(pid))
            toMain = since;
        if (!toRunning && readFile(errors).find("Korvane is running") != std::string::npos)
            toRunning = since;
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "the program ended during start-up:\n%s\n",
                         readFile(errors).c_str());
            return 1;
        }
        if (!toMain)
            continue;  // polled without pause until main, which comes within milliseconds
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!toMain || !toRunning) {
        std::fprintf(stderr, "the program did not start:\n%s\n", readFile(errors).c_str());
        ::kill(pid, SIGKILL);
        return 1;
    }
    std::printf("exec to main (SIGTERM taken over): %.1f ms\n", *toMain);
    std::printf("exec to \"Korvane is running\": %.0f ms\n", *toRunning);

    std::this_thread::sleep_for(std::chrono::seconds(settleSeconds));
    const std::string status = readFile(fs::path("/proc") / std::to_string(pid) / "status");
    const double residentMb = std::atof(statusField(status, "VmRSS:").c_str()) / 1024;
    const auto before = threads(pid);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const auto after = threads(pid);

    const std::string programName = fs::path(program).filename().string().substr(0, 15);
    int unnamed = 0;
    long wakeUps = 0;
    std::map<std::string, long> wakeUpsByName;
    for (const auto& [id, sample] : after) {
        // The main thread carries the program's name by right; others only by inheritance.
        if (sample.name == programName && id != pid)
            ++unnamed;
        const auto earlier = before.find(id);
        const long woke =
            sample.switches - (earlier == before.end() ? 0 : earlier->second.switches);
        wakeUps += woke;
        if (woke > 0)
            wakeUpsByName[sample.name] += woke;
    }
    std::printf(
        "after %d s at rest: resident %.1f MB (%s), %zu threads, %d without a name of their "
        "own\n",
        settleSeconds, residentMb, residentParts(pid).c_str(), after.size(), unnamed);
    printThreadNames(after);
    std::printf("wake-ups (context switches) over 10 s at rest: %ld", wakeUps);
    for (const auto& [name, count] : wakeUpsByName)
        std::printf(", %s %ld", name.c_str(), count);
    std::printf("\n");
    const bool webEngine = maps(pid, "libQt6WebEngineCore");
    const bool llvm = maps(pid, "libLLVM");
    std::printf("mapped at rest: WebEngine %s, LLVM %s\n", webEngine ? "yes" : "no",
                llvm ? "yes" : "no");
    const std::set<std::string> libraries = mappedLibraries(pid);
    int stacksMapped = 0;
    std::printf("shared libraries mapped at rest: %zu; stacks opened on first use mapped:",
                libraries.size());
    for (const auto& [stack, file] : kStacks) {
        const bool mapped = maps(pid, file);
        stacksMapped += mapped ? 1 : 0;
        std::printf(" %s %s,", stack, mapped ? "yes" : "no");
    }
    std::printf("\n");
    listLibraries(libraries);

    // The first-run window closed, as a new user closes it.
    const bool welcomeClosed = korvane::platform::testing::closeClientWindowTitled(
        "Welcome to Korvane", std::chrono::seconds(60));
    double closedMb = 0;
    std::size_t closedThreads = 0;
    std::set<std::string> closedLibraries;
    if (welcomeClosed) {
        std::this_thread::sleep_for(std::chrono::seconds(settleSeconds));
        closedMb = std::atof(statusField(readFile(fs::path("/proc") / std::to_string(pid) /
                                                  "status"),
                                         "VmRSS:")
                                 .c_str()) /
                   1024;
        const auto closedThreadSamples = threads(pid);
        closedThreads = closedThreadSamples.size();
        closedLibraries = mappedLibraries(pid);
        std::printf(
            "first start, %d s at rest after the first-run window closed: resident %.1f MB (%s), "
            "%zu threads, %zu shared libraries\n",
            settleSeconds, closedMb, residentParts(pid).c_str(), closedThreads,
            closedLibraries.size());
        printThreadNames(closedThreadSamples);
        listLibraries(closedLibraries);
    } else {
        std::fprintf(stderr, "the first-run window did not show or did not close\n");
    }

    // The processor at rest, then with a song playing while the island stays folded.
    const double restPercent = corePercentOver(pid, 20);
    int playerOutput[2] = {-1, -1};
    std::optional<ChildProcess> player;
    bool playing = false;
    if (::pipe(playerOutput) == 0) {
        player.emplace(std::vector<std::string>{KORVANE_MPRIS_PLAYER, "benchplayer", "A Song",
                                                "An Artist", "600"},
                       playerOutput[1]);
        ::close(playerOutput[1]);
        char ready[6] = {};
        playing = ::read(playerOutput[0], ready, 5) == 5 && std::string(ready) == "ready";
    }
    double songPercent = 0;
    long songWakeUps = 0;
    if (playing) {
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const auto songBefore = threads(pid);
        songPercent = corePercentOver(pid, songSeconds);
        const auto songAfter = threads(pid);
        const auto mainAfter = songAfter.find(pid);
        const auto mainBefore = songBefore.find(pid);
        if (mainAfter != songAfter.end() && mainBefore != songBefore.end())
            songWakeUps = mainAfter->second.switches - mainBefore->second.switches;
    }
    std::printf(
        "processor over 20 s at rest: %.2f %% of a core; over %d s with a song playing%s and "
        "the island folded: %.2f %%, the main thread waking %.1f times a second\n",
        restPercent, songSeconds, playing ? "" : " (the player did not start)", songPercent,
        static_cast<double>(songWakeUps) / songSeconds);
    player.reset();
    if (playerOutput[0] >= 0)
        ::close(playerOutput[0]);

    ::kill(pid, SIGTERM);
    int exitStatus = 0;
    ::waitpid(pid, &exitStatus, 0);
    const bool cleanExit = WIFEXITED(exitStatus) && WEXITSTATUS(exitStatus) == 0;
    std::printf("ends on SIGTERM with status 0: %s\n", cleanExit ? "yes" : "no");

    // Again as a user who has been through the first-run window.
    korvane::platform::testing::TempFolder returningHome;
    useHome(returningHome.path());
    const fs::path settings = returningHome.path() / "XDG_CONFIG_HOME" / "Korvane";
    fs::create_directories(settings);
    std::ofstream(settings / "app.korvane.Korvane.json") << returningSettings(std::nullopt);
    const fs::path returningErrors = returningHome.path() / "program.log";
    const pid_t returning = start(program, returningErrors, execAt);
    bool returningRan = false;
    for (const auto until = Clock::now() + std::chrono::seconds(60);
         Clock::now() < until && ::waitpid(returning, nullptr, WNOHANG) == 0;
         std::this_thread::sleep_for(std::chrono::milliseconds(20)))
        if ((returningRan =
                 readFile(returningErrors).find("Korvane is running") != std::string::npos))
            break;
    double returningMb = 0;
    std::size_t returningThreads = 0;
    std::set<std::string> returningLibraries;
    if (returningRan) {
        std::this_thread::sleep_for(std::chrono::seconds(settleSeconds));
        returningMb = std::atof(statusField(readFile(fs::path("/proc") / std::to_string(returning) /
                                                     "status"),
                                            "VmRSS:")
                                    .c_str()) /
                      1024;
        const auto returningThreadSamples = threads(returning);
        returningThreads = returningThreadSamples.size();
        returningLibraries = mappedLibraries(returning);
        std::printf(
            "returning user, after %d s at rest: resident %.1f MB (%s), %zu threads, %zu shared "
            "libraries\n",
            settleSeconds, returningMb, residentParts(returning).c_str(), returningThreads,
            returningLibraries.size());
        printThreadNames(returningThreadSamples);
        listLibraries(returningLibraries);
    } else {
        std::fprintf(stderr, "the program did not start as a returning user:\n%s\n",
                     readFile(returningErrors).c_str());
    }
    ::kill(returning, SIGTERM);
    ::waitpid(returning, nullptr, 0);

    // Once more with a timer running: the folded island's strip shows it.
    korvane::platform::testing::TempFolder timerHome;
    useHome(timerHome.path());
    const fs::path timerSettings = timerHome.path() / "XDG_CONFIG_HOME" / "Korvane";
    fs::create_directories(timerSettings);
    std::ofstream(timerSettings / "app.korvane.Korvane.json")
        << returningSettings(std::chrono::hours(2));
    const fs::path timerErrors = timerHome.path() / "program.log";
    const pid_t timed = start(program, timerErrors, execAt);
    bool timedRan = false;
    for (const auto until = Clock::now() + std::chrono::seconds(60);
         Clock::now() < until && ::waitpid(timed, nullptr, WNOHANG) == 0;
         std::this_thread::sleep_for(std::chrono::milliseconds(20)))
        if ((timedRan = readFile(timerErrors).find("Korvane is running") != std::string::npos))
            break;
    double timerPercent = 0;
    long timerWakeUps = 0;
    if (timedRan) {
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const auto timerBefore = threads(timed);
        timerPercent = corePercentOver(timed, songSeconds);
        const auto timerAfter = threads(timed);
        const auto mainAfter = timerAfter.find(timed);
        const auto mainBefore = timerBefore.find(timed);
        if (mainAfter != timerAfter.end() && mainBefore != timerBefore.end())
            timerWakeUps = mainAfter->second.switches - mainBefore->second.switches;
        std::printf(
            "over %d s with a timer running and the island folded: %.2f %% of a core, the main "
            "thread waking %.1f times a second\n",
            songSeconds, timerPercent, static_cast<double>(timerWakeUps) / songSeconds);
    } else {
        std::fprintf(stderr, "the program did not start with a timer running:\n%s\n",
                     readFile(timerErrors).c_str());
    }
    ::kill(timed, SIGTERM);
    ::waitpid(timed, nullptr, 0);

    const auto goal = [](const char* what, bool met) {
        std::printf("goal %-44s %s\n", what, met ? "met" : "NOT MET");
    };
    goal("resident <= 80 MB", residentMb <= kResidentGoalMb);
    goal("threads <= 24", static_cast<int>(after.size()) <= kThreadGoal);
    goal("every thread named", unnamed == 0);
    goal("WebEngine not mapped at rest", !webEngine);
    goal("shared libraries < 120 at rest", static_cast<int>(libraries.size()) < kLibraryGoal);
    goal("first-run window closed: resident <= 80 MB",
         welcomeClosed && closedMb <= kResidentGoalMb);
    goal("first-run window closed: shared libraries < 120",
         welcomeClosed && static_cast<int>(closedLibraries.size()) < kLibraryGoal);
    goal("returning user: resident <= 80 MB", returningRan && returningMb <= kResidentGoalMb);
    goal("returning user: shared libraries < 120",
         returningRan && static_cast<int>(returningLibraries.size()) < kLibraryGoal);
    goal("no stack opened on first use mapped at rest", stacksMapped == 0);
    goal("song playing, island folded: < 0.5 % of a core",
         playing && songPercent < kSongCpuGoalPercent);
    goal("timer running, island folded: < 0.5 % of a core",
         timedRan && timerPercent < kTimerCpuGoalPercent);
    goal("no wake-ups at rest (<= 1 a second)", wakeUps <= 10);
    return 0;
}
