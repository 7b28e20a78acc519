// What an interface language costs the program's start: the Release program started again and
// again on a private desktop of the benchmark's own (Xvfb, openbox, a session bus, PulseAudio with
// a null sink, a returning user's XDG folders in a temporary folder), in English and in each of
// the other interface languages (the launch arguments a relaunch passes, "-AppleLanguages
// (de)"), timed from the exec to its "Korvane is running" line and ended with SIGTERM. The
// languages take turns round after round, so that a machine's load falls on each alike; the
// medians are compared with English's, whose catalogue the program loads at its start as well.
// Usage:
//   interface_language_start_bench [program] [rounds, default 15]
// Prints each language's median and spread, its difference from English and, last, whether each
// language starts within 5 ms of English.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/private_session_bus.h"
#include "platform/testing/pulse_audio_server.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/x11/openbox_window_manager.h"
#include "platform/testing/x11/private_display.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kGoalMs = 5;
// The interface languages of the General pane, English first.
const std::vector<std::string> kLanguages = {"en", "de", "fr", "es", "it",     "pt-BR",
                                             "pl", "uk", "ja", "ko", "zh-Hans"};

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Points the XDG folders, the runtime folder and HOME into `home`, as a user who has been through
// the first-run window: no window opens at the start.
void useReturningHome(const fs::path& home) {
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
    const fs::path settings = home / "XDG_CONFIG_HOME" / "Korvane";
    fs::create_directories(settings);
    std::ofstream(settings / "app.korvane.Korvane.json")
        << R"({"onboardingCompleted": true, "showOnboardingAtStartup": false})";
}

// Starts the program in `language` and times it from the exec to its "Korvane is running" line,
// then ends it with SIGTERM and waits for it; none when it did not start or did not end with 0.
std::optional<double> timedStart(const std::string& program, const std::string& language,
                                 const fs::path& log) {
    const std::string languages = "(" + language + ")";
    // Emptied before the start: the last start's line would read as this one's.
    std::ofstream(log, std::ios::trunc).close();
    const auto execAt = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::dup2(out, STDERR_FILENO);
        ::dup2(out, STDOUT_FILENO);
        ::execl(program.c_str(), program.c_str(), "-AppleLanguages", languages.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::optional<double> running;
    for (const auto until = execAt + std::chrono::seconds(60); Clock::now() < until;
         std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        if (readFile(log).find("Korvane is running") != std::string::npos) {
            running = std::chrono::duration<double, std::milli>(Clock::now() - execAt).count();
            break;
        }
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "the program ended during its start in %s:\n%s\n",
                         language.c_str(), readFile(log).c_str());
            return std::nullopt;
        }
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!running || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the program in %s did not start and end in order:\n%s\n",
                     language.c_str(), readFile(log).c_str());
        return std::nullopt;
    }
    // A start that fell back to English would time English again.
    if (readFile(log).find("Interface language " + language + "\n") == std::string::npos) {
        std::fprintf(stderr, "the program did not start in %s:\n%s\n", language.c_str(),
                     readFile(log).c_str());
        return std::nullopt;
    }
    return running;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 1 ? argv[1] : KORVANE_PROGRAM;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;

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
    useReturningHome(home.path());
    ::setenv("KORVANE_LOG_LEVEL", "info", 1);
    ::setenv("LANG", "en_US.UTF-8", 1);
    for (const char* name : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "QT_XCB_GL_INTEGRATION",
                             "LP_NUM_THREADS", "WAYLAND_DISPLAY", "LC_ALL", "LANGUAGE"})
        ::unsetenv(name);
    const fs::path log = home.path() / "program.log";

    // A first start of each warms the files the starts read, as a user's second start finds them.
    for (const std::string& language : kLanguages) {
        if (!timedStart(program, language, log))
            return 1;
    }
    std::map<std::string, std::vector<double>> times;
    for (int round = 0; round < rounds; ++round) {
        for (const std::string& language : kLanguages) {
            const auto ms = timedStart(program, language, log);
            if (!ms)
                return 1;
            times[language].push_back(*ms);
        }
    }
    const double english = median(times["en"]);
    bool met = true;
    for (const std::string& language : kLanguages) {
        const auto& all = times[language];
        const double middle = median(all);
        std::printf(
            "exec to \"Korvane is running\" in %-7s median %.1f ms (%.1f-%.1f over %d "
            "starts), %+.1f ms beside English\n",
            language.c_str(), middle, *std::min_element(all.begin(), all.end()),
            *std::max_element(all.begin(), all.end()), rounds, middle - english);
        if (language != "en")
            met = met && middle - english <= kGoalMs;
    }
    std::printf("goal every language's start within 5 ms of English's  %s\n",
                met ? "met" : "NOT MET");
    return 0;
}
