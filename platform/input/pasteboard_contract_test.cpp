// The pasteboard's contract, over the sim and over Qt's X11 clipboard on a private X server.

#include <gtest/gtest.h>

#include <QWindow>
#include <memory>
#include <string>

#include "platform/input/pasteboard.h"
#include "platform/linux/input/pasteboard_qt.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/testing/clipboard_owner_process.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/temp_folder.h"

// Xlib after Qt: its macros (Bool, Status, None) would break Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace pasteboard_contract {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    Pasteboard& port() { return pasteboard; }
    void settle() {}
    bool copyInAnotherApplication(const std::string& text) {
        pasteboard.writeFromOtherApp({{"text/plain", text}});
        return true;
    }
    // Another application copies `text` and keeps the clipboard from this program's writes.
    bool keepTheClipboardInAnotherApplication(const std::string& text) {
        copyInAnotherApplication(text);
        pasteboard.refusesWrites = true;
        return true;
    }

    PasteboardSim pasteboard;
};

struct QtBackend {
    static constexpr const char* kName = "Qt";
    QtBackend() : problem_(testing::guiApplicationOnPrivateDisplay()) {
        if (problem_.empty())
            pasteboard = std::make_unique<PasteboardQt>();
    }
    ~QtBackend() {
        if (!owner)
            return;
        // Taking the clipboard back ends the other application. In a desktop session the
        // server's time reaches this program with the window manager's next property change; Qt
        // stamps its clipboard claim with the last time it saw, and a claim no newer than the
        // other application's own is ignored by it.
        seeNewerServerTime();
        pasteboard->writeText("ours again");
        EXPECT_TRUE(owner->ends()) << "the other application kept the clipboard";
    }
    std::string problem() const { return problem_; }
    Pasteboard& port() { return *pasteboard; }
    // Lets the clipboard's own change reports arrive.
    void settle() { QCoreApplication::processEvents(); }

    // Another process copies `text`; true once this program has seen the change.
    bool copyInAnotherApplication(const std::string& text) {
        const auto before = pasteboard->changeCount();
        owner = std::make_unique<testing::ClipboardOwnerProcess>(
            std::vector<std::pair<std::string, std::string>>{{"text/plain", text}}, folder.path());
        if (!owner->ready()) {
            ADD_FAILURE() << "the other application did not start";
            return false;
        }
        return testing::processEventsUntil([&] { return pasteboard->changeCount() > before; });
    }

    // The other application claims the clipboard again after this program last looked: Qt's
    // next claim, stamped with the last time it saw, is turned down by the server.
    bool keepTheClipboardInAnotherApplication(const std::string& text) {
        return copyInAnotherApplication(text) && owner->claimAgain();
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

    std::string problem_;
    std::unique_ptr<PasteboardQt> pasteboard;
    testing::TempFolder folder;
    std::unique_ptr<testing::ClipboardOwnerProcess> owner;
};

template <class Backend>
using PasteboardContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, QtBackend>;
TYPED_TEST_SUITE(PasteboardContractTest, Backends, testing::BackendNames);

TYPED_TEST(PasteboardContractTest, TextWrittenReadsBackAndEachWriteCountsOnce) {
    Pasteboard& pasteboard = this->port();
    const auto start = pasteboard.changeCount();
    EXPECT_EQ(pasteboard.writeText("Grüße, world"), start + 1);
    EXPECT_EQ(pasteboard.text(), "Grüße, world");
    EXPECT_EQ(pasteboard.types(), std::vector<std::string>{"text/plain"});
    EXPECT_EQ(pasteboard.writeText("second"), start + 2);
    this->backend().settle();
    EXPECT_EQ(pasteboard.changeCount(), start + 2)
        << "a write is counted once, not again when reported";
    EXPECT_EQ(pasteboard.clear(), start + 3);
    EXPECT_FALSE(pasteboard.text().has_value());
    EXPECT_TRUE(pasteboard.types().empty());
}

TYPED_TEST(PasteboardContractTest, PngBytesAndFilesRoundTripUnchanged) {
    Pasteboard& pasteboard = this->port();
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR-not-decoded", 27);
    pasteboard.writePng(png);
    EXPECT_EQ(pasteboard.png(), png);
    EXPECT_FALSE(pasteboard.text().has_value()) << "a write replaces the whole content";

    const std::vector<std::filesystem::path> files{"/home/user/a b.png", "/tmp/ü.txt"};
    pasteboard.writeFiles(files);
    EXPECT_EQ(pasteboard.files(), files);
    EXPECT_FALSE(pasteboard.png().has_value());
    // A calculator would read a number out of a file's name.
    EXPECT_FALSE(pasteboard.text().has_value()) << "a file list holds no text";
}

TYPED_TEST(PasteboardContractTest, ReadsLocalFilesFromAUriList) {
    Pasteboard& pasteboard = this->port();
    pasteboard.write({{"text/uri-list",
                       "# copied by a file manager\r\nfile:///a/b%20c.png\r\n"
                       "https://example.org/x\r\nfile:///d.txt\n"}});
    EXPECT_EQ(pasteboard.files(), (std::vector<std::filesystem::path>{"/a/b c.png", "/d.txt"}));
}

TYPED_TEST(PasteboardContractTest, ContentsWrittenBackRestoreEveryRepresentation) {
    Pasteboard& pasteboard = this->port();
    const std::vector<PasteboardRepresentation> copied{
        {"text/plain", "hello"},
        {"text/html", "<b>hello</b>"},
        {"image/png", std::string("\x89PNG\0\1", 6)}};
    pasteboard.write(copied);
    const auto saved = pasteboard.contents();
    EXPECT_EQ(saved, copied);
    const auto afterOwnWrite = pasteboard.writeText("dictated text");
    EXPECT_EQ(pasteboard.text(), "dictated text");
    const auto afterRestore = pasteboard.write(saved);
    EXPECT_EQ(pasteboard.contents(), copied);
    EXPECT_GT(afterRestore, afterOwnWrite);
}

TYPED_TEST(PasteboardContractTest, CountsAndReadsACopyMadeByAnotherApplication) {
    Pasteboard& pasteboard = this->port();
    pasteboard.writeText("ours");
    EXPECT_TRUE(pasteboard.holdsOwnWrite());
    const auto before = pasteboard.changeCount();
    ASSERT_TRUE(this->backend().copyInAnotherApplication("copied elsewhere"));
    EXPECT_GT(pasteboard.changeCount(), before);
    EXPECT_EQ(pasteboard.text(), "copied elsewhere");
    EXPECT_FALSE(pasteboard.holdsOwnWrite());
}

TYPED_TEST(PasteboardContractTest, AWriteRefusedWhileAnotherApplicationKeepsTheClipboardIsNotHeld) {
    Pasteboard& pasteboard = this->port();
    ASSERT_TRUE(this->backend().keepTheClipboardInAnotherApplication("theirs"));
    pasteboard.writeText("ours");
    this->backend().settle();
    EXPECT_FALSE(pasteboard.holdsOwnWrite());
    EXPECT_EQ(pasteboard.text(), "theirs");
}

}  // namespace pasteboard_contract
}  // namespace korvane::platform
