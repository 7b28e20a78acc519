#include "speech/asr/vocabulary/ctc_tokenizer.h"

#include <system_error>

#include "speech/asr/vocabulary/ctc_models.h"

namespace korvane::speech {

namespace fs = std::filesystem;

std::string CtcTokenizer::Error::description() const {
    switch (kind) {
        case Kind::tokenizerNotFound:
            return "tokenizer.json not found at " + folder.string();
        case Kind::missingFile:
            return "Missing required file '" + fileName + "' in " + folder.string();
        case Kind::initializationFailed:
            return "Failed to initialize HuggingFace tokenizer: " + underlying.message;
        case Kind::applicationSupportNotFound:
            return "Application Support directory not found";
    }
    return "Tokenizer failed";
}

korvane::Error CtcTokenizer::Error::toError() const {
    static constexpr std::string_view codes[] = {
        "ctc-tokenizer.tokenizer-not-found", "ctc-tokenizer.missing-file",
        "ctc-tokenizer.initialization-failed", "ctc-tokenizer.application-support-not-found"};
    return korvane::Error{std::string(codes[static_cast<int>(kind)]), description()};
}

CtcTokenizer::CtcTokenizer(std::shared_ptr<const BpeTokenizer> bpeTokenizer)
    : bpeTokenizer_(std::move(bpeTokenizer)) {}

Result<fs::path> CtcTokenizer::defaultModelDirectory() {
    auto folder = CtcModels::defaultCacheDirectory(CtcModelVariant::ctc110m);
    if (!folder) {
        Error error;
        error.kind = Error::Kind::applicationSupportNotFound;
        return fail(error.toError());
    }
    return std::move(folder).value();
}

Result<std::shared_ptr<const CtcTokenizer>> CtcTokenizer::load(const fs::path& folder) {
    std::error_code code;
    if (!fs::exists(folder / "tokenizer.json", code)) {
        Error error;
        error.kind = Error::Kind::tokenizerNotFound;
        error.folder = folder;
        return fail(error.toError());
    }
    auto inner = BpeTokenizer::load(folder);
    if (!inner) {
        Error error;
        error.kind = Error::Kind::initializationFailed;
        error.underlying = inner.error();
        return fail(error.toError());
    }
    return std::shared_ptr<const CtcTokenizer>(
        std::make_shared<CtcTokenizer>(std::move(inner).value()));
}

Result<std::shared_ptr<const CtcTokenizer>> CtcTokenizer::load() {
    auto folder = defaultModelDirectory();
    if (!folder)
        return fail(folder.error());
    return load(*folder);
}

std::vector<std::int64_t> CtcTokenizer::encode(std::string_view text) const {
    return bpeTokenizer_->encode(text, true);
}

std::vector<std::int64_t> CtcTokenizer::encodeWithoutPrefix(std::string_view text) const {
    return bpeTokenizer_->encode(text, false);
}

std::vector<std::vector<std::int64_t>> CtcTokenizer::encodeVariants(std::string_view text) const {
    std::vector<std::vector<std::int64_t>> variants{encode(text)};
    auto unflagged = encodeWithoutPrefix(text);
    if (unflagged != variants.front())
        variants.push_back(std::move(unflagged));
    return variants;
}

}  // namespace korvane::speech
