// PocketSphinx and its sphinxbase, opened when the system speech recogniser first loads a model.

#include <pocketsphinx.h>

#include "core/loading/lazy_library.h"
#include "platform/linux/loaders/stack_libraries.h"

namespace korvane::platform {
namespace {

LazyLibrary& sphinxbase() {
    static LazyLibrary library("libsphinxbase.so.3");
    return library;
}

LazyLibrary& pocketsphinx() {
    static LazyLibrary library("libpocketsphinx.so.3");
    return library;
}

}  // namespace

bool pocketsphinxOpen() {
    return sphinxbase().open() && pocketsphinx().open();
}

}  // namespace korvane::platform

using korvane::platform::pocketsphinx;
using korvane::platform::sphinxbase;

// clang-format off
KORVANE_LAZY_FUNCTION(sphinxbase(), cmd_ln_t *, cmd_ln_parse_r, (cmd_ln_t *inout_cmdln, const arg_t *defn, int32 argc, char **argv, int32 strict), (inout_cmdln, defn, argc, argv, strict))
KORVANE_LAZY_FUNCTION(sphinxbase(), int, cmd_ln_free_r, (cmd_ln_t *cmdln), (cmdln))
KORVANE_LAZY_FUNCTION(pocketsphinx(), const arg_t *, ps_args, (), ())
KORVANE_LAZY_FUNCTION(pocketsphinx(), int, ps_end_utt, (ps_decoder_t *ps), (ps))
KORVANE_LAZY_FUNCTION(pocketsphinx(), int, ps_free, (ps_decoder_t *ps), (ps))
KORVANE_LAZY_FUNCTION(pocketsphinx(), const char *, ps_get_hyp, (ps_decoder_t *ps, int32 *out_best_score), (ps, out_best_score))
KORVANE_LAZY_FUNCTION(pocketsphinx(), uint8, ps_get_in_speech, (ps_decoder_t *ps), (ps))
KORVANE_LAZY_FUNCTION(pocketsphinx(), ps_decoder_t *, ps_init, (cmd_ln_t *config), (config))
KORVANE_LAZY_FUNCTION(pocketsphinx(), int, ps_process_raw, (ps_decoder_t *ps, const int16 *data, size_t n_samples, int no_search, int full_utt), (ps, data, n_samples, no_search, full_utt))
KORVANE_LAZY_FUNCTION(pocketsphinx(), int, ps_start_utt, (ps_decoder_t *ps), (ps))
// clang-format on
