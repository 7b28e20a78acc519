#pragma once

// The locale of every number, date, time and duration the program writes for a person: ICU's
// default locale, which the program sets once at start to the interface language and the
// desktop's region (app/process/launch_language.h). Views and services ask here rather than
// reading Qt's or the environment's locale on their own, so that a toast, a page and a widget
// write the same moment alike ("11:06 PM" in all three, never "23:06" in one of them). Any
// thread; the answer changes only when the program sets ICU's default again.

#include <string>
#include <string_view>

namespace korvane {

// An ICU locale id ("en_US", "de_DE", "en_US_POSIX"), as the formatters of core/format take it.
std::string userFormatLocale();

// The locale id a formatter writes in when it is handed `locale`: that id, or the user's format
// locale when it is empty. Every formatter that takes a locale resolves it here first, so that
// no text is written in ICU's root locale, which an empty id would name ("1 h" where the user's
// English reads "1 hr"). Caches of formatters are keyed by the resolved id.
std::string resolvedFormatLocale(std::string_view locale);

}  // namespace korvane
