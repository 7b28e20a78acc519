#include "assistant/sidebar/assistant_session_sidebar_texts.h"

#include <fmt/core.h>

#include "core/localized.h"
#include "core/text/unicode_text.h"

namespace korvane {

std::string assistantSidebarEmptyText() {
    return localized("AssistantSessionSidebar",
                     "No sessions yet — conversations appear here as you use the assistant.");
}

std::string assistantSidebarNoMatchText(const AssistantLabelFilter& filter,
                                        std::string_view typedQuery) {
    const bool searching = !trimmedWhitespace(typedQuery).empty();
    switch (filter.kind) {
        case AssistantLabelFilter::Kind::all:
            return fmt::format(
                fmt::runtime(localized("AssistantSessionSidebar", "No sessions match “{}”.")),
                typedQuery);
        case AssistantLabelFilter::Kind::unlabeled:
            return searching
                       ? fmt::format(fmt::runtime(localized("AssistantSessionSidebar",
                                                            "No unlabeled sessions match “{}”.")),
                                     typedQuery)
                       : localized("AssistantSessionSidebar",
                                   "Every session in this tab is filed under a label.");
        case AssistantLabelFilter::Kind::named:
            return searching ? fmt::format(fmt::runtime(localized("AssistantSessionSidebar",
                                                                  "No sessions match “{}”.")),
                                           typedQuery)
                             : fmt::format(fmt::runtime(localized("AssistantSessionSidebar",
                                                                  "Nothing is labeled “{}” yet.")),
                                           filter.label);
    }
    return {};
}

std::string assistantSidebarSavingOffText() {
    return localized("AssistantSessionSidebar",
                     "Session saving is off — new conversations aren't kept. Turn it on in "
                     "Settings ▸ AI Assistant.");
}

std::string assistantSidebarSelectedText(std::size_t count) {
    return fmt::format(fmt::runtime(localized("AssistantSessionSidebar", "Selected: {}")), count);
}

std::string assistantSidebarDeletedText(std::size_t count) {
    return fmt::format(fmt::runtime(localized("AssistantSessionSidebar", "Deleted: {}")), count);
}

}  // namespace korvane
