#pragma once

// MovieGifs over FFmpeg: decodes the movie's first video stream with libavcodec (opened as the
// movie files adapter opens movies: the QuickTime/MPEG-4 demuxer and the file protocol only),
// scales each shown frame into 800 by 800 pixels as BGRA with libswscale, quantises it to the
// fixed 256-colour BGR8 palette with error-diffusion dithering, and encodes it with libavcodec's
// GIF encoder into the GIF muxer (loop 0, 10 hundredths of a second a frame). Each video frame is
// converted once and written as often as its stretch needs. Stateless: safe from any thread.

#include "platform/movie_gifs.h"

namespace korvane::platform {

class MovieGifsFfmpeg final : public MovieGifs {
public:
    Result<void> makeGIF(const std::filesystem::path& movie,
                         const std::filesystem::path& gif) override;
};

}  // namespace korvane::platform
