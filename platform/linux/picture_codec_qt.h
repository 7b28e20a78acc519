#pragma once

// PictureCodecQt: the picture codec over Qt's image I/O (PNG, JPEG and Qt's other formats) and
// libheif (HEIC and HEIF, recognised by their content). Decoded pictures are converted to sRGB
// before they are scaled (smoothly) and encoded. Needs no QGuiApplication; safe from any thread.

#include "platform/picture_codec.h"

namespace korvane::platform {

class PictureCodecQt final : public PictureCodec {
public:
    PictureCodecQt();
    ~PictureCodecQt() override;
    PictureCodecQt(const PictureCodecQt&) = delete;
    PictureCodecQt& operator=(const PictureCodecQt&) = delete;

    std::optional<RenderedPicture> render(
        std::string_view bytes, std::span<const PictureRendition> renditions) const override;
};

}  // namespace korvane::platform
