#include "platform/linux/pasteboard_qt.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/testing/private_display.h"

// Xlib after Qt: its macros (Bool, Status, None) would break Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace korvane::platform {
namespace {

constexpr const char* kOwnerVariable = "KORVANE_PASTEBOARD_TEST_OWNER";

// The clipboard is one per X server and tests run side by side, so each test process starts an X
// server of its own when the test display is available.
using testing::PrivateDisplay;

// Points Qt at an X server: the one a parent test process gave (`inherited`), else a private one.
bool useTestDisplay(bool inherited = false) {
    if (!std::getenv("KORVANE_TEST_DISPLAY"))
        return false;
    if (!inherited) {
        static PrivateDisplay display;
        if (display.name().empty())
            return false;
        setenv("DISPLAY", display.name().c_str(), 1);
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
}

// When a test starts this binary as "another application", it copies the text it was given to
// the clipboard, says so on standard output, and serves it until it loses the clipboard or ten
// seconds have passed.
[[maybe_unused]] const bool kIsClipboardOwner = [] {
    const char* text = std::getenv(kOwnerVariable);
    if (!text || !useTestDisplay(/*inherited=*/true))
        return false;
    int argc = 1;
    char name[] = "clipboard-owner";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text), QClipboard::Clipboard);
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &application,
                     [] { QGuiApplication::quit(); });
    QTimer::singleShot(10000, &application, [] { QGuiApplication::quit(); });
    std::puts("ready");
    std::fflush(stdout);
    application.exec();
    std::_Exit(0);
}();

class PasteboardQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!useTestDisplay())
            GTEST_SKIP() << "needs the test X server (KORVANE_TEST_DISPLAY)";
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "platform_tests";
            static char* argv[] = {name, nullptr};
            static QGuiApplication application(argc, argv);
        }
        ASSERT_EQ(QGuiApplication::platformName(), "xcb")
            << "another test made a Qt application first; run this test in a process of its own";
        pasteboard_ = std::make_unique<PasteboardQt>();
    }

    template <class Condition>
    static bool waitFor(Condition condition) {
        QDeadlineTimer deadline(5000);
        while (!condition() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return condition();
    }

    // Changes a property of a window of this program from another X client, as a window manager
    // does all the time, and lets Qt read the event, which carries the server's current time.
    static void seeNewerServerTime() {
        QWindow window;
        window.create();
        Display* display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        const long tick = 1;
        XChangeProperty(display, static_cast<Window>(window.winId()),
                        XInternAtom(display, "_KORVANE_TEST_TICK", False), XA_INTEGER, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&tick), 1);
        XSync(display, False);
        XCloseDisplay(display);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<PasteboardQt> pasteboard_;
};

TEST_F(PasteboardQtTest, TextWrittenReadsBackAndEachWriteCountsOnce) {
    const auto start = pasteboard_->changeCount();
    EXPECT_EQ(pasteboard_->writeText("Grüße, world"), start + 1);
    EXPECT_EQ(pasteboard_->text(), "Grüße, world");
    EXPECT_EQ(pasteboard_->writeText("second"), start + 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(pasteboard_->changeCount(), start + 2);
    EXPECT_EQ(pasteboard_->clear(), start + 3);
    EXPECT_FALSE(pasteboard_->text().has_value());
}

TEST_F(PasteboardQtTest, PngBytesAndFilesRoundTripUnchanged) {
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR-not-decoded", 27);
    pasteboard_->writePng(png);
    EXPECT_EQ(pasteboard_->png(), png);
    EXPECT_FALSE(pasteboard_->text().has_value());

    const std::vector<std::filesystem::path> files{"/home/user/a b.png"};
    pasteboard_->writeFiles(files);
    EXPECT_EQ(pasteboard_->files(), files);
}

TEST_F(PasteboardQtTest, CountsAndReadsACopyMadeByAnotherApplication) {
    pasteboard_->writeText("ours");
    const auto before = pasteboard_->changeCount();

    QProcess owner;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kOwnerVariable, "copied elsewhere");
    owner.setProcessEnvironment(environment);
    owner.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(owner.waitForReadyRead(10000)) << owner.readAllStandardError().toStdString();

    ASSERT_TRUE(waitFor([&] { return pasteboard_->changeCount() > before; }))
        << owner.readAllStandardError().toStdString();
    EXPECT_EQ(pasteboard_->text(), "copied elsewhere");

    // Taking the clipboard back ends the other application. In a desktop session the server's
    // time reaches this program with the window manager's next property change; Qt stamps its
    // clipboard claim with the last time it saw, and a claim no newer than the other
    // application's own is ignored by it.
    seeNewerServerTime();
    pasteboard_->writeText("ours again");
    EXPECT_TRUE(owner.waitForFinished(10000));
}

}  // namespace
}  // namespace korvane::platform
