// FFmpeg, opened when a recording is first written, a movie first read or a GIF first made: with
// the encoders Debian builds it with (x264, x265, ...) it brings more than a hundred libraries.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/display.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "core/loading/lazy_library.h"
#include "platform/linux/loaders/stack_libraries.h"

namespace korvane::platform {
namespace {

LazyLibrary& avutil() {
    static LazyLibrary library("libavutil.so.57");
    return library;
}

LazyLibrary& avcodec() {
    static LazyLibrary library("libavcodec.so.59");
    return library;
}

LazyLibrary& avformat() {
    static LazyLibrary library("libavformat.so.59");
    return library;
}

LazyLibrary& swscale() {
    static LazyLibrary library("libswscale.so.6");
    return library;
}

LazyLibrary& swresample() {
    static LazyLibrary library("libswresample.so.4");
    return library;
}

}  // namespace

bool ffmpegOpen() {
    return avutil().open() && avcodec().open() && avformat().open() && swscale().open() &&
           swresample().open();
}

}  // namespace korvane::platform

using korvane::platform::avcodec;
using korvane::platform::avformat;
using korvane::platform::avutil;
using korvane::platform::swresample;
using korvane::platform::swscale;

// clang-format off
KORVANE_LAZY_FUNCTION(avutil(), int, av_channel_layout_copy, (AVChannelLayout *dst, const AVChannelLayout *src), (dst, src))
KORVANE_LAZY_FUNCTION(avutil(), void, av_channel_layout_default, (AVChannelLayout *ch_layout, int nb_channels), (ch_layout, nb_channels))
KORVANE_LAZY_FUNCTION(avutil(), void, av_channel_layout_uninit, (AVChannelLayout *channel_layout), (channel_layout))
KORVANE_LAZY_FUNCTION(avutil(), int, av_dict_copy, (AVDictionary **dst, const AVDictionary *src, int flags), (dst, src, flags))
KORVANE_LAZY_FUNCTION(avutil(), void, av_dict_free, (AVDictionary **m), (m))
KORVANE_LAZY_FUNCTION(avutil(), int, av_dict_set, (AVDictionary **pm, const char *key, const char *value, int flags), (pm, key, value, flags))
KORVANE_LAZY_FUNCTION(avutil(), double, av_display_rotation_get, (const int32_t *matrix), (matrix))
KORVANE_LAZY_FUNCTION(avutil(), AVFrame *, av_frame_alloc, (), ())
KORVANE_LAZY_FUNCTION(avutil(), void, av_frame_free, (AVFrame **frame), (frame))
KORVANE_LAZY_FUNCTION(avutil(), int, av_frame_get_buffer, (AVFrame *frame, int align), (frame, align))
KORVANE_LAZY_FUNCTION(avutil(), int, av_frame_make_writable, (AVFrame *frame), (frame))
KORVANE_LAZY_FUNCTION(avutil(), void, av_frame_move_ref, (AVFrame *dst, AVFrame *src), (dst, src))
KORVANE_LAZY_FUNCTION(avutil(), void, av_frame_unref, (AVFrame *frame), (frame))
KORVANE_LAZY_FUNCTION(avutil(), void, av_log_set_level, (int level), (level))
KORVANE_LAZY_FUNCTION(avutil(), int64_t, av_rescale, (int64_t a, int64_t b, int64_t c), (a, b, c))
KORVANE_LAZY_FUNCTION(avutil(), int64_t, av_rescale_q, (int64_t a, AVRational bq, AVRational cq), (a, bq, cq))
KORVANE_LAZY_FUNCTION(avutil(), int, av_strerror, (int errnum, char *errbuf, size_t errbuf_size), (errnum, errbuf, errbuf_size))
KORVANE_LAZY_FUNCTION(avcodec(), AVPacket *, av_packet_alloc, (), ())
KORVANE_LAZY_FUNCTION(avcodec(), void, av_packet_free, (AVPacket **pkt), (pkt))
KORVANE_LAZY_FUNCTION(avcodec(), void, av_packet_rescale_ts, (AVPacket *pkt, AVRational tb_src, AVRational tb_dst), (pkt, tb_src, tb_dst))
KORVANE_LAZY_FUNCTION(avcodec(), void, av_packet_unref, (AVPacket *pkt), (pkt))
KORVANE_LAZY_FUNCTION(avcodec(), AVCodecContext *, avcodec_alloc_context3, (const AVCodec *codec), (codec))
KORVANE_LAZY_FUNCTION(avcodec(), const AVCodec *, avcodec_find_decoder, (enum AVCodecID id), (id))
KORVANE_LAZY_FUNCTION(avcodec(), const AVCodec *, avcodec_find_encoder_by_name, (const char *name), (name))
KORVANE_LAZY_FUNCTION(avcodec(), void, avcodec_free_context, (AVCodecContext **avctx), (avctx))
KORVANE_LAZY_FUNCTION(avcodec(), int, avcodec_open2, (AVCodecContext *avctx, const AVCodec *codec, AVDictionary **options), (avctx, codec, options))
KORVANE_LAZY_FUNCTION(avcodec(), int, avcodec_parameters_copy, (AVCodecParameters *dst, const AVCodecParameters *src), (dst, src))
KORVANE_LAZY_FUNCTION(avcodec(), int, avcodec_parameters_from_context, (AVCodecParameters *par, const AVCodecContext *codec), (par, codec))
KORVANE_LAZY_FUNCTION(avcodec(), int, avcodec_parameters_to_context, (AVCodecContext *codec, const AVCodecParameters *par), (codec, par))
KORVANE_LAZY_FUNCTION(avcodec(), int, avcodec_receive_frame, (AVCodecContext *avctx, AVFrame *frame), (avctx, frame))
KORVANE_LAZY_FUNCTION(avcodec(), int, avcodec_receive_packet, (AVCodecContext *avctx, AVPacket *avpkt), (avctx, avpkt))
KORVANE_LAZY_FUNCTION(avcodec(), int, avcodec_send_frame, (AVCodecContext *avctx, const AVFrame *frame), (avctx, frame))
KORVANE_LAZY_FUNCTION(avcodec(), int, avcodec_send_packet, (AVCodecContext *avctx, const AVPacket *avpkt), (avctx, avpkt))
KORVANE_LAZY_FUNCTION(avformat(), int, av_interleaved_write_frame, (AVFormatContext *s, AVPacket *pkt), (s, pkt))
KORVANE_LAZY_FUNCTION(avformat(), int, av_read_frame, (AVFormatContext *s, AVPacket *pkt), (s, pkt))
KORVANE_LAZY_FUNCTION(avformat(), int, av_seek_frame, (AVFormatContext *s, int stream_index, int64_t timestamp, int flags), (s, stream_index, timestamp, flags))
KORVANE_LAZY_FUNCTION(avformat(), uint8_t *, av_stream_get_side_data, (const AVStream *stream, enum AVPacketSideDataType type, size_t *size), (stream, type, size))
KORVANE_LAZY_FUNCTION(avformat(), uint8_t *, av_stream_new_side_data, (AVStream *stream, enum AVPacketSideDataType type, size_t size), (stream, type, size))
KORVANE_LAZY_FUNCTION(avformat(), int, av_write_trailer, (AVFormatContext *s), (s))
KORVANE_LAZY_FUNCTION(avformat(), int, avformat_alloc_output_context2, (AVFormatContext **ctx, const AVOutputFormat *oformat, const char *format_name, const char *filename), (ctx, oformat, format_name, filename))
KORVANE_LAZY_FUNCTION(avformat(), void, avformat_close_input, (AVFormatContext **s), (s))
KORVANE_LAZY_FUNCTION(avformat(), int, avformat_find_stream_info, (AVFormatContext *ic, AVDictionary **options), (ic, options))
KORVANE_LAZY_FUNCTION(avformat(), void, avformat_free_context, (AVFormatContext *s), (s))
KORVANE_LAZY_FUNCTION(avformat(), AVStream *, avformat_new_stream, (AVFormatContext *s, const AVCodec *c), (s, c))
KORVANE_LAZY_FUNCTION(avformat(), int, avformat_open_input, (AVFormatContext **ps, const char *url, const AVInputFormat *fmt, AVDictionary **options), (ps, url, fmt, options))
KORVANE_LAZY_FUNCTION(avformat(), int, avformat_write_header, (AVFormatContext *s, AVDictionary **options), (s, options))
KORVANE_LAZY_FUNCTION(avformat(), int, avio_closep, (AVIOContext **s), (s))
KORVANE_LAZY_FUNCTION(avformat(), int, avio_open, (AVIOContext **s, const char *url, int flags), (s, url, flags))
KORVANE_LAZY_FUNCTION(swscale(), void, sws_freeContext, (struct SwsContext *swsContext), (swsContext))
KORVANE_LAZY_FUNCTION(swscale(), struct SwsContext *, sws_getCachedContext, (struct SwsContext *context, int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW, int dstH, enum AVPixelFormat dstFormat, int flags, SwsFilter *srcFilter, SwsFilter *dstFilter, const double *param), (context, srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param))
KORVANE_LAZY_FUNCTION(swscale(), struct SwsContext *, sws_getContext, (int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW, int dstH, enum AVPixelFormat dstFormat, int flags, SwsFilter *srcFilter, SwsFilter *dstFilter, const double *param), (srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param))
KORVANE_LAZY_FUNCTION(swscale(), int, sws_scale, (struct SwsContext *c, const uint8_t *const *srcSlice, const int *srcStride, int srcSliceY, int srcSliceH, uint8_t *const *dst, const int *dstStride), (c, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride))
KORVANE_LAZY_FUNCTION(swresample(), int, swr_alloc_set_opts2, (struct SwrContext **ps, AVChannelLayout *out_ch_layout, enum AVSampleFormat out_sample_fmt, int out_sample_rate, AVChannelLayout *in_ch_layout, enum AVSampleFormat in_sample_fmt, int in_sample_rate, int log_offset, void *log_ctx), (ps, out_ch_layout, out_sample_fmt, out_sample_rate, in_ch_layout, in_sample_fmt, in_sample_rate, log_offset, log_ctx))
KORVANE_LAZY_FUNCTION(swresample(), int, swr_convert, (struct SwrContext *s, uint8_t **out, int out_count, const uint8_t **in, int in_count), (s, out, out_count, in, in_count))
KORVANE_LAZY_FUNCTION(swresample(), void, swr_free, (struct SwrContext **s), (s))
KORVANE_LAZY_FUNCTION(swresample(), int, swr_get_out_samples, (struct SwrContext *s, int in_samples), (s, in_samples))
KORVANE_LAZY_FUNCTION(swresample(), int, swr_init, (struct SwrContext *s), (s))
KORVANE_LAZY_FUNCTION(swresample(), int, swr_set_matrix, (struct SwrContext *s, const double *matrix, int stride), (s, matrix, stride))
// clang-format on
