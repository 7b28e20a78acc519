// libsoxr, opened the first time audio is resampled: recordings and speech files at another rate
// than a model's. The program resamples nothing at rest.

#include <soxr.h>

#include "core/loading/lazy_library.h"

namespace korvane {
namespace {

LazyLibrary& soxr() {
    static LazyLibrary library("libsoxr.so.0");
    return library;
}

}  // namespace
}  // namespace korvane

using korvane::soxr;

// clang-format off
KORVANE_LAZY_FUNCTION(soxr(), soxr_t, soxr_create, (double input_rate, double output_rate, unsigned int num_channels, soxr_error_t * error, const soxr_io_spec_t * io_spec, const soxr_quality_spec_t * quality_spec, const soxr_runtime_spec_t * runtime_spec), (input_rate, output_rate, num_channels, error, io_spec, quality_spec, runtime_spec))
KORVANE_LAZY_FUNCTION(soxr(), void, soxr_delete, (soxr_t resampler), (resampler))
KORVANE_LAZY_FUNCTION(soxr(), soxr_io_spec_t, soxr_io_spec, (soxr_datatype_t itype, soxr_datatype_t otype), (itype, otype))
KORVANE_LAZY_FUNCTION(soxr(), soxr_error_t, soxr_process, (soxr_t resampler, soxr_in_t in, size_t ilen, size_t * idone, soxr_out_t out, size_t olen, size_t * odone), (resampler, in, ilen, idone, out, olen, odone))
KORVANE_LAZY_FUNCTION(soxr(), soxr_quality_spec_t, soxr_quality_spec, (unsigned long recipe, unsigned long flags), (recipe, flags))
// clang-format on
