#include "app/settings_window/calendar_settings_views.h"

#include <QObject>
#include <optional>
#include <utility>
#include <vector>

#include "app/settings_window/calendar/calendar_settings_view_model.h"
#include "assistant/sessions/assistant_session_record.h"
#include "core/localized.h"
#include "core/logger.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

using platform::CalendarAuthorization;

// What a previewed page shows: the access, whether the calendar is switched on, and whether there
// are calendars and learned meetings.
struct CalendarSettingsPreviewCase {
    CalendarAuthorization authorization;
    bool calendarEnabled;
    bool withCalendars;
    // The connect explainer shows over the page.
    bool explaining = false;
};

// The settings, calendars and saved sessions a previewed page is drawn over, of its own (so no
// other view sees its settings), owned by the view model as its QObject child.
class CalendarSettingsPreview : public QObject {
public:
    CalendarSettingsPreview(const platform::PlatformPorts& ports, CalendarSettingsPreviewCase shown)
        : settings(defaults.standard(),
                   AppSettingsPlatform{defaults, ports.paths, ports.mainQueue}),
          store(source, {settings.calendarEnabled, settings.calendarWatchedIDs}) {
        source.setAuthorization(shown.authorization);
        settings.calendarEnabled.set(shown.calendarEnabled);
        if (shown.withCalendars) {
            source.calendarList = {
                {"work", "Work", "Company mail", platform::CalendarSourceKind::local},
                {"family", "Family", "", platform::CalendarSourceKind::local},
                {"holidays", "Holidays", "Subscriptions", platform::CalendarSourceKind::local},
            };
            settings.calendarWatchedIDs.set({"family", "work"});
            settings.calendarSeriesPreferences.set({
                {"design-review", {std::nullopt, 2, 0, false}},
                {"one-on-one", {CalendarNudgeMode::automatic, 0, 0, false}},
                {"standup", {std::nullopt, 0, 3, false}},
            });
            sessions.set({sessionOf("design-review", "Weekly design review"),
                          sessionOf("one-on-one", "One-on-one with Sam")});
        }
        store.refreshAuthorization();
    }

    platform::DefaultsStoreSim defaults;
    AppSettings settings;
    platform::CalendarSourceSim source;
    CalendarStore store;
    Observable<std::vector<AssistantSessionRecord>> sessions;

private:
    static AssistantSessionRecord sessionOf(std::string seriesID, std::string title) {
        AssistantSessionRecord session;
        CalendarEventSnapshot meeting;
        meeting.seriesID = std::move(seriesID);
        meeting.title = std::move(title);
        meeting.isRecurring = true;
        session.calendarEvent = std::move(meeting);
        return session;
    }
};

// A Calendar page over settings, calendars and sessions of its own, which it owns.
std::unique_ptr<QObject> calendarPageOverPreview(const platform::PlatformPorts& ports,
                                                 CalendarSettingsPreviewCase shown) {
    auto preview = std::make_unique<CalendarSettingsPreview>(ports, shown);
    // The calendars' folder in the home folder, as the desktop keeps it, which the page writes
    // from "~".
    const std::string home = ports.paths.home().string();
    preview->source.folder = home + "/.local/share/calendars";
    auto viewModel = std::make_unique<CalendarSettingsViewModel>(preview->settings, preview->store,
                                                                 preview->sessions, home);
    preview.release()->setParent(viewModel.get());
    if (shown.explaining)
        viewModel->askToConnect();
    return viewModel;
}

void addCalendarSettingsView(ViewRegistry& registry, const char* name,
                             CalendarSettingsPreviewCase shown, int height) {
    auto added =
        registry.add({std::string("CalendarSettingsView-") + name,
                      QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/CalendarSettingsView.qml")),
                      [shown](const platform::PlatformPorts& ports) {
                          return calendarPageOverPreview(ports, shown);
                      },
                      QSize(560, height)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace

std::unique_ptr<QObject> makePreviewConnectedCalendarSettingsPage(
    const platform::PlatformPorts& ports) {
    return calendarPageOverPreview(ports, {CalendarAuthorization::granted, true, true});
}

void registerCalendarSettingsViews(ViewRegistry& registry) {
    addCalendarSettingsView(registry, "notDetermined",
                            {CalendarAuthorization::notDetermined, false, false}, 420);
    addCalendarSettingsView(registry, "explainer",
                            {CalendarAuthorization::notDetermined, false, false, true}, 420);
    // The calendars are read from a folder, refused only while it is not there: one picture of
    // a refusal, whatever the source calls it.
    addCalendarSettingsView(registry, "denied", {CalendarAuthorization::denied, true, true}, 420);
    addCalendarSettingsView(registry, "grantedOff", {CalendarAuthorization::granted, false, true},
                            440);
    addCalendarSettingsView(registry, "connected", {CalendarAuthorization::granted, true, true},
                            1240);
    addCalendarSettingsView(registry, "noCalendars", {CalendarAuthorization::granted, true, false},
                            1000);
}

}  // namespace korvane::app
