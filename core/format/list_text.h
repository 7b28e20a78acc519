#pragma once

// Lists of items as a locale writes them in running text, joined with its word for "and" at the
// standard width ("Cleanup and Chat", "Cleanup, Assist and Chat" in British English). Pure; any
// thread.

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// How much room the joining words take: `wide` writes them in full ("A, B, and C" in American
// English), `narrow` as briefly as the locale does ("A, B, C").
enum class ListWidth { wide, narrow };

// `locale` is an ICU or POSIX locale name; an unknown one reads as the root locale, an empty one
// as the user's format locale. No items give empty text, one item itself. Should ICU fail, the
// items are joined with ", ".
std::string conjunctionList(const std::vector<std::string>& items, std::string_view locale,
                            ListWidth width = ListWidth::wide);

// The same joined with the locale's word for "or" ("Downloads, Desktop, or Music").
std::string disjunctionList(const std::vector<std::string>& items, std::string_view locale);

}  // namespace korvane
