#include "app/onboarding/onboarding_tour_view_model.h"

#include <gtest/gtest.h>

#include <chrono>

#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

class OnboardingTourViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    std::unique_ptr<OnboardingTourViewModel> makeTour(bool reduceMotion = false) {
        return std::make_unique<OnboardingTourViewModel>(OnboardingTourEnvironment{
            .mainQueue = harness.mainQueue,
            .settings = settings,
            .features = [] { return IslandFeatures{.weather = false, .recognizeSong = false}; },
            .islandPresentation = &presentation,
            .accessibilityGranted = [this] { return accessibility; },
            .reduceMotion = reduceMotion,
        });
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    Observable<IslandPresentation> presentation{IslandPresentation::compact};
    bool accessibility = false;
};

TEST_F(OnboardingTourViewModelTest, OnlyTheShownStepsFilmPlaysAndEachKeepsItsChoice) {
    auto tour = makeTour();
    EXPECT_EQ(tour->player(), nullptr);
    tour->showStep(OnboardingStep::selection);
    OnboardingFilmPlayer* selection = tour->player();
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(selection->playing());
    selection->select(QStringLiteral("translateSelection"));
    tour->showStep(OnboardingStep::assistant);
    EXPECT_FALSE(selection->playing());
    EXPECT_TRUE(tour->player()->playing());
    EXPECT_EQ(tour->player()->selection(), OnboardingDemo::ask);
    tour->showStep(OnboardingStep::selection);
    EXPECT_EQ(tour->player(), selection);
    EXPECT_EQ(selection->selection(), OnboardingDemo::translateSelection);
    EXPECT_EQ(selection->beat(), 0);
    tour->showStep(OnboardingStep::setup);
    EXPECT_EQ(tour->player(), nullptr);
    EXPECT_EQ(harness.mainQueue.pendingTimerCount(), 0u);
}

TEST_F(OnboardingTourViewModelTest, CardsShowTheUsersKeysAndTheNotesCardShowsMeetings) {
    settings.translateShortcut.set(std::nullopt);
    auto tour = makeTour();
    const auto voice = tour->playerOf(OnboardingStep::voice)->cards();
    ASSERT_EQ(voice.size(), 2);
    EXPECT_TRUE(voice[0].selected);
    // No translation shortcut: the card shows the built-in double tap.
    EXPECT_TRUE(voice[1].hasKeys);
    EXPECT_EQ(voice[1].keys.mode, QStringLiteral("\u00D72"));
    const auto assistant = tour->playerOf(OnboardingStep::assistant)->cards();
    ASSERT_EQ(assistant.size(), 3);
    EXPECT_FALSE(assistant[2].hasKeys);
    EXPECT_EQ(assistant[2].meetings, QStringLiteral("Meetings"));
    EXPECT_EQ(tour->playerOf(OnboardingStep::island)->cards().size(), 1);
}

TEST_F(OnboardingTourViewModelTest, TheIslandHintConfirmsAnOpeningOnTheIslandStepOnly) {
    auto tour = makeTour();
    presentation.set(IslandPresentation::expanded);
    presentation.set(IslandPresentation::compact);
    tour->showStep(OnboardingStep::island);
    EXPECT_FALSE(tour->islandOpened());
    EXPECT_EQ(tour->islandHint(), QStringLiteral("Point at the top of the screen to open it."));
    // Without accessibility the island's shortcut cannot work yet: no keys.
    EXPECT_FALSE(tour->islandKeysShown());
    accessibility = true;
    EXPECT_TRUE(tour->islandKeysShown());
    presentation.set(IslandPresentation::peek);
    EXPECT_TRUE(tour->islandOpened());
    EXPECT_EQ(tour->islandHint(), QStringLiteral("You opened the Island."));
    tour->showStep(OnboardingStep::setup);
    tour->showStep(OnboardingStep::island);
    EXPECT_TRUE(tour->islandOpened());
}

TEST_F(OnboardingTourViewModelTest, ReducedMotionShowsStillFilmsAndTheWelcomePillars) {
    auto tour = makeTour(true);
    tour->showStep(OnboardingStep::voice);
    EXPECT_EQ(tour->player()->beat(), 3);
    EXPECT_EQ(harness.mainQueue.pendingTimerCount(), 0u);
    const auto pillars = tour->pillars();
    ASSERT_EQ(pillars.size(), 3);
    for (const auto& feature : pillars[2].features)
        EXPECT_NE(feature.symbol, QStringLiteral("cloud.sun.fill"));
}

}  // namespace
}  // namespace korvane::app
