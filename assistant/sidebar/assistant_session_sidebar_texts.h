#pragma once

// The sessions sidebar's texts that depend on its state: the empty and no-match messages, the
// saving-off notice and the counts of the select and undo bars. Each is localized whole and its
// one value filled in a single pass, so a query holding "%1", "{}" or "%@" shows as typed. Pure;
// any thread once the localizer is installed.

#include <cstddef>
#include <string>
#include <string_view>

#include "settings/assistant/assistant_label_filter.h"

namespace korvane {

// The list's text while the mode has no saved session and the filter is all.
std::string assistantSidebarEmptyText();
// The list's text while nothing passes the filter and the search; `typedQuery` as typed.
std::string assistantSidebarNoMatchText(const AssistantLabelFilter& filter,
                                        std::string_view typedQuery);
// The notice shown while session saving is off.
std::string assistantSidebarSavingOffText();
// "Selected: 3" and "Deleted: 2".
std::string assistantSidebarSelectedText(std::size_t count);
std::string assistantSidebarDeletedText(std::size_t count);

}  // namespace korvane
