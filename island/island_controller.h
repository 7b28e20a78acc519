#pragma once

// IslandController: the one object that owns the island: its model, its components (the
// presentation engine, the panel, the pointer monitors, the notice queue, the page and tool
// actions, the meeting components and the reactions; island_components.h) and the page actions
// its views act through. It is made once (by the program's composition root) with the first
// metrics of the main screen, and set up once at launch: the set-up connects the island to the
// services and settings it follows, sets the island's hooks on them and starts them in a fixed
// order. It also opens the island from outside: the About window,
// the status-bar menu, the lock-screen widgets and the shortcuts.
//
// The components never see the controller: each depends on the narrow interfaces it needs, which
// the island stage and the components answer. Main thread; never released.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/actions/island_actions.h"
#include "island/island_entry_points.h"
#include "island/island_environment.h"
#include "island/island_services.h"
#include "island/island_tab.h"
#include "island/presentation/island_opener.h"
#include "meetings/page/island_meeting_alert.h"
#include "meetings/page/island_meetings_window_controller.h"
#include "meetings/page/island_meetings_workspace.h"
#include "settings/settings_destination.h"

namespace korvane {

class IslandComponents;
class IslandModel;
class IslandPresentationEngine;
struct IslandNotice;

namespace platform {
enum class WindowSharingType;
class IslandPanelWindow;
}  // namespace platform

class IslandController final : public IslandEntryPoints {
public:
    // Posted (no object, no user information) once the Quick Controls page has been opened from
    // outside the island; nothing in the program observes it.
    static constexpr const char* kQuickControlsDidShow = IslandOpener::kQuickControlsDidShow;

    // The program's controller, as its composition root built it; read before that, the program
    // stops with a line naming this accessor.
    static IslandController& shared();

    IslandController(IslandEnvironment environment, IslandServices services);
    ~IslandController() override;
    IslandController(const IslandController&) = delete;
    IslandController& operator=(const IslandController&) = delete;

    // The launch pass: connects, hooks and starts the island's services in their order. A
    // second call does nothing.
    void setUp();
    bool isSetUp() const { return !cancellables_.empty(); }
    // Whether the island runs: its pointer monitors are installed.
    bool hasStarted() const override;
    // Takes again the keys the running island holds (the media keys, while they are switched on)
    // where another program held them as the island started: an older copy of the program that
    // has ended since. Nothing before set-up or with the keys taken.
    void claimKeysAgain();

    // Expands the island on the display under the pointer (else the active screen's).
    void openIsland() override;
    // Opens the island on `tab`; on an open island only the page changes, in spring C. With
    // `preferActiveDisplay`, the display the island shows on is kept.
    void open(IslandTab tab, bool preferActiveDisplay = false);
    // Opens the Quick Controls page from outside the island (the About window's voice entry and
    // the shortcuts) and tells "korvane.quickControlsDidShow"; only while the island runs.
    void openQuickControls() override;
    // Opens the Chat page; only while the island runs.
    void openChat(bool animated);
    // Opens the Meetings page, pointed at `focus` when given.
    void showMeetings(std::optional<IslandMeetingFocus> focus);

    // Opens the settings window at a place; set by the status-bar menu, empty until then.
    std::function<void(const SettingsDestination&)> onOpenSettings;
    // Whether the settings window has that place, so that the island links only to places it
    // has; set with onOpenSettings, empty (every place) until then.
    std::function<bool(const SettingsDestination&)> hasSettingsAt;

    // The island's window, made on first use and kept until released; none without a maker.
    platform::IslandPanelWindow* preparePanel();
    platform::IslandPanelWindow* panel() const;
    void releasePanel();

    IslandModel& model() { return *model_; }
    IslandPresentationEngine& presentationEngine();
    const IslandPresentationEngine& presentationEngine() const;
    const IslandServices& services() const { return services_; }
    const IslandEnvironment& environment() const { return environment_; }
    // The island's components (notices, actions, captures, meetings...), made with the controller;
    // the shortcuts and the status-bar menu reach the island's actions through them.
    IslandComponents& components() { return *components_; }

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

private:
    void updateFeatures();
    // The set-up's steps, in their order (island_controller_setup.cpp).
    void connectCompanionWindows();
    void followPageAndFeatures();
    void followSettingsAndTools();
    void hookCaptures();
    void startToolServices();
    void followDictationAndAssistant();
    void hookNoticeSources();
    void registerSystemObservers();

    IslandEnvironment environment_;
    IslandServices services_;
    std::unique_ptr<IslandModel> model_;
    // The callbacks the island's pages, peeks, strips and cards act through; the panel's views
    // are made with them.
    IslandActions actions_;
    std::unique_ptr<IslandComponents> components_;

    std::vector<Subscription> cancellables_;
    // Display questions on their way to the notice queue, by their number.
    std::map<std::uint64_t, Subscription> delayedNotices_;
    std::uint64_t delayedNoticeCount_ = 0;
    // Held by the callbacks handed to services: they act only while the controller lives.
    std::shared_ptr<IslandController*> self_;
};

}  // namespace korvane
