#pragma once

// AppSearch: finding applications by a typed name. The picker shows the running and all installed
// applications while nothing is typed, and one section of matches, best first, while a word is.
// Names and query words are compared folded (case, accents and width ignored, no locale); a word
// scores by how it matches the whole name, the start of a word in it or its initials, and the
// entry's file name counts as an alias at a lower score. Any thread: the folded names are kept
// for the process, by entry file.

#include <string>
#include <string_view>
#include <vector>

#include "tools/apps/launcher_app.h"

namespace korvane {

struct AppSearch {
    // A name in the form it is searched in.
    struct Name {
        std::string folded;              // the whole name folded
        std::vector<std::string> words;  // its words, folded
        std::string initials;            // the first character of each word

        explicit Name(std::string_view name);
        bool operator==(const Name&) const = default;
    };

    // Folds the names of `apps` ahead of their search, where the list is read (any thread), so
    // that the first key typed does not fold them all.
    static void prepare(const std::vector<InstalledApp>& apps);
    static std::vector<AppPickerSection> sections(std::string_view query,
                                                  const std::vector<InstalledApp>& openNow,
                                                  const std::vector<InstalledApp>& all);
    static std::vector<InstalledApp> rank(const std::vector<InstalledApp>& candidates,
                                          std::string_view query);
    static int score(const std::vector<std::string>& tokens, std::string_view name,
                     const std::vector<std::string>& aliases);
    // The name's words: runs of letters and numbers, also broken where a lower-case letter is
    // followed by an upper-case one ("SnapNote" gives "snap", "note").
    static std::vector<std::string> words(std::string_view name);
    // The query folded and split at white space.
    static std::vector<std::string> tokens(std::string_view query);
};

// Whether the text holds a Hiragana, Katakana, CJK ideograph or Hangul syllable.
bool containsCJK(std::string_view text);

}  // namespace korvane
