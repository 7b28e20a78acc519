#pragma once

// The licence text the Acknowledgements sheet shows for a component, from the text collected at
// build time (cmake/KorvaneLicenses.cmake): a Debian package's machine-readable copyright file,
// sometimes followed by the standard licence it refers to, or an npm package's LICENSE.
//
// A copyright file opens on packaging details (Format:, Upstream-Name:, Files-Excluded: and
// comments about the Debian source), which say nothing about the component's licence. The shown
// text leaves them out and begins with what the licence is: the copyright of the component's
// own files ("Files: *"), its licence's name and text (that paragraph's own text, the licence
// paragraphs its name refers to, then the standard text appended to the file), followed by the
// rest of the file as written. Any other text is shown as it is. Pure; any thread.

#include <string>
#include <string_view>

namespace korvane::app {

std::string shownLicenseText(std::string_view collected);

// `text` with its prose lines joined back into paragraphs, so that the sheet, which wraps lines at
// its own width, does not wrap a second time lines already broken near 80 columns ("…and/or
// modify" then "it under…"). A line is joined to the one before when that one is long (broken
// at the column, not by its writer), both have the same indent and it does not begin a list
// item; headings, short lines, lists and indented blocks stay as written. Pure; any thread.
std::string unwrappedLicenseText(std::string_view text);

}  // namespace korvane::app
