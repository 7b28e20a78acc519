#pragma once

// IslandController: the one object that owns the island: its services, its model, the displays
// it knows and the state of its presentation. It is made once (the program installs how, then the
// status-bar menu's first use makes it) with the first metrics of the main screen, and set up
// once at launch: the set-up connects the island to the services and settings it follows, sets
// the island's hooks on them and starts them in a fixed order. It also opens the island from
// outside: the About window, the status-bar menu, the lock-screen widgets and the shortcuts.
//
// The presentation engine, pointer monitors, notice queue and reactions are components of their
// own that the controller owns and wires as they are built. Main thread; never released.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "dictation/indicator/dictation_indicator.h"
#include "dictation/translation/island_translation.h"
#include "island/actions/island_actions.h"
#include "island/presentation/island_display.h"
#include "island/island_model.h"
#include "island/presentation/island_presentation_hooks.h"
#include "island/island_services.h"
#include "island/island_tab.h"
#include "island/tools/island_tool_actions.h"
#include "meetings/island_meeting_alert.h"
#include "meetings/island_meetings_window_controller.h"
#include "meetings/island_meetings_workspace.h"
#include "settings/settings_destination.h"

namespace korvane {

class NotificationCenter;
struct IslandWidgetContext;
enum class ScreenRecordingMode;
class Scheduler;

class IslandControllerStage;
class IslandPresentationEngine;
struct IslandControllerParts;
struct IslandMetrics;

namespace platform {
enum class WindowSharingType;
class DesktopWindows;
class EventMonitors;
class FileChooser;
class IslandPanelWindow;
class Pasteboard;
class Paths;
class ScreenLock;
class Screens;
class SystemEvents;
class Workspace;
}

// The platform side of the island controller. Everything outlives the controller.
struct IslandEnvironment {
    Scheduler& mainQueue;
    platform::Screens& screens;
    platform::EventMonitors& eventMonitors;
    platform::SystemEvents& systemEvents;
    platform::DesktopWindows& desktopWindows;
    platform::Workspace& workspace;
    platform::Pasteboard& pasteboard;
    const platform::Paths& paths;
    platform::FileChooser& fileChooser;
    platform::ScreenLock& screenLock;
    // Where "korvane.quickControlsDidShow" is posted.
    NotificationCenter& notifications;
    // Starts the dictation indicator following the dictation coordinator (once per process).
    std::function<void()> observeDictation;
    // Makes the island's window around its root view over `model` and the page actions, at the
    // model's window frame, not yet shown; empty where the island is never shown.
    std::function<std::unique_ptr<platform::IslandPanelWindow>(IslandModel& model,
                                                               IslandActions actions)>
        makePanel;
    // Makes a drawn-ridud window for a display, its view over `metrics`, not yet shown; empty
    // where none is ever shown.
    std::function<std::unique_ptr<platform::IslandPanelWindow>(const IslandDisplay& display,
                                                               const IslandMetrics& metrics)>
        makeStandIn;
    // The dictation as the tool row drives it, and the locale and time zone of its messages.
    IslandToolEffects dictationControl;
    // Whether the dictation shortcut is ready to be used; none where there is no dictation.
    Observable<bool>* shortcutReady = nullptr;
    // Builds the island's card for a translated selection, its texts measured as the card shows
    // them; empty: the card is built unmeasured.
    std::function<IslandTranslation(const TranslationResult&)> translationCard;
};

class IslandController {
    friend class IslandControllerStage;

public:
    // Posted (no object, no user information) once the Quick Controls page has been opened from
    // outside the island; nothing in the program observes it.
    static constexpr const char* kQuickControlsDidShow = "korvane.quickControlsDidShow";

    // How the shared controller is made; the program installs it before the first use.
    static void installShared(std::function<std::unique_ptr<IslandController>()> make);
    // Made on first use with the installed maker; kept for the life of the process.
    static IslandController& shared();

    IslandController(IslandEnvironment environment, IslandServices services);
    ~IslandController();
    IslandController(const IslandController&) = delete;
    IslandController& operator=(const IslandController&) = delete;

    // The launch pass: connects, hooks and starts the island's services in their order. A
    // second call does nothing.
    void setUp();
    bool isSetUp() const { return !cancellables_.empty(); }
    // Whether the island runs: its pointer monitors are installed.
    bool hasStarted() const { return !monitors_.empty(); }

    // Expands the island on the display under the pointer (else the active screen's).
    void openIsland();
    // Opens the island on `tab`; on an open island only the page changes, in spring C. With
    // `preferActiveDisplay`, the display the island shows on is kept.
    void open(IslandTab tab, bool preferActiveDisplay = false);
    // Opens the Quick Controls page from outside the island (the About window's voice entry and
    // the shortcuts) and tells "korvane.quickControlsDidShow"; only while the island runs.
    void openQuickControls();
    // Opens the Chat page; only while the island runs.
    void openChat(bool animated);
    // Opens the Meetings page, pointed at `focus` when given.
    void showMeetings(std::optional<IslandMeetingFocus> focus);

    // The presentation side as the entry points above use it: showing the island expanded on a
    // display, animated (`entered`: the pointer counts as already on it), and the display it
    // shows on. The controller points it at its presentation engine.
    struct Presenter {
        std::function<void(const IslandDisplay& display, bool entered)> showExpanded;
        std::function<std::optional<IslandDisplay>()> activeDisplay;
    };
    Presenter presenter;

    // Opens the settings window at a place; set by the status-bar menu, empty until then.
    std::function<void(const SettingsDestination&)> onOpenSettings;

    // The island's window, made on first use and kept until released; none without a maker.
    platform::IslandPanelWindow* preparePanel();
    platform::IslandPanelWindow* panel() const { return panel_.get(); }
    void releasePanel();

    IslandModel& model() { return *model_; }
    IslandPresentationEngine& presentationEngine() { return *engine_; }
    const IslandPresentationEngine& presentationEngine() const { return *engine_; }
    const IslandServices& services() const { return services_; }
    const IslandEnvironment& environment() const { return environment_; }
    // The island's components (notices, actions, captures, meetings...), made with the controller.
    IslandControllerParts& parts() { return *parts_; }

    // The callbacks the island's pages, peeks, strips and cards act through, each holding the
    // controller weakly; made afresh for every root view.
    IslandActions makeActions();
    const IslandActions& actions() const { return actions_; }

    // Folds the island to rest; hides it.
    void fold(bool animated);
    void hide(bool animated);
    // Posts a notice through the notice queue; whether the island took it.
    bool post(const IslandNotice& notice);
    // Builds a fresh panel with that sharing type in place of the one on show.
    void replacePanel(platform::WindowSharingType type);
    // Answers a display's keep-off question: the display stays off.
    void keepDisplayOff(std::uint32_t displayID);
    // Opens the Meetings window on its own, beside no island.
    void showMeetingsWindowAlone();
    // The Meetings window's content for a placement: the Meetings page's navigation, the calendar
    // and saved sessions, the assistant glance, the settings and coordinator, and the island's
    // meeting actions and settings links.
    IslandMeetingsWorkspace meetingsWorkspace(IslandMeetingsWindowController::Placement placement);

    // The reactions to the services, settings and system events the set-up follows.
    // Re-detects the displays when started, then lets the resting island re-decide its strip.
    void refreshStrip();
    // Starts or stops the island's background services.
    void applyServiceActivity();
    // Tells the dictation indicator whether the island carries the dictation display.
    void updateRidudCarries();
    void dictationPhaseChanged(const DictationIndicator::Phase& phase);
    void pageChanged(IslandTab tab);
    void presentationLeftExpanded();
    void screenParametersChanged();
    void activeSpaceChanged();
    void menuDidBeginTracking();

    // The display of the active screen (focused window, else pointer, else primary) among the
    // displays of the current screens; none without a display.
    std::optional<IslandDisplay> activeScreenDisplay() const;
    // The display whose frame holds the pointer, else the active screen's.
    std::optional<IslandDisplay> displayUnderPointer() const;

private:
    // The displays of the current screens, for the position and shape settings.
    std::vector<IslandDisplay> currentDisplays() const;
    std::optional<IslandDisplay> activeScreenDisplay(const std::vector<IslandDisplay>& displays) const;
    void updateFeatures();
    void endKeyboardCaptures();
    // Where the pointer is, in the island's coordinates.
    Point pointerLocation() const;
    // Shows, moves or closes the windows beside the open island's pages.
    void updateCompanionWindows(bool animated);
    // Starts a screen recording of that kind, as the recording page's start does.
    void startRecording(ScreenRecordingMode mode);
    // The set-up's steps, in their order.
    void connectCompanionWindows();
    void followPageAndFeatures();
    void followSettingsAndTools();
    void hookCaptures();
    void startToolServices();
    void followDictationAndAssistant();
    void hookNoticeSources();
    void registerSystemObservers();
    // A mirrored notification may show: the island rests, shows no dictation strip, meeting
    // prompt or sticky notice.
    bool mayShowAppNotification() const;
    // What the lock-screen widgets are built over.
    IslandWidgetContext lockScreenContext();
    void expand(const IslandDisplay& display, bool entered);
    IslandPresentationHooks presentationHooks();
    bool installMonitors();
    std::optional<Rect> activeScreenFrame() const;

    IslandEnvironment environment_;
    IslandServices services_;
    std::unique_ptr<IslandModel> model_;
    std::unique_ptr<platform::IslandPanelWindow> panel_;
    std::unique_ptr<IslandPresentationEngine> engine_;
    std::unique_ptr<IslandControllerParts> parts_;
    // The pointer monitors; non-empty exactly while the island runs.
    std::vector<Subscription> monitors_;

    std::vector<Subscription> cancellables_;
    // Display questions on their way to the notice queue, by their number.
    std::map<std::uint64_t, Subscription> delayedNotices_;
    // The callbacks the island's pages, peeks, strips and cards act through.
    IslandActions actions_;
    std::uint64_t delayedNoticeCount_ = 0;
    // Held by the callbacks handed to services: they act only while the controller lives.
    std::shared_ptr<IslandController*> self_;
};

}  // namespace korvane
