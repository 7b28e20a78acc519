#include "speech/tts/japanese/testing/mecab_dictionary_builder.h"

#include <fstream>
#include <optional>
#include <set>

namespace korvane::speech::testing {

namespace {

void putMecabU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void appendMecabU32(std::string& bytes, std::uint32_t value) {
    bytes.resize(bytes.size() + 4);
    putMecabU32(bytes, bytes.size() - 4, value);
}

void appendMecabU16(std::string& bytes, std::uint16_t value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
}

struct TrieNode {
    std::map<unsigned char, std::size_t> children;
    std::optional<std::uint32_t> value;
};

void writeMecabFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::string mecabDictionaryFile(const std::map<std::string, std::vector<MecabToken>>& words,
                                std::uint32_t leftSize, std::uint32_t rightSize) {
    // The trie of the surfaces, and the token section in surface order.
    std::vector<TrieNode> nodes(1);
    std::string tokens, features;
    std::uint32_t tokenIndex = 0;
    for (const auto& [surface, entries] : words) {
        std::size_t node = 0;
        for (const char c : surface) {
            const auto byte = static_cast<unsigned char>(c);
            auto found = nodes[node].children.find(byte);
            if (found == nodes[node].children.end()) {
                nodes.emplace_back();
                found = nodes[node].children.emplace(byte, nodes.size() - 1).first;
            }
            node = found->second;
        }
        nodes[node].value = tokenIndex << 8 | static_cast<std::uint32_t>(entries.size());
        for (const MecabToken& token : entries) {
            appendMecabU16(tokens, token.leftID);
            appendMecabU16(tokens, token.rightID);
            appendMecabU16(tokens, 0);
            appendMecabU16(tokens, static_cast<std::uint16_t>(token.cost));
            appendMecabU32(tokens, static_cast<std::uint32_t>(features.size()));
            appendMecabU32(tokens, 0);
            features += token.feature;
            features += '\0';
            ++tokenIndex;
        }
    }

    // Units: base and check; every node gets a base of its own, free for all its children.
    std::vector<std::int32_t> base(1, 0);
    std::vector<std::uint32_t> check(1, 0);
    std::vector<bool> used(1, true);
    std::set<std::int32_t> bases;
    const auto reserve = [&](std::size_t index) {
        if (index >= used.size()) {
            used.resize(index + 1, false);
            base.resize(index + 1, 0);
            check.resize(index + 1, 0xFFFFFFFF);
        }
    };
    std::vector<std::pair<std::size_t, std::size_t>> queue{{0, 0}};  // node, unit holding its base
    for (std::size_t q = 0; q < queue.size(); ++q) {
        const auto [node, holder] = queue[q];
        std::vector<std::size_t> codes;
        if (nodes[node].value)
            codes.push_back(0);
        for (const auto& [byte, child] : nodes[node].children)
            codes.push_back(std::size_t{byte} + 1);
        std::int32_t b = 1;
        for (;; ++b) {
            bool free = !bases.contains(b);
            for (const std::size_t code : codes) {
                reserve(static_cast<std::size_t>(b) + code);
                free = free && !used[static_cast<std::size_t>(b) + code];
            }
            if (free)
                break;
        }
        bases.insert(b);
        base[holder] = b;
        for (const std::size_t code : codes) {
            const std::size_t unit = static_cast<std::size_t>(b) + code;
            used[unit] = true;
            check[unit] = static_cast<std::uint32_t>(b);
        }
        if (nodes[node].value)
            base[static_cast<std::size_t>(b)] = -static_cast<std::int32_t>(*nodes[node].value) - 1;
        for (const auto& [byte, child] : nodes[node].children)
            queue.emplace_back(child, static_cast<std::size_t>(b) + byte + 1);
    }
    std::string darts;
    for (std::size_t i = 0; i < base.size(); ++i) {
        appendMecabU32(darts, static_cast<std::uint32_t>(base[i]));
        appendMecabU32(darts, check[i]);
    }

    std::string bytes(72, '\0');
    putMecabU32(bytes, 0, 0xE1172181);
    putMecabU32(bytes, 4, 102);
    putMecabU32(bytes, 12, tokenIndex);
    putMecabU32(bytes, 16, leftSize);
    putMecabU32(bytes, 20, rightSize);
    putMecabU32(bytes, 24, static_cast<std::uint32_t>(darts.size()));
    putMecabU32(bytes, 28, static_cast<std::uint32_t>(tokens.size()));
    putMecabU32(bytes, 32, static_cast<std::uint32_t>(features.size()));
    return bytes + darts + tokens + features;
}

std::uint32_t mecabClassWord(std::uint32_t type, std::uint32_t defaultType, std::uint32_t length,
                             bool group, bool invoke) {
    return (type & 0x3FFFF) | (defaultType & 0xFF) << 18 | (length & 0xF) << 26 |
           std::uint32_t{group} << 30 | std::uint32_t{invoke} << 31;
}

std::string mecabCharFile(const std::vector<std::string>& categories,
                          const std::map<char32_t, std::uint32_t>& classes) {
    std::string bytes;
    appendMecabU32(bytes, static_cast<std::uint32_t>(categories.size()));
    for (const std::string& name : categories) {
        std::string slot = name.substr(0, 32);
        slot.resize(32, '\0');
        bytes += slot;
    }
    for (char32_t scalar = 0; scalar < 0xFFFF; ++scalar) {
        const auto found = classes.find(scalar);
        appendMecabU32(bytes, found == classes.end() ? 0 : found->second);
    }
    return bytes;
}

std::string mecabMatrixFile(std::uint16_t left, std::uint16_t right) {
    std::string bytes;
    appendMecabU16(bytes, left);
    appendMecabU16(bytes, right);
    // Stored with the left index changing fastest.
    for (std::uint32_t r = 0; r < right; ++r) {
        for (std::uint32_t l = 0; l < left; ++l)
            appendMecabU16(bytes, static_cast<std::uint16_t>(l * 100 + r));
    }
    return bytes;
}

void writeSmallMecabDictionary(const std::filesystem::path& folder) {
    const std::map<std::string, std::vector<MecabToken>> words{
        {"\u65E5", {{1, 1, 300, "\u540D\u8A5E,\u4E00\u822C,*,\u30CB\u30C1"}}},
        {"\u65E5\u672C",
         {{1, 2, 100, "\u540D\u8A5E,\u56FA\u6709\u540D\u8A5E,\u30CB\u30DB\u30F3"},
          {2, 2, 150, "\u540D\u8A5E,\u56FA\u6709\u540D\u8A5E,\u30CB\u30C3\u30DD\u30F3"}}},
        {"\u65E5\u672C\u8A9E", {{3, 3, 50, "\u540D\u8A5E"}}},
        {"\u306F", {{2, 3, 10, "\u52A9\u8A5E,*,\u30CF"}}},
    };
    writeMecabFile(folder / "sys.dic", mecabDictionaryFile(words, 4, 4));
    const std::map<std::string, std::vector<MecabToken>> unknown{
        {"DEFAULT", {{0, 0, 1000, "\u8A18\u53F7"}}},
        {"KANJI", {{1, 1, 800, "\u540D\u8A5E"}, {3, 3, 900, "\u540D\u8A5E,\u56FA"}}},
    };
    writeMecabFile(folder / "unk.dic", mecabDictionaryFile(unknown, 4, 4));
    writeMecabFile(folder / "char.bin",
                   mecabCharFile({"DEFAULT", "KANJI", "HIRAGANA"},
                                 {{U'\u65E5', mecabClassWord(0b10, 1, 2, false, false)},
                                  {U'\u306F', mecabClassWord(0b100, 2, 0, true, true)}}));
    writeMecabFile(folder / "matrix.bin", mecabMatrixFile(4, 4));
}

std::map<std::string, std::string> japaneseFrontEndAssets() {
    const std::map<std::string, std::vector<MecabToken>> words{
        {"\u65E5\u672C", {{1, 1, 100, "\u540D\u8A5E,\u30CB\u30DB\u30F3,\u30CB\u30DB\u30F3"}}},
        {"\u8A9E", {{1, 1, 200, "\u540D\u8A5E,\u30B4,\u30B4"}}},
        {"\u306F", {{2, 2, 50, "\u52A9\u8A5E,\u30EF,\u30CF"}}},
        {"\u3053\u3093\u306B\u3061\u306F",
         {{1, 1, 100,
           "\u611F\u52D5\u8A5E,\u30B3\u30F3\u30CB\u30C1\u30EF,"
           "\u30B3\u30F3\u30CB\u30C1\u30CF"}}},
        {"\u6642", {{1, 1, 100, "\u540D\u8A5E,\u30B8,\u30B8"}}},
        {"\u5B66\u6821",
         {{1, 1, 100, "\u540D\u8A5E,\u30AC\u30C3\u30B3\u30FC,\u30AC\u30C3\u30B3\u30A6"}}},
        {"\u6771\u4EAC",
         {{1, 1, 100,
           "\u540D\u8A5E,\u30C8\u30FC\u30AD\u30E7\u30FC,"
           "\u30C8\u30A6\u30AD\u30E7\u30A6"}}},
    };
    const std::map<std::string, std::vector<MecabToken>> unknown{
        {"DEFAULT", {{0, 0, 3000, "\u8A18\u53F7"}}},  {"KANJI", {{1, 1, 4000, "\u540D\u8A5E"}}},
        {"SYMBOL", {{0, 0, 1000, "\u8A18\u53F7"}}},   {"NUMERIC", {{1, 1, 1000, "\u540D\u8A5E"}}},
        {"ALPHA", {{1, 1, 1000, "\u540D\u8A5E"}}},    {"HIRAGANA", {{1, 1, 2000, "\u540D\u8A5E"}}},
        {"KATAKANA", {{1, 1, 2000, "\u540D\u8A5E"}}},
    };
    std::map<char32_t, std::uint32_t> classes;
    const auto range = [&](char32_t first, char32_t last, std::uint32_t category,
                           std::uint32_t length, bool group, bool invoke) {
        for (char32_t c = first; c <= last; ++c)
            classes[c] = mecabClassWord(1u << category, category, length, group, invoke);
    };
    range(U'\u4E00', U'\u9FFF', 2, 2, false, false);
    range(U'\u3000', U'\u303F', 3, 0, false, true);
    range(U'\uFF01', U'\uFF0F', 3, 0, false, true);
    range(U'\u30FB', U'\u30FB', 3, 0, false, true);
    range(U'!', U'/', 3, 0, false, true);
    range(U'0', U'9', 4, 0, true, true);
    range(U'A', U'Z', 5, 0, true, true);
    range(U'a', U'z', 5, 0, true, true);
    range(U'\u3041', U'\u309F', 6, 2, true, false);
    range(U'\u30A1', U'\u30FA', 7, 2, true, true);
    range(U'\u30FC', U'\u30FC', 7, 2, true, true);
    return {
        {"sys.dic", mecabDictionaryFile(words, 3, 3)},
        {"unk.dic", mecabDictionaryFile(unknown, 3, 3)},
        {"char.bin", mecabCharFile({"DEFAULT", "SPACE", "KANJI", "SYMBOL", "NUMERIC", "ALPHA",
                                    "HIRAGANA", "KATAKANA"},
                                   classes)},
        {"matrix.bin", mecabMatrixFile(3, 3)},
        {"ja_words.txt", "\u65E5\u672C\u8A9E\r\n  \n"},
    };
}

void writeJapaneseFrontEndAssets(const std::filesystem::path& folder) {
    for (const auto& [name, bytes] : japaneseFrontEndAssets())
        writeMecabFile(folder / name, bytes);
}

}  // namespace korvane::speech::testing
