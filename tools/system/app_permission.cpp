#include "tools/system/app_permission.h"

#include <utility>

#include "core/localized.h"
#include "platform/audio/audio_devices.h"
#include "platform/files/defaults_store.h"

namespace korvane {

namespace {

constexpr const char* kSystemAudioGrantedKey = "assistantSystemAudioGranted";

NotificationAccess::Standing currentNotificationStanding = NotificationAccess::Standing::notAsked;

}  // namespace

std::string_view appPermissionRawValue(AppPermission permission) {
    switch (permission) {
        case AppPermission::microphone:
            return "microphone";
        case AppPermission::accessibility:
            return "accessibility";
        case AppPermission::pasteboard:
            return "pasteboard";
        case AppPermission::systemAudio:
            return "systemAudio";
        case AppPermission::screenRecording:
            return "screenRecording";
        case AppPermission::calendar:
            return "calendar";
        case AppPermission::notifications:
            return "notifications";
    }
    return {};
}

std::optional<AppPermission> appPermissionNamed(std::string_view rawValue) {
    for (const AppPermission permission : kAppPermissions)
        if (appPermissionRawValue(permission) == rawValue)
            return permission;
    return std::nullopt;
}

std::string appPermissionExplanation(AppPermission permission) {
    const char* reason = "";
    switch (permission) {
        case AppPermission::microphone:
            reason = localizable("AppPermission", "To hear you.");
            break;
        case AppPermission::accessibility:
            reason = localizable("AppPermission", "For the shortcut, and to type for you.");
            break;
        case AppPermission::pasteboard:
            reason = localizable("AppPermission", "To restore your clipboard after pasting.");
            break;
        case AppPermission::systemAudio:
            reason = localizable("AppPermission", "To hear the other side of a call.");
            break;
        case AppPermission::screenRecording:
            reason = localizable("AppPermission",
                                 "For screenshots, recordings and showing the AI your screen.");
            break;
        case AppPermission::calendar:
            reason = localizable("AppPermission",
                                 "To link recordings to meetings, and offer to record them.");
            break;
        case AppPermission::notifications:
            reason = localizable("AppPermission", "For a banner when a timer ends.");
            break;
    }
    return localized("AppPermission", reason);
}

std::string appPermissionMissingNote(AppPermission permission) {
    const char* note = localizable("AppPermission", "Not available on this computer.");
    switch (permission) {
        case AppPermission::microphone:
            note = localizable("AppPermission", "No microphone found.");
            break;
        case AppPermission::systemAudio:
            note = localizable("AppPermission",
                               "PulseAudio offers no monitor of the output to listen to.");
            break;
        case AppPermission::calendar:
            note = localizable("AppPermission", "No calendar folder found.");
            break;
        case AppPermission::notifications:
            note = localizable("AppPermission", "No notification server runs on the session bus.");
            break;
        case AppPermission::accessibility:
        case AppPermission::pasteboard:
        case AppPermission::screenRecording:
            break;
    }
    return localized("AppPermission", note);
}

std::vector<AppPermission> listedAppPermissions() {
    std::vector<AppPermission> listed;
    for (const AppPermission permission : kAppPermissions)
        if (permission != AppPermission::pasteboard)
            listed.push_back(permission);
    return listed;
}

bool appPermissionRefusableHere(AppPermission permission) {
    switch (permission) {
        case AppPermission::microphone:
        case AppPermission::systemAudio:
        case AppPermission::calendar:
        case AppPermission::notifications:
            return true;
        case AppPermission::accessibility:
        case AppPermission::pasteboard:
        case AppPermission::screenRecording:
            return false;
    }
    return true;
}

NotificationAccess::Standing NotificationAccess::current() {
    return currentNotificationStanding;
}

void NotificationAccess::setCurrent(Standing standing) {
    currentNotificationStanding = standing;
}

AppPermissions::AppPermissions(AppPermissionEnvironment environment)
    : environment_(std::move(environment)) {}

std::shared_ptr<void> AppPermissions::session() const {
    return environment_.audio.session();
}

PermissionStatus AppPermissions::status(AppPermission permission) const {
    using CalendarAnswer = CalendarAccess::Authorization;
    using platform::MicrophoneAuthorization;
    switch (permission) {
        case AppPermission::microphone:
            switch (environment_.audio.microphoneAuthorization()) {
                case MicrophoneAuthorization::authorized:
                    return PermissionStatus::granted;
                case MicrophoneAuthorization::denied:
                case MicrophoneAuthorization::restricted:
                    return PermissionStatus::denied;
                case MicrophoneAuthorization::notDetermined:
                    return PermissionStatus::notDetermined;
            }
            return PermissionStatus::notDetermined;
        case AppPermission::accessibility:
            // A refusal cannot be told from a prompt not answered yet.
            return environment_.shortcutsLive && environment_.shortcutsLive()
                       ? PermissionStatus::granted
                       : PermissionStatus::notDetermined;
        case AppPermission::pasteboard:
        case AppPermission::screenRecording:
            return PermissionStatus::granted;
        case AppPermission::systemAudio: {
            const auto stored = environment_.defaults.get(kSystemAudioGrantedKey);
            const bool* flag = stored ? stored->as<bool>() : nullptr;
            if (!flag)
                return PermissionStatus::notDetermined;
            return *flag ? PermissionStatus::granted : PermissionStatus::denied;
        }
        case AppPermission::calendar:
            if (!environment_.calendarAuthorization)
                return PermissionStatus::notDetermined;
            switch (environment_.calendarAuthorization()) {
                case CalendarAnswer::granted:
                    return PermissionStatus::granted;
                case CalendarAnswer::notDetermined:
                    return PermissionStatus::notDetermined;
                case CalendarAnswer::denied:
                case CalendarAnswer::restricted:
                    return PermissionStatus::denied;
            }
            return PermissionStatus::notDetermined;
        case AppPermission::notifications:
            switch (NotificationAccess::current()) {
                case NotificationAccess::Standing::allowed:
                    return PermissionStatus::granted;
                case NotificationAccess::Standing::off:
                    return PermissionStatus::denied;
                case NotificationAccess::Standing::notAsked:
                case NotificationAccess::Standing::quiet:
                    return PermissionStatus::notDetermined;
            }
            return PermissionStatus::notDetermined;
    }
    return PermissionStatus::notDetermined;
}

NotificationAccess::Standing AppPermissions::notificationStanding() const {
    // The desktop asks nobody: notices show exactly while a notification service runs.
    return environment_.notificationServiceRunning && environment_.notificationServiceRunning()
               ? NotificationAccess::Standing::allowed
               : NotificationAccess::Standing::off;
}

void AppPermissions::request(AppPermission permission, std::function<void()> done) {
    switch (permission) {
        case AppPermission::microphone:
            // The answer may come on any thread; the caller reads the status again instead.
            environment_.audio.requestMicrophoneAccess([](bool) {});
            break;
        case AppPermission::systemAudio:
            if (environment_.probeSystemAudio)
                environment_.defaults.set(kSystemAudioGrantedKey, environment_.probeSystemAudio());
            break;
        case AppPermission::calendar:
            if (environment_.requestCalendarAccess)
                return environment_.requestCalendarAccess(std::move(done));
            break;
        case AppPermission::notifications:
            NotificationAccess::setCurrent(notificationStanding());
            break;
        case AppPermission::accessibility:
        case AppPermission::pasteboard:
        case AppPermission::screenRecording:
            break;
    }
    done();
}

}  // namespace korvane
