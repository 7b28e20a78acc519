#include "speech/asr/vocabulary/arpa_language_model.h"

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "core/text/unicode_text.h"
#include "core/text/utf8_sequence.h"
#include "speech/app_logger.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace {

constexpr std::size_t kChunkSize = 65'536;
// No ARPA line comes near this; a longer run of bytes without a line feed (a binary file) is
// dropped as one malformed line so that memory stays bounded.
constexpr std::size_t kMaxLineBytes = 1 << 20;
constexpr std::size_t kLoggedLineBytes = 256;

// One line of the file at a time, read in fixed blocks.
class ARPALineReader {
public:
    struct Line {
        std::string text;
        // False for bytes that are not UTF-8 or a line past the length bound; `text` then holds
        // what a log line may show of it.
        bool isReadable = true;
    };

    explicit ARPALineReader(std::FILE* file) : file_(file) {}

    std::optional<Line> nextLine() {
        for (;;) {
            if (const std::size_t end = buffer_.find('\n', scanned_); end != std::string::npos) {
                Line line = cut(end);
                buffer_.erase(0, end + 1);
                scanned_ = 0;
                if (skippingOverlong_) {
                    skippingOverlong_ = false;
                    continue;
                }
                return line;
            }
            scanned_ = buffer_.size();
            if (eof_) {
                if (buffer_.empty() || skippingOverlong_)
                    return std::nullopt;
                Line line = cut(buffer_.size());
                buffer_.clear();
                return line;
            }
            if (buffer_.size() > kMaxLineBytes && !skippingOverlong_) {
                Line line{
                    repairedUtf8(buffer_.substr(0, utf8PrefixLength(buffer_, kLoggedLineBytes))),
                    false};
                buffer_.clear();
                scanned_ = 0;
                skippingOverlong_ = true;
                return line;
            }
            if (skippingOverlong_) {
                buffer_.clear();
                scanned_ = 0;
            }
            char block[kChunkSize];
            const std::size_t read = std::fread(block, 1, sizeof block, file_.get());
            if (read == 0)
                eof_ = true;
            else
                buffer_.append(block, read);
        }
    }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    Line cut(std::size_t end) const {
        const std::string_view bytes(buffer_.data(), end);
        if (!isValidUtf8(bytes))
            return {repairedUtf8(bytes), false};
        return {trimmedWhitespace(bytes), true};
    }

    std::unique_ptr<std::FILE, Closer> file_;
    std::string buffer_;
    std::size_t scanned_ = 0;
    bool eof_ = false;
    bool skippingOverlong_ = false;
};

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        parts.push_back(line.substr(start, end - start));
        at = end;
    }
    return parts;
}

float backoffField(const std::vector<std::string_view>& parts, std::size_t index) {
    if (index >= parts.size())
        return 0;
    return StringUtils::cLocaleFloat(parts[index]).value_or(0.0f);
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string ARPAError::description() const {
    return "Cannot open ARPA file: " + path;
}

Error ARPAError::toError() const {
    return Error{"arpa.cannot-open", description()};
}

Result<ARPALanguageModel, ARPAError> ARPALanguageModel::load(const std::filesystem::path& file) {
    std::error_code ignored;
    std::FILE* handle =
        std::filesystem::is_directory(file, ignored) ? nullptr : std::fopen(file.c_str(), "rb");
    if (!handle)
        return fail(ARPAError{file.string()});
    ARPALineReader reader(handle);
    const AppLogger logger("ARPALanguageModel");
    ARPALanguageModel model;
    std::string section;
    while (auto line = reader.nextLine()) {
        if (!line->isReadable) {
            logger.warning("Skipping malformed ARPA line: {}", line->text);
            continue;
        }
        const std::string_view text = line->text;
        if (text.empty() || startsWith(text, "\\data\\"))
            continue;
        if (text == "\\end\\")
            break;
        if (startsWith(text, "\\")) {
            section = text;
            continue;
        }
        if (startsWith(text, "ngram "))
            continue;
        const auto parts = fields(text);
        const auto probability = StringUtils::cLocaleFloat(parts.front());
        if (!probability) {
            logger.warning("Skipping malformed ARPA line: {}", text);
            continue;
        }
        if (section == "\\1-grams:" && parts.size() >= 2) {
            model.unigrams_.insert_or_assign(
                std::string(parts[1]), Entry{*probability * ln10, backoffField(parts, 2) * ln10});
        } else if (section == "\\2-grams:" && parts.size() >= 3) {
            auto earlier = model.bigrams_.find(parts[1]);
            if (earlier == model.bigrams_.end())
                earlier = model.bigrams_.emplace(std::string(parts[1]), WordMap<Entry>{}).first;
            earlier->second.insert_or_assign(
                std::string(parts[2]), Entry{*probability * ln10, backoffField(parts, 3) * ln10});
        }
    }
    return model;
}

float ARPALanguageModel::logProb(std::string_view word,
                                 std::optional<std::string_view> previous) const {
    float backoff = 0;
    if (previous) {
        if (const auto earlier = bigrams_.find(*previous); earlier != bigrams_.end()) {
            if (const auto later = earlier->second.find(word); later != earlier->second.end())
                return later->second.logProb;
        }
        if (const auto unigram = unigrams_.find(*previous); unigram != unigrams_.end())
            backoff = unigram->second.backoff;
    }
    const auto unigram = unigrams_.find(word);
    return backoff + (unigram != unigrams_.end() ? unigram->second.logProb : unknownWordLogProb);
}

}  // namespace korvane::speech
