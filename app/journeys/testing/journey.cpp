#include "app/journeys/testing/journey.h"

#include <signal.h>
#include <sys/prctl.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <thread>

#include "app/journeys/testing/journey_desktop.h"
#include "app/journeys/testing/journey_record.h"
#include "app/journeys/testing/png_file.h"
#include "app/journeys/testing/user_input.h"
#include "platform/testing/command_output.h"

namespace korvane::journeys {

namespace {

using namespace std::chrono_literals;

// Generous: the sanitizer build starts slowly on a machine busy with every other test.
constexpr auto kStartLimit = 60s;
constexpr auto kExitLimit = 60s;
constexpr std::uint32_t kBackground = 0xff5a6470;
// What the program logs as it starts a new copy of itself, before the copy's process id.
constexpr std::string_view kRelaunched = "started a new instance (pid ";

// The process that holds the program's name on the session bus, as the bus tells; 0 for none.
long programNameHolder() {
    const std::string reply = platform::testing::commandOutput(
        "dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
        "org.freedesktop.DBus.GetConnectionUnixProcessID string:org.korvane.Korvane");
    const std::size_t at = reply.rfind("uint32 ");
    return at == std::string::npos ? 0 : std::strtol(reply.c_str() + at + 7, nullptr, 10);
}

std::string journeyName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace

Journey::Journey() : home_(folder_.path() / "home") {}

Journey::~Journey() = default;

void Journey::note(const std::string& line) {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started_).count() /
        1000.0;
    std::cout << "[journey " << std::fixed;
    std::cout.precision(2);
    std::cout << seconds << " s] " << line << std::endl;
}

std::vector<std::string> Journey::programEnvironment() const {
    auto environment = desktop_->environmentFor(home_);
    environment.push_back("KORVANE_LOG_LEVEL=" + logLevel());
    for (const char* variable : {
             // As the desktop's own programs do: real X11 windows, with their accessibility on.
             "QT_QPA_PLATFORM=xcb",
             "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1",
             "QT_ACCESSIBILITY=1",
             // The windows draw in software, as in the program's own tests: the GL driver that
             // xcb would load keeps allocations at exit that the leak checker cannot place.
             "QT_XCB_GL_INTEGRATION=none",
             "QT_QUICK_BACKEND=software",
             // The diagram drawer's WebEngine page: Chromium's sandbox refuses to start as root.
             "QTWEBENGINE_DISABLE_SANDBOX=1",
             // The desktop's settings (GSettings) in a keyfile of the journey's own home, never
             // the user's dconf database.
             "GSETTINGS_BACKEND=keyfile",
             // Leak checking on: the program frees its own objects at exit, and only the
             // libraries' process-lifetime caches are suppressed.
             "LSAN_OPTIONS=suppressions=" KORVANE_LSAN_SUPPRESSIONS ":print_suppressions=0",
             // The symbols' images that Qt Quick's pixmap store keeps are told apart by the stack
             // that loaded them, which passes through Qt's frames: only the full unwinder sees
             // it (the fast one stops inside Qt, which keeps no frame pointers).
             "ASAN_OPTIONS=fast_unwind_on_malloc=0",
         })
        environment.emplace_back(variable);
    // A journey's own value of a variable the desktop sets too (PATH) takes its place.
    for (std::string& variable : programVariables()) {
        const std::string name = variable.substr(0, variable.find('=') + 1);
        std::erase_if(environment,
                      [&](const std::string& entry) { return entry.starts_with(name); });
        environment.push_back(std::move(variable));
    }
    return environment;
}

void Journey::SetUp() {
    started_ = Clock::now();
    // What an earlier run of this journey left would read as this run's.
    std::filesystem::remove_all(journeyOutputFolder(journeyName()));
    desktop_ = std::make_unique<JourneyDesktop>();
    ASSERT_TRUE(desktop_->failure().empty()) << desktop_->failure();
    view_ = std::make_unique<DesktopView>(desktop_->display());
    input_ = std::make_unique<UserInput>(desktop_->display());
    ASSERT_TRUE(input_->ready()) << "XTest input could not be set up";
    std::filesystem::create_directories(home_);
    prepareHome();
    note("desktop " + desktop_->display() + " up");

    // The program runs from a path of its own, as an installed copy would: its launcher and,
    // beside it, the program the launcher starts (libexec/korvane). The build's sanitizer program
    // by default; KORVANE_JOURNEY_PROGRAM names another (a Release build, say).
    const char* chosen = std::getenv("KORVANE_JOURNEY_PROGRAM");
    const std::filesystem::path built = chosen && *chosen ? chosen : KORVANE_PROGRAM;
    ASSERT_TRUE(std::filesystem::is_regular_file(built)) << "no program at " << built;
    const auto placeCopy = [](const std::filesystem::path& from, const std::filesystem::path& to) {
        std::filesystem::create_directories(to.parent_path());
        std::error_code linked;
        std::filesystem::create_hard_link(from, to, linked);
        if (linked) {
            std::error_code copied;
            std::filesystem::copy_file(from, to, copied);
            ASSERT_FALSE(copied) << "the program cannot be copied from " << from << ": "
                                 << copied.message();
        }
    };
    executable_ = folder_.path() / "korvane";
    placeCopy(built, executable_);
    if (const auto image = built.parent_path() / "libexec" / "korvane";
        std::filesystem::is_regular_file(image))
        placeCopy(image, folder_.path() / "libexec" / "korvane");
    note("program " + built.string());
    // What the program leaves running as it ends passes to the journey's process rather than to
    // init: a copy it relaunched is then the journey's child, whose end the journey can read.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    ASSERT_TRUE(startProgram());
    if (closesWelcomeAtStart()) {
        ASSERT_TRUE(dismissWelcome());
    }
}

bool Journey::startProgram() {
    program_ = std::make_unique<ObservedProcess>(executable_.string(), programEnvironment());
    programOutputStart_ = 0;
    if (program_->pid() <= 0) {
        fail("the program could not be started");
        return false;
    }
    return waitUntilRunning(0);
}

bool Journey::waitUntilRunning(std::size_t mark) {
    const auto running = program_->waitForLine("Korvane is running", kStartLimit, mark);
    if (!running) {
        fail("the program did not say it runs");
        return false;
    }
    note("the program runs (" +
         std::to_string(
             std::chrono::duration_cast<std::chrono::milliseconds>(*running - started_).count()) +
         " ms after the journey began)");
    if (!waitFor([&] { return trayIcon().has_value(); }, "the icon shows in the tray"))
        return false;
    if (!waitFor(
            [&] {
                return (resting_ = restingIsland()).has_value() &&
                       (restingShape_ = restingIslandShape()).has_value();
            },
            "the island shows at the top of the screen"))
        return false;
    note("tray icon and resting island shown");
    return true;
}

bool Journey::restartProgram(Clock::duration away, const std::function<void()>& whileAway) {
    if (!alive("the program's restart"))
        return false;
    program_->sendSignal(SIGTERM);
    expectCleanExit("SIGTERM before a restart");
    if (whileAway)
        whileAway();
    std::this_thread::sleep_for(away);
    note("the program starts again");
    return startProgram() && (!closesWelcomeAtStart() || dismissWelcome());
}

void Journey::TearDown() {
    if (HasFailure() && program_) {
        const auto folder = journeyOutputFolder(journeyName());
        if (!screenSaved_ && view_)
            saveScreen(*view_, folder);
        std::cout << "Journey output: " << folder.string() << "\n"
                  << recordProgram(*program_, folder) << std::endl;
    }
    note("journey over");
}

bool Journey::alive(const std::string& step) {
    if (program_->running())
        return true;
    if (const std::optional<RelaunchedCopy> copy = relaunchedCopy())
        return followRelaunch(*copy, step);
    fail("The program died during \"" + step + "\": " + program_->exitStatus()->describe());
    return false;
}

std::optional<Journey::RelaunchedCopy> Journey::relaunchedCopy() const {
    const std::string output = program_->output();
    const std::size_t at = output.rfind(kRelaunched);
    if (at == std::string::npos || at < programOutputStart_)
        return std::nullopt;
    const char* digits = output.c_str() + at + kRelaunched.size();
    char* end = nullptr;
    const long pid = std::strtol(digits, &end, 10);
    if (end == digits || *end != ')' || pid <= 0)
        return std::nullopt;
    return RelaunchedCopy{static_cast<pid_t>(pid), static_cast<std::size_t>(end - output.c_str())};
}

bool Journey::followRelaunch(const RelaunchedCopy& copy, const std::string& step) {
    const std::string named = "(pid " + std::to_string(copy.pid) + ")";
    note("during \"" + step + "\" the program started a new copy of itself " + named);
    // The copy asks the program to quit as it starts, so the program ends in order.
    expectCleanExit("relaunching itself");
    if (!program_->exitStatus()->cleanExit() || !program_->sanitizerReport().empty())
        return false;
    if (!program_->follow(copy.pid)) {
        fail("The program's new copy " + named + " is gone or not the journey's to follow");
        return false;
    }
    // The copy's own lines come after the one that told of its start.
    programOutputStart_ = copy.outputAfter;
    note("the journey follows the new copy");
    if (!waitUntilRunning(programOutputStart_))
        return false;
    // The session's one copy now, as a copy is from its start when no other runs.
    if (!waitFor([&] { return programNameHolder() == copy.pid; },
                 "the new copy holds the program's name on the session bus"))
        return false;
    return !closesWelcomeAtStart() || dismissWelcome();
}

void Journey::fail(const std::string& message) {
    if (!screenSaved_) {
        screenSaved_ = true;
        const auto folder = journeyOutputFolder(journeyName());
        if (const auto file = saveScreen(*view_, folder))
            note("screen saved as " + file->string());
        // A program that died took its windows along: the screen as the step began shows them.
        if (writePng(stepStartScreen_, folder / "step-start.png"))
            note("the screen as the failed step began: " + (folder / "step-start.png").string());
    }
    ADD_FAILURE() << message;
    note("FAILED: " + message);
}

bool Journey::waitFor(const std::function<bool()>& condition, const std::string& step) {
    return waitFor(condition, korvane::testing::kEventDeadline, step);
}

bool Journey::waitFor(const std::function<bool()>& condition, std::chrono::milliseconds within,
                      const std::string& step) {
    within = std::max<std::chrono::milliseconds>(within, korvane::testing::kEventDeadline);
    const auto deadline = Clock::now() + within;
    // The screen as the step began, for a failure's pictures, is read only once the step has to
    // wait: nearly every step holds at its first look, and reading the whole screen costs the
    // journey about 30 ms of processor time under the sanitizers.
    stepStartScreen_ = {};
    bool firstLook = true;
    // Most conditions read the program's accessibility tree, which the program walks to answer:
    // polling backs off from 20 ms to 160 ms, so that a long wait does not keep it busy.
    auto pause = 20ms;
    while (!condition()) {
        if (firstLook) {
            firstLook = false;
            stepStartScreen_ = view_->capture();
        }
        if (!alive(step))
            return false;
        if (Clock::now() > deadline) {
            fail("Did not happen within " + std::to_string(within.count() / 1000) + " s: " + step);
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 3 / 2, std::chrono::milliseconds(160));
    }
    return alive(step);
}

void Journey::expectCleanExit(const std::string& how) {
    const auto status = program_->waitForExit(kExitLimit);
    if (!status) {
        fail("The program did not end within a minute of " + how);
        return;
    }
    note("the program ended: " + status->describe());
    if (!status->cleanExit())
        fail("The program ended after " + how + " with " + status->describe() + ", not exit 0");
    const std::string report = program_->sanitizerReport();
    if (!report.empty())
        fail("The sanitizer reported after " + how + ":\n" + report.substr(0, 4000));
}

void Journey::finish() {
    if (!alive("the end of the journey"))
        return;
    program_->sendSignal(SIGTERM);
    expectCleanExit("SIGTERM");
}

bool Journey::restartProgram() {
    finish();
    if (::testing::Test::HasFailure())
        return false;
    program_ = std::make_unique<ObservedProcess>(executable_.string(), programEnvironment());
    programOutputStart_ = 0;
    if (program_->pid() <= 0) {
        fail("the program could not be started again");
        return false;
    }
    if (!program_->waitForLine("Korvane is running", kStartLimit)) {
        fail("the program did not say it runs after the restart");
        return false;
    }
    note("the program runs again");
    return waitFor([&] { return trayIcon().has_value(); }, "the icon shows in the tray again") &&
           waitFor(
               [&] {
                   return (resting_ = restingIsland()).has_value() &&
                          (restingShape_ = restingIslandShape()).has_value();
               },
               "the island shows at the top of the screen again") &&
           // A first-run window closed early opens again at every start.
           (!closesWelcomeAtStart() || dismissWelcome());
}

std::vector<ShownWindow> Journey::programWindows() {
    return view_->windowsOf(program_->pid());
}

std::optional<ShownWindow> Journey::trayIcon() {
    for (const ShownWindow& window : programWindows())
        if (window.insideTray && window.frame.width > 0)
            return window;
    return std::nullopt;
}

std::optional<ShownWindow> Journey::restingIsland() {
    std::optional<ShownWindow> smallest;
    for (const ShownWindow& window : programWindows()) {
        if (!window.overrideRedirect || window.insideTray || window.frame.y != 0 ||
            window.frame.width < 20)
            continue;
        if (!smallest || window.frame.width * window.frame.height <
                             smallest->frame.width * smallest->frame.height)
            smallest = window;
    }
    return smallest;
}

std::optional<ScreenRect> Journey::restingIslandShape() {
    const auto window = restingIsland();
    if (!window)
        return std::nullopt;
    const ScreenImage pixels = view_->capture(window->frame);
    int left = pixels.width, right = -1, top = pixels.height, bottom = -1;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.pixels[static_cast<std::size_t>(y * pixels.width + x)] == kBackground)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return std::nullopt;
    return ScreenRect{window->frame.x + left, window->frame.y + top, right - left + 1,
                      bottom - top + 1};
}

bool Journey::islandOpen() {
    const int restingArea = resting_ ? resting_->frame.width * resting_->frame.height : 0;
    // Just below the resting island's shape, where only the open island draws.
    const int below = restingShape_ ? restingShape_->y + restingShape_->height + 24 : 60;
    for (const ShownWindow& window : programWindows()) {
        if (!window.overrideRedirect || window.insideTray || window.frame.y != 0 ||
            window.frame.width * window.frame.height <= 2 * restingArea ||
            window.frame.height <= below)
            continue;
        // A window cut to its outline shows the desktop's background beside it: a row across
        // the window tells whether the island draws there.
        const ScreenRect row{window.frame.x, below, window.frame.width, 1};
        const ScreenImage pixels = view_->capture(row);
        int drawn = 0;
        for (std::uint32_t pixel : pixels.pixels)
            drawn += pixel != kBackground;
        if (drawn * 10 > static_cast<int>(pixels.pixels.size()))
            return true;
    }
    return false;
}

std::optional<ShownWindow> Journey::windowTitled(const std::string& title) {
    for (const ShownWindow& window : programWindows())
        if (window.title == title)
            return window;
    return std::nullopt;
}

}  // namespace korvane::journeys
