#include "platform/linux/media/heic_encoding.h"

#include <libheif/heif.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/linux/loaders/stack_libraries.h"
#include "platform/linux/media/internal/heif_handles.h"

namespace korvane::platform {

namespace {

heif_error appendToString(heif_context*, const void* data, size_t size, void* userdata) {
    static_cast<std::string*>(userdata)->append(static_cast<const char*>(data), size);
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
}

}  // namespace

bool heicEncoderInstalled() {
    static const bool installed = [] {
        return heifOpen() && heif_have_encoder_for_format(heif_compression_HEVC) != 0;
    }();
    return installed;
}

std::optional<std::string> heicEncoded(const QImage& image, double quality) {
    if (image.isNull() || !heicEncoderInstalled())
        return std::nullopt;
    const bool alpha = image.hasAlphaChannel();
    const QImage source =
        image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int width = source.width();
    const int height = source.height();

    HeifContextPointer context(heif_context_alloc());
    heif_encoder* rawEncoder = nullptr;
    if (!context ||
        heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder)
                .code != heif_error_Ok)
        return std::nullopt;
    HeifEncoderPointer encoder(rawEncoder);
    heif_encoder_set_lossy_quality(
        encoder.get(), static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100)));

    heif_image* rawImage = nullptr;
    if (heif_image_create(width, height, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                          &rawImage)
            .code != heif_error_Ok)
        return std::nullopt;
    HeifImagePointer picture(rawImage);
    if (heif_image_add_plane(picture.get(), heif_channel_interleaved, width, height, 8).code !=
        heif_error_Ok)
        return std::nullopt;
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(picture.get(), heif_channel_interleaved, &stride);
    if (plane == nullptr)
        return std::nullopt;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * (alpha ? 4 : 3);
    for (int y = 0; y < height; ++y)
        std::memcpy(plane + static_cast<std::ptrdiff_t>(y) * stride, source.constScanLine(y),
                    rowBytes);

    if (heif_context_encode_image(context.get(), picture.get(), encoder.get(), nullptr, nullptr)
            .code != heif_error_Ok)
        return std::nullopt;
    std::string encoded;
    heif_writer writer{};
    writer.writer_api_version = 1;
    writer.write = appendToString;
    if (heif_context_write(context.get(), &writer, &encoded).code != heif_error_Ok ||
        encoded.empty())
        return std::nullopt;
    return encoded;
}

}  // namespace korvane::platform
