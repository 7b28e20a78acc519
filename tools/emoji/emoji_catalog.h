#pragma once

// EmojiCatalog: every emoji the picker offers, in the order of its resource file, with the search
// entry of each (same index) and the index of every base character and skin-tone variant. It is
// read once per launch from the "Emoji" resource folder: "emoji.json" ({"emoji": [[character,
// group, version, tones?], ...]}, group 0 smileys and people to 7 flags) and one words file per
// language ("<code>.json": {character: [name, [keywords]]}). Rows of an unknown group or without
// a name in any of the languages are left out; rows newer than version 16 are offered only when
// `isRenderable` draws them (and keep their tones only when it draws every variant). Loading
// fails silently: a missing or undecodable "emoji.json", or no words file that decodes, gives no
// catalogue; one bad words file is skipped. Immutable once built; any thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/emoji/emoji.h"
#include "tools/emoji/emoji_search.h"

namespace korvane {

// Reads one file of the resource folder by name; none when it cannot be read.
using EmojiResourceReader = std::function<std::optional<std::string>(const std::string& name)>;

// A reader of the files in a folder, up to 16 MiB each.
EmojiResourceReader emojiFolderReader(std::string folder);

struct EmojiCatalog {
    std::vector<Emoji> emoji;
    std::vector<EmojiSearch::Entry> entries;
    std::unordered_map<std::string, std::size_t> positions;

    // The two lists have equal lengths.
    EmojiCatalog(std::vector<Emoji> emoji, std::vector<EmojiSearch::Entry> entries);

    static std::optional<EmojiCatalog> load(
        const EmojiResourceReader& read, const std::vector<std::string>& languages,
        const std::function<bool(const std::string&)>& isRenderable);

    // The name of the emoji that `text` is, or is a variant of; empty when it is none.
    const std::string& name(std::string_view text) const;
    // The emoji that `text` is, or is a variant of.
    const Emoji* find(std::string_view text) const;
};

// The languages to load, the preferred localization first: the localizations that the first
// three of the user's preferred languages find (by language code), then English, each once.
std::vector<std::string> emojiCatalogLanguages(const std::string& preferred,
                                               const std::vector<std::string>& preferredLanguages,
                                               const std::vector<std::string>& localizations);

}  // namespace korvane
