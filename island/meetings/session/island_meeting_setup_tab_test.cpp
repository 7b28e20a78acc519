// The Setup tab over a real meetings coordinator, settings and session store: a session's own
// setup against the defaults, the participants field and the names it remembers as removed, the
// calendar meeting, the two pickers and their settings, and the languages loaded off the main
// thread.

#include "island/meetings/session/island_meeting_setup_tab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "assistant/speech/speech_assets.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "core/testing/icu_defaults.h"
#include "settings/app_settings_assistant.h"
#include "settings/engines/remote_model.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Tab = IslandMeetingSetupTab;
using Output = AssistantMeetingOutput;

class IslandMeetingSetupTabTest : public testing::AssistantCoordinatorFixture {
protected:
    IslandMeetingSetupTabTest() : meetings(make(AssistantCoordinatorKind::meetings)) {
        meetings->switchMode(AssistantMode::meetingNotes);
    }

    std::unique_ptr<Tab> tab() {
        return std::make_unique<Tab>(IslandMeetingSetupTabInputs{
            .coordinator = *meetings,
            .settings = settings,
            .openSettingsAt = [this](SettingsDestination to) { destinations.push_back(to); },
            .loadLanguages =
                [this](const std::string& code, auto done) {
                    loadsAsked.push_back(code);
                    pendingLoads.push_back(std::move(done));
                },
        });
    }

    // Gives the shown meeting a line and saves it; the session's id.
    Uuid saveShownMeeting() {
        showSpoken(*meetings, "Shall we start?", {}, true);
        return *meetings->activeSessionID.get();
    }

    static std::optional<Output> markedOutput(const Tab::View& view) {
        for (const auto& chip : view.outputs)
            if (chip.marked)
                return chip.output;
        return std::nullopt;
    }
    std::set<std::string> removedKeys() const {
        return meetings->currentConversation().calendarAttendeesRemoved;
    }

    // Five invited besides the user: three with a name, one unnamed, one who declined counts
    // not at all; the organizer is the user's colleague Zoe.
    CalendarEvent invitation() const {
        using RSVP = CalendarPerson::RSVP;
        const auto person = [](std::optional<std::string> name, RSVP rsvp = RSVP::accepted) {
            return CalendarPerson{.rsvp = rsvp, .name = std::move(name)};
        };
        const WallTime start = mainQueue.now() + 10min;
        return CalendarEvent{
            .seriesID = "series-1",
            .occurrenceID = "occurrence-1",
            .start = start,
            .end = start + 30min,
            .isAllDay = false,
            .status = CalendarEvent::Status::confirmed,
            .attendees =
                std::vector{person("Zoe"), person("Ann"), person("Raj"),
                            person(std::nullopt, RSVP::pending),
                            person(std::nullopt, RSVP::tentative), person("Dan", RSVP::declined)},
            .title = "Weekly sync",
            .isRecurring = true,
            .organizer = person("Zoe"),
            .conferenceURL = std::nullopt,
            .calendarTitle = "Work",
        };
    }

    testing::ScopedIcuDefaults icu{"en_US", "UTC"};
    std::unique_ptr<AssistantCoordinator> meetings;
    std::vector<SettingsDestination> destinations;
    std::vector<std::string> loadsAsked;
    std::vector<std::function<void(std::vector<TranslationLanguage>)>> pendingLoads;
};

TEST_F(IslandMeetingSetupTabTest, ASessionFollowsTheDefaultsUntilItsFirstEdit) {
    settings.assistantMeetingOutput.set(Output::minutes);
    settings.assistantMeetingAttendees.set("Ann, Bob");
    settings.assistantMeetingRole.set("Designer");
    const auto shown = tab();
    EXPECT_TRUE(shown->view.get().followsDefaults);
    EXPECT_EQ(markedOutput(shown->view.get()), Output::minutes);
    EXPECT_EQ(shown->view.get().guests, (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(shown->view.get().role, "Designer");

    // A session that follows the defaults shows the defaults as they change.
    settings.assistantMeetingRole.set("Lead designer");
    EXPECT_EQ(shown->view.get().role, "Lead designer");

    // Even the chip already marked gives the session a setup of its own, equal to the defaults.
    shown->chooseOutput(Output::minutes);
    EXPECT_FALSE(shown->view.get().followsDefaults);
    EXPECT_EQ(meetings->meetingSetup.get()->output, Output::minutes);
    EXPECT_EQ(meetings->meetingSetup.get()->role, "Lead designer");

    // Now the session's own: the defaults no longer show through.
    settings.assistantMeetingRole.set("Someone else");
    EXPECT_EQ(shown->view.get().role, "Lead designer");
    shown->setBackground("Payments, Kestrel");
    EXPECT_EQ(shown->view.get().background, "Payments, Kestrel");
}

TEST_F(IslandMeetingSetupTabTest, UseAndSaveDefaultsMoveTheSetupBetweenSessionAndSettings) {
    const Uuid id = saveShownMeeting();
    const auto shown = tab();
    shown->chooseOutput(Output::chapters);
    shown->setGuests({"Ann", "Bob"});
    shown->setRole("PM");
    EXPECT_EQ(sessions->session(id)->meetingSetup->output, Output::chapters);

    shown->saveAsDefaults();
    EXPECT_EQ(settings.assistantMeetingOutput.get(), Output::chapters);
    EXPECT_EQ(settings.assistantMeetingAttendees.get(), "Ann, Bob");
    EXPECT_EQ(settings.assistantMeetingRole.get(), "PM");
    EXPECT_FALSE(shown->view.get().followsDefaults) << "saving keeps the session's own setup";

    settings.assistantMeetingOutput.set(Output::notes);
    shown->useDefaults();
    EXPECT_TRUE(shown->view.get().followsDefaults);
    EXPECT_EQ(markedOutput(shown->view.get()), Output::notes);
    EXPECT_EQ(sessions->session(id)->meetingSetup, std::nullopt);
}

TEST_F(IslandMeetingSetupTabTest, TheMarkedOutputOnAnOwnSetupStoresNothing) {
    const auto shown = tab();
    shown->chooseOutput(Output::transcript);
    int published = 0;
    const Subscription watch = meetings->meetingSetup.subscribe([&](const auto&) { ++published; });
    shown->chooseOutput(Output::transcript);
    EXPECT_EQ(published, 0);
}

TEST_F(IslandMeetingSetupTabTest, InvitationGuestsCountTheirRemovalsAndComeBackOnRevert) {
    const auto shown = tab();
    meetings->attachCalendarEvent(invitation(), CalendarBinding::manual);
    EXPECT_EQ(shown->view.get().calendarTitle, "Weekly sync");
    EXPECT_TRUE(shown->view.get().guestsFromCalendar);
    EXPECT_EQ(shown->view.get().guests, (std::vector<std::string>{"Zoe", "Ann", "Raj"}));
    EXPECT_EQ(shown->view.get().partialGuestsText, "3 of 5");
    EXPECT_TRUE(shown->view.get().participantsHelp.starts_with("Some of the invitation"));

    shown->setGuests({"Zoe", "Raj"});
    EXPECT_EQ(shown->view.get().partialGuestsText, "2 of 5") << "the calendar marks stay";
    EXPECT_EQ(removedKeys(), (std::set<std::string>{"ann"}));

    shown->revertGuests();
    EXPECT_EQ(shown->view.get().guests, (std::vector<std::string>{"Zoe", "Ann", "Raj"}));
    EXPECT_TRUE(removedKeys().empty());

    shown->unlinkMeeting();
    EXPECT_EQ(shown->view.get().calendarTitle, std::nullopt);
    EXPECT_FALSE(shown->view.get().guestsFromCalendar);
    EXPECT_EQ(shown->view.get().partialGuestsText, "");
    EXPECT_EQ(shown->view.get().guests, (std::vector<std::string>{"Zoe", "Ann", "Raj"}));
}

TEST_F(IslandMeetingSetupTabTest, ARemovedNameIsKeptOnlyInsideALongerNameAsWholeWords) {
    struct Case {
        std::vector<std::string> before;
        std::vector<std::string> after;
        std::set<std::string> removed;
    };
    const Case cases[] = {
        {{"Ann"}, {"Ann Smith"}, {}},
        // The list is stored as the field gave it, blanks and all.
        {{"Ann"}, {" Ann Smith "}, {}},
        {{"Ann"}, {"Joanna"}, {"ann"}},
        {{"ann"}, {"Dr. ANN-Marie Lee"}, {}},
        {{"Zoë"}, {"zoe Park"}, {}},
        {{"Jo"}, {"Jo", "John"}, {}},
        {{"Al"}, {"Alan"}, {"al"}},
        // A name of nothing but blanks has no key, so nothing is recorded for it.
        {{"  ", "Raj"}, {"Raj"}, {}},
    };
    for (const Case& item : cases) {
        const auto shown = tab();
        meetings->resetConversation();
        shown->setGuests(item.before);
        ASSERT_TRUE(removedKeys().empty());
        shown->setGuests(item.after);
        EXPECT_EQ(removedKeys(), item.removed)
            << item.before.front() << " -> " << item.after.front();
        EXPECT_EQ(shown->view.get().guests, item.after);
    }
}

TEST_F(IslandMeetingSetupTabTest, WordBoundariesAreLettersAndDigitsOfAnyScript) {
    EXPECT_TRUE(attendeeKeyKeptIn("ann", "ann"));
    EXPECT_TRUE(attendeeKeyKeptIn("ann", "mary ann"));
    EXPECT_TRUE(attendeeKeyKeptIn("ann", "ann (design)"));
    EXPECT_FALSE(attendeeKeyKeptIn("ann", "joanna"));
    EXPECT_FALSE(attendeeKeyKeptIn("ann", "ann2"));
    EXPECT_FALSE(attendeeKeyKeptIn("jo", "jöran"));
    EXPECT_TRUE(attendeeKeyKeptIn("jo", "jöran jo"));
    EXPECT_FALSE(attendeeKeyKeptIn("", "ann"));
}

TEST_F(IslandMeetingSetupTabTest, OneListOpensAtATimeAndAChoiceClosesIt) {
    const auto shown = tab();
    shown->toggleLanguageList();
    EXPECT_TRUE(shown->view.get().choosingLanguage);
    shown->toggleModelList();
    EXPECT_FALSE(shown->view.get().choosingLanguage);
    EXPECT_TRUE(shown->view.get().choosingModel);
    shown->toggleModelList();
    EXPECT_FALSE(shown->view.get().choosingModel);

    shown->toggleLanguageList();
    shown->chooseLanguage("de");
    EXPECT_FALSE(shown->view.get().choosingLanguage);
    EXPECT_EQ(settings.assistantMeetingLanguage.get(), "de");
    EXPECT_EQ(shown->view.get().languageValue, "German");
}

TEST_F(IslandMeetingSetupTabTest, LanguagesArriveOncePerAppearanceAndMarkTheMeetingLanguage) {
    settings.assistantMeetingLanguage.set("en");
    const auto shown = tab();
    EXPECT_TRUE(shown->view.get().languageRows.empty());
    shown->appear();
    ASSERT_EQ(loadsAsked, (std::vector<std::string>{"en"}));
    pendingLoads.front()({TranslationLanguage{"en"}, TranslationLanguage{"de"}});
    EXPECT_EQ(shown->view.get().languageRows,
              (std::vector<Tab::ChoiceRow>{{"en", "English", true},
                                           {"de", "German \u2014 Deutsch", false}}));
    shown->chooseLanguage("de");
    EXPECT_EQ(loadsAsked.size(), 1u) << "a choice does not reload the list";
    EXPECT_TRUE(shown->view.get().languageRows[1].marked);
}

TEST_F(IslandMeetingSetupTabTest, ALanguageLoadThatOutlivesTheTabStoresNothing) {
    tab()->appear();
    ASSERT_EQ(pendingLoads.size(), 1u);
    pendingLoads.front()({TranslationLanguage{"en"}});
}

TEST_F(IslandMeetingSetupTabTest, TheSpeechLanguagesAreReadOnTheWorkerAndReportedOnTheMainQueue) {
    platform::SpeechAnalyzerSim analyzer(
        platform::SpeechAnalyzerSim::Options{.installedLocales = {"en-US", "de-DE"}});
    ManualExecutor worker;
    SpeechAssets assets({analyzer, mainQueue, worker, [] { return std::string("en-US"); }});
    const LoadSpeechLanguages load = speechLanguagesOffMainThread(assets, worker, mainQueue);
    std::optional<std::vector<TranslationLanguage>> loaded;
    load("fr", [&](std::vector<TranslationLanguage> languages) { loaded = std::move(languages); });
    mainQueue.runPending();
    EXPECT_EQ(loaded, std::nullopt) << "nothing is read on the main queue";
    worker.runAll();
    EXPECT_EQ(loaded, std::nullopt) << "nor reported off it";
    mainQueue.runPending();
    // Sorted by name, the meeting language that no recogniser has at the end.
    EXPECT_EQ(loaded, (std::vector<TranslationLanguage>{{"en"}, {"de"}, {"fr"}}));
}

TEST_F(IslandMeetingSetupTabTest, ModelRowsMarkTheChosenEngineByItsParsedId) {
    RemoteModel big;
    big.id = Uuid::random();
    big.name = "Team GPU";
    big.contextWindow = 32768;
    RemoteModel small;
    small.id = Uuid::random();
    small.name = "Laptop";
    saveRemoteModel(settings, big);
    saveRemoteModel(settings, small);
    const auto shown = tab();
    const std::string builtinName = shown->view.get().modelRows.front().title;
    EXPECT_TRUE(builtinName.ends_with("  \u00B7  8k")) << builtinName;

    settings.assistantMeetingEngineID.set("builtin");
    EXPECT_TRUE(shown->view.get().modelRows[0].marked);
    EXPECT_EQ(shown->view.get().modelSummary, builtinName);

    // A stored id in lower case still names the model and marks its row.
    std::string lowered = "remote:" + big.id.toString();
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    shown->chooseModel(lowered);
    const auto& rows = shown->view.get().modelRows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].title, "Team GPU  \u00B7  32k");
    EXPECT_EQ(rows[2].title, "Laptop");
    EXPECT_FALSE(rows[0].marked);
    EXPECT_TRUE(rows[1].marked);
    EXPECT_FALSE(rows[2].marked);
    EXPECT_EQ(shown->view.get().modelSummary, "Team GPU  \u00B7  32k");
    EXPECT_EQ(rows[1].key, "remote:" + big.id.toString()) << "rows store the canonical id";

    // A removed model: no suffix and no row marked.
    shown->chooseModel("remote:" + Uuid::random().toString());
    EXPECT_EQ(shown->view.get().modelSummary, "Removed model");
    for (const auto& row : shown->view.get().modelRows)
        EXPECT_FALSE(row.marked) << row.title;
}

TEST_F(IslandMeetingSetupTabTest, TheSeriesLabelIsASettingAndTheLinksOpenTheirPanes) {
    const auto shown = tab();
    shown->setSeriesLabel("Daily");
    shown->setSeriesLabel("Daily standup");
    EXPECT_EQ(settings.assistantMeetingSeriesLabel.get(), "Daily standup");
    EXPECT_EQ(shown->view.get().seriesLabel, "Daily standup");
    EXPECT_TRUE(shown->view.get().followsDefaults);
    EXPECT_EQ(defaultSessionLabels(settings, AssistantMode::meetingNotes),
              (std::vector<std::string>{"Daily standup"}));

    // The series is a label: it keeps what a label keeps, however much was typed.
    shown->setSeriesLabel(std::string(100'000, 'l'));
    EXPECT_EQ(settings.assistantMeetingSeriesLabel.get(), std::string(32, 'l'));

    // A label the settings cannot hold is refused with its reason, the stored one still shown.
    settingsHarness.store.standard().setSizeLimit(1);
    shown->setSeriesLabel("Daily standup");
    EXPECT_EQ(settings.assistantMeetingSeriesLabel.get(), std::string(32, 'l'));
    EXPECT_EQ(shown->view.get().seriesLabel, std::string(32, 'l'));
    EXPECT_NE(shown->view.get().seriesLabelError.find("too large"), std::string::npos);
    settingsHarness.store.standard().setSizeLimit(64'000);
    shown->setSeriesLabel("Weekly sync");
    EXPECT_EQ(shown->view.get().seriesLabel, "Weekly sync");
    EXPECT_EQ(shown->view.get().seriesLabelError, "");

    shown->manageModels();
    shown->openAssistantSettings();
    EXPECT_EQ(destinations,
              (std::vector<SettingsDestination>{{SettingsPane::engineModels, std::nullopt},
                                                {SettingsPane::assistant, std::nullopt}}));
}

}  // namespace
}  // namespace korvane
