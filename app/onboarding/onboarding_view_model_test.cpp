#include "app/onboarding/onboarding_view_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>
#include <optional>

#include "app/onboarding/testing/onboarding_window_sims.h"
#include "dictation/polish_models/polish_model.h"
#include "dictation/speech_models/asr_model.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;
using platform::MicrophoneAuthorization;

// The first-run window's view model over a settings store, sims of the desktop and model states
// the test sets.
class OnboardingViewModelTest : public ::testing::Test, public OnboardingWindowSims {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    explicit OnboardingViewModelTest(platform::PlistDictionary stored = {})
        : OnboardingWindowSims(std::move(stored)) {}
    void TearDown() override {
        NotificationAccess::setCurrent(NotificationAccess::Standing::notAsked);
    }

    const ASRModel& downloadable() const { return ASRModel::all().back(); }
    std::optional<OnboardingSetupItem> findRow(const OnboardingViewModel& window,
                                               AppPermission permission) const {
        for (const auto need :
             {PermissionNeed::required, PermissionNeed::recommended, PermissionNeed::optional})
            for (const auto& item : window.setupItems(need))
                if (item.id == appPermissionRawValue(permission))
                    return item;
        return std::nullopt;
    }
    OnboardingSetupItem row(const OnboardingViewModel& window, AppPermission permission) const {
        if (auto found = findRow(window, permission))
            return *found;
        ADD_FAILURE() << "no row for " << appPermissionRawValue(permission);
        return {};
    }
};

// A store that holds `onboardingStep` (or another value under it) before the program starts.
class StoredStepTest : public OnboardingViewModelTest,
                       public ::testing::WithParamInterface<std::pair<platform::PlistValue, int>> {
protected:
    StoredStepTest() : OnboardingViewModelTest({{"onboardingStep", GetParam().first}}) {}
};

TEST_P(StoredStepTest, TheWindowOpensAtTheStoredStepOrAtTheStart) {
    auto window = openWindow();
    EXPECT_EQ(window->step(), GetParam().second);
    EXPECT_EQ(settings.onboardingStep.get(), GetParam().second) << "the shown step is stored back";
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredStepTest,
                         ::testing::Values(std::pair(platform::PlistValue(6), 6),
                                           std::pair(platform::PlistValue(-1), 0),
                                           std::pair(platform::PlistValue(8), 0),
                                           std::pair(platform::PlistValue("practice"), 0)));

TEST_F(OnboardingViewModelTest, EveryMoveIsStoredAndAFinishedOnboardingStartsOverAtWelcome) {
    auto window = openWindow();
    window->next();
    window->next();
    EXPECT_EQ(settings.onboardingStep.get(), 2);
    window->skip();
    EXPECT_EQ(window->currentStep(), OnboardingStep::setup);
    EXPECT_EQ(harness.stored("onboardingStep"), platform::PlistValue(5)) << "stored under its key";

    // A window closed early (the view model dropped) reopens at the same step.
    window.reset();
    EXPECT_EQ(openWindow()->currentStep(), OnboardingStep::setup);

    // Once finished, a window shown again starts from the first step.
    settings.onboardingCompleted.set(true);
    EXPECT_EQ(openWindow()->currentStep(), OnboardingStep::welcome);
}

TEST_F(OnboardingViewModelTest, TheOpenWindowFollowsTheDesktopsColourScheme) {
    appearance.setColourScheme(platform::ColourScheme::dark);
    auto window = openWindow();
    EXPECT_TRUE(window->dark()) << "a scheme known before the window opens is its first look";

    QSignalSpy recoloured(window.get(), &OnboardingViewModel::darkChanged);
    appearance.setColourScheme(platform::ColourScheme::light);
    EXPECT_FALSE(window->dark());
    EXPECT_EQ(recoloured.count(), 1);
    appearance.setColourScheme(platform::ColourScheme::dark);
    EXPECT_TRUE(window->dark());
    EXPECT_EQ(recoloured.count(), 2);

    window.reset();  // a closed window no longer follows
    appearance.setColourScheme(platform::ColourScheme::light);
}

TEST_F(OnboardingViewModelTest, TheFooterFollowsTheStep) {
    struct Case {
        OnboardingStep step;
        bool back;
        bool skip;
        const char* continueTitle;
        bool returnContinues;
    };
    const Case cases[] = {
        {OnboardingStep::welcome, false, false, "Get Started", true},
        {OnboardingStep::voice, true, true, "Continue", true},
        {OnboardingStep::island, true, true, "Continue", true},
        {OnboardingStep::setup, true, false, "Continue", false},
        {OnboardingStep::practice, true, false, "Continue", false},
        {OnboardingStep::ready, true, false, "Start Dictating", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.step));
        settings.onboardingStep.set(rawValue(c.step));
        auto window = openWindow();
        EXPECT_EQ(window->backShown(), c.back);
        EXPECT_EQ(window->skipShown(), c.skip);
        EXPECT_EQ(window->continueTitle(), c.continueTitle);
        EXPECT_EQ(window->returnContinues(), c.returnContinues);
        const QList<int> capsules = window->capsules();
        ASSERT_EQ(capsules.size(), kOnboardingStepCount);
        for (int index = 0; index < kOnboardingStepCount; ++index) {
            const int expected = index < rawValue(c.step)    ? OnboardingViewModel::PassedCapsule
                                 : index == rawValue(c.step) ? OnboardingViewModel::CurrentCapsule
                                                             : OnboardingViewModel::AheadCapsule;
            EXPECT_EQ(capsules[index], expected) << index;
        }
    }
    settings.onboardingStep.set(5);
    EXPECT_EQ(openWindow()->progressLabel(), "Step 6 of 8");
}

TEST_F(OnboardingViewModelTest, SetupBlocksUntilDictationCanWorkAndReadsTheDesktopOnceASecond) {
    settings.selectedModelID.set(downloadable().id);
    settings.onboardingStep.set(rawValue(OnboardingStep::setup));
    auto window = openWindow();
    EXPECT_EQ(speechRefreshes, 1) << "entering set-up reads the speech models again";
    EXPECT_EQ(audio.openSessions(), 1) << "set-up reads the microphone through one connection";
    EXPECT_FALSE(window->canContinue());
    EXPECT_FALSE(window->blockedNote().isEmpty());
    window->pressReturn();
    EXPECT_EQ(window->currentStep(), OnboardingStep::setup) << "Return passed a blocked Continue";

    // Nothing changes: a second of reads tells the view nothing.
    QSignalSpy changes(window.get(), &OnboardingViewModel::changed);
    const int readsBefore = statusReads;
    harness.mainQueue.advanceBy(1s);
    EXPECT_GT(statusReads, readsBefore) << "set-up reads the statuses once a second";
    EXPECT_EQ(changes.count(), 0);

    // The user grants both in the desktop's settings; the next read sees it.
    audio.authorization = MicrophoneAuthorization::authorized;
    shortcutsLive = true;
    harness.mainQueue.advanceBy(1s);
    EXPECT_GT(changes.count(), 0);
    EXPECT_EQ(row(*window, AppPermission::microphone).state, OnboardingSetupItem::State::done);
    EXPECT_FALSE(window->canContinue()) << "the speech model is not there yet";

    speechStates.set({{downloadable().id, ModelDownloadState::downloading(0.1)}});
    EXPECT_TRUE(window->canContinue()) << "a model on its way lets the user go on";
    EXPECT_TRUE(window->blockedNote().isEmpty());

    // Leaving set-up stops the reads.
    window->next();
    const int readsAfterLeaving = statusReads;
    harness.mainQueue.advanceBy(5s);
    EXPECT_EQ(statusReads, readsAfterLeaving);
    EXPECT_EQ(audio.openSessions(), 0) << "and its connection goes with them";
}

TEST_F(OnboardingViewModelTest, RowButtonsAskInstallAndOpenTheDesktopsSettings) {
    settings.selectedModelID.set(downloadable().id);
    settings.onboardingStep.set(rawValue(OnboardingStep::setup));
    auto window = openWindow();

    window->perform(QStringLiteral("accessibility"));
    EXPECT_EQ(shortcutRequests, 1) << "the shortcuts start as soon as accessibility is given";
    EXPECT_EQ(row(*window, AppPermission::accessibility).action->effect,
              OnboardingSetupItem::Effect::openSettings)
        << "asked once, the row sends the user to the settings";
    // 0.6 s later the statuses are read again: a grant given meanwhile shows, and the row, with
    // nothing left to do, goes.
    shortcutsLive = true;
    harness.mainQueue.advanceBy(600ms);
    EXPECT_FALSE(findRow(*window, AppPermission::accessibility));

    window->perform(QStringLiteral("notifications"));
    EXPECT_EQ(row(*window, AppPermission::notifications).state, OnboardingSetupItem::State::done);

    window->perform(QStringLiteral("microphone"));
    EXPECT_EQ(row(*window, AppPermission::microphone).action->effect,
              OnboardingSetupItem::Effect::request)
        << "the microphone's Allow stays while it is undecided";
    audio.authorization = MicrophoneAuthorization::denied;
    window->refreshStatuses();
    window->perform(QStringLiteral("microphone"));
    EXPECT_EQ(opened, std::vector{AppPermission::microphone});

    window->perform(QStringLiteral("speech"));
    EXPECT_EQ(speechDownloads, std::vector{downloadable().id});
    window->perform(QStringLiteral("ai"));
    EXPECT_EQ(aiDownloads, 1);
    // A row without a button, or no row at all, does nothing.
    window->perform(QStringLiteral("accessibility"));
    window->perform(QStringLiteral("nothing"));
    EXPECT_EQ(shortcutRequests, 1);
    EXPECT_EQ(opened.size(), 1U);
}

// The step asks only for what this desktop can refuse: the shortcuts (accessibility) and the
// screen are there wherever the program runs, and show only while they fail.
TEST_F(OnboardingViewModelTest, SetupListsOnlyWhatTheDesktopCanRefuse) {
    settings.onboardingStep.set(rawValue(OnboardingStep::setup));
    shortcutsLive = true;
    auto window = openWindow();
    EXPECT_FALSE(findRow(*window, AppPermission::accessibility)) << "the desktop never asks for it";
    EXPECT_FALSE(findRow(*window, AppPermission::screenRecording));
    for (const AppPermission asked : {AppPermission::microphone, AppPermission::systemAudio,
                                      AppPermission::calendar, AppPermission::notifications})
        EXPECT_TRUE(findRow(*window, asked)) << appPermissionRawValue(asked);
    EXPECT_EQ(window->pageSubtitle(), "Korvane needs your microphone to hear you.")
        << "the page counts what it lists";

    // Shortcuts that cannot start (an X server without XTest) show, with what there is to do.
    QSignalSpy changes(window.get(), &OnboardingViewModel::changed);
    shortcutsLive = false;
    window->refreshStatuses();
    ASSERT_TRUE(findRow(*window, AppPermission::accessibility));
    EXPECT_NE(row(*window, AppPermission::accessibility).state, OnboardingSetupItem::State::done);
    EXPECT_EQ(window->pageSubtitle(),
              "Korvane needs two permissions to hear you and type for you.");
    EXPECT_GT(changes.count(), 0) << "the subtitle follows";
}

TEST_F(OnboardingViewModelTest, FinishingStoresCompletionAndPicksTheSystemModelWhenItIsThere) {
    for (const bool systemModelThere : {false, true}) {
        SCOPED_TRACE(systemModelThere);
        settings.onboardingCompleted.set(false);
        settings.showOnboardingAtStartup.set(true);
        settings.selectedModelID.set("");
        settings.onboardingStep.set(rawValue(OnboardingStep::ready));
        speechStates.set({{std::string(kSystemSpeechModelID),
                           systemModelThere ? ModelDownloadState::downloaded()
                                            : ModelDownloadState::notDownloaded()}});
        const int finishesBefore = finishes;
        auto window = openWindow();
        window->next();
        EXPECT_EQ(finishes, finishesBefore + 1) << "Continue on the last step closes the window";
        EXPECT_TRUE(settings.onboardingCompleted.get());
        EXPECT_FALSE(settings.showOnboardingAtStartup.get());
        EXPECT_EQ(settings.onboardingStep.get(), 0);
        EXPECT_EQ(settings.selectedModelID.get(),
                  systemModelThere ? std::string(kSystemSpeechModelID) : std::string());
    }
}

TEST_F(OnboardingViewModelTest, TheReadyStepSumsUpTheKeysAndItsSwitchIsTheLoginItem) {
    settings.onboardingStep.set(rawValue(OnboardingStep::ready));
    auto window = openWindow();
    EXPECT_EQ(window->page(), OnboardingViewModel::ReadyPage);

    // Dictation's key leads the sheet with its mode badge; the island's combination is listed
    // with its caps.
    const Shortcut dictation = settings.shortcut.get();
    ASSERT_NE(dictation.mode, ShortcutMode::keyCombo);
    const auto rows = window->keyRows();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.front().key.toStdString(), dictation.modifierKeycap());
    EXPECT_EQ(rows.front().titles.front(), "Dictate");
    EXPECT_EQ(rows.front().badges.front().toStdString(), dictation.keycaps().back());
    bool islandListed = false;
    for (const auto& combo : window->combos())
        if (combo.title == "Island") {
            islandListed = true;
            EXPECT_EQ(combo.keycaps.size(),
                      static_cast<qsizetype>(settings.islandShortcut.get().keycaps().size()));
        }
    EXPECT_TRUE(islandListed);

    window->setLaunchAtLogin(true);
    EXPECT_TRUE(settings.launchAtLogin.get());
    EXPECT_EQ(loginItem.current, platform::LoginItemStatus::enabled);
    window->setLaunchAtLogin(false);
    EXPECT_EQ(loginItem.current, platform::LoginItemStatus::notRegistered);
}

}  // namespace
}  // namespace korvane::app
