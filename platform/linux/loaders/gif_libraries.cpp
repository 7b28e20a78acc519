// giflib, opened when a recording is first written as a GIF.

#include <gif_lib.h>

#include "core/loading/lazy_library.h"
#include "platform/linux/loaders/stack_libraries.h"

namespace korvane::platform {
namespace {

LazyLibrary& gif() {
    static LazyLibrary library("libgif.so.7");
    return library;
}

}  // namespace

bool gifOpen() {
    return gif().open();
}

}  // namespace korvane::platform

using korvane::platform::gif;

// clang-format off
KORVANE_LAZY_FUNCTION(gif(), int, EGifCloseFile, (GifFileType *GifFile, int *ErrorCode), (GifFile, ErrorCode))
KORVANE_LAZY_FUNCTION(gif(), size_t, EGifGCBToExtension, (const GraphicsControlBlock *GCB, GifByteType *GifExtension), (GCB, GifExtension))
KORVANE_LAZY_FUNCTION(gif(), GifFileType *, EGifOpen, (void *userPtr, OutputFunc writeFunc, int *Error), (userPtr, writeFunc, Error))
KORVANE_LAZY_FUNCTION(gif(), int, EGifPutExtension, (GifFileType *GifFile, const int GifExtCode, const int GifExtLen, const void *GifExtension), (GifFile, GifExtCode, GifExtLen, GifExtension))
KORVANE_LAZY_FUNCTION(gif(), int, EGifPutExtensionBlock, (GifFileType *GifFile, const int GifExtLen, const void *GifExtension), (GifFile, GifExtLen, GifExtension))
KORVANE_LAZY_FUNCTION(gif(), int, EGifPutExtensionLeader, (GifFileType *GifFile, const int GifExtCode), (GifFile, GifExtCode))
KORVANE_LAZY_FUNCTION(gif(), int, EGifPutExtensionTrailer, (GifFileType *GifFile), (GifFile))
KORVANE_LAZY_FUNCTION(gif(), int, EGifPutImageDesc, (GifFileType *GifFile, const int GifLeft, const int GifTop, const int GifWidth, const int GifHeight, const bool GifInterlace, const ColorMapObject *GifColorMap), (GifFile, GifLeft, GifTop, GifWidth, GifHeight, GifInterlace, GifColorMap))
KORVANE_LAZY_FUNCTION(gif(), int, EGifPutLine, (GifFileType *GifFile, GifPixelType *GifLine, int GifLineLen), (GifFile, GifLine, GifLineLen))
KORVANE_LAZY_FUNCTION(gif(), int, EGifPutScreenDesc, (GifFileType *GifFile, const int GifWidth, const int GifHeight, const int GifColorRes, const int GifBackGround, const ColorMapObject *GifColorMap), (GifFile, GifWidth, GifHeight, GifColorRes, GifBackGround, GifColorMap))
KORVANE_LAZY_FUNCTION(gif(), void, EGifSetGifVersion, (GifFileType *GifFile, const bool gif89), (GifFile, gif89))
KORVANE_LAZY_FUNCTION(gif(), const char *, GifErrorString, (int ErrorCode), (ErrorCode))
KORVANE_LAZY_FUNCTION(gif(), int, GifQuantizeBuffer, (unsigned int Width, unsigned int Height, int *ColorMapSize, GifByteType *RedInput, GifByteType *GreenInput, GifByteType *BlueInput, GifByteType *OutputBuffer, GifColorType *OutputColorMap), (Width, Height, ColorMapSize, RedInput, GreenInput, BlueInput, OutputBuffer, OutputColorMap))
// clang-format on
