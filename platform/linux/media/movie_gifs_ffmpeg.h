#pragma once

// MovieGifs over FFmpeg and giflib: decodes the movie's first video stream with libavcodec
// (opened as the movie files adapter opens movies: the QuickTime/MPEG-4 demuxer and the file
// protocol only), scales each shown frame into 800 by 800 pixels as planar RGB with libswscale,
// and giflib writes the GIF: each frame quantised to its own 256-colour map
// (GifQuantizeBuffer), a NETSCAPE2.0 loop count of 0 and 10 hundredths of a second a frame.
// Each video frame is converted once and written as often as its stretch needs. Stateless:
// safe from any thread.

#include "platform/media/movie_gifs.h"

namespace korvane::platform {

class MovieGifsFfmpeg final : public MovieGifs {
public:
    Result<void> makeGIF(const std::filesystem::path& movie,
                         const std::filesystem::path& gif) override;
};

}  // namespace korvane::platform
