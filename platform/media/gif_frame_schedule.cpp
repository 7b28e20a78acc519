#include "platform/media/gif_frame_schedule.h"

#include <algorithm>
#include <cmath>

namespace korvane::platform {

int gifFrameCount(double seconds) {
    const double length =
        std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, kGifLongestSeconds);
    return std::max(1, static_cast<int>(std::lround(length * kGifFramesPerSecond)));
}

int GifFrameSchedule::arrive(double seconds) {
    int filled = 0;
    // Frame i stands for i / 10 seconds: the held frame is still showing then unless this one
    // is presented at or before it.
    if (holding_)
        while (written_ < frameCount_ &&
               seconds > static_cast<double>(written_) / kGifFramesPerSecond) {
            ++written_;
            ++filled;
        }
    holding_ = true;
    return filled;
}

int GifFrameSchedule::end() {
    if (!holding_ || complete())
        return 0;
    const int filled = frameCount_ - written_;
    written_ = frameCount_;
    return filled;
}

std::vector<std::size_t> gifFrameSources(std::span<const double> presentationSeconds,
                                         int frameCount) {
    std::vector<std::size_t> sources;
    GifFrameSchedule schedule(frameCount);
    std::size_t held = 0;
    for (std::size_t i = 0; i < presentationSeconds.size() && !schedule.complete(); ++i) {
        sources.insert(sources.end(),
                       static_cast<std::size_t>(schedule.arrive(presentationSeconds[i])), held);
        held = i;
    }
    sources.insert(sources.end(), static_cast<std::size_t>(schedule.end()), held);
    return sources;
}

}  // namespace korvane::platform
