#include "app/onboarding/onboarding_practice_view_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/notification_center.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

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
    NotificationCenter notifications;
    bool aiReady = true;
    OnboardingSetupItem aiItem;
    int aiPresses = 0;
    OnboardingPracticeViewModel page{OnboardingPracticeEnvironment{
        .settings = settings,
        .phase = phase,
        .notifications = &notifications,
        .aiReady = [this] { return aiReady; },
        .aiItem = [this] { return aiItem; },
        .performAI = [this] { ++aiPresses; },
    }};
};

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
    phase.set(DictationIndicator::Phase::processing());
    EXPECT_EQ(page.status(), OnboardingPracticeViewModel::Working);
    phase.set(DictationIndicator::Phase::succeeded());
    EXPECT_EQ(page.status(), OnboardingPracticeViewModel::Quiet);
}

}  // namespace
}  // namespace korvane::app
