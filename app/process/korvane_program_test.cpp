// Starts the built program as a child process, the way a user or a session manager would, and
// checks how it starts without a display, how it ends on a signal, and that its windows open from
// the tray menu on a desktop of the test's own.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/process/process_setup.h"
#include "app/testing/desktop_probe.h"
#include "assistant/history/saved_session_export.h"
#include "assistant/history/saved_session_row_texts.h"
#include "assistant/sessions/assistant_session_json.h"
#include "assistant/sessions/assistant_session_record.h"
#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "core/testing/event_deadline.h"
#include "platform/testing/accessibility_bus.h"
#include "platform/testing/bus/status_notifier_host.h"
#include "platform/testing/private_session_bus.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

// Generous: sanitizers make start-up slow, and the machine may be busy with other tests.
constexpr int kStartLimitMs = korvane::testing::kEventDeadlineMs;

bool contains(const std::vector<std::string>& titles, const std::string& title) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

// A bus address where no bus listens.
const QString kNoSessionBus = QStringLiteral("unix:path=/nonexistent/korvane-test-bus");

class KorvaneProgramTest : public ::testing::Test {
protected:
    // Each test is a desktop session of its own: its copies of the program meet on the test's
    // own session bus, so that the handover of one test's copy never ends a copy that another
    // test, running at the same time, started.
    void SetUp() override {
        ui::testing::testApplication();
        ASSERT_TRUE(folder.isValid());
        ASSERT_FALSE(sessionBus.address().empty()) << "dbus-daemon could not be started";
    }

    void TearDown() override {
        for (auto* process : {program.get(), second.get()}) {
            if (process && process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    // The test's own environment without any display, on the test's session bus, with the
    // program's files in the test's folder, plus `extra`.
    QProcessEnvironment environmentWithoutDisplay(
        const std::vector<std::pair<QString, QString>>& extra = {}) const {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QString::fromStdString(sessionBus.address()));
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            environment.insert(QString::fromLatin1(name),
                               folder.filePath(QString::fromLatin1(name)));
        }
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        // The program frees its own objects at exit: only the libraries' process-lifetime caches
        // are suppressed.
        environment.insert(
            QStringLiteral("LSAN_OPTIONS"),
            QStringLiteral("suppressions=" KORVANE_LSAN_SUPPRESSIONS ":print_suppressions=0"));
        // Qt's libraries keep no frame pointers: only the slow unwinder names the library frames
        // of an allocation, which the suppressions of their caches match. It walks each frame of
        // every allocation and free, so it walks the first ten only (the default is 30): the
        // library that allocates sits at the top, and the program's tests take half the processor
        // time. Every check stays; a report shows ten frames of where a block was allocated or freed.
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
                               QStringLiteral("fast_unwind_on_malloc=0:malloc_context_size=10"));
        environment.insert(QStringLiteral("KORVANE_LOG_LEVEL"), QStringLiteral("info"));
        // The program's windows draw in software: the GL driver that xcb would load is unloaded
        // again at exit, on some processors with allocations the leak checker cannot place.
        environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
        for (const auto& [name, value] : extra)
            environment.insert(name, value);
        return environment;
    }

    std::unique_ptr<QProcess> launch(const QProcessEnvironment& environment,
                                     const QStringList& arguments = {}) const {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(KORVANE_PROGRAM), arguments);
        EXPECT_TRUE(process->waitForStarted(kStartLimitMs)) << process->errorString().toStdString();
        return process;
    }

    void start(const QProcessEnvironment& environment) { program = launch(environment); }

    // Reads the standard error of `process` into `output` until it holds `text`; false when the
    // process ended or time ran out.
    static bool waitForOutput(QProcess& process, QString& output, const QString& text) {
        QDeadlineTimer deadline(kStartLimitMs);
        while (!output.contains(text)) {
            if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(100);
            output += QString::fromUtf8(process.readAllStandardError());
        }
        return true;
    }
    bool waitForOutput(const QString& text) { return waitForOutput(*program, errors, text); }

    // Sends `signalNumber` to `process` while it runs; false once it has ended. Its process ID
    // is 0 then, and kill(0, ...) would signal the whole process group: the test runner and
    // every test running beside this one.
    static bool sendSignal(QProcess& process, int signalNumber) {
        const auto pid = static_cast<pid_t>(process.processId());
        return pid > 0 && ::kill(pid, signalNumber) == 0;
    }

    // Sends `signalNumber` and waits for the program to end; returns its exit code or -1 when it
    // did not end normally.
    int stopWith(int signalNumber) {
        if (!sendSignal(*program, signalNumber)) {
            errors += QString::fromUtf8(program->readAllStandardError());
            ADD_FAILURE() << "the program had ended before the signal";
            return -1;
        }
        if (!program->waitForFinished(kStartLimitMs))
            return -1;
        errors += QString::fromUtf8(program->readAllStandardError());
        return program->exitStatus() == QProcess::NormalExit ? program->exitCode() : -1;
    }

    // Reads what the program wrote to its standard error so far; true once it has ended.
    bool readErrorsAndSeeItEnded() {
        errors += QString::fromUtf8(program->readAllStandardError());
        return program->state() == QProcess::NotRunning;
    }

    // Whether a window titled `title` shows on `desktop` in time (the event loop runs meanwhile).
    bool shownOnTheDesktop(const platform::testing::AccessibilityDesktop& desktop,
                           platform::testing::StatusNotifierHost& tray, const char* title) {
        tray.waitFor(
            [&] {
                return readErrorsAndSeeItEnded() ||
                       contains(testing::shownWindowTitles(desktop.display()), title);
            },
            kStartLimitMs);
        return contains(testing::shownWindowTitles(desktop.display()), title);
    }

    // Starts the program on `desktop` (its X server, its session bus with `tray` as the tray host
    // and the accessibility bus) and picks `entry` in its tray menu, as a user does; the window
    // titled `title` is shown.
    void openFromTheTray(const platform::testing::AccessibilityDesktop& desktop,
                         platform::testing::StatusNotifierHost& tray, const char* entry,
                         const char* title, std::vector<std::pair<QString, QString>> extra = {}) {
        extra.insert(extra.begin(),
                     {{"DISPLAY", QString::fromStdString(desktop.display())},
                      {"DBUS_SESSION_BUS_ADDRESS", QString::fromStdString(desktop.busAddress())},
                      {"QT_QPA_PLATFORM", "xcb"},
                      {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}});
        start(environmentWithoutDisplay(extra));
        // The event loop runs while waiting: the program asks the tray host before it goes on.
        ASSERT_TRUE(tray.waitFor(
            [&] { return readErrorsAndSeeItEnded() || !tray.items().isEmpty(); }, kStartLimitMs))
            << errors.toStdString();
        ASSERT_EQ(tray.items().size(), 1) << errors.toStdString();
        EXPECT_FALSE(errors.contains("No system tray is running")) << errors.toStdString();

        const auto clicked = tray.clickMenuItem(tray.items().front(), entry);
        ASSERT_FALSE(clicked) << clicked->toStdString();
        ASSERT_TRUE(shownOnTheDesktop(desktop, tray, title)) << errors.toStdString();
    }
    void openAboutFromTheTray(const platform::testing::AccessibilityDesktop& desktop,
                              platform::testing::StatusNotifierHost& tray) {
        openFromTheTray(desktop, tray, "About Korvane", "About Korvane");
    }

    // Clicks the About window's link named `name`, found through the accessibility bus, and
    // checks that it opens the window titled `title`.
    void followAboutLink(const platform::testing::AccessibilityDesktop& desktop,
                         platform::testing::StatusNotifierHost& tray, const std::string& name,
                         const char* title) {
        std::optional<testing::ScreenPoint> link;
        ASSERT_TRUE(tray.waitFor(
            [&] { return (link = testing::accessibleCentre("Korvane", name)).has_value(); },
            kStartLimitMs))
            << "the About window shows no link " << name;
        testing::clickAt(desktop.display(), *link);
        EXPECT_TRUE(shownOnTheDesktop(desktop, tray, title)) << errors.toStdString();
        EXPECT_FALSE(errors.contains("did not load")) << errors.toStdString();
    }

    QTemporaryDir folder;
    platform::testing::PrivateSessionBus sessionBus;
    std::unique_ptr<QProcess> program;
    std::unique_ptr<QProcess> second;
    QString errors;
};

TEST_F(KorvaneProgramTest, TerminationSignalsRunTheOrderlyShutdownAndExitWithZero) {
    struct Case {
        int signalNumber;
        const char* name;
    };
    for (const Case& testCase : {Case{SIGTERM, "SIGTERM"}, Case{SIGINT, "SIGINT"}}) {
        errors.clear();
        start(environmentWithoutDisplay({{"QT_QPA_PLATFORM", "offscreen"}}));
        ASSERT_TRUE(waitForOutput("Korvane is running")) << errors.toStdString();

        EXPECT_EQ(stopWith(testCase.signalNumber), 0) << testCase.name << "\n"
                                                      << errors.toStdString();
        EXPECT_TRUE(errors.contains(QStringLiteral("Shutting down (%1)").arg(testCase.name)))
            << errors.toStdString();
        EXPECT_TRUE(errors.contains("Shutdown complete")) << errors.toStdString();
    }
}

// A session manager or a user may send SIGTERM or SIGINT while the program is still starting.
// Sent at moments spread from the program's first line over its start-up (a few hundred
// milliseconds, sanitizers included), each ends the program through its orderly shutdown with
// status 0, and the settings file is left whole.
TEST_F(KorvaneProgramTest, TerminationSignalsAtAnyMomentOfStartUpEndInOrderWithZero) {
    const QByteArray display = qgetenv("KORVANE_TEST_DISPLAY");
    const auto environment =
        display.isEmpty() ? environmentWithoutDisplay({{"QT_QPA_PLATFORM", "offscreen"}})
                          : environmentWithoutDisplay({{"DISPLAY", QString::fromLatin1(display)}});
    const std::filesystem::path settingsFolder =
        std::filesystem::path(folder.filePath("XDG_CONFIG_HOME").toStdString()) / "Korvane";
    const auto settingsFile = settingsFolder / "app.korvane.Korvane.json";
    std::filesystem::create_directories(settingsFolder);
    ASSERT_TRUE(writeFileAtomically(settingsFile, R"({"userKey": "kept"})").ok());

    const unsigned long delaysMs[] = {0, 10, 25, 50, 100, 200, 400};
    for (std::size_t i = 0; i < std::size(delaysMs); ++i) {
        const int signalNumber = i % 2 == 0 ? SIGTERM : SIGINT;
        SCOPED_TRACE(QStringLiteral("signal %1 %2 ms after the first line")
                         .arg(signalNumber)
                         .arg(delaysMs[i])
                         .toStdString());
        errors.clear();
        start(environment);
        ASSERT_TRUE(waitForOutput("Korvane is starting")) << errors.toStdString();
        QThread::msleep(delaysMs[i]);
        EXPECT_EQ(stopWith(signalNumber), 0) << errors.toStdString();
        EXPECT_TRUE(errors.contains("Shutdown complete")) << errors.toStdString();

        const auto content = readFile(settingsFile);
        ASSERT_TRUE(content.ok()) << content.error().message;
        const auto settings = parseJson(*content);
        ASSERT_TRUE(settings.ok()) << *content;
        EXPECT_EQ(jsonGet<std::string>(*settings, "userKey"), "kept");
        for (const auto& entry : std::filesystem::directory_iterator(settingsFolder))
            EXPECT_EQ(entry.path(), settingsFile) << "left beside the settings";
    }
}

// A SIGTERM at any moment from the start of the program's own image (the launcher's exec of
// libexec/korvane, the loader's first step) over its first 200 ms, while the loader opens its two
// hundred libraries: 40 starts, one every 5 ms of that span, each ends through the orderly
// shutdown with status 0 and leaves the settings as they were. Without the launcher holding the
// signal back, only those after 121-184 ms did. Four run at once, on no session bus, so that the
// copies do not hand over to each other.
TEST_F(KorvaneProgramTest, ASigtermWhileTheLoaderOpensTheLibrariesEndsWithZero) {
    namespace fs = std::filesystem;
    constexpr int kStarts = 40;
    constexpr int kAtOnce = 4;
    const fs::path image = fs::canonical(KORVANE_PROGRAM_IMAGE);
    struct Start {
        int delayMs = 0;
        fs::path folder;
        pid_t pid = 0;
        int status = -1;
        bool reachedImage = false;
    };
    std::vector<Start> starts(kStarts);
    for (int i = 0; i < kStarts; ++i) {
        starts[i].delayMs = 5 * i;
        starts[i].folder = fs::path(folder.path().toStdString()) / ("start-" + std::to_string(i));
        const fs::path settings = starts[i].folder / "XDG_CONFIG_HOME" / "Korvane";
        fs::create_directories(settings);
        ASSERT_TRUE(
            writeFileAtomically(settings / "app.korvane.Korvane.json", R"({"userKey": "kept"})")
                .ok());
    }
    const auto run = [&](Start& start) {
        auto environment = environmentWithoutDisplay(
            {{"QT_QPA_PLATFORM", "offscreen"}, {"DBUS_SESSION_BUS_ADDRESS", kNoSessionBus}});
        // Forty leak checks at exit would take a minute of processor time; the other program
        // tests check leaks.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + ":detect_leaks=0");
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            environment.insert(QString::fromLatin1(name),
                               QString::fromStdString((start.folder / name).string()));
        std::vector<std::string> variables;
        for (const QString& variable : environment.toStringList())
            variables.push_back(variable.toStdString());
        std::vector<char*> envp;
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        std::string program = KORVANE_PROGRAM;
        char* argv[] = {program.data(), nullptr};
        const std::string log = (start.folder / "program.log").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int spawned = ::posix_spawn(&start.pid, program.c_str(), &actions, nullptr, argv,
                                          envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return;
        // The moment the program's own image runs: its exec by the launcher.
        const auto exe = "/proc/" + std::to_string(start.pid) + "/exe";
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (std::chrono::steady_clock::now() < deadline) {
            std::error_code error;
            if (fs::read_symlink(exe, error) == image) {
                start.reachedImage = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(start.delayMs));
        ::kill(start.pid, SIGTERM);
        ::waitpid(start.pid, &start.status, 0);
    };
    for (int first = 0; first < kStarts; first += kAtOnce) {
        std::vector<std::thread> running;
        for (int i = first; i < std::min(first + kAtOnce, kStarts); ++i)
            running.emplace_back(run, std::ref(starts[i]));
        for (std::thread& thread : running)
            thread.join();
    }
    int endedWithZero = 0;
    for (const Start& start : starts) {
        SCOPED_TRACE("SIGTERM " + std::to_string(start.delayMs) + " ms after the program's exec");
        std::ifstream logFile(start.folder / "program.log");
        const std::string log((std::istreambuf_iterator<char>(logFile)), {});
        EXPECT_TRUE(start.reachedImage) << "the launcher did not start the program";
        const bool zero = WIFEXITED(start.status) && WEXITSTATUS(start.status) == 0;
        EXPECT_TRUE(zero) << (WIFSIGNALED(start.status)
                                  ? "ended by signal " + std::to_string(WTERMSIG(start.status))
                                  : "status " + std::to_string(start.status))
                          << "\n"
                          << log;
        endedWithZero += zero ? 1 : 0;
        const auto settings = readFile(
            start.folder / "XDG_CONFIG_HOME" / "Korvane" / "app.korvane.Korvane.json");
        ASSERT_TRUE(settings.ok());
        const auto parsed = parseJson(*settings);
        ASSERT_TRUE(parsed.ok()) << *settings;
        EXPECT_EQ(jsonGet<std::string>(*parsed, "userKey"), "kept");
    }
    EXPECT_EQ(endedWithZero, kStarts);
}

TEST_F(KorvaneProgramTest, ASecondCopyEndsTheFirstOneThroughItsOrderlyShutdown) {
    auto environment = environmentWithoutDisplay({{"QT_QPA_PLATFORM", "offscreen"}});
    // The leak check a sanitized program runs as it exits takes a second or more on a busy
    // machine, past the 2-second force step watched here; the other program tests check leaks.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + ":detect_leaks=0");
    start(environment);
    ASSERT_TRUE(waitForOutput("Korvane is running")) << errors.toStdString();
    const auto firstPid = program->processId();

    second = launch(environment);
    QString secondErrors;
    ASSERT_TRUE(waitForOutput(
        *second, secondErrors,
        QStringLiteral("Found another running instance (pid %1); asking it to quit").arg(firstPid)))
        << secondErrors.toStdString();

    ASSERT_TRUE(program->waitForFinished(kStartLimitMs)) << "the first copy is still running";
    errors += QString::fromUtf8(program->readAllStandardError());
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << "ended by force, not by its quit";
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_TRUE(errors.contains("A newer copy asked this one to quit")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("Shutting down (a newer copy started)")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("Shutdown complete")) << errors.toStdString();

    // Past the 2-second force step the second copy still runs and has forced nobody.
    EXPECT_FALSE(second->waitForFinished(2500));
    secondErrors += QString::fromUtf8(second->readAllStandardError());
    EXPECT_FALSE(secondErrors.contains("did not quit")) << secondErrors.toStdString();
    EXPECT_TRUE(sessionBus.hasOwner("org.korvane.Korvane")) << "the second copy holds the name";
    ASSERT_TRUE(sendSignal(*second, SIGTERM));
    ASSERT_TRUE(second->waitForFinished(kStartLimitMs));
    EXPECT_EQ(second->exitCode(), 0);
}

// Two desktop sessions of one user (two session buses) each keep their own copy, although both
// run the same executable file.
TEST_F(KorvaneProgramTest, CopiesInTwoSessionsBothKeepRunning) {
    platform::testing::PrivateSessionBus otherSession;
    ASSERT_FALSE(otherSession.address().empty());
    start(environmentWithoutDisplay({{"QT_QPA_PLATFORM", "offscreen"}}));
    ASSERT_TRUE(waitForOutput("Korvane is running")) << errors.toStdString();
    second = launch(environmentWithoutDisplay(
        {{"QT_QPA_PLATFORM", "offscreen"},
         {"DBUS_SESSION_BUS_ADDRESS", QString::fromStdString(otherSession.address())}}));
    QString secondErrors;
    ASSERT_TRUE(waitForOutput(*second, secondErrors, "Korvane is running"))
        << secondErrors.toStdString();

    // Past the 2-second force step both are still there, neither asked to quit.
    EXPECT_FALSE(program->waitForFinished(2500)) << errors.toStdString();
    EXPECT_EQ(second->state(), QProcess::Running);
    errors += QString::fromUtf8(program->readAllStandardError());
    secondErrors += QString::fromUtf8(second->readAllStandardError());
    for (const QString* output : {&errors, &secondErrors}) {
        EXPECT_FALSE(output->contains("Found another running instance")) << output->toStdString();
        EXPECT_FALSE(output->contains("asked this one to quit")) << output->toStdString();
    }
    EXPECT_TRUE(sessionBus.hasOwner("org.korvane.Korvane"));
    EXPECT_TRUE(otherSession.hasOwner("org.korvane.Korvane"));
    EXPECT_EQ(stopWith(SIGTERM), 0) << errors.toStdString();
    ASSERT_TRUE(sendSignal(*second, SIGTERM));
    ASSERT_TRUE(second->waitForFinished(kStartLimitMs));
    EXPECT_EQ(second->exitCode(), 0);
}

TEST_F(KorvaneProgramTest, WithoutASessionBusRunsAndSaysSoOnce) {
    start(environmentWithoutDisplay(
        {{"QT_QPA_PLATFORM", "offscreen"}, {"DBUS_SESSION_BUS_ADDRESS", kNoSessionBus}}));
    ASSERT_TRUE(waitForOutput("Korvane is running")) << errors.toStdString();
    EXPECT_EQ(stopWith(SIGTERM), 0) << errors.toStdString();
    EXPECT_EQ(errors.count("No session bus: other copies in this session are not looked for"), 1)
        << errors.toStdString();
}

// --help and --version answer without starting the program, even where it could not start (no
// display); an unknown option is refused with the usage; the options it takes still start it.
TEST_F(KorvaneProgramTest, AnswersHelpAndVersionAndRefusesUnknownOptionsWithoutStarting) {
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* out;
        const char* err;
    };
    const std::vector<Case> cases = {
        {{"--version"}, 0, "Korvane ", ""},
        {{"--help"}, 0, "Usage: korvane [options]", ""},
        {{"-h"}, 0, "--version", ""},
        {{"--bogus"}, 2, "", "korvane: unknown option --bogus"},
        {{"-AppleLanguages"}, 2, "", "Usage: korvane [options]"},
    };
    for (const auto& c : cases) {
        const std::string name = c.arguments.join(' ').toStdString();
        auto process = launch(environmentWithoutDisplay(), c.arguments);
        ASSERT_TRUE(process->waitForFinished(kStartLimitMs)) << name;
        const QString out = QString::fromUtf8(process->readAllStandardOutput());
        const QString err = QString::fromUtf8(process->readAllStandardError());
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit) << name;
        EXPECT_EQ(process->exitCode(), c.exitCode) << name << "\n" << err.toStdString();
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.out))) << name << ": " << out.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.err))) << name << ": " << err.toStdString();
        if (c.exitCode == 0) {
            EXPECT_TRUE(err.isEmpty()) << name << ": " << err.toStdString();
        }
        EXPECT_FALSE(err.contains("Korvane is starting")) << name;
        EXPECT_FALSE(err.contains(QString::fromUtf8(kOffscreenNotice))) << name;
    }

    program = launch(environmentWithoutDisplay(),
                     {"-AppleLanguages", "(de)", "-platform", "offscreen", "-reverse"});
    ASSERT_TRUE(waitForOutput("Korvane is running")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("Interface language de")) << errors.toStdString();
    EXPECT_EQ(stopWith(SIGTERM), 0) << errors.toStdString();
}

TEST_F(KorvaneProgramTest, WithoutADisplayRunsOffscreenAndSaysSoOnce) {
    start(environmentWithoutDisplay());
    ASSERT_TRUE(waitForOutput("Korvane is running")) << errors.toStdString();
    EXPECT_EQ(errors.count(QString::fromUtf8(kOffscreenNotice) + "\n"), 1) << errors.toStdString();
    EXPECT_EQ(stopWith(SIGTERM), 0) << errors.toStdString();
}

TEST_F(KorvaneProgramTest, ChosenPlatformIsNotOverridden) {
    start(environmentWithoutDisplay({{"QT_QPA_PLATFORM", "offscreen"}}));
    ASSERT_TRUE(waitForOutput("Korvane is running")) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QString::fromUtf8(kOffscreenNotice))) << errors.toStdString();
    EXPECT_EQ(stopWith(SIGTERM), 0) << errors.toStdString();
}

TEST_F(KorvaneProgramTest, UnderX11WithoutATrayHostKeepsRunning) {
    const QByteArray display = qgetenv("KORVANE_TEST_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "needs the test X server (scripts/run-tests)";

    start(environmentWithoutDisplay({{"DISPLAY", QString::fromLatin1(display)}}));
    ASSERT_TRUE(waitForOutput("Korvane is running")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("No system tray is running")) << errors.toStdString();
    // Still there a moment later: a missing tray host must not end the program.
    EXPECT_FALSE(program->waitForFinished(500));
    EXPECT_EQ(stopWith(SIGTERM), 0) << errors.toStdString();
}

// The program on a desktop of its own (an X server, a session bus with a tray host and the
// accessibility bus), over its real adapters: the user picks "About Korvane" in the tray menu,
// then the About window's Acknowledgements link, and both windows open.
TEST_F(KorvaneProgramTest, OpensAboutAndAcknowledgementsFromTheTrayMenu) {
    auto& desktop = platform::testing::AccessibilityDesktop::shared();
    ASSERT_TRUE(desktop.ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
    platform::testing::StatusNotifierHost tray(QString::fromStdString(desktop.busAddress()));
    ASSERT_TRUE(tray.ready());

    ASSERT_NO_FATAL_FAILURE(openAboutFromTheTray(desktop, tray));
    followAboutLink(desktop, tray, "Acknowledgements", "Acknowledgements");

    EXPECT_EQ(stopWith(SIGTERM), 0) << errors.toStdString();
}

// "Settings…" in the tray menu opens the settings window, in the real program over its real
// settings and calendars.
TEST_F(KorvaneProgramTest, OpensTheSettingsWindowFromTheTrayMenu) {
    auto& desktop = platform::testing::AccessibilityDesktop::shared();
    ASSERT_TRUE(desktop.ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
    platform::testing::StatusNotifierHost tray(QString::fromStdString(desktop.busAddress()));
    ASSERT_TRUE(tray.ready());

    ASSERT_NO_FATAL_FAILURE(openFromTheTray(desktop, tray, "Settings\u2026", "Korvane Settings"));
    EXPECT_FALSE(errors.contains("did not load")) << errors.toStdString();

    EXPECT_EQ(stopWith(SIGTERM), 0) << errors.toStdString();
}

// In the settings window's History pane, "Export…" asks where to save and writes every saved
// session to that file: the user clicks the pane and the button, then confirms the proposed name
// in the file chooser, all with real input on the test's desktop; the bytes on disk are checked.
TEST_F(KorvaneProgramTest, ExportsTheSavedSessionsFromTheHistoryPane) {
    auto& desktop = platform::testing::AccessibilityDesktop::shared();
    ASSERT_TRUE(desktop.ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
    platform::testing::StatusNotifierHost tray(QString::fromStdString(desktop.busAddress()));
    ASSERT_TRUE(tray.ready());

    using namespace std::chrono;
    std::vector<AssistantSessionRecord> saved;
    for (int i = 0; i < 2; ++i) {
        AssistantSessionRecord record;
        record.id = Uuid::random();
        record.title = "Journey session " + std::to_string(i);
        record.scenario = AssistantScenario::salesCall;
        record.startedAt = sys_days(2026y / 12 / 15) + hours(22 - i);
        record.endedAt = record.startedAt + minutes(3);
        record.labels = std::vector<std::string>{"Renewals"};
        record.lines = {
            {AssistantSessionLine::Kind::you, "Can you hear me?", record.startedAt, std::nullopt}};
        record.answers = {{.text = "Yes, \u00fcber clearly.",
                           .model = "Local model",
                           .date = record.startedAt + minutes(1),
                           .question = "Pricing?"}};
        saved.push_back(std::move(record));
    }
    const std::filesystem::path data = folder.filePath("XDG_DATA_HOME").toStdString();
    ASSERT_TRUE(writeFileAtomically(data / "Korvane" / "assistant-sessions.json",
                                    encodeAssistantSessionArchive(saved)));
    const std::filesystem::path home = folder.filePath("home").toStdString();
    std::filesystem::create_directories(home);

    ASSERT_NO_FATAL_FAILURE(openFromTheTray(desktop, tray, "Settings\u2026", "Korvane Settings",
                                            {{"HOME", QString::fromStdString(home.string())},
                                             {"TZ", "UTC"},
                                             {"LANG", "en_US.UTF-8"},
                                             {"LC_ALL", "en_US.UTF-8"}}));
    const auto clickWhenShown = [&](const std::string& name) {
        std::optional<testing::ScreenPoint> centre;
        EXPECT_TRUE(tray.waitFor(
            [&] { return (centre = testing::accessibleCentre("Korvane", name)).has_value(); },
            kStartLimitMs))
            << "nothing named " << name << " shows among " <<
            [] {
                std::string shown;
                for (const auto& object : testing::accessibleObjects("Korvane"))
                    shown += " [" + object.role + " " + object.name + "]";
                return shown;
            }()
            << "\n"
            << errors.toStdString();
        if (centre)
            testing::clickAt(desktop.display(), *centre);
        return centre.has_value();
    };
    ASSERT_TRUE(clickWhenShown("History"));
    ASSERT_TRUE(clickWhenShown("Export\u2026"));
    // The chooser proposes the name in the home folder: a click into the name field and Return
    // confirm it, once the chooser's window has settled where it shows.
    const std::filesystem::path exported = home / "Korvane Assistant Sessions.txt";
    const auto shownObjects = [] {
        std::string shown;
        for (const auto& object : testing::accessibleObjects("Korvane"))
            shown += " [" + object.window + ": " + object.role + " " + object.name + "]";
        return shown;
    };
    for (int attempt = 0; attempt < 5 && !std::filesystem::exists(exported); ++attempt) {
        tray.waitFor([] { return false; }, 1000);
        ASSERT_TRUE(clickWhenShown("Name or Path"));
        testing::tapKey(desktop.display(), "Return");
        tray.waitFor([&] { return std::filesystem::exists(exported); }, 3000);
    }
    const auto bytes = readFile(exported);
    ASSERT_TRUE(bytes) << shownObjects() << "\n" << errors.toStdString();
    EXPECT_EQ(*bytes, savedSessionExportText(saved, {"en_US", "UTC"}));

    EXPECT_EQ(stopWith(SIGTERM), 0) << errors.toStdString();
}

// The About window's "Privacy Details…" link opens the Privacy Details sheet over it, in the
// real program over its real settings and environment.
TEST_F(KorvaneProgramTest, OpensPrivacyDetailsFromTheAboutWindow) {
    auto& desktop = platform::testing::AccessibilityDesktop::shared();
    ASSERT_TRUE(desktop.ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
    platform::testing::StatusNotifierHost tray(QString::fromStdString(desktop.busAddress()));
    ASSERT_TRUE(tray.ready());

    ASSERT_NO_FATAL_FAILURE(openAboutFromTheTray(desktop, tray));
    followAboutLink(desktop, tray, "Privacy Details\u2026", "Privacy Details");

    EXPECT_EQ(stopWith(SIGTERM), 0) << errors.toStdString();
}

// The program in an XEmbed tray (trayer), whose menu Qt draws itself, on a desktop with the
// accessibility bus: a screen reader hears each item of the tray menu as the keyboard moves
// through it, by its name and role, and the user quits from it.
TEST_F(KorvaneProgramTest, AScreenReaderHearsTheTrayMenuAndTheUserQuitsFromIt) {
    auto& desktop = platform::testing::AccessibilityDesktop::shared();
    ASSERT_TRUE(desktop.ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
    const platform::testing::ChildProcess tray({"trayer", "--edge", "top", "--align", "right",
                                                "--widthtype", "request", "--heighttype", "pixel",
                                                "--height", "24", "--transparent", "false"});
    ASSERT_GT(tray.pid(), 0) << "trayer did not start";
    ASSERT_TRUE(platform::testing::eventually([&] {
        return testing::windowCentre(desktop.display(), "panel").has_value();
    })) << "trayer shows no panel";

    // Registered before the program starts, so that its accessibility bridge learns of both as
    // it connects and the program is heard from its first event on. Neither is ended before the
    // test ends: each leaving makes the program ask the registry again which events are wanted.
    testing::FocusListener focus;
    testing::StateListener shown("showing");
    start(environmentWithoutDisplay(
        {{"DISPLAY", QString::fromStdString(desktop.display())},
         {"DBUS_SESSION_BUS_ADDRESS", QString::fromStdString(desktop.busAddress())},
         {"QT_QPA_PLATFORM", "xcb"},
         {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}}));
    ASSERT_TRUE(waitForOutput("Korvane is running")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("No system tray is running")) << errors.toStdString();

    // The icon takes clicks once trayer has embedded it in its panel; a right click on it opens
    // the menu, which has the keyboard once the screen reader hears it show.
    std::optional<testing::ScreenPoint> icon;
    ASSERT_TRUE(platform::testing::eventually([&] {
        return (icon = testing::embeddedWindowCentre(desktop.display(), "panel", "korvane"))
            .has_value();
    })) << "trayer never embedded the icon\n"
        << errors.toStdString();
    testing::clickAt(desktop.display(), *icon, 3);
    ASSERT_TRUE(shown.waitFor("popup menu", "", korvane::testing::kEventDeadline))
        << "the menu was not heard opening\n"
        << errors.toStdString();

    // The items heard, each once however often its focus is told.
    const auto spoken = [&] {
        std::vector<std::string> items;
        for (const auto& object : focus.heard())
            if (object.role == "menu item" && (items.empty() || items.back() != object.name))
                items.push_back(object.name);
        return items;
    };
    // Down moves onto the first item, then onto each next one past the separators; the style
    // decides whether the keyboard stops on the disabled updates row, which only says where
    // updates come from. Each Down waits until the item it moves onto is heard.
    while (spoken().empty() || spoken().back() != "Quit Korvane") {
        const std::size_t before = spoken().size();
        ASSERT_LT(before, 8u) << "Down never reached Quit Korvane: "
                              << ::testing::PrintToString(spoken());
        testing::tapKey(desktop.display(), "Down");
        ASSERT_TRUE(focus.waitUntil([&] { return spoken().size() > before; },
                                    korvane::testing::kEventDeadline))
            << "Down in the menu was not heard after " << ::testing::PrintToString(spoken());
    }
    std::vector<std::string> heard = spoken();
    std::erase(heard, "Updates Come from the Package Manager");
    EXPECT_EQ(heard, (std::vector<std::string>{"Open Island", "Show AI Assistant", "Settings\u2026",
                                               "About Korvane", "Welcome to Korvane\u2026",
                                               "Quit Korvane"}));

    testing::tapKey(desktop.display(), "Return");
    ASSERT_TRUE(program->waitForFinished(kStartLimitMs)) << "Quit Korvane did not end the program";
    errors += QString::fromUtf8(program->readAllStandardError());
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0) << errors.toStdString();
    EXPECT_TRUE(errors.contains("Shutdown complete")) << errors.toStdString();
}

}  // namespace
}  // namespace korvane::app
