#include "app/settings_window/calendar/calendar_settings_view_model.h"

#include <utility>

#include "app/settings_window/calendar/calendar_settings_page.h"
#include "assistant/sessions/assistant_session_record.h"
#include "core/files/home_path.h"
#include "core/localized.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/files/calendar_source.h"
#include "settings/app_settings.h"
#include "settings/app_settings_targets.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

using namespace calendar_settings;

QString pageText(const char* english) {
    return ui::qtString(localized("CalendarSettings", english));
}

template <typename Value>
QStringList labelsOf(std::span<const Choice<Value>> choices) {
    QStringList labels;
    for (const Choice<Value>& choice : choices)
        labels.append(pageText(choice.label));
    return labels;
}

// The value of the choice at `index`, none for an index outside the choices.
template <typename Value>
std::optional<Value> valueAt(std::span<const Choice<Value>> choices, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= choices.size())
        return std::nullopt;
    return choices[static_cast<std::size_t>(index)].value;
}

}  // namespace

CalendarSettingsViewModel::CalendarSettingsViewModel(
    AppSettings& settings, CalendarStore& calendar,
    const Observable<std::vector<AssistantSessionRecord>>& sessions, std::string home,
    QObject* parent)
    : QObject(parent),
      settings_(settings),
      calendar_(calendar),
      sessions_(sessions),
      home_(std::move(home)),
      alive_(std::make_shared<bool>(true)) {
    const auto redraw = [this](const auto&) { emit changed(); };
    subscriptions_.push_back(calendar_.authorization.subscribe(redraw));
    subscriptions_.push_back(calendar_.generation.subscribe(redraw));
    subscriptions_.push_back(settings_.calendarEnabled.subscribe(redraw));
    subscriptions_.push_back(settings_.calendarWatchedIDs.subscribe(redraw));
    subscriptions_.push_back(settings_.calendarNudgeMode.subscribe(redraw));
    subscriptions_.push_back(settings_.calendarCountdownSeconds.subscribe(redraw));
    subscriptions_.push_back(settings_.calendarStopMode.subscribe(redraw));
    subscriptions_.push_back(settings_.longSessionStopAfter.subscribe(redraw));
    subscriptions_.push_back(settings_.calendarAttachOnStop.subscribe(redraw));
    subscriptions_.push_back(settings_.calendarSendNamesToRemote.subscribe(redraw));
    subscriptions_.push_back(settings_.calendarSeriesPreferences.subscribe(redraw));
}

CalendarSettingsViewModel::~CalendarSettingsViewModel() {
    *alive_ = false;
}

bool CalendarSettingsViewModel::connected() const {
    return calendar_.isConnected();
}

bool CalendarSettingsViewModel::anySeriesTaught() const {
    for (const auto& [key, preference] : settings_.calendarSeriesPreferences.get())
        if (isTaught(preference))
            return true;
    return false;
}

CalendarSettingsViewModel::Access CalendarSettingsViewModel::accessRows() const {
    switch (accessRowsFor(calendar_.authorization.get())) {
        case AccessRows::connectButton:
            return Access::ConnectButton;
        case AccessRows::refusedWarning:
            return Access::RefusedWarning;
        case AccessRows::connectionToggle:
            break;
    }
    return Access::ConnectionToggle;
}

bool CalendarSettingsViewModel::calendarEnabled() const {
    return settings_.calendarEnabled.get();
}

void CalendarSettingsViewModel::setCalendarEnabled(bool enabled) {
    if (enabled != settings_.calendarEnabled.get())
        settings_.calendarEnabled.set(enabled);
}

calendar_settings::Visibility CalendarSettingsViewModel::visibility() const {
    return visibilityFor(calendar_.authorization.get(), connected(),
                         settings_.calendarEnabled.get(), settings_.calendarNudgeMode.get(),
                         anySeriesTaught());
}

bool CalendarSettingsViewModel::showsReadsCalendarLine() const {
    return visibility().readsCalendarLine;
}
bool CalendarSettingsViewModel::showsCalendars() const {
    return visibility().calendars;
}
bool CalendarSettingsViewModel::showsBeforeMeeting() const {
    return visibility().beforeMeeting;
}
bool CalendarSettingsViewModel::showsCountdown() const {
    return visibility().countdownPicker;
}
bool CalendarSettingsViewModel::showsMeetingEnd() const {
    return visibility().meetingEndPicker;
}
bool CalendarSettingsViewModel::showsIndividualMeetings() const {
    return visibility().individualMeetings;
}
bool CalendarSettingsViewModel::showsMeetings() const {
    return visibility().meetings;
}
bool CalendarSettingsViewModel::showsPrivacy() const {
    return visibility().privacy;
}

QList<CalendarChoiceRow> CalendarSettingsViewModel::calendars() const {
    QList<CalendarChoiceRow> rows;
    for (const CalendarStore::SelectableCalendar& calendar : calendar_.selectableCalendars()) {
        rows.append({.id = ui::qtString(calendar.id),
                     .title = ui::qtString(calendar.title),
                     .source = ui::qtString(calendar.source),
                     .watched = calendar_.isWatched(calendar.id)});
    }
    return rows;
}

QStringList CalendarSettingsViewModel::nudgeModeLabels() const {
    return labelsOf(nudgeModeChoices());
}

int CalendarSettingsViewModel::nudgeModeIndex() const {
    return choiceIndex(nudgeModeChoices(), settings_.calendarNudgeMode.get());
}

void CalendarSettingsViewModel::setNudgeModeIndex(int index) {
    if (auto mode = valueAt(nudgeModeChoices(), index);
        mode && *mode != settings_.calendarNudgeMode.get())
        settings_.calendarNudgeMode.set(*mode);
}

QString CalendarSettingsViewModel::beforeMeetingFooter() const {
    return pageText(calendar_settings::beforeMeetingFooter(settings_.calendarNudgeMode.get()));
}

QStringList CalendarSettingsViewModel::countdownLabels() const {
    return labelsOf(countdownChoices());
}

int CalendarSettingsViewModel::countdownIndex() const {
    return choiceIndex(countdownChoices(), settings_.calendarCountdownSeconds.get());
}

void CalendarSettingsViewModel::setCountdownIndex(int index) {
    if (auto seconds = valueAt(countdownChoices(), index);
        seconds && *seconds != settings_.calendarCountdownSeconds.get())
        settings_.calendarCountdownSeconds.set(*seconds);
}

QStringList CalendarSettingsViewModel::stopModeLabels() const {
    return labelsOf(stopModeChoices());
}

int CalendarSettingsViewModel::stopModeIndex() const {
    return choiceIndex(stopModeChoices(), settings_.calendarStopMode.get());
}

void CalendarSettingsViewModel::setStopModeIndex(int index) {
    if (auto mode = valueAt(stopModeChoices(), index);
        mode && *mode != settings_.calendarStopMode.get())
        settings_.calendarStopMode.set(*mode);
}

QStringList CalendarSettingsViewModel::longSessionLabels() const {
    return labelsOf(longSessionChoices());
}

int CalendarSettingsViewModel::longSessionIndex() const {
    return choiceIndex(longSessionChoices(), settings_.longSessionStopAfter.get());
}

void CalendarSettingsViewModel::setLongSessionIndex(int index) {
    if (auto seconds = valueAt(longSessionChoices(), index);
        seconds && *seconds != settings_.longSessionStopAfter.get())
        settings_.longSessionStopAfter.set(*seconds);
}

bool CalendarSettingsViewModel::attachOnStop() const {
    return settings_.calendarAttachOnStop.get();
}

void CalendarSettingsViewModel::setAttachOnStop(bool on) {
    if (on != settings_.calendarAttachOnStop.get())
        settings_.calendarAttachOnStop.set(on);
}

bool CalendarSettingsViewModel::sendNamesToRemote() const {
    return settings_.calendarSendNamesToRemote.get();
}

void CalendarSettingsViewModel::setSendNamesToRemote(bool on) {
    if (on != settings_.calendarSendNamesToRemote.get())
        settings_.calendarSendNamesToRemote.set(on);
}

QList<CalendarSeriesRow> CalendarSettingsViewModel::series() const {
    const CalendarSeriesPreferences& preferences = settings_.calendarSeriesPreferences.get();
    const CalendarNudgeMode globalMode = settings_.calendarNudgeMode.get();
    QList<CalendarSeriesRow> rows;
    for (const std::string& key : taughtSeriesKeys(preferences)) {
        const CalendarSeriesPreference& preference = preferences.at(key);
        const std::optional<std::string> title = seriesTitle(sessions_.get(), key);
        rows.append(
            {.key = ui::qtString(key),
             .title = title ? ui::qtString(*title)
                            : ui::qtString(localized("CalendarSettings", "A meeting")),
             .status = pageText(seriesStatus(preference)),
             .modeIndex = choiceIndex(seriesModeChoices(), preference.mode.value_or(globalMode))});
    }
    return rows;
}

QStringList CalendarSettingsViewModel::seriesModeLabels() const {
    return labelsOf(seriesModeChoices());
}

void CalendarSettingsViewModel::pageShown() {
    calendar_.refreshAuthorization();
}

void CalendarSettingsViewModel::askToConnect() {
    if (isRequesting_ || showingExplainer_)
        return;
    showingExplainer_ = true;
    emit changed();
}

void CalendarSettingsViewModel::closeExplainer() {
    if (!showingExplainer_)
        return;
    showingExplainer_ = false;
    emit changed();
}

void CalendarSettingsViewModel::continueConnecting() {
    // Only from the open explainer, and never while a request is running.
    if (!showingExplainer_ || isRequesting_)
        return;
    showingExplainer_ = false;
    requestAccess();
}

void CalendarSettingsViewModel::lookAgain() {
    if (isRequesting_ || !offersLookingAgain())
        return;
    requestAccess();
}

void CalendarSettingsViewModel::requestAccess() {
    isRequesting_ = true;
    emit changed();
    calendar_.requestAccess([this, alive = alive_](bool) {
        if (!*alive)
            return;
        isRequesting_ = false;
        emit changed();
    });
}

std::string CalendarSettingsViewModel::calendarFolder() const {
    return calendar_.access().source().calendarFolder();
}

std::string CalendarSettingsViewModel::shownFolder() const {
    return shortenedHomePath(calendarFolder(), home_);
}

QString CalendarSettingsViewModel::accessFooter() const {
    return ui::qtString(calendar_settings::accessFooter(shownFolder()));
}

QString CalendarSettingsViewModel::refusedText() const {
    return ui::qtString(refusedAccessText(calendar_.authorization.get(), shownFolder()));
}

QString CalendarSettingsViewModel::noCalendarsText() const {
    return ui::qtString(calendar_settings::noCalendarsText(shownFolder()));
}

bool CalendarSettingsViewModel::offersLookingAgain() const {
    return calendar_settings::offersLookingAgain(calendar_.authorization.get(), calendarFolder());
}

void CalendarSettingsViewModel::setWatched(const QString& calendarID, bool watched) {
    calendar_.setWatched(watched, calendarID.toStdString());
}

void CalendarSettingsViewModel::chooseSeriesMode(const QString& seriesKey, int index) {
    const std::optional<CalendarNudgeMode> chosen = valueAt(seriesModeChoices(), index);
    const std::string key = seriesKey.toStdString();
    if (!chosen || key.empty())
        return;
    const CalendarSeriesPreference stored =
        seriesPreference(settings_, key).value_or(CalendarSeriesPreference{});
    updateSeriesPreference(settings_, stored.choosing(*chosen), key);
}

void CalendarSettingsViewModel::forgetTaughtSeries() {
    settings_.calendarSeriesPreferences.set({});
}

}  // namespace korvane

#include "moc_calendar_settings_view_model.cpp"
