#pragma once

// MicrophoneService: the one microphone-mute service over every physical input device. It mutes
// and unmutes them all at once, remembers that the user wants them muted (so that a microphone
// plugged in later is muted too), publishes whether they are muted, and lists the other
// applications recording from a microphone while a view holds `trackListeningApps()`. The
// program's form is DeviceMicrophoneService (device_microphone_service.h); callers take the
// service by reference, so tests use the sim in testing/.
//
// Main thread.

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

    virtual ~MicrophoneService() = default;

    // True while every physical input device is muted (and there is one).
    Observable<bool> isMuted{false};
    // The applications recording from a microphone now, while tracked.
    Observable<std::vector<ListeningApp>> listeningApps;

    // Mutes every input device (volume 0, its level saved, where it cannot be muted).
    virtual void mute() = 0;
    // Unmutes every input device and restores its saved volume.
    virtual void unmute() = 0;
    // Follows the input devices, so that `isMuted` tracks mutes made elsewhere and new devices
    // follow the wish.
    virtual void startListening() = 0;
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
