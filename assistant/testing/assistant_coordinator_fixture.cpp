#include "assistant/testing/assistant_coordinator_fixture.h"

namespace korvane::testing {

AssistantCoordinatorFixture::AssistantCoordinatorFixture()
    : settings(settingsHarness.load()), sessions(open(&settings)) {}

AssistantCoordinatorFixture::~AssistantCoordinatorFixture() = default;

AssistantCoordinatorEnvironment AssistantCoordinatorFixture::environment() {
    return AssistantCoordinatorEnvironment{
        .mainQueue = mainQueue,
        .settings = settings,
        .sessions = *sessions,
        .screenshots = *screenshots,
        .makeMicrophone =
            [this] {
                return std::make_unique<AudioCaptureEngine>(audioSystem->makeInputEngine(),
                                                            mainQueue);
            },
        .makeSystemTap =
            [this] {
                return std::make_unique<SystemAudioTapEngine>(*audioSystem,
                                                              audioDefaults.standard());
            },
        .classifyNotesFormat = {},
        .audioDevices = audioSystem->devices(),
        .requestMicrophoneAccess = requestMicrophoneAccess,
        .speechAssets = *assets,
        .makeTranscriber = makeTranscriber,
        .mediaClock = mediaClock,
        .engineName = [](AssistantMode mode) { return "Engine of " + std::string(rawValue(mode)); },
        .titleSession =
            [this](const SessionTitlingJob& job, std::function<void()> finished) {
                titlingJobs.push_back(job);
                finishTitling.push_back(std::move(finished));
            },
        .makeEngine = makeEngine,
        .calendar = calendar,
        .screenCapture = screenCapture,
    };
}

std::unique_ptr<AssistantCoordinator> AssistantCoordinatorFixture::make(
    AssistantCoordinatorKind kind) {
    return std::make_unique<AssistantCoordinator>(kind, environment());
}

AssistantConversation AssistantCoordinatorFixture::showSpoken(AssistantCoordinator& coordinator,
                                                              std::string text,
                                                              std::vector<AssistantAnswer> answers,
                                                              bool saved) {
    AssistantConversation shown = coordinator.currentConversation();
    shown.utterances.push_back(AssistantUtterance::spoken(AssistantUtterance::Speaker::them,
                                                          std::move(text), mainQueue.now()));
    shown.answers = std::move(answers);
    coordinator.showConversation(shown);
    if (saved)
        coordinator.saveConversation(AssistantWorkspace::shown(coordinator.mode.get()));
    return coordinator.currentConversation();
}

}  // namespace korvane::testing
