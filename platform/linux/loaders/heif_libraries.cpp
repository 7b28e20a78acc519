// libheif, opened when a HEIC or HEIF picture is first read or written, and set up (its plug-ins
// found) as it opens.

#include <libheif/heif.h>

#include "core/loading/lazy_library.h"
#include "platform/linux/loaders/stack_libraries.h"

namespace korvane::platform {
namespace {

LazyLibrary& heifLibrary() {
    static LazyLibrary library("libheif.so.1");
    return library;
}

LazyLibrary& heif() {
    static LazyLibrary& library = []() -> LazyLibrary& {
        LazyLibrary& opened = heifLibrary();
        if (opened.open())
            reinterpret_cast<decltype(&::heif_init)>(opened.function("heif_init"))(nullptr);
        return opened;
    }();
    return library;
}

}  // namespace

bool heifOpen() {
    return heif().open();
}

}  // namespace korvane::platform

using korvane::platform::heif;

// clang-format off
KORVANE_LAZY_FUNCTION(heif(), enum heif_filetype_result, heif_check_filetype, (const uint8_t *data, int len), (data, len))
KORVANE_LAZY_FUNCTION(heif(), struct heif_context *, heif_context_alloc, (), ())
KORVANE_LAZY_FUNCTION(heif(), struct heif_error, heif_context_encode_image, (struct heif_context *a0, const struct heif_image *image, struct heif_encoder *encoder, const struct heif_encoding_options *options, struct heif_image_handle **out_image_handle), (a0, image, encoder, options, out_image_handle))
KORVANE_LAZY_FUNCTION(heif(), void, heif_context_free, (struct heif_context *a0), (a0))
KORVANE_LAZY_FUNCTION(heif(), struct heif_error, heif_context_get_encoder_for_format, (struct heif_context *context, enum heif_compression_format format, struct heif_encoder **a2), (context, format, a2))
KORVANE_LAZY_FUNCTION(heif(), struct heif_error, heif_context_get_primary_image_handle, (struct heif_context *ctx, struct heif_image_handle **a1), (ctx, a1))
KORVANE_LAZY_FUNCTION(heif(), struct heif_error, heif_context_read_from_memory_without_copy, (struct heif_context *a0, const void *mem, size_t size, const struct heif_reading_options *a3), (a0, mem, size, a3))
KORVANE_LAZY_FUNCTION(heif(), struct heif_error, heif_context_write, (struct heif_context *a0, struct heif_writer *writer, void *userdata), (a0, writer, userdata))
KORVANE_LAZY_FUNCTION(heif(), struct heif_error, heif_decode_image, (const struct heif_image_handle *in_handle, struct heif_image **out_img, enum heif_colorspace colorspace, enum heif_chroma chroma, const struct heif_decoding_options *options), (in_handle, out_img, colorspace, chroma, options))
KORVANE_LAZY_FUNCTION(heif(), void, heif_encoder_release, (struct heif_encoder *a0), (a0))
KORVANE_LAZY_FUNCTION(heif(), struct heif_error, heif_encoder_set_lossy_quality, (struct heif_encoder *a0, int quality), (a0, quality))
KORVANE_LAZY_FUNCTION(heif(), int, heif_have_encoder_for_format, (enum heif_compression_format format), (format))
KORVANE_LAZY_FUNCTION(heif(), struct heif_error, heif_image_add_plane, (struct heif_image *image, enum heif_channel channel, int width, int height, int bit_depth), (image, channel, width, height, bit_depth))
KORVANE_LAZY_FUNCTION(heif(), struct heif_error, heif_image_create, (int width, int height, enum heif_colorspace colorspace, enum heif_chroma chroma, struct heif_image **out_image), (width, height, colorspace, chroma, out_image))
KORVANE_LAZY_FUNCTION(heif(), int, heif_image_get_height, (const struct heif_image *a0, enum heif_channel channel), (a0, channel))
KORVANE_LAZY_FUNCTION(heif(), uint8_t *, heif_image_get_plane, (struct heif_image *a0, enum heif_channel channel, int *out_stride), (a0, channel, out_stride))
KORVANE_LAZY_FUNCTION(heif(), const uint8_t *, heif_image_get_plane_readonly, (const struct heif_image *a0, enum heif_channel channel, int *out_stride), (a0, channel, out_stride))
KORVANE_LAZY_FUNCTION(heif(), int, heif_image_get_width, (const struct heif_image *a0, enum heif_channel channel), (a0, channel))
KORVANE_LAZY_FUNCTION(heif(), enum heif_color_profile_type, heif_image_handle_get_color_profile_type, (const struct heif_image_handle *handle), (handle))
KORVANE_LAZY_FUNCTION(heif(), int, heif_image_handle_get_height, (const struct heif_image_handle *handle), (handle))
KORVANE_LAZY_FUNCTION(heif(), struct heif_error, heif_image_handle_get_raw_color_profile, (const struct heif_image_handle *handle, void *out_data), (handle, out_data))
KORVANE_LAZY_FUNCTION(heif(), size_t, heif_image_handle_get_raw_color_profile_size, (const struct heif_image_handle *handle), (handle))
KORVANE_LAZY_FUNCTION(heif(), int, heif_image_handle_get_width, (const struct heif_image_handle *handle), (handle))
KORVANE_LAZY_FUNCTION(heif(), void, heif_image_handle_release, (const struct heif_image_handle *a0), (a0))
KORVANE_LAZY_FUNCTION(heif(), void, heif_image_release, (const struct heif_image *a0), (a0))
// clang-format on
