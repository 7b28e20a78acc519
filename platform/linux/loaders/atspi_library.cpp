// libatspi, opened with the accessibility worker's first request (the first read of another
// application's focused text, caret or selection).

#include <atspi/atspi.h>

#include "core/loading/lazy_library.h"

namespace korvane::platform {
namespace {

korvane::LazyLibrary& atspi() {
    static korvane::LazyLibrary library("libatspi.so.0");
    return library;
}

}  // namespace
}  // namespace korvane::platform

using korvane::platform::atspi;

// clang-format off
KORVANE_LAZY_FUNCTION(atspi(), AtspiAccessible *, atspi_accessible_get_application, (AtspiAccessible *obj, GError **error), (obj, error))
KORVANE_LAZY_FUNCTION(atspi(), AtspiAccessible *, atspi_accessible_get_child_at_index, (AtspiAccessible *obj, gint child_index, GError **error), (obj, child_index, error))
KORVANE_LAZY_FUNCTION(atspi(), gint, atspi_accessible_get_child_count, (AtspiAccessible *obj, GError **error), (obj, error))
KORVANE_LAZY_FUNCTION(atspi(), AtspiCollection *, atspi_accessible_get_collection_iface, (AtspiAccessible *obj), (obj))
KORVANE_LAZY_FUNCTION(atspi(), gchar *, atspi_accessible_get_name, (AtspiAccessible *obj, GError **error), (obj, error))
KORVANE_LAZY_FUNCTION(atspi(), guint, atspi_accessible_get_process_id, (AtspiAccessible *accessible, GError **error), (accessible, error))
KORVANE_LAZY_FUNCTION(atspi(), AtspiRole, atspi_accessible_get_role, (AtspiAccessible *obj, GError **error), (obj, error))
KORVANE_LAZY_FUNCTION(atspi(), gchar *, atspi_accessible_get_role_name, (AtspiAccessible *obj, GError **error), (obj, error))
KORVANE_LAZY_FUNCTION(atspi(), AtspiStateSet *, atspi_accessible_get_state_set, (AtspiAccessible *obj), (obj))
KORVANE_LAZY_FUNCTION(atspi(), AtspiText *, atspi_accessible_get_text_iface, (AtspiAccessible *obj), (obj))
KORVANE_LAZY_FUNCTION(atspi(), gchar *, atspi_accessible_get_toolkit_name, (AtspiAccessible *obj, GError **error), (obj, error))
KORVANE_LAZY_FUNCTION(atspi(), GArray *, atspi_collection_get_matches, (AtspiCollection *collection, AtspiMatchRule *rule, AtspiCollectionSortOrder sortby, gint count, gboolean traverse, GError **error), (collection, rule, sortby, count, traverse, error))
KORVANE_LAZY_FUNCTION(atspi(), AtspiAccessible*, atspi_get_desktop, (gint i), (i))
KORVANE_LAZY_FUNCTION(atspi(), int, atspi_init, (void), ())
KORVANE_LAZY_FUNCTION(atspi(), AtspiMatchRule *, atspi_match_rule_new, (AtspiStateSet *states, AtspiCollectionMatchType statematchtype, GHashTable *attributes, AtspiCollectionMatchType attributematchtype, GArray *roles, AtspiCollectionMatchType rolematchtype, GArray *interfaces, AtspiCollectionMatchType interfacematchtype, gboolean invert), (states, statematchtype, attributes, attributematchtype, roles, rolematchtype, interfaces, interfacematchtype, invert))
KORVANE_LAZY_FUNCTION(atspi(), void, atspi_set_main_context, (GMainContext *cnx), (cnx))
KORVANE_LAZY_FUNCTION(atspi(), void, atspi_set_timeout, (gint val, gint startup_time), (val, startup_time))
KORVANE_LAZY_FUNCTION(atspi(), void, atspi_state_set_add, (AtspiStateSet *set, AtspiStateType state), (set, state))
KORVANE_LAZY_FUNCTION(atspi(), gboolean, atspi_state_set_contains, (AtspiStateSet *set, AtspiStateType state), (set, state))
KORVANE_LAZY_FUNCTION(atspi(), AtspiStateSet *, atspi_state_set_new, (GArray *states), (states))
KORVANE_LAZY_FUNCTION(atspi(), gint, atspi_text_get_caret_offset, (AtspiText *obj, GError **error), (obj, error))
KORVANE_LAZY_FUNCTION(atspi(), gint, atspi_text_get_character_count, (AtspiText *obj, GError **error), (obj, error))
KORVANE_LAZY_FUNCTION(atspi(), gint, atspi_text_get_n_selections, (AtspiText *obj, GError **error), (obj, error))
KORVANE_LAZY_FUNCTION(atspi(), AtspiRange *, atspi_text_get_selection, (AtspiText *obj, gint selection_num, GError **error), (obj, selection_num, error))
KORVANE_LAZY_FUNCTION(atspi(), AtspiTextRange *, atspi_text_get_string_at_offset, (AtspiText *obj, gint offset, AtspiTextGranularity granularity, GError **error), (obj, offset, granularity, error))
KORVANE_LAZY_FUNCTION(atspi(), gchar *, atspi_text_get_text, (AtspiText *obj, gint start_offset, gint end_offset, GError **error), (obj, start_offset, end_offset, error))
// clang-format on
