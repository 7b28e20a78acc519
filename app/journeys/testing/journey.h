#pragma once

// Journey: the fixture of every user journey. SetUp starts a desktop of the journey's own
// (JourneyDesktop), the user's mouse and keyboard (UserInput) and the real program from its
// built binary, and waits until the program runs, shows its icon in the tray and its island at
// the top of the screen. The steps below are what a user does and sees; a journey is a sequence of
// them, and a new window or action of the program joins the journeys as a new step here (and, to
// join the random journey, a line in journey_actions.cpp).
//
// Every step checks that the program is still alive afterwards. A step that fails adds a failure
// saying what did not happen and returns false (or none); the first failure saves a picture of
// the screen, and TearDown saves the program's output and sanitizer report beside the test's
// output and prints a summary. finish() ends the program as a session does (SIGTERM) and expects
// its orderly exit: status 0 and no sanitizer report, leaks included.
//
// The dictation key, the assistant and the island shortcuts are the program's defaults: hold
// right Ctrl to dictate, Ctrl+Alt+H for the assistant panel, Ctrl+Alt+I for the island,
// Ctrl+Alt+C for its quick controls, right Shift twice for the ask bar. Test code only.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/journeys/testing/desktop_view.h"
#include "app/journeys/testing/observed_process.h"
#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"

namespace korvane::journeys {

class JourneyDesktop;
class UserInput;
class EditableText;

// An application the user types into, started on the journey's desktop.
struct TargetApplication {
    std::string name;  // "mousepad", "xterm"
    std::unique_ptr<ObservedProcess> process;
    ShownWindow window;
};

// What a dictation put into its target.
struct Dictation {
    std::string text;  // the target's text after the dictation, less what it held before
    // From the dictation key's release to the first character in the target.
    std::chrono::milliseconds releaseToText{0};
    // From the recording's stop to its transcript, as the program logs them (at the debug
    // level); none when it did not log both.
    std::optional<std::chrono::milliseconds> recognition;
    // From the key's release to the program's "Stopped" line: how long the recording ran on.
    std::optional<std::chrono::milliseconds> releaseToStop;
};

// `text` with its control characters written out ("\\x16"), for logs and failure messages.
std::string printable(const std::string& text);

class Journey : public ::testing::Test {
public:
    Journey();
    ~Journey() override;

    void SetUp() override;
    void TearDown() override;

    // --- Checks -------------------------------------------------------------------------------
    // True while the program runs; otherwise a failure naming `step` and how the program ended.
    // A program that relaunched itself (Relaunch Now, after a change of the interface language)
    // lives on as its new copy: the journey follows that copy as the program once the old one has
    // ended in order, and waits until it runs with its tray icon and island, as at a start, and
    // holds the program's name on the session bus, as the session's one copy.
    bool alive(const std::string& step);
    // Ends the program with SIGTERM and expects exit 0 and no sanitizer report.
    void finish();
    // Ends the program as finish() does and starts it again from the same file, in the same home,
    // waiting until it runs with its tray icon and island.
    bool restartProgram();
    // Expects that the program has ended by itself with exit 0 and no sanitizer report.
    void expectCleanExit(const std::string& how);
    // Adds a failure with `message` (and saves the screen when it is the first).
    void fail(const std::string& message);

    // --- What the user sees --------------------------------------------------------------------
    std::vector<ShownWindow> programWindows();
    std::optional<ShownWindow> trayIcon();
    // The island's resting window (the small one at the top); none while it shows none.
    std::optional<ShownWindow> restingIsland();
    // What the resting island draws on screen: the region of its window that is not the desktop's
    // background (the window may be larger than the shape it draws); none before it draws.
    std::optional<ScreenRect> restingIslandShape();
    // Whether the island is open now: a window of the program at the top of the screen larger
    // than the resting island draws below the resting island's shape.
    bool islandOpen();
    // The open island's window; none while it is folded.
    std::optional<ShownWindow> openIslandWindow();
    std::optional<ShownWindow> windowTitled(const std::string& title);

    // --- Steps ---------------------------------------------------------------------------------
    // Moves the pointer onto the resting island and waits until the island opens.
    bool hoverIslandOpen();
    // Moves the pointer away from the island and waits until it folds.
    bool leaveIslandFolded();
    // Clicks at a point inside the open island (fractions of its frame).
    bool clickInsideIsland(double across, double down);
    // Clicks the Edit Widgets tile after Home's widgets once it stands still.
    bool clickTheEditWidgetsTile();
    // Clicks the last object of the program named exactly `name` as a screen reader walks them,
    // once it stands still: the control after the others of its name that a list's rows offer
    // as actions (a toolbar's Delete after the rows' own).
    bool clickLastNamed(const std::string& name);
    // Opens the island's Home editor, brings the widget `name` into view on its shelf (the wheel
    // over the shelf), clicks it onto Home and leaves the editor with Done.
    bool addHomeWidgetFromTheShelf(const std::string& name);
    // Opens the island, presses its Screenshot tool and clicks `window` in the selection tool;
    // the picture file saved on the Desktop (the screenshots' folder by default), or none when
    // none came.
    std::optional<std::filesystem::path> screenshotWindowWithTheIslandTool(
        const ShownWindow& window);
    // Presses the island's shortcut.
    bool toggleIslandByShortcut();
    bool toggleQuickControlsByShortcut();

    // Starts `command` on the desktop and waits for its window of class `windowClass`, clicks into
    // it and gives it the keyboard.
    std::optional<TargetApplication> startApplication(const std::vector<std::string>& command,
                                                      const std::string& windowClass);
    // Starts xterm as startApplication() does, its shell writing what the terminal gets to `file`
    // as it comes (cat, with neither echo nor line editing), and waits until the file is there.
    std::optional<TargetApplication> startTerminalWritingTo(const std::filesystem::path& file);
    // Holds the dictation key, speaks `phrase` into the microphone, lets go, and waits until text
    // lands in `read()`'s answer (the target's whole text); none when no text came.
    std::optional<Dictation> dictate(const std::string& phrase,
                                     const std::function<std::optional<std::string>()>& read);
    // Holds the dictation key for `held` in silence and lets go; expects "No speech detected."
    // (the coordinator's notice, in its log) and the program to live on.
    bool holdInSilence(std::chrono::milliseconds held);
    // A short press of the dictation key, as a user taps it by mistake.
    bool tapDictationKey(std::chrono::milliseconds held);

    // Opens the assistant panel with its shortcut and waits for its window, titled `title` in
    // the interface language.
    bool openAssistantPanel(const std::string& title = "AI Assistant");
    bool closeAssistantPanel(const std::string& title = "AI Assistant");
    // Opens the ask bar (right Shift twice); the window it opened in, or none.
    std::optional<ShownWindow> openAskBar();
    // Runs `open` and waits for the ask bar: a window of the program that was not shown before,
    // outside the tray, that is not the assistant panel. `what` names the step in the log.
    std::optional<ShownWindow> waitForAskBarAfter(const std::function<void()>& open,
                                                  const std::string& what);
    // Presses Escape and waits until the ask bar's window `bar` is gone.
    bool closeAskBar(const ShownWindow& bar);
    // Types `question` and Return, and waits for an answer or the failure where it was asked.
    bool ask(const std::string& question);
    // On the open island's Chat page, holds the AI Assistant button until its menu shows over the
    // page and clicks Meeting Notes, or Stop Meeting Notes while they run (`running`); true when
    // the menu, held open again, offers the other one.
    bool toggleMeetingNotesFromTheIslandMenu(bool running);
    // Opens the island, holds its Screen Recording tool until the record menu shows its settings
    // link and options, and closes the menu with a click beside it; true when the menu showed
    // and closed again.
    bool openAndCloseTheIslandRecordMenu();
    // Opens the island and holds its Screenshot tool until the screenshots page shows; true when
    // the page showed and the hold took no screenshot.
    bool openTheScreenshotsPageByHoldingTheScreenshotTool();
    // Holds the open island's Screenshot tool until the screenshots page shows; true once it does.
    bool holdTheScreenshotToolForItsPage();
    // Opens the island, holds its Screen Recording tool and picks "Record the whole screen" in
    // its menu; true once picked.
    bool pickRecordTheWholeScreen();
    // Picks "Record the whole screen" (pickRecordTheWholeScreen); waits for the recording frame's
    // countdown in the middle of the screen and for it to go, lets the recording run, stops it
    // from the island and waits for the movie file.
    bool recordTheScreenFromTheIslandMenu();

    // Clicks the program's object named exactly `name` (as a screen reader reads it) once it
    // shows and stands still, with `held` keys down during the click ("Control_L"); false when it
    // never showed.
    bool clickNamed(const std::string& name, std::initializer_list<const char*> held = {},
                    unsigned button = 1);
    // Clicks the open island's band tab named `name` ("Chat", "Meetings") once it stands still.
    bool clickBandTab(const std::string& name);
    // Waits until `read` gives a frame, then until two reads in a row give the same one (a control
    // that moves into place as the island or a peek opens); none, with a failure naming `what`,
    // when it never showed or never stood still.
    std::optional<ScreenRect> stillFrameOf(const std::function<std::optional<ScreenRect>()>& read,
                                           const std::string& what);
    // Waits until the program shows `text` somewhere (or, with `shown` false, nowhere).
    bool waitForText(const std::string& text, bool shown = true);
    // Waits until an object of the program named exactly `name` is showing on screen (or, with
    // `shown` false, until none is): unlike waitForText, it passes over objects that are made but
    // hidden.
    bool waitForShownNamed(const std::string& name, bool shown = true);
    // The program's window `height` high laid over the open island (inside its frame, below its
    // top edge), not the island's own; none while there is none.
    std::optional<ShownWindow> windowOverTheIsland(int height);
    // Waits until the screen shows what the program's `window` draws: every pixel it draws opaque
    // stands on screen as it drew it (a window laid over the island or over another window shows
    // over it, not hidden under it), a few hundred at least; otherwise a failure naming `what`
    // and how much of it the screen showed.
    bool waitForDrawnOnScreen(const ShownWindow& window, const std::string& what);
    // Opens the island and clicks its Meetings tab; the Meetings page's window laid over the
    // island's page area, once the screen shows what it draws, or none.
    std::optional<ShownWindow> openMeetingsFromTheIsland();
    // Moves the pointer away and waits until the island folds and the Meetings page's window
    // `page` goes with it.
    bool foldIslandWithMeetings(const ShownWindow& page);

    // Starts a music player of the journey's own on its session bus (MPRIS), playing `title` by
    // `artist` (with the artwork at `artUrl` when given; Next moves on to "<title> (Live)"); none
    // when it did not start. It plays until the object goes, which quits it.
    std::unique_ptr<ObservedProcess> startMusicPlayer(const std::string& title,
                                                      const std::string& artist,
                                                      const std::string& artUrl = {});
    // The program's system bus as the desktop's session bus, where the journey's stand-ins of
    // system services take their names: "DBUS_SYSTEM_BUS_ADDRESS=<address>", for
    // programVariables().
    static std::string systemBusOnSessionBus();
    // Starts a stand-in of power-profiles-daemon on that bus, its active profile `profile`; none
    // when it did not start. SIGUSR1 switches it to "power-saver", SIGUSR2 to "balanced" (it
    // prints "profile <name>" once it told the bus). It runs until the object goes.
    std::unique_ptr<ObservedProcess> startPowerProfilesDaemon(const std::string& profile);
    // Waits until the program's object named `name` shows, on screen, at least 20 pixels of the
    // colour `rgb` (each channel within 40), as a picture drawn inside it does.
    bool waitForColourInside(const std::string& name, std::uint32_t rgb);

    // Ends the program as a session does (SIGTERM), expecting its orderly exit, runs `whileAway`,
    // waits `away` and starts it again over the same home; true once it runs again with its icon
    // and island.
    bool restartProgram(Clock::duration away, const std::function<void()>& whileAway = {});

    // Picks "Quit Korvane" in the tray icon's menu and expects the program's orderly exit.
    bool quitFromTray();
    // Picks the tray menu's entry named `entry` ("Show AI Assistant", "About Korvane"), found by
    // its name on the accessibility bus as a screen reader finds it.
    bool pickFromTray(const std::string& entry);

    // The first-run window of a first start: waits for it ("Welcome to Korvane") and closes it
    // through the window manager; true once it has closed.
    bool dismissWelcome();
    // The first-run window's title in the interface language the program starts in next
    // ("Willkommen bei Korvane" after a change to German), which dismissWelcome() waits for.
    void expectWelcomeTitled(std::string title) { welcomeTitle_ = std::move(title); }

    // --- The Clipboard page (journey_clipboard_steps.cpp) ---------------------------------------
    // Opens the island's Clipboard page from its tab; true once it shows `sign`.
    bool openTheClipboardPage(const std::string& sign);
    // Copies `bytes` as the MIME type `target` in another program (xclip), which keeps offering
    // them until something else is copied; none when it could not be started.
    std::unique_ptr<ObservedProcess> copyInAnotherProgram(const std::string& target,
                                                          const std::string& bytes);
    // What another program reads from the CLIPBOARD selection now (xclip), or none.
    std::optional<std::string> clipboardText();
    // The Clipboard page's clip cards as a screen reader names them ("Text, hello, From
    // Mousepad, now"), in the order they show: column by column, top to bottom.
    std::vector<std::string> clipCardsShown();

    // --- A screen reader's user (journey_reader_steps.cpp) --------------------------------------
    // Moves the pointer to the screen's bottom-left corner, away from every window of the
    // program, as a user who does not point leaves it.
    void movePointerAway();
    // The names of the buttons a screen reader finds inside the program's control named exactly
    // `control` (its named actions among them) once they show; empty, with a failure, when none
    // ever shows.
    std::vector<std::string> namedActionsOf(const std::string& control);
    // Whether the program's control `control` comes to offer each of `actions` to a screen
    // reader; otherwise a failure, and the log names what it offers.
    bool offersNamedActions(const std::string& control, const std::vector<std::string>& actions);
    // Presses the action `action` of the program's control `control` over the accessibility bus,
    // as a screen reader's command does, the pointer left where it is, once the control shows
    // with it; false, with a failure, when it never does.
    bool pressNamedAction(const std::string& control, const std::string& action);
    // Presses the program's control named exactly `name` itself over the accessibility bus, as a
    // screen reader's press does; false, with a failure, when it never shows.
    bool pressThroughTheBus(const std::string& name);

    // --- Fixtures -------------------------------------------------------------------------------
    // Waits for `condition` up to the event deadline (a minute: a step ends as soon as its
    // condition holds, so only a failure waits it out); otherwise a failure saying `step` did
    // not happen.
    bool waitFor(const std::function<bool()>& condition, const std::string& step);
    // The same for a step that takes longer than that by its nature (a time of day to come):
    // up to `within`, and never less than the event deadline.
    bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds within,
                 const std::string& step);
    JourneyDesktop& desktop() { return *desktop_; }
    ObservedProcess& program() { return *program_; }
    UserInput& input() { return *input_; }
    DesktopView& view() { return *view_; }
    const std::filesystem::path& home() const { return home_; }
    // The journey's own log: printed as it goes, so that a failure reads as a story.
    void note(const std::string& line);

protected:
    // Runs before the program starts, its home folder made: a journey puts its settings there.
    virtual void prepareHome() {}
    // The program's log level (KORVANE_LOG_LEVEL); "debug" adds the dictation's own timings.
    virtual std::string logLevel() const { return "info"; }
    // Every journey is a first start: SetUp closes the first-run window before the journey goes
    // on (and every restart again, as it opens until finished), unless the journey meets it
    // itself.
    virtual bool closesWelcomeAtStart() const { return true; }
    // Variables the program starts with besides the desktop's ("NAME=value"): stand-ins of the
    // journey's own desktop, such as a camera or a battery; one the desktop sets too (PATH) takes
    // the desktop's place.
    virtual std::vector<std::string> programVariables() const { return {}; }

private:
    std::vector<std::string> programEnvironment() const;
    // Starts the program and waits until it runs with its tray icon and resting island.
    bool startProgram();
    // Waits until the program says it runs (in a line after the output's `mark`), then for its
    // tray icon and resting island.
    bool waitUntilRunning(std::size_t mark);
    // A copy of itself that the program started.
    struct RelaunchedCopy {
        pid_t pid;
        // Where the program's output goes on after the line that told of the copy's start.
        std::size_t outputAfter;
    };
    // The new copy an ended program said it started last (its log's "started a new instance
    // (pid N)" since the program's own output began); none when it started none.
    std::optional<RelaunchedCopy> relaunchedCopy() const;
    // Takes the ended program's relaunched `copy` as the program (see alive()).
    bool followRelaunch(const RelaunchedCopy& copy, const std::string& step);

    korvane::testing::TempFolder folder_;
    std::filesystem::path home_;
    std::unique_ptr<JourneyDesktop> desktop_;
    std::unique_ptr<DesktopView> view_;
    std::unique_ptr<UserInput> input_;
    std::unique_ptr<ObservedProcess> program_;
    // Where the output of the program now followed begins: a relaunched copy's comes after that
    // of the copy before it.
    std::size_t programOutputStart_ = 0;
    std::filesystem::path executable_;
    std::optional<ShownWindow> resting_;
    std::string welcomeTitle_ = "Welcome to Korvane";
    std::optional<ScreenRect> restingShape_;
    bool screenSaved_ = false;
    // The screen as the step now waited for began.
    ScreenImage stepStartScreen_;
    Clock::time_point started_;
};

}  // namespace korvane::journeys
