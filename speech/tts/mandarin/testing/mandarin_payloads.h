#pragma once

// Builders of the Mandarin front end's asset payloads for tests: pinyin dictionary records, a
// small Jieba model (中国 a word, 人 a word of its own, everything else single) and the files of
// a tiny g2pW model the real runtime executes. Test code only.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "speech/tts/mandarin/mandarin_jieba_hmm.h"

namespace korvane::speech::testing {

std::string singleRecord(std::uint32_t codePoint, std::initializer_list<const char*> readings);
std::string phraseRecord(const std::string& phrase, std::initializer_list<const char*> readings);

MandarinJiebaHmmTables tinyJiebaTables();

// A g2pW folder ("vocab.txt", "POLYPHONIC_CHARS.txt", "g2pw.mlmodelc") whose model scores the
// label at index (target position - 1), so the first character of a sentence gets label 0, the
// second label 1; `maxLength` is the token length of its inputs.
void writeTinyG2pwFolder(const std::filesystem::path& folder, const std::string& catalogue,
                         int labels, int maxLength);

}  // namespace korvane::speech::testing
