// libplist, opened the first time a diagram is kept on disk as a binary property list. The
// program writes none at rest.

#include <plist/plist.h>

#include "core/loading/lazy_library.h"

namespace korvane {
namespace {

LazyLibrary& plist() {
    static LazyLibrary library("libplist-2.0.so.3");
    return library;
}

}  // namespace
}  // namespace korvane

using korvane::plist;

// clang-format off
KORVANE_LAZY_FUNCTION(plist(), void, plist_dict_set_item, (plist_t node, const char * key, plist_t item), (node, key, item))
KORVANE_LAZY_FUNCTION(plist(), void, plist_free, (plist_t node), (node))
KORVANE_LAZY_FUNCTION(plist(), plist_t, plist_new_data, (const char * val, uint64_t length), (val, length))
KORVANE_LAZY_FUNCTION(plist(), plist_t, plist_new_dict, (void), ())
KORVANE_LAZY_FUNCTION(plist(), plist_t, plist_new_real, (double val), (val))
KORVANE_LAZY_FUNCTION(plist(), plist_t, plist_new_string, (const char * val), (val))
KORVANE_LAZY_FUNCTION(plist(), void, plist_to_bin, (plist_t node, char ** plist_bin, uint32_t * length), (node, plist_bin, length))
KORVANE_LAZY_FUNCTION(plist(), void, plist_to_bin_free, (char * plist_bin), (plist_bin))
// clang-format on
