#include "dictation/quick_control_model.h"

#include <gtest/gtest.h>

#include "dictation/polish_models/polish_model.h"
#include "dictation/speech_models/asr_model.h"
#include "settings/engines/remote_model.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using ModelDownloadStateKind = ModelDownloadState::Kind;

TEST(QuickControlModelTest, EachControlSaysWhyItCannotRunNow) {
    struct Case {
        QuickControl control;
        QuickControlContext context;
        std::optional<std::string> reason;
    };
    QuickControlContext ready;
    ready.speechModelReady = ready.cleanupReady = ready.translationReady = true;
    QuickControlContext localNotReady;
    QuickControlContext remoteNotReady;
    remoteNotReady.usesRemoteCleanup = remoteNotReady.usesRemoteTranslation = true;
    const std::string server = "Can't reach the LLM server. Is it running?";
    const Case cases[] = {
        {QuickControl::dictate, ready, std::nullopt},
        {QuickControl::dictate, localNotReady, "Download the speech model first."},
        {QuickControl::dictate, remoteNotReady, "Download the speech model first."},
        {QuickControl::translateDictation, ready, std::nullopt},
        {QuickControl::translateDictation, localNotReady, "Download the translation model first."},
        {QuickControl::translateSelection, remoteNotReady, server},
        {QuickControl::cleanup, ready, std::nullopt},
        {QuickControl::cleanup, localNotReady, "Download the cleanup model first."},
        {QuickControl::correctSelection, localNotReady, "Download the cleanup model first."},
        {QuickControl::correctSelection, remoteNotReady, server},
        {QuickControl::editSelection, remoteNotReady, server},
    };
    for (const Case& test : cases) {
        const QuickControlState state = test.context.state(test.control);
        EXPECT_EQ(state.unavailableReason, test.reason) << quickControlTitle(test.control);
        EXPECT_EQ(state.isAvailable, !test.reason) << quickControlTitle(test.control);
    }
}

TEST(QuickControlModelTest, ControlsAreOnByTheirSwitchAndDictateAlways) {
    QuickControlContext off;
    for (QuickControl control : kAllQuickControls)
        EXPECT_EQ(off.state(control).isOn, control == QuickControl::dictate)
            << quickControlTitle(control);
    QuickControlContext on;
    on.translateEnabled = on.cleanupEnabled = on.correctSelectionEnabled =
        on.editSelectionEnabled = on.translateSelectionEnabled = true;
    for (QuickControl control : kAllQuickControls)
        EXPECT_TRUE(on.state(control).isOn) << quickControlTitle(control);
}

TEST(QuickControlModelTest, ChipsShowTheLanguagesAndOpenTheirPickers) {
    QuickControlContext context;
    context.spokenLanguage = "Auto";
    context.translationTarget = "ES";
    context.selectionTranslationTarget = "EN";
    EXPECT_EQ(context.chip(QuickControl::dictate),
              (std::vector<QuickChipSegment>{{"Auto", std::nullopt}}))
        << "a model without a language choice: the chip only shows it";
    context.supportsSpokenLanguage = true;
    EXPECT_EQ(context.chip(QuickControl::translateDictation),
              (std::vector<QuickChipSegment>{{"Auto", QuickPicker::spokenLanguage},
                                             {"ES", QuickPicker::translationTarget}}));
    EXPECT_EQ(context.chip(QuickControl::translateSelection),
              (std::vector<QuickChipSegment>{{"EN", QuickPicker::selectionTranslationTarget}}));
    for (QuickControl control :
         {QuickControl::cleanup, QuickControl::correctSelection, QuickControl::editSelection})
        EXPECT_TRUE(context.chip(control).empty()) << quickControlTitle(control);
}

std::vector<std::string> ids(const std::vector<QuickChoice>& rows) {
    std::vector<std::string> result;
    for (const QuickChoice& row : rows)
        result.push_back(row.id);
    return result;
}

TEST(QuickControlModelTest, LanguageRowsPutTheAutomaticRowAndThePinnedRunFirst) {
    const std::vector<std::string> codes{"en", "de", "fr", "ja"};
    const auto spoken = QuickChoice::languageChoices(codes, "auto", true, {"fr"}, {"fr"});
    ASSERT_EQ(ids(spoken), (std::vector<std::string>{"auto", "fr", "en", "de", "ja"}));
    EXPECT_EQ(spoken[0], (QuickChoice{"auto", "Detect Automatically", "Let the model decide", true,
                                      std::nullopt, QuickPick::language("auto")}));
    for (std::size_t i = 1; i < spoken.size(); ++i)
        EXPECT_FALSE(spoken[i].isSelected) << spoken[i].id;

    const auto target = QuickChoice::languageChoices(codes, "auto", false, {}, {});
    EXPECT_EQ(ids(target), codes) << "a translation picker has no automatic row";

    // Pinning "ja" while the list is open flips its flag but keeps its place.
    const auto pinnedMeanwhile = QuickChoice::languageChoices(codes, "de", false, {"fr"},
                                                              {"fr", "ja"});
    EXPECT_EQ(ids(pinnedMeanwhile), (std::vector<std::string>{"fr", "en", "de", "ja"}));
    EXPECT_EQ(pinnedMeanwhile[3].isPinned, std::optional<bool>(true));
    EXPECT_EQ(pinnedMeanwhile[1].isPinned, std::optional<bool>(false));
    EXPECT_TRUE(pinnedMeanwhile[2].isSelected);
    const auto reopened = QuickChoice::languageChoices(codes, "de", false, {"fr", "ja"},
                                                       {"fr", "ja"});
    EXPECT_EQ(ids(reopened), (std::vector<std::string>{"fr", "ja", "en", "de"}));

    // The name in its own language only where it differs.
    EXPECT_EQ(pinnedMeanwhile[1].title, "English");
    EXPECT_EQ(pinnedMeanwhile[1].detail, std::nullopt);
    EXPECT_EQ(pinnedMeanwhile[2].title, "German");
    EXPECT_EQ(pinnedMeanwhile[2].detail, "Deutsch");
    EXPECT_EQ(pinnedMeanwhile[2].pick, QuickPick::language("de"));
}

TEST(QuickControlModelTest, ASpeechModelNotDownloadedOpensItsSettingsPage) {
    const std::vector<ASRModel>& models = ASRModel::all();
    ASSERT_GE(models.size(), 3u);
    const std::map<std::string, ModelDownloadState> states{
        {models[0].id, ModelDownloadState::downloaded()},
        {models[1].id, ModelDownloadState::downloading(0.4)},
    };
    const auto rows = QuickChoice::speechModelChoices(models, models[1].id, states);
    ASSERT_EQ(rows.size(), models.size());
    // The system's recogniser, named for what runs on this desktop, short enough for the row.
    EXPECT_EQ(rows[0].title, "PocketSphinx");
    EXPECT_EQ(rows[0].detail, "CMU Sphinx \u00B7 System");
    EXPECT_EQ(rows[0].pick, QuickPick::speechModel(models[0].id));
    EXPECT_FALSE(rows[0].isSelected);
    for (std::size_t i : {std::size_t{1}, std::size_t{2}}) {
        EXPECT_EQ(rows[i].detail, models[i].vendor + " \u00B7 Not downloaded") << models[i].id;
        EXPECT_EQ(rows[i].pick,
                  QuickPick::settings({SettingsPane::dictation, DictationSettingsPage::speechModel}));
        EXPECT_EQ(rows[i].isPinned, std::nullopt);
    }
    EXPECT_TRUE(rows[1].isSelected) << "a downloading selection stays selected";
}

class QuickEngineRowsTest : public ::testing::Test {
protected:
    QuickEngineRowsTest() {
        server.id = *Uuid::parse("1B4E28BA-2FA1-11D2-883F-0016D3CCA427");
        server.name = "llama3";
        server.host = "192.168.1.20";
        server.port = 8080;
        claude.id = *Uuid::parse("6FA459EA-EE8A-3CA4-894E-DB77E160355E");
        claude.name = "Claude Code";
        claude.kind = RemoteModelKind::claudeCode;
        polish.states[first().id] = ModelDownloadState::downloaded();
    }
    static const PolishModel& first() { return PolishModel::all().at(0); }
    static const PolishModel& second() { return PolishModel::all().at(1); }
    std::vector<QuickEngineOption> options(const std::string& choice, const std::string& model) {
        return quickEngineOptions(choice, model, PolishModel::all(), {server, claude}, polish);
    }
    static std::vector<std::string> selected(const std::vector<QuickEngineOption>& rows) {
        std::vector<std::string> result;
        for (const QuickEngineOption& row : rows)
            if (row.isSelected)
                result.push_back(row.id);
        return result;
    }

    RemoteModel server;
    RemoteModel claude;
    PolishModelStates polish;
};

TEST_F(QuickEngineRowsTest, OnlyTheRowTheStoredChoiceNamesIsSelected) {
    const std::string remoteChoice = "remote:" + server.id.toString();
    struct Case {
        std::string choice;
        std::string polishModel;
        std::vector<std::string> selected;
    };
    const Case cases[] = {
        {"builtin", second().id, {"builtin:" + second().id}},
        {remoteChoice, first().id, {remoteChoice}},
        {"remote:not-a-uuid", first().id, {"builtin:" + first().id}},
        {"remote:" + Uuid().toString(), first().id, {}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(selected(options(test.choice, test.polishModel)), test.selected) << test.choice;
}

TEST_F(QuickEngineRowsTest, RowsTellInstalledUpdatingAndRemoteEnginesApart) {
    polish.updatesAvailable.insert(first().id);
    auto rows = options("builtin", first().id);
    ASSERT_EQ(rows.size(), PolishModel::all().size() + 2);
    EXPECT_EQ(rows[0].detail, "On device \u00B7 Update available");
    EXPECT_EQ(rows[0].pick, QuickEnginePick::onDevice(first().id));
    EXPECT_EQ(rows[1].detail, "On device \u00B7 Not downloaded");
    EXPECT_EQ(rows[1].pick, QuickEnginePick::download());
    const std::size_t remote = PolishModel::all().size();
    EXPECT_EQ(rows[remote].id, "remote:1B4E28BA-2FA1-11D2-883F-0016D3CCA427");
    EXPECT_EQ(rows[remote].detail, "http://192.168.1.20:8080");
    EXPECT_EQ(rows[remote].pick, QuickEnginePick::remote(server.id));
    EXPECT_EQ(rows[remote + 1].detail, "Reads a project folder \u00B7 seconds to minutes");

    // A model being updated stays usable.
    polish.updatingIDs.insert(second().id);
    rows = options("builtin", first().id);
    EXPECT_EQ(rows[1].detail, "On device \u00B7 shared by all features");
    EXPECT_EQ(rows[1].pick, QuickEnginePick::onDevice(second().id));

    const auto choices = QuickChoice::engineChoices(options("builtin", first().id));
    polish.updatingIDs.clear();
    const auto notDownloaded = QuickChoice::engineChoices(options("builtin", first().id));
    EXPECT_EQ(choices[1].pick, QuickPick::engineRow(QuickEnginePick::onDevice(second().id)));
    EXPECT_EQ(notDownloaded[1].pick,
              QuickPick::settings({SettingsPane::engineModels, std::nullopt}));
    EXPECT_EQ(notDownloaded[1].isPinned, std::nullopt);
}

TEST(QuickControlPickTest, APickedRowWritesItsSettingOrOpensTheSettings) {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    const Uuid remote = *Uuid::parse("1B4E28BA-2FA1-11D2-883F-0016D3CCA427");
    const std::string second = PolishModel::all().at(1).id;
    struct Case {
        QuickPicker picker;
        QuickPick pick;
        std::function<std::string()> written;
        std::string expected;
        std::optional<SettingsDestination> opens;
    };
    const Case cases[] = {
        {QuickPicker::spokenLanguage, QuickPick::language("auto"),
         [&] { return settings.dictationLanguage.get(); }, "auto", std::nullopt},
        {QuickPicker::spokenLanguage, QuickPick::language("de"),
         [&] { return settings.dictationLanguage.get(); }, "de", std::nullopt},
        {QuickPicker::translationTarget, QuickPick::language("fr"),
         [&] { return settings.translationTargetLanguage.get(); }, "fr", std::nullopt},
        {QuickPicker::selectionTranslationTarget, QuickPick::language("ja"),
         [&] { return settings.selectionTranslationTargetLanguage.get(); }, "ja", std::nullopt},
        {QuickPicker::speechModel, QuickPick::speechModel("parakeet-ultra-0.6b-int8"),
         [&] { return settings.selectedModelID.get(); }, "parakeet-ultra-0.6b-int8",
         std::nullopt},
        {QuickPicker::translationEngine, QuickPick::engineRow(QuickEnginePick::remote(remote)),
         [&] { return settings.translationEngineID.get(); }, "remote:" + remote.toString(),
         std::nullopt},
        {QuickPicker::translationEngine, QuickPick::engineRow(QuickEnginePick::onDevice(second)),
         [&] { return settings.translationEngineID.get() + " " + settings.polishModelID.get(); },
         "builtin " + second, std::nullopt},
        {QuickPicker::cleanupEngine, QuickPick::engineRow(QuickEnginePick::remote(remote)),
         [&] { return settings.cleanupEngineID.get(); }, "remote:" + remote.toString(),
         std::nullopt},
        {QuickPicker::speechModel, QuickPick::settings({SettingsPane::dictation, DictationSettingsPage::speechModel}),
         [&] { return settings.selectedModelID.get(); }, "parakeet-ultra-0.6b-int8",
         SettingsDestination{SettingsPane::dictation, DictationSettingsPage::speechModel}},
        {QuickPicker::cleanupEngine, QuickPick::engineRow(QuickEnginePick::download()),
         [&] { return settings.cleanupEngineID.get(); }, "remote:" + remote.toString(),
         SettingsDestination{SettingsPane::engineModels, std::nullopt}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(applyQuickPick(settings, test.picker, test.pick), test.opens)
            << quickPickerTitle(test.picker);
        EXPECT_EQ(test.written(), test.expected) << quickPickerTitle(test.picker);
    }

    settings.pinnedLanguages.set({"fr"});
    toggleQuickPin(settings, "de");
    EXPECT_EQ(settings.pinnedLanguages.get(), (std::vector<std::string>{"fr", "de"}));
    toggleQuickPin(settings, "fr");
    EXPECT_EQ(settings.pinnedLanguages.get(), (std::vector<std::string>{"de"}));
}

TEST(QuickControlModelTest, PickersHaveTheirTitlesAndHelp) {
    EXPECT_EQ(quickPickerTitle(QuickPicker::selectionTranslationTarget), "Show Translation In");
    EXPECT_EQ(quickPickerHelp(QuickPicker::cleanupEngine),
              "Used by Cleanup, Correct Selection and Edit Selection.");
    EXPECT_EQ(quickPickerHelp(QuickPicker::translationTarget), std::nullopt);
    EXPECT_EQ(quickControlGroup(QuickControl::cleanup), QuickControlGroup::dictation);
    EXPECT_EQ(quickControlGroup(QuickControl::correctSelection), QuickControlGroup::selectedText);
}

}  // namespace
}  // namespace korvane
