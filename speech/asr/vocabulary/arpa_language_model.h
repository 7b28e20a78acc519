#pragma once

// ARPALanguageModel: a word n-gram model read from a text file in the ARPA back-off format, for
// scoring the words a CTC beam search forms. Only unigrams and bigrams are kept, with their
// back-off weights, in natural-log units (the file's base-10 values times ln 10); higher orders
// are read past. The file is read in 64 KiB blocks and handed out line by line, so it is never
// held whole; malformed lines are skipped with a warning (category "ARPALanguageModel") and never
// fail the load. Loading reads a file, so callers run it off the main thread. A loaded model is a
// value, safe to read from any thread.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/result.h"

namespace korvane::speech {

struct ARPAError {
    std::string path;

    // "Cannot open ARPA file: <path>".
    std::string description() const;
    // Code "arpa.cannot-open".
    Error toError() const;
    bool operator==(const ARPAError&) const = default;
};

class ARPALanguageModel {
public:
    static constexpr float ln10 = 2.302585f;
    static constexpr float unknownWordLogProb = -23.026f;

    struct Entry {
        float logProb = 0;
        float backoff = 0;
        bool operator==(const Entry&) const = default;
    };

    struct WordHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view word) const {
            return std::hash<std::string_view>{}(word);
        }
    };
    template <class Value>
    using WordMap = std::unordered_map<std::string, Value, WordHash, std::equal_to<>>;

    // An empty model: every word is unknown.
    ARPALanguageModel() = default;

    static Result<ARPALanguageModel, ARPAError> load(const std::filesystem::path& file);

    // The natural-log probability of `word` after `previous`: the bigram when there is one, else
    // the previous word's back-off plus the word's unigram (unknownWordLogProb for an unknown
    // word). Never fails.
    float logProb(std::string_view word, std::optional<std::string_view> previous) const;

    const WordMap<Entry>& unigrams() const { return unigrams_; }
    const WordMap<WordMap<Entry>>& bigrams() const { return bigrams_; }

private:
    WordMap<Entry> unigrams_;
    WordMap<WordMap<Entry>> bigrams_;
};

}  // namespace korvane::speech
