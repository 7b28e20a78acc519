#pragma once

// UnavailableNowPlayingService: the program's now-playing service until the music player is
// followed on this desktop: the island never sees a live player, and activating or polling does
// nothing. It records nothing. Main thread.

#include "tools/music/now_playing_service.h"

namespace korvane {

class UnavailableNowPlayingService final : public NowPlayingService {
public:
    void activate() override {}
    void deactivate() override {}
    void start() override {}
    void stop() override {}
    void setPollRate(PollRate) override {}
};

}  // namespace korvane
