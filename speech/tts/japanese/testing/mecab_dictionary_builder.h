#pragma once

// MecabDictionaryBuilder: writes small MeCab binary dictionaries in the real byte layout for
// tests, benchmarks and the fuzz target: sys.dic and unk.dic with a double-array trie over the
// surfaces' UTF-8 bytes (each node's children at its base + byte + 1, its end-of-word unit at the
// base itself), consecutive tokens per surface and NUL-terminated feature strings; char.bin with
// named categories and a class word per code point; matrix.bin with its costs. Tests then break
// the bytes on purpose. Test code only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace korvane::speech::testing {

struct MecabToken {
    std::uint16_t leftID = 0;
    std::uint16_t rightID = 0;
    std::int16_t cost = 0;
    std::string feature;
};

// A dictionary file's bytes: surface -> its tokens, in order.
std::string mecabDictionaryFile(const std::map<std::string, std::vector<MecabToken>>& words,
                                std::uint32_t leftSize, std::uint32_t rightSize);

// char.bin: the categories' names and the class word of each code point below 0xFFFF (others 0).
std::string mecabCharFile(const std::vector<std::string>& categories,
                          const std::map<char32_t, std::uint32_t>& classes);
// A class word from its parts.
std::uint32_t mecabClassWord(std::uint32_t type, std::uint32_t defaultType, std::uint32_t length,
                             bool group, bool invoke);

// matrix.bin of `left` x `right` costs, cost(l, r) = l * 100 + r.
std::string mecabMatrixFile(std::uint16_t left, std::uint16_t right);

// A small complete dictionary (a few Japanese words, three categories, a 4 x 4 matrix) written
// into `folder`.
void writeSmallMecabDictionary(const std::filesystem::path& folder);

// The Japanese front end's assets for tests and benchmarks, written into `folder`: a dictionary
// with the categories DEFAULT, SPACE, KANJI, SYMBOL, NUMERIC, ALPHA, HIRAGANA, KATAKANA (0-7;
// kana and letters grouped, symbols one by one) and the words 日本 (ニホン), 語, は (read ワ),
// こんにちは, 時, 学校 (ガッコー) and 東京 (トーキョー); and "ja_words.txt" holding 日本語.
void writeJapaneseFrontEndAssets(const std::filesystem::path& folder);
// The same files by name, for a hub.
std::map<std::string, std::string> japaneseFrontEndAssets();

}  // namespace korvane::speech::testing
