#include "settings/meetings/attendee_chips_edits.h"

#include "settings/meetings/attendee_list.h"

namespace korvane {

namespace {

// The list with `newNames` merged in, or none when that changes nothing.
std::optional<std::vector<std::string>> mergedIfChanged(const std::vector<std::string>& names,
                                                        const std::vector<std::string>& newNames) {
    std::vector<std::string> merged = mergeAttendeeNames(newNames, names);
    if (merged == names)
        return std::nullopt;
    return merged;
}

}  // namespace

AttendeeChipsEdit attendeeDraftChanged(const std::vector<std::string>& names,
                                       const std::string& text) {
    AttendeeDraft split = splitAttendeeDraft(text);
    if (split.names.empty() && split.draft == text)
        return {.names = std::nullopt, .draft = text};
    return {.names = mergedIfChanged(names, split.names), .draft = std::move(split.draft)};
}

AttendeeChipsEdit attendeeDraftCommitted(const std::vector<std::string>& names,
                                         const std::string& draft) {
    return {.names = mergedIfChanged(names, attendeeNamesFromDraft(draft)), .draft = {}};
}

AttendeeChipsEdit attendeeChipEdited(const std::vector<std::string>& names,
                                     const std::string& draft, std::size_t index) {
    if (index >= names.size())
        return {.names = std::nullopt, .draft = draft};
    std::string name = names[index];
    std::vector<std::string> merged = mergeAttendeeNames(attendeeNamesFromDraft(draft), names);
    // The pending names are appended, so the chip is still where it was.
    if (index < merged.size() && merged[index] == name)
        merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(index));
    return {.names = std::move(merged), .draft = std::move(name), .focusInput = true};
}

AttendeeChipsEdit attendeeChipRemoved(const std::vector<std::string>& names,
                                      const std::string& draft, std::size_t index) {
    if (index >= names.size())
        return {.names = std::nullopt, .draft = draft};
    std::vector<std::string> rest = names;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(index));
    return {.names = std::move(rest), .draft = draft};
}

std::optional<AttendeeChipsEdit> attendeeDeleteBackward(const std::vector<std::string>& names,
                                                        const std::string& draft) {
    if (!draft.empty() || names.empty())
        return std::nullopt;
    std::vector<std::string> rest = names;
    std::string last = std::move(rest.back());
    rest.pop_back();
    return AttendeeChipsEdit{.names = std::move(rest), .draft = std::move(last)};
}

}  // namespace korvane
