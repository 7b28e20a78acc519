#include "app/onboarding/onboarding_setup_item.h"

#include <gtest/gtest.h>

#include "dictation/polish_models/polish_model.h"
#include "dictation/speech_models/asr_model.h"

namespace korvane::app {
namespace {

using State = OnboardingSetupItem::State;
using Effect = OnboardingSetupItem::Effect;

TEST(OnboardingSetupItemTest, APermissionRowOffersWhatIsLeftToDo) {
    struct Case {
        const char* name;
        AppPermission permission;
        std::optional<PermissionStatus> status;
        bool asked = false;
        bool hasSettingsPage = true;
        State state;
        std::optional<OnboardingSetupItem::Action> action;
        // What a refused row with no way to change it says is missing.
        std::optional<std::string> note = std::nullopt;
    };
    const OnboardingSetupItem::Action allow{"Allow", true, Effect::request};
    const OnboardingSetupItem::Action quietAllow{"Allow", false, Effect::request};
    const OnboardingSetupItem::Action openSettings{"Open Settings…", false, Effect::openSettings};
    const Case cases[] = {
        {.name = "granted",
         .permission = AppPermission::microphone,
         .status = PermissionStatus::granted,
         .state = State::done},
        {.name = "not read yet",
         .permission = AppPermission::accessibility,
         .status = std::nullopt,
         .state = State::needed,
         .action = allow},
        {.name = "optional asks quietly",
         .permission = AppPermission::screenRecording,
         .status = PermissionStatus::notDetermined,
         .state = State::needed,
         .action = quietAllow},
        {.name = "denied",
         .permission = AppPermission::microphone,
         .status = PermissionStatus::denied,
         .state = State::attention,
         .action = openSettings},
        {.name = "denied without a settings page",
         .permission = AppPermission::calendar,
         .status = PermissionStatus::denied,
         .hasSettingsPage = false,
         .state = State::attention,
         .note = "No calendar folder found."},
        {.name = "notifications refused for want of a service",
         .permission = AppPermission::notifications,
         .status = PermissionStatus::denied,
         .hasSettingsPage = false,
         .state = State::attention,
         .note = "No notification server runs on the session bus."},
        {.name = "no microphone at all",
         .permission = AppPermission::microphone,
         .status = PermissionStatus::denied,
         .hasSettingsPage = false,
         .state = State::attention,
         .note = "No microphone found."},
        {.name = "asked and undecided",
         .permission = AppPermission::notifications,
         .status = PermissionStatus::notDetermined,
         .asked = true,
         .state = State::needed,
         .action = openSettings},
        {.name = "the microphone keeps Allow once asked",
         .permission = AppPermission::microphone,
         .status = PermissionStatus::notDetermined,
         .asked = true,
         .state = State::needed,
         .action = allow},
        {.name = "asked, no settings page: asking again is all there is",
         .permission = AppPermission::accessibility,
         .status = PermissionStatus::notDetermined,
         .asked = true,
         .hasSettingsPage = false,
         .state = State::needed,
         .action = allow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PermissionStatuses statuses;
        if (c.status)
            statuses[c.permission] = *c.status;
        std::set<AppPermission> asked;
        if (c.asked)
            asked.insert(c.permission);
        const auto item = permissionSetupItem(c.permission, statuses, asked, c.hasSettingsPage);
        EXPECT_EQ(item.id, appPermissionRawValue(c.permission));
        EXPECT_EQ(item.state, c.state);
        EXPECT_EQ(item.action, c.action);
        EXPECT_EQ(item.note, c.note);
    }
    // Tags only on what dictation needs or the pasteboard, which it is recommended for.
    EXPECT_EQ(permissionSetupItem(AppPermission::microphone, {}, {}, true).tag, "Required");
    EXPECT_EQ(permissionSetupItem(AppPermission::pasteboard, {}, {}, true).tag, "Recommended");
    EXPECT_FALSE(permissionSetupItem(AppPermission::calendar, {}, {}, true).tag);
}

TEST(OnboardingSetupItemTest, ModelRowsFollowTheirDownloadState) {
    struct Case {
        const char* name;
        ModelDownloadState state;
        State speech;
        std::optional<std::string> speechAction;
        std::optional<std::string> aiAction;
        // Why the row needs attention: the failure's own text.
        std::optional<std::string> failure = std::nullopt;
    };
    const Case cases[] = {
        {"absent", ModelDownloadState::notDownloaded(), State::needed, "Install", "Download"},
        {"failed", ModelDownloadState::failed("The disk is full."), State::attention, "Retry",
         "Retry", "The disk is full."},
        {"downloading", ModelDownloadState::downloading(0.25), State::working, {}, {}},
        {"downloaded", ModelDownloadState::downloaded(), State::done, {}, {}},
    };
    const ASRModel& downloadable = ASRModel::all().back();
    const PolishModel& polish = PolishModel::defaultModel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto speech = speechModelSetupItem(downloadable, c.state);
        EXPECT_EQ(speech.state, c.speech);
        EXPECT_EQ(speech.action ? std::optional(speech.action->title) : std::nullopt,
                  c.speechAction);
        EXPECT_EQ(speech.note, downloadable.sizeDescription);
        EXPECT_EQ(speech.failure, c.failure);
        const auto ai = aiModelSetupItem(polish, c.state, false);
        EXPECT_EQ(ai.state, c.speech);
        EXPECT_EQ(ai.action ? std::optional(ai.action->title) : std::nullopt, c.aiAction);
        EXPECT_EQ(ai.failure, c.failure);
    }
    // A failure without a text of its own still says that it failed.
    EXPECT_EQ(speechModelSetupItem(downloadable, ModelDownloadState::failed("")).failure,
              "The download didn't finish.");
    EXPECT_EQ(speechModelSetupItem(downloadable, ModelDownloadState::downloading(0.25)).fraction,
              0.25);
    EXPECT_TRUE(speechModelSetupItem(downloadable, {}).action->prominent);
    EXPECT_FALSE(
        speechModelSetupItem(downloadable, ModelDownloadState::failed("x")).action->prominent);
    // The system analyser's assets are the system's: no size to download.
    EXPECT_FALSE(speechModelSetupItem(ASRModel::model(kSystemSpeechModelID), {}).note);
    // A language model that can run otherwise (a remote engine, an update over the installed
    // file) makes the AI row done whatever the download says.
    EXPECT_EQ(aiModelSetupItem(polish, ModelDownloadState::notDownloaded(), true).state,
              State::done);
}

TEST(OnboardingSetupItemTest, ContinuingNeedsTheMicrophoneAccessibilityAndASpeechModelOnItsWay) {
    const PermissionStatuses both = {{AppPermission::microphone, PermissionStatus::granted},
                                     {AppPermission::accessibility, PermissionStatus::granted}};
    EXPECT_TRUE(setupAllowsContinuing(both, ModelDownloadState::downloaded()));
    EXPECT_TRUE(setupAllowsContinuing(both, ModelDownloadState::downloading(0)));
    EXPECT_FALSE(setupAllowsContinuing(both, ModelDownloadState::notDownloaded()));
    EXPECT_FALSE(setupAllowsContinuing(both, ModelDownloadState::failed("x")));
    EXPECT_FALSE(setupAllowsContinuing({{AppPermission::microphone, PermissionStatus::granted}},
                                       ModelDownloadState::downloaded()));
    EXPECT_FALSE(setupAllowsContinuing({{AppPermission::microphone, PermissionStatus::granted},
                                        {AppPermission::accessibility, PermissionStatus::denied}},
                                       ModelDownloadState::downloaded()));
}

}  // namespace
}  // namespace korvane::app
