#pragma once

// CtcTokenizer: the byte-pair tokenizer of a CTC model folder ("tokenizer.json", by default the
// 110M CTC model's folder under the models root), with every load failure as its own error, and
// the encodings of a term that callers compare: with and without the leading word-start mark.
// Immutable once loaded; any thread. Loading blocks: run it on a worker.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/asr/vocabulary/bpe_tokenizer.h"

namespace korvane::speech {

class CtcTokenizer {
public:
    struct Error {
        enum class Kind {
            tokenizerNotFound,
            missingFile,
            initializationFailed,
            applicationSupportNotFound
        };
        Kind kind = Kind::tokenizerNotFound;
        // tokenizerNotFound, missingFile: the folder.
        std::filesystem::path folder;
        // missingFile: the file's name.
        std::string fileName;
        // initializationFailed: what the inner tokenizer's load failed with.
        korvane::Error underlying;

        // "tokenizer.json not found at <folder>", "Missing required file '<name>' in <folder>",
        // "Failed to initialize HuggingFace tokenizer: <underlying>", "Application Support
        // directory not found".
        std::string description() const;
        // Code "ctc-tokenizer.<case>", the description as message.
        korvane::Error toError() const;
        bool operator==(const Error&) const = default;
    };

    // The 110M CTC model's folder under the models root; applicationSupportNotFound when the
    // speech environment has no folders to offer.
    static Result<std::filesystem::path> defaultModelDirectory();
    static Result<std::shared_ptr<const CtcTokenizer>> load(const std::filesystem::path& folder);
    // defaultModelDirectory(), then load() from it.
    static Result<std::shared_ptr<const CtcTokenizer>> load();

    // With the leading word-start mark.
    std::vector<std::int64_t> encode(std::string_view text) const;
    std::vector<std::int64_t> encodeWithoutPrefix(std::string_view text) const;
    // encode(), then encodeWithoutPrefix() when it differs.
    std::vector<std::vector<std::int64_t>> encodeVariants(std::string_view text) const;

    const BpeTokenizer& bpeTokenizer() const { return *bpeTokenizer_; }

    explicit CtcTokenizer(std::shared_ptr<const BpeTokenizer> bpeTokenizer);

private:
    std::shared_ptr<const BpeTokenizer> bpeTokenizer_;
};

}  // namespace korvane::speech
