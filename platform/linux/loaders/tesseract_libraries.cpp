// Tesseract and Leptonica (which decodes the pictures for it), opened when the text of a picture
// is first read.

#include <leptonica/allheaders.h>
#include <tesseract/capi.h>

#include "core/loading/lazy_library.h"
#include "platform/linux/loaders/stack_libraries.h"

namespace korvane::platform {
namespace {

LazyLibrary& leptonicaLibrary() {
    static LazyLibrary library("liblept.so.5");
    return library;
}

LazyLibrary& tesseractLibrary() {
    static LazyLibrary library("libtesseract.so.5");
    return library;
}

}  // namespace

bool tesseractOpen() {
    return leptonicaLibrary().open() && tesseractLibrary().open();
}

}  // namespace korvane::platform

using korvane::platform::leptonicaLibrary;
using korvane::platform::tesseractLibrary;

// clang-format off
KORVANE_LAZY_FUNCTION(leptonicaLibrary(), PIX *, pixReadMem, (const l_uint8 *data, size_t size), (data, size))
KORVANE_LAZY_FUNCTION(leptonicaLibrary(), void, pixDestroy, (PIX **ppix), (ppix))
KORVANE_LAZY_FUNCTION(tesseractLibrary(), TessBaseAPI *, TessBaseAPICreate, (), ())
KORVANE_LAZY_FUNCTION(tesseractLibrary(), void, TessBaseAPIDelete, (TessBaseAPI *handle), (handle))
KORVANE_LAZY_FUNCTION(tesseractLibrary(), int, TessBaseAPIInit2, (TessBaseAPI *handle, const char *datapath, const char *language, TessOcrEngineMode oem), (handle, datapath, language, oem))
KORVANE_LAZY_FUNCTION(tesseractLibrary(), void, TessBaseAPIEnd, (TessBaseAPI *handle), (handle))
KORVANE_LAZY_FUNCTION(tesseractLibrary(), void, TessBaseAPISetPageSegMode, (TessBaseAPI *handle, TessPageSegMode mode), (handle, mode))
KORVANE_LAZY_FUNCTION(tesseractLibrary(), void, TessBaseAPISetImage2, (TessBaseAPI *handle, struct Pix *pix), (handle, pix))
KORVANE_LAZY_FUNCTION(tesseractLibrary(), char *, TessBaseAPIGetUTF8Text, (TessBaseAPI *handle), (handle))
KORVANE_LAZY_FUNCTION(tesseractLibrary(), void, TessBaseAPIClear, (TessBaseAPI *handle), (handle))
KORVANE_LAZY_FUNCTION(tesseractLibrary(), void, TessDeleteText, (const char *text), (text))
// clang-format on
