#pragma once

// MicrophoneMute: the assistant's microphone mute, published in `isMicMuted` for the views and
// kept in a flag the audio thread reads. Muting also clears what "You" was saying.
//
// set() on the main thread; muted() from any thread.

#include <mutex>
#include <string>

#include "core/observable.h"

namespace korvane {

// The coordinator's fields the mute writes; they outlive it.
struct MicrophoneMuteEnvironment {
    Observable<bool>& isMicMuted;
    Observable<std::string>& youVolatile;
};

class MicrophoneMute {
public:
    MicrophoneMute(MicrophoneMuteEnvironment environment, bool muted);

    void set(bool muted);
    // The mute as the audio thread reads it.
    bool muted() const;

private:
    MicrophoneMuteEnvironment environment_;
    mutable std::mutex lock_;
    bool muted_;
};

}  // namespace korvane
