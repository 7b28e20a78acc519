#pragma once

// The Jieba segmenter of the Mandarin pipeline: a four-state hidden Markov model (begin, middle,
// end of a word of two or more characters, single-character word) decoded with Viterbi over a
// run of characters the phrase dictionary did not cover. MandarinJiebaHmmTables holds its log
// probabilities, parsed from the asset files "jieba_hmm_start.bin" (4 binary32),
// "jieba_hmm_trans.bin" (16 binary32, row-major from x to) and "jieba_hmm_emit.bin" (records of
// a u32 code point and 4 binary32; a repeated code point keeps its later record), little-endian,
// no header; faults are LoadError (wrongSize, truncated). A character without an emission gets
// -3.14e38 for every state. Immutable values; any thread.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

enum class JiebaHmmState { begin = 0, middle = 1, end = 2, single = 3 };

struct MandarinJiebaHmmTables {
    struct LoadError {
        enum class Kind { truncated, wrongSize };
        Kind kind = Kind::truncated;
        std::string name;
        std::size_t expected = 0;
        std::size_t actual = 0;

        // "Jieba HMM table <name> is truncated", "Jieba HMM table <name> has size <actual> bytes,
        // expected <expected>".
        std::string description() const;
        Error toError() const;
    };

    using Emissions = std::unordered_map<char32_t, std::array<double, 4>>;

    std::array<double, 4> start{};
    std::array<std::array<double, 4>, 4> trans{};
    Emissions emit;

    static Result<MandarinJiebaHmmTables> parse(std::string_view startData,
                                                std::string_view transData,
                                                std::string_view emitData);
    // Reads the three files of `folder`, in that order.
    static Result<MandarinJiebaHmmTables> load(const std::filesystem::path& folder);

    struct Serialized {
        std::string start;
        std::string trans;
        std::string emit;
    };
    // The three files, emissions by ascending code point.
    Serialized serialized() const;
};

struct MandarinJiebaHmm {
    MandarinJiebaHmmTables tables;

    // The run's words in order; joined they give back the run.
    std::vector<std::string> cut(std::string_view run) const;
};

}  // namespace korvane::speech
