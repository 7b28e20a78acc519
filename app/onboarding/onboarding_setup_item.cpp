#include "app/onboarding/onboarding_setup_item.h"

#include "core/localized.h"
#include "dictation/polish_models/polish_model.h"
#include "dictation/speech_models/asr_model.h"

namespace korvane::app {

namespace {

struct SetupPermissionLook {
    const char* symbol;
    OnboardingTint tint;
    const char* title;
};

SetupPermissionLook setupPermissionLook(AppPermission permission) {
    switch (permission) {
        case AppPermission::microphone:
            return {"mic", OnboardingColourRole::Orange,
                    localizable("OnboardingSetup", "Microphone")};
        case AppPermission::accessibility:
            return {"accessibility", OnboardingColourRole::Blue,
                    localizable("OnboardingSetup", "Accessibility")};
        case AppPermission::pasteboard:
            return {"doc.on.clipboard", OnboardingColourRole::Teal,
                    localizable("OnboardingSetup", "Paste from Other Apps")};
        case AppPermission::systemAudio:
            return {"speaker.wave.2", OnboardingColourRole::Cyan,
                    localizable("OnboardingSetup", "System Audio")};
        case AppPermission::screenRecording:
            return {"camera.viewfinder", OnboardingColourRole::Indigo,
                    localizable("OnboardingSetup", "Screen Recording")};
        case AppPermission::calendar:
            return {"calendar", OnboardingColourRole::Red,
                    localizable("OnboardingSetup", "Calendar")};
        case AppPermission::notifications:
            return {"bell.badge", OnboardingColourRole::Orange,
                    localizable("OnboardingSetup", "Notifications")};
    }
    return {"", OnboardingColourRole::Blue, ""};
}

std::optional<PermissionStatus> setupStatusOf(const PermissionStatuses& statuses,
                                              AppPermission permission) {
    const auto found = statuses.find(permission);
    if (found == statuses.end())
        return std::nullopt;
    return found->second;
}

OnboardingSetupItem::Action setupOpenSettingsAction() {
    return {localized("OnboardingSetup", "Open Settings…"), false,
            OnboardingSetupItem::Effect::openSettings};
}

// The state and button of a model row that is not ready by other means.
void applySetupModelState(OnboardingSetupItem& item, const ModelDownloadState& state,
                          OnboardingSetupItem::Action get, OnboardingSetupItem::Effect effect) {
    switch (state.kind) {
        case ModelDownloadState::Kind::downloading:
            item.state = OnboardingSetupItem::State::working;
            item.fraction = state.fraction;
            break;
        case ModelDownloadState::Kind::failed:
            item.state = OnboardingSetupItem::State::attention;
            // A warning the user cannot act on without a reason: the manager's text says what
            // went wrong ("Not enough disk space…"), a failure without one says that it failed.
            item.failure = state.message.empty()
                               ? localized("OnboardingSetup", "The download didn't finish.")
                               : state.message;
            item.action =
                OnboardingSetupItem::Action{localized("OnboardingSetup", "Retry"), false, effect};
            break;
        case ModelDownloadState::Kind::notDownloaded:
            item.state = OnboardingSetupItem::State::needed;
            item.action = std::move(get);
            break;
        case ModelDownloadState::Kind::downloaded:
            item.state = OnboardingSetupItem::State::done;
            break;
    }
}

}  // namespace

PermissionNeed permissionNeed(AppPermission permission) {
    switch (permission) {
        case AppPermission::microphone:
        case AppPermission::accessibility:
            return PermissionNeed::required;
        case AppPermission::pasteboard:
            return PermissionNeed::recommended;
        case AppPermission::systemAudio:
        case AppPermission::screenRecording:
        case AppPermission::calendar:
        case AppPermission::notifications:
            return PermissionNeed::optional;
    }
    return PermissionNeed::optional;
}

OnboardingSetupItem permissionSetupItem(AppPermission permission,
                                        const PermissionStatuses& statuses,
                                        const std::set<AppPermission>& asked,
                                        bool hasSettingsPage) {
    const SetupPermissionLook look = setupPermissionLook(permission);
    OnboardingSetupItem item;
    item.id = std::string(appPermissionRawValue(permission));
    item.symbol = look.symbol;
    item.tint = look.tint;
    item.title = localized("OnboardingSetup", look.title);
    item.detail = appPermissionExplanation(permission);
    switch (permissionNeed(permission)) {
        case PermissionNeed::required:
            item.tag = localized("OnboardingSetup", "Required");
            break;
        case PermissionNeed::recommended:
            item.tag = localized("OnboardingSetup", "Recommended");
            break;
        case PermissionNeed::optional:
            break;
    }
    const auto status = setupStatusOf(statuses, permission);
    if (status == PermissionStatus::granted) {
        item.state = OnboardingSetupItem::State::done;
        return item;
    }
    if (status == PermissionStatus::denied) {
        item.state = OnboardingSetupItem::State::attention;
        if (hasSettingsPage)
            item.action = setupOpenSettingsAction();
        else
            item.note = appPermissionMissingNote(permission);
        return item;
    }
    item.state = OnboardingSetupItem::State::needed;
    if (asked.contains(permission) && permission != AppPermission::microphone && hasSettingsPage) {
        item.action = setupOpenSettingsAction();
        return item;
    }
    const bool prominent = permissionNeed(permission) != PermissionNeed::optional;
    item.action = OnboardingSetupItem::Action{localized("OnboardingSetup", "Allow"), prominent,
                                              OnboardingSetupItem::Effect::request};
    return item;
}

OnboardingSetupItem speechModelSetupItem(const ASRModel& model, const ModelDownloadState& state) {
    OnboardingSetupItem item;
    item.id = "speech";
    item.symbol = "waveform";
    item.tint = OnboardingColourRole::Purple;
    item.title = localized("OnboardingSetup", "Speech Model");
    item.detail = localized("OnboardingSetup", "Turns your voice into text, on this computer.");
    if (model.id != ASRModel::model(kSystemSpeechModelID).id)
        item.note = model.localizedSizeDescription();
    applySetupModelState(item, state,
                         {localized("OnboardingSetup", "Install"), true,
                          OnboardingSetupItem::Effect::downloadSpeechModel},
                         OnboardingSetupItem::Effect::downloadSpeechModel);
    return item;
}

OnboardingSetupItem aiModelSetupItem(const PolishModel& model, const ModelDownloadState& state,
                                     bool aiReady) {
    OnboardingSetupItem item;
    item.id = "ai";
    item.symbol = "sparkles";
    item.tint = OnboardingColourRole::Pink;
    item.title = localized("OnboardingSetup", "AI Model");
    item.detail =
        localized("OnboardingSetup", "Powers translation, text fixes and the AI Assistant.");
    item.tag = localized("OnboardingSetup", "Optional");
    item.note = model.localizedSizeDescription();
    if (aiReady) {
        item.state = OnboardingSetupItem::State::done;
        return item;
    }
    applySetupModelState(item, state,
                         {localized("OnboardingSetup", "Download"), false,
                          OnboardingSetupItem::Effect::downloadAIModel},
                         OnboardingSetupItem::Effect::downloadAIModel);
    return item;
}

bool setupAllowsContinuing(const PermissionStatuses& statuses,
                           const ModelDownloadState& speechModel) {
    const auto granted = [&](AppPermission permission) {
        return setupStatusOf(statuses, permission) == PermissionStatus::granted;
    };
    const bool modelOnItsWay = speechModel.kind == ModelDownloadState::Kind::downloaded ||
                               speechModel.kind == ModelDownloadState::Kind::downloading;
    return granted(AppPermission::microphone) && granted(AppPermission::accessibility) &&
           modelOnItsWay;
}

}  // namespace korvane::app
