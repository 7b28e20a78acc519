#include "app/onboarding/onboarding_practice_view_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/onboarding/onboarding_shortcut_editor.h"
#include "core/notification_center.h"
#include "island/views/strip/island_voice_level.h"
#include "platform/input/key_codes.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "settings/shortcuts/default_shortcuts.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

QStringList capsOf(const Shortcut& shortcut) {
    QStringList caps;
    for (const std::string& cap : shortcut.keycaps())
        caps.append(QString::fromStdString(cap));
    return caps;
}

class OnboardingPracticeViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    OnboardingPracticeViewModelTest() {
        // Offered: dictation, correction and rewriting.
        settings.translateShortcut.set(std::nullopt);
        settings.correctSelectionEnabled.set(true);
        settings.editSelectionEnabled.set(true);
        page.shown();
    }

    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    Observable<DictationIndicator::Phase> phase{DictationIndicator::Phase::idle()};
    Observable<float> level{0.0f};
    NotificationCenter notifications;
    bool aiReady = true;
    OnboardingSetupItem aiItem;
    int aiPresses = 0;
    OnboardingPracticeViewModel page{OnboardingPracticeEnvironment{
        .settings = settings,
        .phase = phase,
        .level = &level,
        .notifications = &notifications,
        .aiReady = [this] { return aiReady; },
        .aiItem = [this] { return aiItem; },
        .performAI = [this] { ++aiPresses; },
    }};
};

// "Change Shortcut…": the current exercise's row, named as the feature is and captioned for the
// mode it holds; a key combination recorded there is the dictation shortcut at once, and the keys,
// the instruction and the caption follow it. The translation row reads the built-in double tap
// while none is stored and stores what is recorded.
TEST_F(OnboardingPracticeViewModelTest, TheShortcutEditorRecordsTheExercisesOwnShortcut) {
    platform::EventMonitorsSim monitors;
    settings.translateShortcut.set(std::nullopt);
    OnboardingPracticeViewModel editing{OnboardingPracticeEnvironment{
        .settings = settings,
        .phase = phase,
        .shortcutCapture = ShortcutCaptureEnvironment{monitors, notifications},
    }};
    EXPECT_EQ(page.shortcutEditor(), nullptr) << "no way to record keys, no editor";
    ShortcutRowModel* row = editing.shortcutEditor();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->label(), QStringLiteral("Start Recording"));
    ASSERT_EQ(settings.shortcut.get().mode, ShortcutMode::hold);
    EXPECT_EQ(row->caption(),
              QStringLiteral("Hold the modifier to record; release to insert the text."));

    QSignalSpy redrawn(&editing, &OnboardingPracticeViewModel::changed);
    ShortcutWellModel& well = row->wellModel();
    well.setEditing(true);
    well.toggleKeyCapture();
    ASSERT_TRUE(well.capturingKeys());
    monitors.sendToOwnWindow(
        {.type = platform::MonitoredEventType::keyDown,
         .keyCode = 2,
         .modifierFlags = platform::modifier_flag::command | platform::modifier_flag::option,
         .charactersIgnoringModifiers = "d"});
    well.setEditing(false);
    EXPECT_EQ(settings.shortcut.get().mode, ShortcutMode::keyCombo);
    EXPECT_EQ(settings.shortcut.get().keycaps(), (std::vector<std::string>{"Ctrl", "Alt", "D"}));
    EXPECT_EQ(row->caption(),
              QStringLiteral("Press your key combination to start and stop recording."));
    EXPECT_GT(redrawn.count(), 0);
    EXPECT_EQ(editing.keycaps(), (QStringList{"Ctrl", "Alt", "D"}));
    EXPECT_EQ(editing.instruction(),
              QStringLiteral("Press the keys, say a sentence, then press them again."));

    // Each exercise its own row; the translation one shows the built-in double tap.
    settings.correctSelectionEnabled.set(true);
    editing.choose(QStringLiteral("correct"));
    ASSERT_NE(editing.shortcutEditor(), nullptr);
    EXPECT_EQ(editing.shortcutEditor()->label(), QStringLiteral("Correct Selection"));
    EXPECT_EQ(editing.shortcutEditor()->wellModel().caps(),
              capsOf(settings.correctSelectionShortcut.get()));
    ShortcutRowMaker rows(settings, ShortcutCaptureEnvironment{monitors, notifications});
    const auto translate =
        makeOnboardingShortcutEditor(rows, settings, OnboardingExercise::translate);
    EXPECT_EQ(translate->label(), QStringLiteral("Translate Dictation"));
    EXPECT_EQ(translate->wellModel().caps(), capsOf(DefaultShortcuts::translate()));
    EXPECT_EQ(translate->caption(),
              QStringLiteral("Press to record and translate into your target language."));
}

TEST_F(OnboardingPracticeViewModelTest, DictatedTextCompletesTheExerciseAndItsChipKeepsTheMark) {
    EXPECT_TRUE(page.text().isEmpty());
    page.setText(QStringLiteral("  \n"));
    EXPECT_FALSE(page.done());
    page.setText(QStringLiteral("Hello there"));
    EXPECT_TRUE(page.done());
    EXPECT_TRUE(page.practiced().contains(OnboardingExercise::dictate));
    EXPECT_FALSE(page.tryAgainShown()) << "no sample to restore";

    // Another exercise starts from its sample, selected; the dictation chip keeps its mark.
    QSignalSpy resets(&page, &OnboardingPracticeViewModel::resetRequested);
    page.choose(QStringLiteral("correct"));
    ASSERT_EQ(resets.count(), 1);
    EXPECT_TRUE(resets.front().front().toBool()) << "the sample is selected";
    EXPECT_EQ(page.text().toStdString(), onboardingExerciseSample(OnboardingExercise::correct));
    EXPECT_FALSE(page.done());
    const auto chips = page.chips();
    ASSERT_EQ(chips.size(), 3);
    EXPECT_TRUE(chips[0].practiced);
    EXPECT_TRUE(chips[1].current);

    page.choose(QStringLiteral("dictate"));
    EXPECT_FALSE(page.done()) << "coming back shows it not done until it is done again";
    EXPECT_TRUE(page.chips()[0].practiced);
}

TEST_F(OnboardingPracticeViewModelTest, TheCoordinatorsNotificationCountsOnlyForItsOwnExercise) {
    page.choose(QStringLiteral("correct"));
    notifications.post("korvane.didEditSelection");
    EXPECT_FALSE(page.done());
    // A correction that left the text as it was still counts once the coordinator says so.
    notifications.post("korvane.didCorrectSelection");
    EXPECT_TRUE(page.done());
    EXPECT_TRUE(page.practiced().contains(OnboardingExercise::correct));
    EXPECT_TRUE(page.tryAgainShown());
    page.tryAgain();
    EXPECT_FALSE(page.done()) << "Try Again clears the notification's mark";
    EXPECT_TRUE(page.practiced().contains(OnboardingExercise::correct));
}

TEST_F(OnboardingPracticeViewModelTest, AnAIExerciseWaitsForTheModelAndFollowsTheDictation) {
    aiReady = false;
    aiItem.action = OnboardingSetupItem::Action{"Download", false,
                                                OnboardingSetupItem::Effect::downloadAIModel};
    page.refresh();
    page.choose(QStringLiteral("edit"));
    EXPECT_FALSE(page.available());
    EXPECT_EQ(page.aiActionTitle(), "Download");
    page.performAI();
    EXPECT_EQ(aiPresses, 1);
    page.choose(QStringLiteral("dictate"));
    EXPECT_TRUE(page.available()) << "dictation needs no language model";

    // The model arriving puts a fresh editor in the block's place.
    page.choose(QStringLiteral("edit"));
    QSignalSpy resets(&page, &OnboardingPracticeViewModel::resetRequested);
    aiReady = true;
    page.refresh();
    EXPECT_TRUE(page.available());
    EXPECT_EQ(resets.count(), 1);

    phase.set(DictationIndicator::Phase::recording({}));
    EXPECT_EQ(page.status(), OnboardingPracticeViewModel::Listening);
    // While it listens the voice bars follow the microphone's level.
    ASSERT_NE(page.recorder(), nullptr);
    QSignalSpy levels(page.recorder(), &IslandVoiceLevel::levelChanged);
    level.set(0.6f);
    EXPECT_EQ(levels.count(), 1);
    EXPECT_FLOAT_EQ(page.recorder()->level(), 0.6f);
    phase.set(DictationIndicator::Phase::processing());
    EXPECT_EQ(page.status(), OnboardingPracticeViewModel::Working);
    phase.set(DictationIndicator::Phase::succeeded());
    EXPECT_EQ(page.status(), OnboardingPracticeViewModel::Quiet);
}

}  // namespace
}  // namespace korvane::app
