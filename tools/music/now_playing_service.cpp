#include "tools/music/now_playing_service.h"

#include <algorithm>

namespace korvane {

double NowPlayingService::progress(WallTime now) const {
    const auto& song = track.get();
    if (!song || !song->duration || *song->duration <= 0)
        return 0;
    const double position = clock.get().positionAt(now, song->duration);
    return std::clamp(position / *song->duration, 0.0, 1.0);
}

}  // namespace korvane
