#pragma once

// Owning pointers over libheif's objects, each released the way libheif asks.

#include <libheif/heif.h>

#include <memory>

namespace korvane::platform {

struct HeifContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HeifHandleRelease {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct HeifImageRelease {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
struct HeifEncoderRelease {
    void operator()(heif_encoder* encoder) const { heif_encoder_release(encoder); }
};

using HeifContextPointer = std::unique_ptr<heif_context, HeifContextFree>;
using HeifHandlePointer = std::unique_ptr<heif_image_handle, HeifHandleRelease>;
using HeifImagePointer = std::unique_ptr<heif_image, HeifImageRelease>;
using HeifEncoderPointer = std::unique_ptr<heif_encoder, HeifEncoderRelease>;

}  // namespace korvane::platform
