#pragma once

// NowPlayingService: the one now-playing service, which follows the music player (over MPRIS)
// for the island's song strip and Music page. It follows the player only while active, and polls
// it at the rate the island asks for. The music subsystem provides the implementation; callers
// take the service by reference, so tests use the sim in testing/.
//
// Main thread.

#include "core/observable.h"
#include "tools/music/now_playing_poll.h"

namespace korvane {

class NowPlayingService {
public:
    using PollRate = NowPlayingPollRate;

    virtual ~NowPlayingService() = default;

    // True while a player is playing something the island can show.
    Observable<bool> isLive{false};

    // Starts following the player; a second call does nothing.
    virtual void activate() = 0;
    // Stops following the player and drops its observers.
    virtual void deactivate() = 0;
    // Once active: observes the player.
    virtual void start() = 0;
    // Stops observing and clears what it knew of the player.
    virtual void stop() = 0;
    // Restarts polling at effectivePollRate(active, rate) when that changed.
    virtual void setPollRate(PollRate rate) = 0;
};

}  // namespace korvane
