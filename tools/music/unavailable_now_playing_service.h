#pragma once

// UnavailableNowPlayingService: the program's now-playing service until the music player is
// followed on this desktop: the island never sees a live player, and activating, polling or a
// control does nothing (no view offers one while no player runs). It records nothing. Main thread.

#include "tools/music/now_playing_service.h"

namespace korvane {

class UnavailableNowPlayingService final : public NowPlayingService {
public:
    void activate() override {}
    void deactivate() override {}
    void start() override {}
    void stop() override {}
    void setPollRate(PollRate) override {}
    void togglePlayPause() override {}
    void next() override {}
    void previous() override {}
    void seek(double) override {}
    void toggleShuffle() override {}
    void cycleRepeatMode() override {}
    void setVolume(double) override {}
    void openMusic() override {}
};

}  // namespace korvane
