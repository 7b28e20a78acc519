// kissfft, opened the first time a spectrum is taken: the speech models' mel front ends. The
// program takes none at rest.

#include <kiss_fft.h>
#include <kiss_fftr.h>

#include "core/loading/lazy_library.h"

namespace korvane {
namespace {

LazyLibrary& kissfft() {
    static LazyLibrary library("libkissfft-float.so.131");
    return library;
}

}  // namespace
}  // namespace korvane

using korvane::kissfft;

// clang-format off
KORVANE_LAZY_FUNCTION(kissfft(), void, kiss_fft, (kiss_fft_cfg cfg, const kiss_fft_cpx * fin, kiss_fft_cpx * fout), (cfg, fin, fout))
KORVANE_LAZY_FUNCTION(kissfft(), kiss_fft_cfg, kiss_fft_alloc, (int nfft, int inverse_fft, void * mem, size_t * lenmem), (nfft, inverse_fft, mem, lenmem))
KORVANE_LAZY_FUNCTION(kissfft(), void, kiss_fftr, (kiss_fftr_cfg cfg, const float * timedata, kiss_fft_cpx * freqdata), (cfg, timedata, freqdata))
KORVANE_LAZY_FUNCTION(kissfft(), kiss_fftr_cfg, kiss_fftr_alloc, (int nfft, int inverse_fft, void * mem, size_t * lenmem), (nfft, inverse_fft, mem, lenmem))
// clang-format on
