#pragma once

// JapaneseG2P: the Japanese front end of Kokoro over one asset folder: the MeCab dictionary
// ("sys.dic", "unk.dic", "char.bin", "matrix.bin") and the word list "ja_words.txt" (one word a
// line, any newline, blanks trimmed, empty lines skipped) that groups neighbouring words. Text
// becomes a non-empty phoneme string or inputProcessingFailed ("Japanese G2P received empty
// text." for blank text, "Japanese G2P produced no phonemes for '<text>'." when nothing comes
// out).
//
// A serial executor: its calls run one at a time (a lock), from any thread. Loading fails with the
// dictionary's or the file system's error; a failed call leaves it usable.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/result.h"
#include "speech/tts/japanese/japanese_cutlet.h"
#include "speech/tts/japanese/japanese_tokenizer.h"

namespace korvane::speech {

class JapaneseG2P {
public:
    // Far above the published list; a larger file is refused unread.
    static constexpr std::size_t kMaximumWordListBytes = 64u << 20;

    static Result<std::shared_ptr<JapaneseG2P>> load(const std::filesystem::path& directory);
    JapaneseG2P(JapaneseTokenizer tokenizer, JapaneseCutlet::WordList dictionaryWords);

    Result<std::string> phonemize(std::string_view text);

    // The lines of a word list.
    static JapaneseCutlet::WordList parseWordList(std::string_view text);

private:
    const JapaneseTokenizer tokenizer_;
    const JapaneseCutlet::WordList dictionaryWords_;
    std::mutex executor_;
};

}  // namespace korvane::speech
