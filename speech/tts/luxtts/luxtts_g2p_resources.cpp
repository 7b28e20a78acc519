// Loading LuxTtsG2p's pronunciation data: the raw-DEFLATE lexicon and the JSON rule file.

#include <zlib.h>

#include <algorithm>
#include <array>
#include <utility>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "core/text/unicode_text.h"
#include "core/text/utf8_sequence.h"
#include "speech/package_resources.h"
#include "speech/tts/luxtts/luxtts_error.h"
#include "speech/tts/luxtts/luxtts_g2p.h"

namespace korvane::speech {

namespace {

// Room reserved for the lexicon up front, so that filling it never rehashes.
constexpr std::size_t kLexiconCapacity = 140'000;
// A lexicon inflating past this is not ours: refuse it rather than fill memory.
constexpr std::size_t kMaxInflatedBytes = std::size_t{256} << 20;

Unexpected<Error> tokenizerFailure(std::string message) {
    return fail(LuxTtsError::tokenizerFailed(std::move(message)).toError());
}

// The bytes of one raw DEFLATE stream (no zlib or gzip header). Fails with the decompressor's
// description when the stream is damaged or cut short.
Result<std::string, std::string> inflateRaw(std::string_view compressed) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return fail(std::string("the decompressor could not start"));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string out;
    std::array<char, 1 << 16> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        if (out.size() > kMaxInflatedBytes) {
            inflateEnd(&stream);
            return fail(std::string("the inflated lexicon is larger than 256 MiB"));
        }
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;  // every byte read, no end of stream: cut short
    }
    std::string reason;
    if (status != Z_STREAM_END)
        reason = stream.msg ? stream.msg : "unexpected end of the compressed data";
    inflateEnd(&stream);
    if (!reason.empty())
        return fail(std::move(reason));
    return out;
}

// Tab-separated lines: key, mid, final, unstr, vowel, pause, start, rvar. Empty or missing
// columns after mid leave the form absent; a line of one column is skipped; the last line of a
// key wins.
void fillEntries(std::string_view text, std::unordered_map<std::string, LuxTtsG2p::Row>& entries) {
    entries.reserve(kLexiconCapacity);
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        if (line.empty())
            continue;
        std::array<std::string_view, 8> columns{};
        std::size_t count = 0, fieldStart = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', fieldStart);
            const std::string_view field =
                line.substr(fieldStart, tab == std::string_view::npos ? std::string_view::npos
                                                                      : tab - fieldStart);
            if (count < columns.size())
                columns[count] = field;
            ++count;
            if (tab == std::string_view::npos)
                break;
            fieldStart = tab + 1;
        }
        if (count < 2)
            continue;
        LuxTtsG2p::Row row;
        row.mid = std::string(columns[1]);
        std::optional<std::string>* forms[] = {&row.final, &row.unstr, &row.vowel,
                                               &row.pause, &row.start, &row.rvar};
        for (std::size_t i = 0; i < 6; ++i) {
            if (i + 2 < count && !columns[i + 2].empty())
                *forms[i] = std::string(columns[i + 2]);
        }
        entries.insert_or_assign(std::string(columns[0]), std::move(row));
    }
}

std::optional<std::string> stringMember(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

std::vector<std::string> phraseWords(std::string_view key) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= key.size()) {
        std::size_t space = key.find(' ', start);
        if (space == std::string_view::npos)
            space = key.size();
        if (space > start)
            words.emplace_back(key.substr(start, space - start));
        start = space + 1;
    }
    return words;
}

// The members of a flag set that are all strings; false when the set is there but of another
// shape.
bool readWordSet(const nlohmann::json& flagSets, const char* name, LuxTtsG2p::WordSet& into) {
    const auto found = flagSets.find(name);
    if (found == flagSets.end())
        return true;
    if (!found->is_array())
        return false;
    for (const auto& word : *found) {
        if (!word.is_string())
            return false;
        into.insert(word.get<std::string>());
    }
    return true;
}

bool isObjectOfStrings(const nlohmann::json& value) {
    if (!value.is_object())
        return false;
    for (const auto& member : value) {
        if (!member.is_string())
            return false;
    }
    return true;
}

// Fills phrases, homographs, the word sets and the letters; false when the document is not of
// the expected shape.
bool fillRules(const nlohmann::json& document, LuxTtsG2p& g2p) {
    if (!document.is_object())
        return false;
    for (const char* member : {"phrases", "homographs", "flag_sets", "letters"}) {
        if (!document.contains(member) || !document[member].is_object())
            return false;
    }
    const auto& homographs = document["homographs"];
    for (const auto& [word, forms] : homographs.items()) {
        if (!isObjectOfStrings(forms))
            return false;
        auto& stored = g2p.homographs[word];
        for (const auto& [form, pronunciation] : forms.items())
            stored[form] = pronunciation.get<std::string>();
    }
    const auto& letters = document["letters"];
    if (!isObjectOfStrings(letters))
        return false;
    for (const auto& [letter, pronunciation] : letters.items())
        g2p.letters[letter] = pronunciation.get<std::string>();

    const auto& flagSets = document["flag_sets"];
    LuxTtsG2p::WordSet allcaps, abbreviations;
    const bool setsRead =
        readWordSet(flagSets, "verbf", g2p.verbf) && readWordSet(flagSets, "verbsf", g2p.verbsf) &&
        readWordSet(flagSets, "nounf", g2p.nounf) && readWordSet(flagSets, "pastf", g2p.pastf) &&
        readWordSet(flagSets, "verbextend", g2p.verbextend) &&
        readWordSet(flagSets, "pause", g2p.pauseWords) &&
        readWordSet(flagSets, "brk", g2p.pauseWords) && readWordSet(flagSets, "allcaps", allcaps) &&
        readWordSet(flagSets, "abbrev", abbreviations);
    if (!setsRead)
        return false;
    for (const auto& word : allcaps) {
        if (!abbreviations.contains(word))
            g2p.allcapsWords.insert(word);
    }

    for (const auto& [key, rule] : document["phrases"].items()) {
        if (!rule.is_object())
            return false;
        LuxTtsG2p::PhraseEntry entry{
            .mid = stringMember(rule, "mid"),
            .midcap = stringMember(rule, "midcap"),
            .final = stringMember(rule, "final"),
            .vowel = stringMember(rule, "vowel"),
            .start = stringMember(rule, "start"),
            .startcap = stringMember(rule, "startcap"),
            .rvar = stringMember(rule, "r"),
            .flagWords = phraseWords(key),
        };
        const auto flags = rule.find("flags");
        if (flags != rule.end() && flags->is_array()) {
            for (const auto& flag : *flags) {
                if (flag.is_string() && flag.get<std::string>() == "$atend")
                    entry.atEndOnly = true;
            }
        }
        g2p.maxPhraseLength =
            std::max(g2p.maxPhraseLength, static_cast<int>(entry.flagWords.size()));
        g2p.phrases.insert_or_assign(key, std::move(entry));
    }
    return true;
}

}  // namespace

Result<LuxTtsG2p> LuxTtsG2p::init() {
    const auto lexicon = packageResourceFile(lexiconResource);
    const auto rules = packageResourceFile(rulesResource);
    if (!lexicon || !rules)
        return tokenizerFailure("bundled G2P resources missing");
    return load(*lexicon, *rules);
}

Result<LuxTtsG2p> LuxTtsG2p::load(const std::filesystem::path& lexiconFile,
                                  const std::filesystem::path& rulesFile) {
    auto compressed = readFile(lexiconFile);
    if (!compressed)
        return fail(compressed.error());
    auto text = inflateRaw(*compressed);
    if (!text)
        return tokenizerFailure("cannot decompress lexicon: " + text.error());
    if (!isValidUtf8(*text))
        return tokenizerFailure("lexicon is not UTF-8");
    LuxTtsG2p g2p;
    fillEntries(*text, g2p.entries);

    auto rulesText = readFile(rulesFile);
    if (!rulesText)
        return fail(rulesText.error());
    auto document = parseJson(*rulesText);
    if (!document)
        return fail(document.error());
    if (!fillRules(*document, g2p))
        return tokenizerFailure("malformed G2P aux JSON");
    return g2p;
}

const LuxTtsG2p::Row* LuxTtsG2p::lookupRow(std::string_view word) const {
    std::string key;
    key.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word.substr(i, 3) == "\u2019") {
            key += '\'';
            i += 2;
        } else {
            key += word[i];
        }
    }
    if (const auto found = entries.find(key); found != entries.end())
        return &found->second;
    if (const auto found = entries.find(lowerCased(key)); found != entries.end())
        return &found->second;
    return nullptr;
}

}  // namespace korvane::speech
