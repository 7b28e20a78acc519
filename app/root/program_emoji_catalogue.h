#pragma once

// The emoji catalogue the program carries: the resource files built from the Unicode data into
// ":/korvane/Emoji" (scripts/emoji-resources), loaded in the user's languages (the first three
// preferred languages that have a words file, the best of them first, then English), each new
// emoji drawn through the colour emoji font before it is offered. Needs a QGuiApplication; any
// thread. None when the resources cannot be read.

#include <memory>
#include <string>
#include <vector>

namespace korvane {
struct EmojiCatalog;
}

namespace korvane::app {

// The languages the program has words files for.
std::vector<std::string> programEmojiLocalizations();
std::shared_ptr<const EmojiCatalog> loadProgramEmojiCatalogue();

}  // namespace korvane::app
