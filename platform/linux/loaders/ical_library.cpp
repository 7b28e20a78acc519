// libical, opened the first time a calendar or a reminders list is read from its iCalendar files:
// a user without calendars never maps it.

#include <libical/ical.h>

#include "core/loading/lazy_library.h"

namespace korvane::platform {
namespace {

korvane::LazyLibrary& ical() {
    static korvane::LazyLibrary library("libical.so.3");
    return library;
}

}  // namespace
}  // namespace korvane::platform

using korvane::platform::ical;

// clang-format off
KORVANE_LAZY_FUNCTION(ical(), void, icalcomponent_add_property, (icalcomponent * component, icalproperty * property), (component, property))
KORVANE_LAZY_FUNCTION(ical(), char *, icalcomponent_as_ical_string_r, (icalcomponent * component), (component))
KORVANE_LAZY_FUNCTION(ical(), int, icalcomponent_count_components, (icalcomponent * component, icalcomponent_kind kind), (component, kind))
KORVANE_LAZY_FUNCTION(ical(), void, icalcomponent_free, (icalcomponent * component), (component))
KORVANE_LAZY_FUNCTION(ical(), const char *, icalcomponent_get_description, (icalcomponent * comp), (comp))
KORVANE_LAZY_FUNCTION(ical(), icalcomponent *, icalcomponent_get_first_component, (icalcomponent * component, icalcomponent_kind kind), (component, kind))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalcomponent_get_first_property, (icalcomponent * component, icalproperty_kind kind), (component, kind))
KORVANE_LAZY_FUNCTION(ical(), const char *, icalcomponent_get_location, (icalcomponent * comp), (comp))
KORVANE_LAZY_FUNCTION(ical(), icalcomponent *, icalcomponent_get_next_component, (icalcomponent * component, icalcomponent_kind kind), (component, kind))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalcomponent_get_next_property, (icalcomponent * component, icalproperty_kind kind), (component, kind))
KORVANE_LAZY_FUNCTION(ical(), enum icalproperty_status, icalcomponent_get_status, (icalcomponent * comp), (comp))
KORVANE_LAZY_FUNCTION(ical(), const char *, icalcomponent_get_summary, (icalcomponent * comp), (comp))
KORVANE_LAZY_FUNCTION(ical(), const char *, icalcomponent_get_uid, (icalcomponent * comp), (comp))
KORVANE_LAZY_FUNCTION(ical(), icalcomponent_kind, icalcomponent_isa, (const icalcomponent * component), (component))
KORVANE_LAZY_FUNCTION(ical(), icalcomponent *, icalcomponent_new, (icalcomponent_kind kind), (kind))
KORVANE_LAZY_FUNCTION(ical(), icalcomponent *, icalcomponent_new_clone, (icalcomponent * component), (component))
KORVANE_LAZY_FUNCTION(ical(), int, icaldurationtype_as_int, (struct icaldurationtype duration), (duration))
KORVANE_LAZY_FUNCTION(ical(), struct icaldurationtype, icaldurationtype_from_int, (int t), (t))
KORVANE_LAZY_FUNCTION(ical(), void, icalerror_set_errors_are_fatal, (int fatal), (fatal))
KORVANE_LAZY_FUNCTION(ical(), void, icalmemory_free_buffer, (void * buf), (buf))
KORVANE_LAZY_FUNCTION(ical(), const char *, icalparameter_get_cn, (const icalparameter * value), (value))
KORVANE_LAZY_FUNCTION(ical(), icalparameter_partstat, icalparameter_get_partstat, (const icalparameter * value), (value))
KORVANE_LAZY_FUNCTION(ical(), const char *, icalparameter_get_tzid, (const icalparameter * value), (value))
KORVANE_LAZY_FUNCTION(ical(), icalparameter *, icalparameter_new_tzid, (const char * v), (v))
KORVANE_LAZY_FUNCTION(ical(), icalcomponent *, icalparser_add_line, (icalparser * parser, char * str), (parser, str))
KORVANE_LAZY_FUNCTION(ical(), void, icalparser_free, (icalparser * parser), (parser))
KORVANE_LAZY_FUNCTION(ical(), icalparser *, icalparser_new, (void), ())
KORVANE_LAZY_FUNCTION(ical(), icalcomponent *, icalparser_parse_string, (const char * str), (str))
KORVANE_LAZY_FUNCTION(ical(), void, icalproperty_add_parameter, (icalproperty * prop, icalparameter * parameter), (prop, parameter))
KORVANE_LAZY_FUNCTION(ical(), char *, icalproperty_as_ical_string_r, (icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), void, icalproperty_free, (icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), const char *, icalproperty_get_attendee, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), struct icaltimetype, icalproperty_get_completed, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), struct icaltimetype, icalproperty_get_dtend, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), struct icaltimetype, icalproperty_get_dtstart, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), struct icaltimetype, icalproperty_get_due, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), struct icaldurationtype, icalproperty_get_duration, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), struct icaltimetype, icalproperty_get_exdate, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), icalparameter *, icalproperty_get_first_parameter, (icalproperty * prop, icalparameter_kind kind), (prop, kind))
KORVANE_LAZY_FUNCTION(ical(), const char *, icalproperty_get_organizer, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), int, icalproperty_get_priority, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), struct icaldatetimeperiodtype, icalproperty_get_rdate, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), struct icaltimetype, icalproperty_get_recurrenceid, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), struct icalrecurrencetype, icalproperty_get_rrule, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), enum icalproperty_status, icalproperty_get_status, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), enum icalproperty_transp, icalproperty_get_transp, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), struct icaltriggertype, icalproperty_get_trigger, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), const char *, icalproperty_get_tzid, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), int, icalproperty_get_tzoffsetfrom, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), int, icalproperty_get_tzoffsetto, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), const char *, icalproperty_get_url, (const icalproperty * prop), (prop))
KORVANE_LAZY_FUNCTION(ical(), icalproperty_kind, icalproperty_isa, (icalproperty * property), (property))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_action, (enum icalproperty_action v), (v))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_completed, (struct icaltimetype v), (v))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_description, (const char * v), (v))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_dtstamp, (struct icaltimetype v), (v))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_dtstart, (struct icaltimetype v), (v))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_due, (struct icaltimetype v), (v))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_from_string, (const char * str), (str))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_lastmodified, (struct icaltimetype v), (v))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_percentcomplete, (int v), (v))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_priority, (int v), (v))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_rrule, (struct icalrecurrencetype v), (v))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_status, (enum icalproperty_status v), (v))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_summary, (const char * v), (v))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_trigger, (struct icaltriggertype v), (v))
KORVANE_LAZY_FUNCTION(ical(), icalproperty *, icalproperty_new_uid, (const char * v), (v))
KORVANE_LAZY_FUNCTION(ical(), void, icalproperty_set_tzid, (icalproperty * prop, const char * v), (prop, v))
KORVANE_LAZY_FUNCTION(ical(), void, icalrecur_iterator_free, (icalrecur_iterator * a0), (a0))
KORVANE_LAZY_FUNCTION(ical(), icalrecur_iterator *, icalrecur_iterator_new, (struct icalrecurrencetype rule, struct icaltimetype dtstart), (rule, dtstart))
KORVANE_LAZY_FUNCTION(ical(), struct icaltimetype, icalrecur_iterator_next, (icalrecur_iterator * a0), (a0))
KORVANE_LAZY_FUNCTION(ical(), int, icalrecur_iterator_set_start, (icalrecur_iterator * impl, struct icaltimetype start), (impl, start))
KORVANE_LAZY_FUNCTION(ical(), void, icalrecurrencetype_clear, (struct icalrecurrencetype * r), (r))
KORVANE_LAZY_FUNCTION(ical(), enum icalrecurrencetype_weekday, icalrecurrencetype_day_day_of_week, (short day), (day))
KORVANE_LAZY_FUNCTION(ical(), int, icalrecurrencetype_month_month, (short month), (month))
KORVANE_LAZY_FUNCTION(ical(), struct icaltimetype, icaltime_from_string, (const char * str), (str))
KORVANE_LAZY_FUNCTION(ical(), struct icaltimetype, icaltime_from_timet_with_zone, (const time_t tm, const int is_date, const icaltimezone * zone), (tm, is_date, zone))
KORVANE_LAZY_FUNCTION(ical(), int, icaltime_is_null_time, (const struct icaltimetype t), (t))
KORVANE_LAZY_FUNCTION(ical(), int, icaltime_is_utc, (const struct icaltimetype t), (t))
KORVANE_LAZY_FUNCTION(ical(), int, icaltime_is_valid_time, (const struct icaltimetype t), (t))
KORVANE_LAZY_FUNCTION(ical(), struct icaltimetype, icaltime_normalize, (const struct icaltimetype tt), (tt))
KORVANE_LAZY_FUNCTION(ical(), struct icaltimetype, icaltime_null_time, (void), ())
KORVANE_LAZY_FUNCTION(ical(), icaltimezone *, icaltimezone_get_builtin_timezone, (const char * location), (location))
KORVANE_LAZY_FUNCTION(ical(), icaltimezone *, icaltimezone_get_builtin_timezone_from_tzid, (const char * tzid), (tzid))
KORVANE_LAZY_FUNCTION(ical(), icalcomponent *, icaltimezone_get_component, (icaltimezone * zone), (zone))
KORVANE_LAZY_FUNCTION(ical(), int, icaltimezone_get_utc_offset_of_utc_time, (icaltimezone * zone, struct icaltimetype * tt, int * is_daylight), (zone, tt, is_daylight))
KORVANE_LAZY_FUNCTION(ical(), icaltimezone *, icaltimezone_get_utc_timezone, (void), ())
KORVANE_LAZY_FUNCTION(ical(), struct icaltriggertype, icaltriggertype_from_int, (const int reltime), (reltime))
// clang-format on
