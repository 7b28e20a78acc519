#include "app/settings_window/assistant/assistant_settings_view_model.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assistant/views/meetings/attendee_chips_field_model.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/polish_models/polish_model.h"
#include "platform/sim/audio/audio_system_sim.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_scenario.h"
#include "settings/assistant/assistant_template.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

const Uuid kRemoteID = *Uuid::parse("8E1C1B62-34A1-4D1F-9B0C-2B6E1D5F7A10");
const std::string kRemoteChoice = "remote:8E1C1B62-34A1-4D1F-9B0C-2B6E1D5F7A10";
const std::string kGoneChoice = "remote:3C6B2A19-0D4E-4F5A-8B7C-9D0E1F2A3B4C";

RemoteModel remoteEngine(std::string name, std::string host) {
    RemoteModel engine;
    engine.id = kRemoteID;
    engine.name = std::move(name);
    engine.host = std::move(host);
    return engine;
}

// A page over real settings in an in-memory store, a recorder over sim devices, a language
// loader the test answers, and hooks that record where the page leads.
struct AssistantSettingsPageFixture {
    AssistantSettingsPageFixture() : settings(harness.load()), recorder(audio, harness.mainQueue) {
        page = makePage();
    }

    std::unique_ptr<AssistantSettingsViewModel> makePage() {
        auto made = std::make_unique<AssistantSettingsViewModel>(AssistantSettingsEnvironment{
            .settings = settings,
            .recorder = recorder,
            .devices = audio.devices(),
            .loadLanguages =
                [this](const std::string& code,
                       std::function<void(std::vector<TranslationLanguage>)> done) {
                    languageRequests.push_back(code);
                    pendingLanguages.push_back(std::move(done));
                },
            .onDeviceModelInstalled = [this](const PolishModel&) { return modelInstalled; },
            .openEngineModels = [this] { ++engineModelsOpened; },
            .openHistory = [this] { ++historyOpened; },
            .editTemplate = [this](const AssistantTemplate& edited,
                                   bool isNew) { editorOpenedWith.emplace_back(edited, isNew); },
        });
        QObject::connect(made.get(), &AssistantSettingsViewModel::changed, [this] { ++redraws; });
        QObject::connect(made.get(), &AssistantSettingsViewModel::choicesChanged,
                         [this] { ++choiceRedraws; });
        QObject::connect(made.get(), &AssistantSettingsViewModel::engineHintChanged,
                         [this] { ++hintRedraws; });
        return made;
    }

    void answerLanguages(std::vector<TranslationLanguage> languages) {
        auto pending = std::exchange(pendingLanguages, {});
        for (auto& done : pending)
            done(languages);
    }

    testing::SettingsHarness harness;
    AppSettings& settings;
    platform::AudioSystemSim audio;
    AudioRecorder recorder;
    bool modelInstalled = true;
    std::vector<std::string> languageRequests;
    std::vector<std::function<void(std::vector<TranslationLanguage>)>> pendingLanguages;
    int engineModelsOpened = 0;
    int historyOpened = 0;
    std::vector<std::pair<AssistantTemplate, bool>> editorOpenedWith;
    int redraws = 0;
    int choiceRedraws = 0;
    int hintRedraws = 0;
    std::unique_ptr<AssistantSettingsViewModel> page;
};

TEST(AssistantSettingsViewModel, EngineHintFollowsWhatEachModeCannotRunOn) {
    const std::string onDevice = "The on-device model isn't downloaded yet.";
    const std::string remote = "This model needs setting up before it can be used.";
    const struct {
        const char* name;
        std::string live, meeting, chat;
        bool modelInstalled;
        bool remoteComplete;
        std::string message;  // empty: no hint
    } cases[] = {
        {"all on-device, model present", "builtin", "builtin", "builtin", true, true, ""},
        {"all on-device, model missing", "builtin", "builtin", "builtin", false, true, onDevice},
        {"a remote engine that is gone", "builtin", kGoneChoice, "builtin", true, true, remote},
        {"an incomplete remote beats a missing model", kRemoteChoice, "builtin", "builtin", false,
         false, remote},
        {"a complete remote with the model present", kRemoteChoice, "builtin", kRemoteChoice, true,
         true, ""},
        {"a complete remote, the model missing for chat", kRemoteChoice, kRemoteChoice, "builtin",
         false, true, onDevice},
        {"remote: without a UUID is on-device", "remote:not-a-uuid", "builtin", "builtin", false,
         true, onDevice},
        {"remote: without a UUID, model present", "remote:not-a-uuid", "builtin", "builtin", true,
         true, ""},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.name);
        AssistantSettingsPageFixture fixture;
        saveRemoteModel(fixture.settings, remoteEngine(shown.remoteComplete ? "GPU server" : "  ",
                                                       "http://192.168.1.20"));
        fixture.modelInstalled = shown.modelInstalled;
        fixture.settings.assistantEngineID.set(shown.live);
        fixture.settings.assistantMeetingEngineID.set(shown.meeting);
        fixture.settings.assistantChatEngineID.set(shown.chat);

        EXPECT_EQ(fixture.page->showsEngineHint(), !shown.message.empty());
        if (!shown.message.empty()) {
            EXPECT_EQ(fixture.page->engineHintMessage().toStdString(), shown.message);
            EXPECT_EQ(fixture.page->engineHintSymbol(),
                      shown.message == remote ? "network.slash" : "arrow.down.circle");
        }
    }
}

TEST(AssistantSettingsViewModel, EnginePickersOfferTheOnDeviceModelThenEveryRemoteEngine) {
    AssistantSettingsPageFixture fixture;
    const std::string onDeviceName = PolishModel::model(std::nullopt).name;
    EXPECT_EQ(fixture.page->engineNames(), QStringList{QString::fromStdString(onDeviceName)});
    EXPECT_EQ(fixture.page->liveEngineIndex(), 0);

    // An incomplete engine is listed too.
    saveRemoteModel(fixture.settings, remoteEngine("Team server", ""));
    EXPECT_EQ(fixture.page->engineNames(),
              (QStringList{QString::fromStdString(onDeviceName), "Team server"}));

    fixture.page->chooseEngine(1, 1);
    EXPECT_EQ(fixture.settings.assistantMeetingEngineID.get(), kRemoteChoice);
    EXPECT_EQ(fixture.page->meetingEngineIndex(), 1);
    EXPECT_EQ(fixture.settings.assistantEngineID.get(), "builtin");

    // A stored id that names no engine selects no row and stays as it was.
    fixture.settings.assistantChatEngineID.set(kGoneChoice);
    EXPECT_EQ(fixture.page->chatEngineIndex(), -1);
    EXPECT_EQ(fixture.settings.assistantChatEngineID.get(), kGoneChoice);
    // Its picker names it as the assistant panel does, where it showed an empty box.
    EXPECT_EQ(fixture.page->chosenEngineNames(),
              (QStringList{QString::fromStdString(onDeviceName), "Team server", "Removed model"}));

    fixture.page->openEngineModels();
    EXPECT_EQ(fixture.engineModelsOpened, 1);
}

TEST(AssistantSettingsViewModel, TemplatesAreListedEditedAddedAndDeletedAtOnce) {
    AssistantSettingsPageFixture fixture;
    EXPECT_TRUE(fixture.page->templates().isEmpty());

    const AssistantTemplate interview{*Uuid::parse("0B8F7E0A-8A51-4C55-9E1E-6C0F4B7F3C21"),
                                      "Northwind",
                                      AssistantScenario::interview,
                                      "  Backend candidate \n",
                                      "",
                                      "",
                                      ""};
    const AssistantTemplate sync{*Uuid::parse("4F2D9C7E-1B3A-4E6F-8D5C-7A9B0C1D2E3F"),
                                 "Sync",
                                 AssistantScenario::general,
                                 " \t ",
                                 "",
                                 "",
                                 ""};
    saveTemplate(fixture.settings, interview);
    saveTemplate(fixture.settings, sync);
    fixture.settings.assistantTemplateID.set(sync.id.toString());

    const QList<AssistantTemplateListRow> rows = fixture.page->templates();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].name, "Northwind");
    EXPECT_EQ(rows[0].subtitle.toStdString(),
              assistantScenarioTitle(AssistantScenario::interview) + " \u00B7 Backend candidate");
    EXPECT_EQ(rows[0].symbol.toStdString(),
              assistantScenarioSymbolName(AssistantScenario::interview));
    // A role of blanks only shows the scenario alone.
    EXPECT_EQ(rows[1].subtitle.toStdString(), assistantScenarioTitle(AssistantScenario::general));
    // QML reads the rows' fields by name.
    ui::testing::testApplication();
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("page"), fixture.page.get());
    QQmlExpression fields(
        engine.rootContext(), nullptr,
        QStringLiteral("page.templates[0].name + '|' + page.templates[1].symbol"));
    EXPECT_EQ(fields.evaluate().toString().toStdString(),
              "Northwind|" + std::string(assistantScenarioSymbolName(AssistantScenario::general)));
    EXPECT_FALSE(fields.hasError()) << fields.error().toString().toStdString();

    fixture.page->editTemplate(0);
    fixture.page->addTemplate();
    ASSERT_EQ(fixture.editorOpenedWith.size(), 2u);
    EXPECT_EQ(fixture.editorOpenedWith[0], std::make_pair(interview, false));
    const auto& [fresh, isNew] = fixture.editorOpenedWith[1];
    EXPECT_TRUE(isNew);
    EXPECT_TRUE(fresh.name.empty());
    EXPECT_EQ(fresh.scenario, AssistantScenario::general);
    EXPECT_NE(fresh.id, interview.id);
    EXPECT_NE(fresh.id, sync.id);
    // Opening the editor stores nothing; the editor's Save does.
    EXPECT_EQ(fixture.settings.assistantTemplates.get().size(), 2u);

    fixture.page->deleteTemplate(1);
    EXPECT_EQ(fixture.settings.assistantTemplates.get(), std::vector<AssistantTemplate>{interview});
    EXPECT_EQ(fixture.settings.assistantTemplateID.get(), "");
    EXPECT_EQ(fixture.page->templates().size(), 1);
    // A row that is gone does nothing.
    fixture.page->deleteTemplate(5);
    fixture.page->editTemplate(-1);
    EXPECT_EQ(fixture.settings.assistantTemplates.get().size(), 1u);
    EXPECT_EQ(fixture.editorOpenedWith.size(), 2u);
}

TEST(AssistantSettingsViewModel, AttendeesAreChipsOverTheCommaSeparatedSetting) {
    AssistantSettingsPageFixture fixture;
    fixture.settings.assistantMeetingAttendees.set(" , ,  ,");
    EXPECT_EQ(fixture.page->guestCount(), 0);
    EXPECT_TRUE(fixture.page->attendees()->names().isEmpty());

    int namesChanged = 0;
    QObject::connect(fixture.page->attendees(), &AttendeeNames::namesChanged,
                     [&namesChanged] { ++namesChanged; });
    fixture.page->attendees()->write({" Maya ", "", "Jonas", "Lea"});
    EXPECT_EQ(fixture.settings.assistantMeetingAttendees.get(), "Maya, Jonas, Lea");
    EXPECT_EQ(fixture.page->attendees()->names(), (QStringList{"Maya", "Jonas", "Lea"}));
    EXPECT_EQ(fixture.page->guestCount(), 3);
    EXPECT_EQ(fixture.page->guestCountText(), "3");
    EXPECT_EQ(fixture.page->guestBadgeName(), "Guests: 3");
    EXPECT_EQ(namesChanged, 1);
}

TEST(AssistantSettingsViewModel, ShowingThePageRefreshesTheDevicesAndBindsTheirUIDs) {
    AssistantSettingsPageFixture fixture;
    EXPECT_EQ(fixture.page->inputDeviceNames(), QStringList{"System Default"});

    fixture.audio.devicesSim().inputs = {{1, "usb-mic", "USB Microphone", 1},
                                         {2, "built-in", "Built-in Microphone", 2}};
    fixture.audio.devicesSim().outputs = {{3, "speakers", "Speakers", 2}};
    fixture.settings.assistantInputDeviceUID.set("built-in");
    fixture.settings.assistantOutputDeviceUID.set("unplugged-headset");
    fixture.page->pageShown();

    EXPECT_EQ(fixture.recorder.inputDevices.get().size(), 2u);
    EXPECT_EQ(fixture.page->inputDeviceNames(),
              (QStringList{"System Default", "USB Microphone", "Built-in Microphone"}));
    EXPECT_EQ(fixture.page->inputDeviceIndex(), 2);
    // A stored device that is not listed shows no row and is kept.
    EXPECT_EQ(fixture.page->outputDeviceIndex(), -1);
    EXPECT_EQ(fixture.settings.assistantOutputDeviceUID.get(), "unplugged-headset");

    fixture.page->setInputDeviceIndex(1);
    EXPECT_EQ(fixture.settings.assistantInputDeviceUID.get(), "usb-mic");
    fixture.page->setOutputDeviceIndex(0);
    EXPECT_EQ(fixture.settings.assistantOutputDeviceUID.get(), "");
    fixture.page->setOutputDeviceIndex(7);
    EXPECT_EQ(fixture.settings.assistantOutputDeviceUID.get(), "");
}

TEST(AssistantSettingsViewModel, LanguagesArriveAfterThePageShowsAndOfferBothStoredChoices) {
    AssistantSettingsPageFixture fixture;
    fixture.settings.assistantLanguage.set("fr");
    fixture.settings.assistantMeetingLanguage.set("fil");
    fixture.page->pageShown();
    EXPECT_EQ(fixture.languageRequests, std::vector<std::string>{"fr"});
    EXPECT_TRUE(fixture.page->languageLabels().isEmpty());

    fixture.answerLanguages({{"en"}, {"fr"}});
    ASSERT_EQ(fixture.page->languageLabels().size(), 3);
    EXPECT_EQ(fixture.page->languageLabels()[0].toStdString(), TranslationLanguage{"en"}.label());
    EXPECT_EQ(fixture.page->languageLabels()[2].toStdString(), TranslationLanguage{"fil"}.label());
    EXPECT_EQ(fixture.page->assistLanguageIndex(), 1);
    EXPECT_EQ(fixture.page->meetingLanguageIndex(), 2);

    fixture.page->setMeetingLanguageIndex(0);
    EXPECT_EQ(fixture.settings.assistantMeetingLanguage.get(), "en");

    // A load that ends after the page has gone changes nothing.
    fixture.page->pageShown();
    fixture.page.reset();
    fixture.answerLanguages({{"de"}});
}

TEST(AssistantSettingsViewModel, ControlsWriteTheirSettingsAndRedrawOnChanges) {
    AssistantSettingsPageFixture fixture;
    fixture.page->setMeetingOutputIndex(3);
    fixture.page->setNotesFormatIndex(5);
    fixture.page->setSeriesLabel("Daily standup");
    fixture.page->setMeetingRole("PM");
    fixture.page->setMeetingContext("Checkout flow");
    fixture.page->setEchoCancellation(false);
    fixture.page->setAutoAnswer(true);
    fixture.page->setHistoryEnabled(false);
    EXPECT_EQ(fixture.settings.assistantMeetingOutput.get(), AssistantMeetingOutput::chapters);
    EXPECT_EQ(fixture.settings.assistantNotesFormat.get(), AssistantNotesFormat::salesCall);
    EXPECT_EQ(fixture.settings.assistantMeetingSeriesLabel.get(), "Daily standup");
    // The series is a label: it keeps what a label keeps, however much was typed.
    fixture.page->setSeriesLabel(QString(40'000, QLatin1Char('l')));
    EXPECT_EQ(fixture.settings.assistantMeetingSeriesLabel.get(), std::string(32, 'l'));
    EXPECT_EQ(fixture.page->labelBound(), 32);
    EXPECT_EQ(fixture.settings.assistantMeetingRole.get(), "PM");
    EXPECT_EQ(fixture.settings.assistantMeetingContext.get(), "Checkout flow");
    EXPECT_FALSE(fixture.settings.assistantEchoCancellation.get());
    EXPECT_TRUE(fixture.settings.assistantAutoAnswer.get());
    EXPECT_FALSE(fixture.settings.assistantSessionHistoryEnabled.get());
    EXPECT_EQ(fixture.page->meetingOutputIndex(), 3);
    EXPECT_EQ(fixture.page->notesFormatIndex(), 5);
    EXPECT_EQ(fixture.page->notesFormatSymbols()[5], "chart.line.uptrend.xyaxis");
    EXPECT_EQ(fixture.page->meetingOutputSymbols()[0], "list.clipboard");

    // The stored opacity is kept as set; the panel that reads it clamps it.
    fixture.page->setPanelOpacity(0.05);
    EXPECT_EQ(fixture.settings.assistantPanelOpacity.get(), 0.05);
    EXPECT_EQ(fixture.page->panelOpacityMinimum(), 0.3);
    EXPECT_EQ(fixture.page->panelOpacityMaximum(), 1.0);

    const int before = fixture.redraws;
    fixture.settings.assistantAutoAnswer.set(false);
    fixture.settings.polishModelID.set(PolishModel::all().back().id);
    EXPECT_EQ(fixture.redraws, before + 2);
    EXPECT_EQ(fixture.page->engineNames()[0].toStdString(), PolishModel::all().back().name);

    fixture.page->openHistory();
    EXPECT_EQ(fixture.historyOpened, 1);
}

TEST(AssistantSettingsViewModel, AMeetingTextTheSettingsCannotHoldIsRefusedInTheSection) {
    AssistantSettingsPageFixture fixture;
    fixture.page->setMeetingContext("Checkout flow");
    const std::string role = fixture.settings.assistantMeetingRole.get();
    const std::string attendees = fixture.settings.assistantMeetingAttendees.get();
    fixture.harness.store.standard().setSizeLimit(64'000);
    int errorRedraws = 0;
    QObject::connect(fixture.page.get(), &AssistantSettingsViewModel::meetingSetupErrorChanged,
                     [&errorRedraws] { ++errorRedraws; });
    const QString paste(100'000, QLatin1Char('p'));
    const std::function<void()> edits[] = {
        [&] { fixture.page->setMeetingContext(paste); },
        [&] { fixture.page->setMeetingRole(paste); },
        [&] {
            fixture.page->attendees()->write({"Maya", paste.toStdString()});
        },
    };
    for (const auto& edit : edits) {
        const int redraws = fixture.redraws;
        edit();
        EXPECT_TRUE(fixture.page->meetingSetupError().contains(QStringLiteral("too large")));
        // The field is told to show the stored text again.
        EXPECT_EQ(fixture.redraws, redraws + 1);
    }
    EXPECT_EQ(errorRedraws, 1);
    EXPECT_EQ(fixture.settings.assistantMeetingContext.get(), "Checkout flow");
    EXPECT_EQ(fixture.page->meetingContext(), "Checkout flow");
    EXPECT_EQ(fixture.settings.assistantMeetingRole.get(), role);
    EXPECT_EQ(fixture.settings.assistantMeetingAttendees.get(), attendees);

    // The next text that is kept takes the message away.
    fixture.page->setMeetingRole("PM");
    EXPECT_EQ(fixture.settings.assistantMeetingRole.get(), "PM");
    EXPECT_EQ(fixture.page->meetingSetupError(), QString());
    EXPECT_EQ(errorRedraws, 2);
}

TEST(AssistantSettingsViewModel, AChangeRedrawsOnlyThePropertiesItMoves) {
    // A keystroke in a text field must not hand the pickers new lists (which resets them) nor
    // rebuild the template rows; a new list redraws the rows chosen in it too.
    const struct {
        const char* name;
        std::function<void(AssistantSettingsPageFixture&)> change;
        int choices, hint, values;
    } cases[] = {
        {"typing a series label", [](auto& f) { f.page->setSeriesLabel("Weekly sync"); }, 0, 0, 1},
        {"typing the meeting context", [](auto& f) { f.page->setMeetingContext("Q3 plan"); }, 0, 0,
         1},
        {"flipping automatic answers", [](auto& f) { f.page->setAutoAnswer(true); }, 0, 0, 1},
        {"storing a template",
         [](auto& f) {
             saveTemplate(f.settings,
                          AssistantTemplate{Uuid::random(), "Sync", AssistantScenario::general, "",
                                            "", "", ""});
         },
         1, 0, 0},
        {"a new list of microphones",
         [](auto& f) {
             f.recorder.inputDevices.set({{1, "usb-mic", "USB Microphone"}});
         },
         1, 0, 1},
        {"a complete remote engine added",
         [](auto& f) { saveRemoteModel(f.settings, remoteEngine("GPU", "http://10.0.0.2")); }, 1, 0,
         1},
        {"chat moved to an engine that is gone",
         [](auto& f) { f.settings.assistantChatEngineID.set(kGoneChoice); }, 0, 1, 1},
        {"the chosen engine chosen again", [](auto& f) { f.page->chooseEngine(0, 0); }, 0, 0, 1},
        {"the model found downloaded when the page shows again",
         [](auto& f) {
             f.modelInstalled = true;
             f.page->pageShown();
         },
         0, 1, 0},
        {"the languages arriving",
         [](auto& f) {
             f.page->pageShown();
             f.answerLanguages({{"en"}, {"de"}});
         },
         1, 0, 1},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.name);
        AssistantSettingsPageFixture fixture;
        fixture.modelInstalled = false;
        fixture.settings.assistantEngineID.set("builtin");
        ASSERT_TRUE(fixture.page->showsEngineHint());
        fixture.choiceRedraws = fixture.hintRedraws = fixture.redraws = 0;

        shown.change(fixture);
        EXPECT_EQ(fixture.choiceRedraws, shown.choices);
        EXPECT_EQ(fixture.hintRedraws, shown.hint);
        EXPECT_EQ(fixture.redraws, shown.values);
    }
}

}  // namespace
}  // namespace korvane
