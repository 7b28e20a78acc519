#pragma once

// What the attendee chips field does to its list of names and its draft: the text typed into its
// input that is no chip yet. Each edit takes the list and the draft as they are and says what to
// write: a new list (none: the list is left as it is, and an unchanged list is never written),
// the new draft, and whether the input takes the focus. Separators are those of
// splitAttendeeDraft (attendee_list.h); names are merged with mergeAttendeeNames, so a name
// already in the list in another case or with other accents is not added. A name the field makes
// keeps at most kLongestAttendeeName characters, as many as its input holds, has no control
// character and leaves no bidirectional override or isolate open (core/text/outside_line.h); a
// piece of nothing but white space and format characters makes no chip. Pure functions, safe
// from any thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The most user-perceived characters a name made in the field keeps: a name and its role ("Maya
// (design lead, Payments)") with room to spare, and a chip that still reads as one name.
inline constexpr std::size_t kLongestAttendeeName = 100;

struct AttendeeChipsEdit {
    std::optional<std::vector<std::string>> names;
    std::string draft;
    bool focusInput = false;

    bool operator==(const AttendeeChipsEdit&) const = default;
};

// The draft became `text`: the names before its last separator become chips, the rest (untrimmed)
// stays the draft. Text without a separator changes nothing.
AttendeeChipsEdit attendeeDraftChanged(const std::vector<std::string>& names,
                                       const std::string& text);
// Return: every name in the draft, the last one included, becomes a chip; the draft empties.
AttendeeChipsEdit attendeeDraftCommitted(const std::vector<std::string>& names,
                                         const std::string& draft);
// A click on the chip's name at `index`: a pending draft becomes chips first, then that chip
// leaves the list and its name becomes the draft, with the focus. An index outside the list
// changes nothing.
AttendeeChipsEdit attendeeChipEdited(const std::vector<std::string>& names,
                                     const std::string& draft, std::size_t index);
// The chip's remove button at `index`: the chip leaves the list. Outside the list: nothing.
AttendeeChipsEdit attendeeChipRemoved(const std::vector<std::string>& names,
                                      const std::string& draft, std::size_t index);
// A paste the input could not hold, a list of names: every piece between its separators becomes a
// chip, the last one too, each cut to kLongestAttendeeName characters; the draft stays as it was.
// `cut`: the paste went on past `text`, so its last piece is part of a name, left out unless it
// already reaches the bound (a name cut there either way). `nameCut`: a name was cut to the bound.
struct AttendeePaste {
    AttendeeChipsEdit edit;
    bool nameCut = false;

    bool operator==(const AttendeePaste&) const = default;
};
AttendeePaste attendeesPasted(const std::vector<std::string>& names, const std::string& draft,
                              std::string_view text, bool cut);
// Delete in the input: with an empty draft and a chip, the last chip becomes the draft; none
// otherwise, and the key goes on to the input.
std::optional<AttendeeChipsEdit> attendeeDeleteBackward(const std::vector<std::string>& names,
                                                        const std::string& draft);

}  // namespace korvane
