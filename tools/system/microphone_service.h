#pragma once

// MicrophoneService: the one microphone-mute service over every physical input device. It mutes
// and unmutes them all at once, remembers that the user wants them muted (so that a microphone
// plugged in later is muted too), publishes whether they are muted and the inputs dictation can
// record from, and lists the other applications recording from a microphone while a view holds
// `trackListeningApps()`. The
// program's form is DeviceMicrophoneService (device_microphone_service.h); callers take the
// service by reference, so tests use the sim in testing/.
//
// Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane {

class MicrophoneService {
public:
    // An application recording from a microphone: its program (or process id when not known)
    // and its name.
    struct ListeningApp {
        std::string bundleID;
        std::string name;
        bool operator==(const ListeningApp&) const = default;
    };

    // An input dictation can record from: the desktop's id (valid while it is present), its
    // persistent UID (what the settings store) and its name.
    struct InputDevice {
        std::uint32_t id = 0;
        std::string uid;
        std::string name;
        bool operator==(const InputDevice&) const = default;
    };

    virtual ~MicrophoneService() = default;

    // True while every physical input device is muted (and there is one).
    Observable<bool> isMuted{false};
    // The applications recording from a microphone now, while tracked.
    Observable<std::vector<ListeningApp>> listeningApps;
    // Every input but the monitors of outputs, in the desktop's order; those without a UID are
    // left out.
    Observable<std::vector<InputDevice>> devices;

    // Mutes every input device (volume 0, its level saved, where it cannot be muted).
    virtual void mute() = 0;
    // Unmutes every input device and restores its saved volume.
    virtual void unmute() = 0;
    // Follows the input devices, so that `isMuted` tracks mutes made elsewhere and new devices
    // follow the wish.
    virtual void startListening() = 0;
    // Reads the devices and the muted state again. A service without devices reads nothing.
    virtual void refresh() {}
    // Keeps `listeningApps` current while the returned token lives.
    [[nodiscard]] virtual Subscription trackListeningApps() = 0;

    // Unmutes when muted, else mutes.
    void toggleMute() {
        if (isMuted.get())
            unmute();
        else
            mute();
    }
};

}  // namespace korvane
