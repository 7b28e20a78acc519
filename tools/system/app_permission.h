#pragma once

// AppPermission: the system permissions the program depends on, named, read, asked for and
// explained the same way everywhere (the settings window's permission rows, the timer). What each
// one is on this desktop:
//   microphone       the sound server (PulseAudio) offers an input to record from
//   accessibility    the global shortcuts are live (the X display with XTest and XInput2)
//   pasteboard       always allowed here: no program needs leave to read the clipboard
//   systemAudio      whether the last test capture of what the computer plays worked, as stored
//                    under "assistantSystemAudioGranted"
//   screenRecording  always allowed on X11
//   calendar         the consent of the calendar store
//   notifications    the last standing read (NotificationAccess): whether a notification
//                    service runs on the desktop
// A permission this desktop cannot refuse reads granted, one it cannot check never reads denied.
//
// Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meetings/calendar/calendar_access.h"

namespace korvane {

namespace platform {
class AudioDevices;
class DefaultsDomain;
}  // namespace platform

enum class AppPermission {
    microphone,
    accessibility,
    pasteboard,
    systemAudio,
    screenRecording,
    calendar,
    notifications,
};

inline constexpr AppPermission kAppPermissions[] = {
    AppPermission::microphone,      AppPermission::accessibility, AppPermission::pasteboard,
    AppPermission::systemAudio,     AppPermission::screenRecording, AppPermission::calendar,
    AppPermission::notifications,
};

enum class PermissionStatus { granted, denied, notDetermined };

// The case name ("systemAudio"), and the permission of exactly that name.
std::string_view appPermissionRawValue(AppPermission permission);
std::optional<AppPermission> appPermissionNamed(std::string_view rawValue);

// Why the program needs it ("To hear you."), in the interface language.
std::string appPermissionExplanation(AppPermission permission);

// Why `permission` reads refused on this desktop, which asks the user for none of them: what it
// needs is missing ("No calendar folder found."), in the interface language.
std::string appPermissionMissingNote(AppPermission permission);

// The permissions shown in lists, in order: every one but the pasteboard, which this desktop
// never asks about.
std::vector<AppPermission> listedAppPermissions();

// Whether this desktop can refuse `permission` as things go: an input to record from, a sound
// output to listen to, the calendar store's consent and a notification service may be missing.
// The shortcuts' X extensions, the clipboard and the X11 screen are there wherever the program
// runs, and nothing on the desktop asks the user for them.
bool appPermissionRefusableHere(AppPermission permission);

// The notification permission's standing. `current()` is the last one read in the process,
// notAsked until someone reads it; main thread.
struct NotificationAccess {
    enum class Standing { notAsked, quiet, allowed, off };

    static Standing current();
    static void setCurrent(Standing standing);
};

// The desktop's answers the statuses and requests are read from.
struct AppPermissionEnvironment {
    platform::AudioDevices& audio;
    // Stores "assistantSystemAudioGranted".
    platform::DefaultsDomain& defaults;
    // Whether the global shortcuts are live.
    std::function<bool()> shortcutsLive;
    // Makes a test capture of what the computer plays and removes it: whether it could be made.
    std::function<bool()> probeSystemAudio;
    std::function<CalendarAccess::Authorization()> calendarAuthorization;
    // Asks the calendar store for access, then calls `done` on the main thread.
    std::function<void(std::function<void()> done)> requestCalendarAccess;
    // Whether a notification service runs.
    std::function<bool()> notificationServiceRunning;
};

class AppPermissions {
public:
    // Everything `environment` names outlives the permissions.
    explicit AppPermissions(AppPermissionEnvironment environment);

    // While the answer lives, the statuses are read through one connection to the sound server,
    // for a reader that reads them again and again (the first-run window's set-up step, every
    // second); without one each read of the microphone opens and closes its own.
    std::shared_ptr<void> session() const;

    PermissionStatus status(AppPermission permission) const;
    // Asks for the permission in its own way, then calls `done` on the main thread; the answer
    // is read through status() afterwards. Those this desktop always allows finish at once.
    void request(AppPermission permission, std::function<void()> done);

    // The notification standing as the desktop has it now (not stored in current()).
    NotificationAccess::Standing notificationStanding() const;

private:
    AppPermissionEnvironment environment_;
};

}  // namespace korvane
