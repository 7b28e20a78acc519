#include "settings/meetings/attendee_chips_edits.h"

#include "core/text/outside_line.h"
#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"
#include "settings/meetings/attendee_list.h"

namespace korvane {

namespace {

// Whether `text` holds fewer than `count` user-perceived characters. Each takes a byte at least,
// so most names are judged without walking their characters.
bool fewerCharactersThan(std::string_view text, std::size_t count) {
    return text.size() < count || prefixOfCharacters(text, count - 1).size() == text.size();
}

// `name` as a chip holds it: without control characters, trimmed, cut to the bound (trimmed
// again, as a cut may end in a space) and with a direction it leaves open closed, so that it
// cannot turn the chips after it around; true when it was cut. A name of nothing but format
// characters becomes empty, as it would show as an empty chip.
bool makeName(std::string& name) {
    name = trimmedWhitespace(withoutControlCharacters(name));
    bool cut = false;
    if (name.size() > kLongestAttendeeName) {
        std::string kept = prefixOfCharacters(name, kLongestAttendeeName);
        cut = kept.size() != name.size();
        if (cut)
            name = trimmedWhitespace(kept);
    }
    name = holdsVisibleCharacter(name) ? withDirectionsClosed(name) : std::string();
    return cut;
}

// The list with `newNames`, each made a chip's name, merged in, or none when that changes
// nothing.
std::optional<std::vector<std::string>> mergedIfChanged(const std::vector<std::string>& names,
                                                        std::vector<std::string> newNames) {
    for (std::string& name : newNames)
        makeName(name);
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
    return {.names = mergedIfChanged(names, std::move(split.names)),
            .draft = std::move(split.draft)};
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
    std::vector<std::string> merged =
        mergedIfChanged(names, attendeeNamesFromDraft(draft)).value_or(names);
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

AttendeePaste attendeesPasted(const std::vector<std::string>& names, const std::string& draft,
                              std::string_view text, bool cut) {
    AttendeeDraft split = splitAttendeeDraft(text);
    std::string last = trimmedWhitespace(split.draft);
    // The piece the paste was cut in stands for a name only once it reaches the bound, where
    // that name would be cut all the same.
    if (cut && fewerCharactersThan(last, kLongestAttendeeName))
        last.clear();
    if (!last.empty())
        split.names.push_back(std::move(last));
    bool nameCut = false;
    for (std::string& name : split.names)
        nameCut = makeName(name) || nameCut;
    return {.edit = {.names = mergedIfChanged(names, std::move(split.names)), .draft = draft},
            .nameCut = nameCut};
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
