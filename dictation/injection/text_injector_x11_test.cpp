// The text injector over the real adapters (XTest, the X11 clipboard) on a private X server that
// openbox manages, putting a dictated text into real applications as a user's desktop has them:
// terminals (xterm, st, a VTE terminal), a GTK editor (mousepad) and a Qt text field. Each reads
// back what landed: the terminals run `cat` into a file, mousepad saves its file, the Qt field
// reports its text. The time from the injector's start to the text's landing is printed.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/testing/temp_folder.h"
#include "dictation/injection/text_injector.h"
#include "platform/linux/input/pasteboard_qt.h"
#include "platform/linux/input/synthetic_keyboard_xtest.h"
#include "platform/linux/qt_scheduler.h"
#include "platform/sim/input/own_text_focus_sim.h"
#include "platform/testing/child_process.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/text_window_process.h"

// Xlib after Qt: its macros (Bool, Status, None) would break Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "platform/testing/x11/openbox_window_manager.h"
#include "platform/testing/x11/x11_test_input.h"

namespace korvane::dictation {
namespace {

using platform::testing::ChildProcess;
using platform::testing::processEventsUntil;
using Clock = std::chrono::steady_clock;

constexpr int kDeadlineMs = korvane::testing::kEventDeadlineMs;

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The window the window manager has made active; 0 when none.
Window activeWindow(Display* display) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window active = 0;
    if (XGetWindowProperty(display, DefaultRootWindow(display),
                           XInternAtom(display, "_NET_ACTIVE_WINDOW", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data && format == 32 && count == 1) {
        active = static_cast<Window>(reinterpret_cast<unsigned long*>(data)[0]);
    }
    if (data)
        XFree(data);
    return active;
}

// WM_CLASS's class name of the active window; empty when none.
std::string activeWindowClass(Display* display) {
    XClassHint hint{};
    const Window active = activeWindow(display);
    if (active == 0 || XGetClassHint(display, active, &hint) == 0)
        return {};
    std::string name = hint.res_class ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    return name;
}

// WM_CLASS's class name of the application window holding the X input focus; empty when none.
std::string focusedWindowClass(Display* display) {
    Window window = 0;
    int revert = 0;
    XGetInputFocus(display, &window, &revert);
    for (int depth = 0; depth < 32 && window > PointerRoot; ++depth) {
        XClassHint hint{};
        if (XGetClassHint(display, window, &hint) != 0) {
            std::string name = hint.res_class ? hint.res_class : "";
            XFree(hint.res_name);
            XFree(hint.res_class);
            return name;
        }
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
            return {};
        if (children)
            XFree(children);
        window = parent;
    }
    return {};
}

// The active window's title (_NET_WM_NAME); empty when none.
std::string activeWindowTitle(Display* display) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, activeWindow(display),
                           XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(display, "UTF8_STRING", False), &type, &format, &count,
                           &after, &data) == Success &&
        data && format == 8) {
        title.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data)
        XFree(data);
    return title;
}

// One application the text goes into, started on the test's display and read back.
class TargetApplication {
public:
    virtual ~TargetApplication() = default;
    // True once the application's window has the keyboard focus and takes input.
    virtual bool ready() = 0;
    // A quick look: the application shows that text has come (for the time measured).
    virtual bool received(const std::string& text) { return landed() == text; }
    // What has landed in it (an editor saves first).
    virtual std::string landed() = 0;
};

// A program of the desktop (a terminal, an editor) with an environment of the test's own: a
// private home and configuration, a UTF-8 locale, and a session bus address where none listens,
// so that nothing starts a bus of its own for it.
class DesktopApplication : public TargetApplication {
public:
    DesktopApplication(std::vector<std::string> command, std::string windowClass,
                       std::filesystem::path output, std::filesystem::path home)
        : windowClass_(std::move(windowClass)),
          output_(std::move(output)),
          watcher_(XOpenDisplay(nullptr)) {
        std::vector<std::string> environment = {
            "DISPLAY=" + std::string(std::getenv("DISPLAY")),
            "HOME=" + home.string(),
            "XDG_CONFIG_HOME=" + (home / "config").string(),
            "XDG_DATA_HOME=" + (home / "data").string(),
            "XDG_CACHE_HOME=" + (home / "cache").string(),
            "LANG=C.UTF-8",
            "NO_AT_BRIDGE=1",
            "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/korvane-test-bus",
        };
        for (const char* name : {"PATH", "XDG_RUNTIME_DIR"}) {
            if (const char* value = std::getenv(name))
                environment.push_back(std::string(name) + "=" + value);
        }
        process_ = ChildProcess(std::move(command), -1, -1, std::move(environment));
    }
    ~DesktopApplication() override {
        if (watcher_)
            XCloseDisplay(watcher_);
    }

    // The window manager has made the window active and the application has moved the input
    // focus into it, and the focus has stayed there for a moment.
    bool ready() override {
        const auto focused = [&] {
            return activeWindowClass(watcher_) == windowClass_ &&
                   focusedWindowClass(watcher_) == windowClass_ && std::filesystem::exists(output_);
        };
        for (auto deadline = Clock::now() + std::chrono::milliseconds(kDeadlineMs);
             Clock::now() < deadline;) {
            if (processEventsUntil(focused, kDeadlineMs) &&
                !processEventsUntil([&] { return !focused(); }, 200))
                return true;
        }
        return false;
    }
    std::string landed() override { return fileText(output_); }

protected:
    std::string windowClass_;
    std::filesystem::path output_;
    Display* watcher_;
    ChildProcess process_;
};

// A terminal whose shell passes every byte it is given to a file: `cat` on a raw terminal, so
// nothing waits for a line's end.
std::unique_ptr<TargetApplication> terminal(const std::string& program, std::string windowClass,
                                            const std::filesystem::path& folder) {
    const auto output = folder / (program + ".out");
    const std::string shell = "stty raw -echo; exec cat > '" + output.string() + "'";
    std::vector<std::string> command = {program, "-e"};
    // lxterminal takes the command as one string, the others as the rest of the arguments.
    if (program == "lxterminal") {
        command.push_back("sh -c \"" + shell + "\"");
    } else {
        command.insert(command.end(), {"sh", "-c", shell});
    }
    return std::make_unique<DesktopApplication>(std::move(command), std::move(windowClass), output,
                                                folder / "home");
}

std::string emptyFile(const std::filesystem::path& path) {
    std::ofstream{path};
    return path.string();
}

// mousepad with an empty file: what landed is what it saves on Ctrl+S.
class Mousepad final : public DesktopApplication {
public:
    explicit Mousepad(const std::filesystem::path& folder)
        : DesktopApplication({"mousepad", emptyFile(folder / "note.txt")}, "Mousepad",
                             folder / "note.txt", folder / "home") {}

    // Its title shows "*" before the file's name once the document has changed: a paste is
    // one change, so the whole text is there then.
    bool received(const std::string&) override {
        return activeWindowTitle(watcher_).starts_with("*");
    }
    // Saves with Ctrl+S and reads the file once mousepad has written it.
    std::string landed() override {
        if (!saved_) {
            platform::testing::X11TestInput keys(std::getenv("DISPLAY"),
                                                 platform::testing::X11TestInput::Source::program);
            keys.press(XK_Control_L);
            keys.tap(XK_s);
            keys.release(XK_Control_L);
            saved_ = true;
            processEventsUntil([&] { return !activeWindowTitle(watcher_).starts_with("*"); },
                               kDeadlineMs);
        }
        return fileText(output_);
    }

private:
    bool saved_ = false;
};

class QtTextField final : public TargetApplication {
public:
    bool ready() override { return window_.ready(); }
    std::string landed() override { return window_.text(); }

private:
    platform::testing::TextWindowProcess window_;
};

// The user's clipboard as they left it: text and a picture.
std::vector<platform::PasteboardRepresentation> usersClipboard() {
    return {{"text/plain", "the user's own words"}, {"image/png", std::string("\x89PNG\r\n", 6)}};
}

TEST(TextInjectorX11Test, ADictatedTextLandsInTerminalsEditorsAndFieldsAndTheClipboardComesBack) {
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    platform::testing::OpenboxWindowManager openbox(std::getenv("DISPLAY"));
    ASSERT_TRUE(openbox.ready()) << "openbox did not take the screen";

    korvane::testing::TempFolder folder;
    platform::QtMainScheduler mainQueue;
    platform::SyntheticKeyboardXTest keyboard;
    platform::PasteboardQt pasteboard;
    platform::OwnTextFocusSim ownText;  // no text item of the program's own has the focus
    TextInjector injector(keyboard, pasteboard, ownText, mainQueue);

    // No white space at either end: a text that is pasted where the window takes a paste chord.
    const std::string text = "Dictated words, \u00E7a va? 100% sure.";
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TargetApplication>()> start;
        // The clipboard carried the text for the window to fetch.
        bool pasted;
    };
    const std::vector<Case> cases = {
        // xterm pastes only the primary selection: its text is typed.
        {"xterm", [&] { return terminal("xterm", "XTerm", folder.path()); }, false},
        {"st", [&] { return terminal("stterm", "st-256color", folder.path()); }, true},
        {"lxterminal (VTE)", [&] { return terminal("lxterminal", "Lxterminal", folder.path()); },
         true},
        {"mousepad (GTK)", [&] { return std::make_unique<Mousepad>(folder.path()); }, true},
        {"Qt text field", [] { return std::make_unique<QtTextField>(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto application = c.start();
        ASSERT_TRUE(application->ready()) << "the window did not come up with the focus";
        pasteboard.write(usersClipboard());
        const auto clipboardBefore = pasteboard.changeCount();

        const auto started = Clock::now();
        const auto inserted = injector.insert(text, {0, false, false});
        ASSERT_TRUE(inserted.ok()) << inserted.error().message;
        const bool received =
            processEventsUntil([&] { return application->received(text); }, kDeadlineMs);
        EXPECT_TRUE(received);
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
        if (received) {
            std::cout << "[ measured ] " << c.name << ": the text landed " << took.count()
                      << " ms after the injector started (" << (c.pasted ? "pasted" : "typed")
                      << ")\n";
        }
        std::string landed;
        EXPECT_TRUE(processEventsUntil([&] { return (landed = application->landed()) == text; },
                                       kDeadlineMs))
            << "landed: \"" << landed << "\"";

        EXPECT_TRUE(processEventsUntil([&] { return pasteboard.contents() == usersClipboard(); },
                                       kDeadlineMs))
            << "the user's clipboard came back";
        if (!c.pasted) {
            EXPECT_EQ(pasteboard.changeCount(), clipboardBefore) << "the clipboard was not used";
        }
    }
}

}  // namespace
}  // namespace korvane::dictation
