#pragma once

// MicrophoneService: the one microphone-mute service over every input device. The
// system-services subsystem provides the implementation; callers take the service by reference,
// so tests use the sim in testing/.
//
// Main thread.

#include "core/observable.h"

namespace korvane {

class MicrophoneService {
public:
    virtual ~MicrophoneService() = default;

    // True while the input devices are muted.
    Observable<bool> isMuted{false};

    // Saves every input device's volume and mutes it (volume 0 where it cannot be muted).
    virtual void mute() = 0;
    // Unmutes every input device and restores its saved volume.
    virtual void unmute() = 0;
    // Follows the default input device, so that `isMuted` tracks mutes made elsewhere.
    virtual void startListening() = 0;

    // Unmutes when muted, else mutes.
    void toggleMute() {
        if (isMuted.get())
            unmute();
        else
            mute();
    }
};

}  // namespace korvane
