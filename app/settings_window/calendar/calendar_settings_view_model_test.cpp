#include "app/settings_window/calendar/calendar_settings_view_model.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "assistant/sessions/assistant_session_record.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "settings/app_settings_targets.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using platform::CalendarAuthorization;
using platform::PlistValue;

// The real store over sim calendars, whose access request can be held until the test answers it.
class CalendarStoreHoldingRequests final : public CalendarStore {
public:
    using CalendarStore::CalendarStore;

    void requestAccess(std::function<void(bool)> done) override {
        ++requests;
        if (!hold) {
            CalendarStore::requestAccess(std::move(done));
            return;
        }
        held = std::move(done);
    }

    // Lets the held request reach the calendars and answers it.
    void answerHeldRequest() {
        hold = false;
        CalendarStore::requestAccess(std::exchange(held, {}));
    }

    bool hold = false;
    int requests = 0;
    std::function<void(bool)> held;
};

// A page over real settings in an in-memory defaults store, the real store over sim calendars
// and a list of saved sessions.
struct CalendarSettingsPageFixture {
    explicit CalendarSettingsPageFixture(CalendarAuthorization authorization,
                                         platform::PlistDictionary stored = {})
        : harness(std::move(stored)), settings(harness.load()) {
        source.setAuthorization(authorization);
        source.calendarList = {
            {"work", "Work", "Company mail", platform::CalendarSourceKind::local},
            {"family", "Family", "", platform::CalendarSourceKind::local},
            {"holidays", "Holidays", "Subscriptions", platform::CalendarSourceKind::local},
        };
        store = std::make_unique<CalendarStoreHoldingRequests>(
            source, CalendarStore::Settings{settings.calendarEnabled, settings.calendarWatchedIDs});
        page = std::make_unique<CalendarSettingsViewModel>(settings, *store, sessions, "/home/ada");
        QObject::connect(page.get(), &CalendarSettingsViewModel::changed, [this] { ++redraws; });
    }

    // The sections shown, in page order, by header.
    std::vector<std::string> shownSections() const {
        std::vector<std::string> shown{"Access"};
        if (page->showsCalendars())
            shown.push_back("Calendars to Watch");
        if (page->showsBeforeMeeting())
            shown.push_back("Before a Meeting");
        shown.push_back("When a Recording Runs On");
        if (page->showsIndividualMeetings())
            shown.push_back("Individual Meetings");
        if (page->showsMeetings())
            shown.push_back("Meetings");
        if (page->showsPrivacy())
            shown.push_back("Privacy");
        return shown;
    }

    testing::SettingsHarness harness;
    AppSettings& settings;
    platform::CalendarSourceSim source;
    Observable<std::vector<AssistantSessionRecord>> sessions;
    std::unique_ptr<CalendarStoreHoldingRequests> store;
    std::unique_ptr<CalendarSettingsViewModel> page;
    int redraws = 0;
};

AssistantSessionRecord sessionOfSeries(std::string seriesID, std::string title) {
    AssistantSessionRecord session;
    CalendarEventSnapshot meeting;
    meeting.seriesID = std::move(seriesID);
    meeting.title = std::move(title);
    session.calendarEvent = std::move(meeting);
    return session;
}

TEST(CalendarSettingsViewModel, notAskedShowsTheConnectButtonAndTheLongSessionPickerOnly) {
    CalendarSettingsPageFixture fixture(CalendarAuthorization::notDetermined);
    CalendarSettingsViewModel& page = *fixture.page;

    EXPECT_EQ(page.accessRows(), CalendarSettingsViewModel::Access::ConnectButton);
    EXPECT_EQ(fixture.shownSections(),
              (std::vector<std::string>{"Access", "When a Recording Runs On"}));
    EXPECT_FALSE(page.showsMeetingEnd());
    EXPECT_FALSE(page.showingExplainer());
    EXPECT_FALSE(page.isRequesting());
}

TEST(CalendarSettingsViewModel, connectingGoesThroughTheExplainerAndOneRequest) {
    CalendarSettingsPageFixture fixture(CalendarAuthorization::notDetermined);
    CalendarSettingsViewModel& page = *fixture.page;
    fixture.source.answer = CalendarAuthorization::granted;
    fixture.store->hold = true;

    // "Not Now" changes nothing but the sheet.
    page.askToConnect();
    EXPECT_TRUE(page.showingExplainer());
    page.closeExplainer();
    EXPECT_FALSE(page.showingExplainer());
    EXPECT_EQ(fixture.store->requests, 0);
    EXPECT_EQ(page.accessRows(), CalendarSettingsViewModel::Access::ConnectButton);

    page.askToConnect();
    page.continueConnecting();
    EXPECT_FALSE(page.showingExplainer());
    EXPECT_TRUE(page.isRequesting());
    // While the request runs the button is disabled and nothing starts a second one.
    page.askToConnect();
    page.continueConnecting();
    EXPECT_FALSE(page.showingExplainer());
    EXPECT_EQ(fixture.store->requests, 1);

    const int redrawsBefore = fixture.redraws;
    fixture.store->answerHeldRequest();
    EXPECT_FALSE(page.isRequesting());
    EXPECT_GT(fixture.redraws, redrawsBefore);
    EXPECT_EQ(page.accessRows(), CalendarSettingsViewModel::Access::ConnectionToggle);
    EXPECT_TRUE(page.calendarEnabled());
    EXPECT_TRUE(page.showsReadsCalendarLine());
    EXPECT_EQ(fixture.shownSections(),
              (std::vector<std::string>{"Access", "Calendars to Watch", "Before a Meeting",
                                        "When a Recording Runs On", "Meetings", "Privacy"}));
}

TEST(CalendarSettingsViewModel, aRefusedRequestReturnsToIdleAndARequestOutlivingThePageIsIgnored) {
    CalendarSettingsPageFixture fixture(CalendarAuthorization::notDetermined);
    fixture.source.answer = CalendarAuthorization::denied;
    fixture.page->askToConnect();
    fixture.page->continueConnecting();
    EXPECT_FALSE(fixture.page->isRequesting());
    EXPECT_EQ(fixture.page->accessRows(), CalendarSettingsViewModel::Access::RefusedWarning);
    EXPECT_FALSE(fixture.page->calendarEnabled());

    CalendarSettingsPageFixture closed(CalendarAuthorization::notDetermined);
    closed.store->hold = true;
    closed.page->askToConnect();
    closed.page->continueConnecting();
    closed.page.reset();
    // The answer arrives after the settings window dropped the page.
    closed.store->answerHeldRequest();
    EXPECT_TRUE(closed.settings.calendarEnabled.get());
}

TEST(CalendarSettingsViewModel, theSwitchHidesAndShowsTheConnectedSectionsAtOnce) {
    CalendarSettingsPageFixture fixture(CalendarAuthorization::granted);
    CalendarSettingsViewModel& page = *fixture.page;
    EXPECT_EQ(page.accessRows(), CalendarSettingsViewModel::Access::ConnectionToggle);
    EXPECT_FALSE(page.showsReadsCalendarLine());
    EXPECT_EQ(fixture.shownSections(),
              (std::vector<std::string>{"Access", "When a Recording Runs On"}));

    page.setCalendarEnabled(true);
    EXPECT_EQ(fixture.harness.stored("calendarEnabled"), PlistValue(true));
    EXPECT_TRUE(page.showsReadsCalendarLine());
    EXPECT_TRUE(page.showsMeetingEnd());
    EXPECT_EQ(fixture.shownSections().size(), 6u);

    page.setCalendarEnabled(false);
    EXPECT_EQ(fixture.shownSections().size(), 2u);
    EXPECT_EQ(page.accessRows(), CalendarSettingsViewModel::Access::ConnectionToggle);
}

TEST(CalendarSettingsViewModel, refusedAccessShowsTheWarningAndKeepsLearnedMeetingsStored) {
    for (CalendarAuthorization refused :
         {CalendarAuthorization::denied, CalendarAuthorization::restricted}) {
        CalendarSettingsPageFixture fixture(refused, {{"calendarEnabled", PlistValue(true)}});
        fixture.settings.calendarSeriesPreferences.set({{"standup", {std::nullopt, 1, 0, false}}});
        EXPECT_EQ(fixture.page->accessRows(), CalendarSettingsViewModel::Access::RefusedWarning);
        EXPECT_EQ(fixture.shownSections(),
                  (std::vector<std::string>{"Access", "When a Recording Runs On"}));
        EXPECT_EQ(fixture.settings.calendarSeriesPreferences.get().size(), 1u);
    }
}

// The calendars are read from folders that a sync tool keeps: the page names the folder, written
// from "~" as the other panes write paths, says when none was found there instead of calling
// access turned off, and keeps the way to try again.
TEST(CalendarSettingsViewModel, aMissingCalendarFolderIsNamedAndCanBeLookedForAgain) {
    CalendarSettingsPageFixture fixture(CalendarAuthorization::denied);
    fixture.source.folder = "/home/ada/.local/share/calendars";
    CalendarSettingsViewModel& page = *fixture.page;
    EXPECT_TRUE(page.accessFooter().contains(" in ~/.local/share/calendars,"))
        << page.accessFooter().toStdString();
    EXPECT_FALSE(page.accessFooter().contains("sign-in")) << "nothing is signed in to here";
    EXPECT_EQ(page.accessRows(), CalendarSettingsViewModel::Access::RefusedWarning);
    EXPECT_TRUE(page.offersLookingAgain());
    EXPECT_EQ(page.refusedText().toStdString(),
              "No calendar folder was found in ~/.local/share/calendars. Set up a sync tool such "
              "as vdirsyncer to keep your calendars there, then look again.");

    // Still none: the warning stays, and so does the way to look again.
    page.lookAgain();
    EXPECT_EQ(fixture.store->requests, 1);
    EXPECT_FALSE(page.isRequesting());
    EXPECT_TRUE(page.offersLookingAgain());

    // A sync tool made the folder since.
    fixture.source.setAuthorization(CalendarAuthorization::granted);
    page.lookAgain();
    EXPECT_EQ(fixture.store->requests, 2);
    EXPECT_EQ(page.accessRows(), CalendarSettingsViewModel::Access::ConnectionToggle);
    EXPECT_TRUE(page.calendarEnabled());
    EXPECT_FALSE(page.offersLookingAgain());
    page.lookAgain();
    EXPECT_EQ(fixture.store->requests, 2) << "nothing to look for once access is granted";

    // A folder is refused only by not being there to read, however the source words it: the
    // page names it and keeps the way on.
    // A folder outside the home folder is written whole.
    CalendarSettingsPageFixture restricted(CalendarAuthorization::restricted);
    restricted.source.folder = "/srv/calendars/ada";
    EXPECT_TRUE(restricted.page->offersLookingAgain());
    EXPECT_EQ(restricted.page->refusedText().toStdString(),
              "No calendar folder was found in /srv/calendars/ada. Set up a sync tool such as "
              "vdirsyncer to keep your calendars there, then look again.");

    // A source without a folder is turned off by its desktop, where no way on is the page's.
    CalendarSettingsPageFixture elsewhere(CalendarAuthorization::restricted);
    elsewhere.source.folder.clear();
    EXPECT_FALSE(elsewhere.page->offersLookingAgain());
    EXPECT_EQ(elsewhere.page->refusedText().toStdString(),
              "Calendar access is turned off for Korvane.");
}

// Calendars are folders here: a connected page that finds none says where it looked and how
// calendars come to be there, not to add an account in a calendar program.
TEST(CalendarSettingsViewModel, noCalendarsSaysWhereTheyAreLookedFor) {
    CalendarSettingsPageFixture fixture(CalendarAuthorization::granted,
                                        {{"calendarEnabled", PlistValue(true)}});
    fixture.source.calendarList.clear();
    fixture.source.folder = "/home/ada/.local/share/calendars";
    CalendarSettingsViewModel& page = *fixture.page;
    ASSERT_TRUE(page.showsCalendars());
    ASSERT_TRUE(page.calendars().isEmpty());
    EXPECT_EQ(page.noCalendarsText().toStdString(),
              "No calendars found in ~/.local/share/calendars. Keep your calendars there with a "
              "sync tool such as vdirsyncer, one folder per calendar, and they'll appear here.");

    fixture.source.folder.clear();
    EXPECT_EQ(page.noCalendarsText().toStdString(),
              "No calendars found. Add an account in your calendar program and they'll appear "
              "here.");
}

TEST(CalendarSettingsViewModel, everyChoiceIsStoredUnderItsKeyAndReadBack) {
    CalendarSettingsPageFixture fixture(CalendarAuthorization::granted,
                                        {{"calendarEnabled", PlistValue(true)}});
    CalendarSettingsViewModel& page = *fixture.page;
    // The defaults: ask, one minute, ask, one hour, attach, no names.
    EXPECT_EQ(page.nudgeModeIndex(), 1);
    EXPECT_EQ(page.countdownIndex(), 2);
    EXPECT_EQ(page.stopModeIndex(), 1);
    EXPECT_EQ(page.longSessionIndex(), 1);
    EXPECT_TRUE(page.attachOnStop());
    EXPECT_FALSE(page.sendNamesToRemote());

    page.setNudgeModeIndex(2);
    EXPECT_FALSE(page.showsCountdown());
    page.setNudgeModeIndex(1);
    EXPECT_TRUE(page.showsCountdown());
    page.setCountdownIndex(0);
    page.setStopModeIndex(0);
    page.setLongSessionIndex(3);
    page.setAttachOnStop(false);
    page.setSendNamesToRemote(true);
    page.setNudgeModeIndex(0);
    // An index outside the choices stores nothing.
    page.setLongSessionIndex(7);
    page.setCountdownIndex(-1);

    EXPECT_EQ(fixture.harness.stored("calendarNudgeMode"), PlistValue(std::string("off")));
    EXPECT_EQ(fixture.harness.stored("calendarCountdownSeconds"), PlistValue(15.0));
    EXPECT_EQ(fixture.harness.stored("calendarStopMode"), PlistValue(std::string("off")));
    EXPECT_EQ(fixture.harness.stored("longSessionStopAfter"), PlistValue(10800.0));
    EXPECT_EQ(fixture.harness.stored("calendarAttachOnStop"), PlistValue(false));
    EXPECT_EQ(fixture.harness.stored("calendarSendNamesToRemote"), PlistValue(true));
    EXPECT_EQ(page.beforeMeetingFooter().toStdString(),
              calendar_settings::beforeMeetingFooter(CalendarNudgeMode::off));

    // A new page over settings loaded again shows the same choices.
    fixture.page.reset();
    AppSettings& reloaded = fixture.harness.load();
    CalendarStore store(fixture.source, {reloaded.calendarEnabled, reloaded.calendarWatchedIDs});
    CalendarSettingsViewModel again(reloaded, store, fixture.sessions);
    EXPECT_EQ(again.nudgeModeIndex(), 0);
    EXPECT_EQ(again.countdownIndex(), 0);
    EXPECT_EQ(again.stopModeIndex(), 0);
    EXPECT_EQ(again.longSessionIndex(), 3);
    EXPECT_FALSE(again.attachOnStop());
    EXPECT_TRUE(again.sendNamesToRemote());
}

TEST(CalendarSettingsViewModel, aStoredValueNotOfferedSelectsNothingAndStaysStored) {
    CalendarSettingsPageFixture fixture(CalendarAuthorization::granted,
                                        {{"calendarEnabled", PlistValue(true)},
                                         {"calendarCountdownSeconds", PlistValue(45.0)},
                                         {"longSessionStopAfter", PlistValue(5400.0)}});
    const auto writesBefore = fixture.harness.writes().size();
    EXPECT_EQ(fixture.page->countdownIndex(), -1);
    EXPECT_EQ(fixture.page->longSessionIndex(), -1);
    fixture.page->pageShown();
    EXPECT_EQ(fixture.harness.writes().size(), writesBefore);
    EXPECT_EQ(fixture.harness.stored("calendarCountdownSeconds"), PlistValue(45.0));
}

TEST(CalendarSettingsViewModel, calendarRowsTickEveryCalendarOfAnEmptyListAndUntickOne) {
    CalendarSettingsPageFixture fixture(CalendarAuthorization::granted,
                                        {{"calendarEnabled", PlistValue(true)}});
    CalendarSettingsViewModel& page = *fixture.page;
    // id, source and whether ticked, in the store's order.
    using Rows = std::vector<std::tuple<std::string, std::string, bool>>;
    const auto rows = [&page] {
        Rows shown;
        for (const CalendarChoiceRow& row : page.calendars())
            shown.emplace_back(row.id.toStdString(), row.source.toStdString(), row.watched);
        return shown;
    };
    const auto expected = [&fixture](const std::string& unticked) {
        Rows shown;
        for (const auto& calendar : fixture.store->selectableCalendars())
            shown.emplace_back(calendar.id, calendar.source, calendar.id != unticked);
        return shown;
    };
    ASSERT_EQ(page.calendars().size(), 3);
    EXPECT_EQ(rows(), expected(""));
    // QML reads the rows' fields by name.
    ui::testing::testApplication();
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("page"), &page);
    QQmlExpression fields(engine.rootContext(), nullptr,
                          QStringLiteral("page.calendars[1].id + '|' + page.calendars[1].title + "
                                         "'|' + page.calendars[1].watched"));
    const auto second = fixture.store->selectableCalendars().at(1);
    EXPECT_EQ(fields.evaluate().toString().toStdString(), second.id + "|" + second.title + "|true");
    EXPECT_FALSE(fields.hasError()) << fields.error().toString().toStdString();

    page.setWatched("holidays", false);
    EXPECT_EQ(rows(), expected("holidays"));
    EXPECT_EQ(fixture.settings.calendarWatchedIDs.get(),
              (std::vector<std::string>{"family", "work"}));

    fixture.source.calendarList.clear();
    EXPECT_TRUE(page.calendars().isEmpty());
}

TEST(CalendarSettingsViewModel, learnedMeetingsListByKeyWithTheirTitlesStatusesAndModes) {
    CalendarSettingsPageFixture fixture(CalendarAuthorization::granted,
                                        {{"calendarEnabled", PlistValue(true)}});
    fixture.settings.calendarNudgeMode.set(CalendarNudgeMode::automatic);
    fixture.sessions.set({sessionOfSeries("b-series", "Design review"),
                          sessionOfSeries("a-series", "Design review"),
                          sessionOfSeries("b-series", "Older title")});
    fixture.settings.calendarSeriesPreferences.set({
        {"b-series", {std::nullopt, 2, 3, true}},
        {"a-series", {CalendarNudgeMode::off, 0, 0, false}},
        {"c-series", {std::nullopt, 1, 0, false}},
        {"only-marked", {std::nullopt, 0, 0, true}},
    });
    CalendarSettingsViewModel& page = *fixture.page;
    EXPECT_TRUE(page.showsIndividualMeetings());

    const auto rows = [&page] {
        std::vector<std::vector<std::string>> shown;
        for (const CalendarSeriesRow& row : page.series()) {
            shown.push_back({row.key.toStdString(), row.title.toStdString(),
                             row.status.toStdString(), std::to_string(row.modeIndex)});
        }
        return shown;
    };
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(rows(),
              (Rows{
                  {"a-series", "Design review", "You chose this one yourself.", "0"},
                  // A silenced series shows the global mode in its picker.
                  {"b-series", "Design review", "Stopped asking — you skipped it twice.", "2"},
                  {"c-series", "A meeting", "You skipped this one.", "2"},
              }));

    page.chooseSeriesMode("b-series", 1);
    EXPECT_EQ(fixture.settings.calendarSeriesPreferences.get().at("b-series"),
              (CalendarSeriesPreference{CalendarNudgeMode::ask, 0, 0, true}));
    EXPECT_EQ(rows()[1][2], "You chose this one yourself.");
    EXPECT_EQ(rows()[1][3], "1");
    // An entry outside the picker and an empty key store nothing.
    page.chooseSeriesMode("c-series", 3);
    page.chooseSeriesMode("", 1);
    EXPECT_EQ(fixture.settings.calendarSeriesPreferences.get().at("c-series").mode, std::nullopt);
    EXPECT_EQ(fixture.settings.calendarSeriesPreferences.get().count(""), 0u);

    page.forgetTaughtSeries();
    EXPECT_TRUE(fixture.settings.calendarSeriesPreferences.get().empty());
    EXPECT_FALSE(page.showsIndividualMeetings());
    const auto stored = fixture.harness.stored("calendarSeriesPreferences");
    ASSERT_TRUE(stored);
    EXPECT_EQ(testing::textOfDataForTest(*stored), "{}");
}

TEST(CalendarSettingsViewModel, onlyAnUntaughtEntryLeavesTheSectionOut) {
    CalendarSettingsPageFixture fixture(CalendarAuthorization::granted,
                                        {{"calendarEnabled", PlistValue(true)}});
    fixture.settings.calendarSeriesPreferences.set({{"only-marked", {std::nullopt, 0, 0, true}}});
    EXPECT_FALSE(fixture.page->showsIndividualMeetings());
    EXPECT_TRUE(fixture.page->series().isEmpty());
}

TEST(CalendarSettingsViewModel, aChangeMadeElsewhereRedrawsThePage) {
    CalendarSettingsPageFixture fixture(CalendarAuthorization::granted,
                                        {{"calendarEnabled", PlistValue(true)}});
    int before = fixture.redraws;
    updateSeriesPreference(fixture.settings, CalendarSeriesPreference{std::nullopt, 1, 0, false},
                           "standup");
    EXPECT_GT(fixture.redraws, before);
    before = fixture.redraws;
    fixture.source.notifyChange();
    EXPECT_GT(fixture.redraws, before);
    before = fixture.redraws;
    fixture.source.setAuthorization(CalendarAuthorization::denied);
    fixture.page->pageShown();
    EXPECT_GT(fixture.redraws, before);
    EXPECT_EQ(fixture.page->accessRows(), CalendarSettingsViewModel::Access::RefusedWarning);
}

}  // namespace
}  // namespace korvane
