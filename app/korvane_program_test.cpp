// Starts the built program as a child process, the way a user or a session manager would, and
// checks how it starts without a display and how it ends on a signal.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <memory>

#include "app/process_setup.h"
#include "app/testing/test_application.h"

namespace korvane::app {
namespace {

constexpr int kStartLimitMs = 30000;  // generous: sanitizers make start-up slow

class KorvaneProgramTest : public ::testing::Test {
protected:
    void SetUp() override { testing::testApplication(); }

    void TearDown() override {
        if (program && program->state() != QProcess::NotRunning) {
            program->kill();
            program->waitForFinished();
        }
    }

    // The test's own environment without any display, plus `extra`.
    static QProcessEnvironment environmentWithoutDisplay(
        const std::vector<std::pair<QString, QString>>& extra = {}) {
        auto environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        // Qt keeps caches for the life of the process; the same suppressions as for the tests.
        if (!environment.contains(QStringLiteral("LSAN_OPTIONS"))) {
            environment.insert(QStringLiteral("LSAN_OPTIONS"),
                               QStringLiteral("suppressions=" KORVANE_LSAN_SUPPRESSIONS));
        }
        environment.insert(QStringLiteral("KORVANE_LOG_LEVEL"), QStringLiteral("info"));
        for (const auto& [name, value] : extra)
            environment.insert(name, value);
        return environment;
    }

    void start(const QProcessEnvironment& environment) {
        program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->start(QStringLiteral(KORVANE_PROGRAM), {});
        ASSERT_TRUE(program->waitForStarted(kStartLimitMs)) << program->errorString().toStdString();
    }

    // Reads standard error until it holds `text`; false when the program ended or time ran out.
    bool waitForOutput(const QString& text) {
        QDeadlineTimer deadline(kStartLimitMs);
        while (!errors.contains(text)) {
            if (deadline.hasExpired() || program->state() == QProcess::NotRunning)
                return false;
            program->waitForReadyRead(100);
            errors += QString::fromUtf8(program->readAllStandardError());
        }
        return true;
    }

    // Sends `signalNumber` and waits for the program to end; returns its exit code or -1 when it
    // did not end normally.
    int stopWith(int signalNumber) {
        ::kill(static_cast<pid_t>(program->processId()), signalNumber);
        if (!program->waitForFinished(kStartLimitMs))
            return -1;
        errors += QString::fromUtf8(program->readAllStandardError());
        return program->exitStatus() == QProcess::NormalExit ? program->exitCode() : -1;
    }

    std::unique_ptr<QProcess> program;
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

}  // namespace
}  // namespace korvane::app
