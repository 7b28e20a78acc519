#include "core/text/text_regex.h"

#include <fmt/core.h>
#include <unicode/localpointer.h>
#include <unicode/parseerr.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <limits>

#include "core/internal/icu_utf8.h"

namespace korvane {

struct TextRegex::Impl {
    std::string pattern;
    std::unique_ptr<icu::RegexPattern> compiled;
    std::size_t groupCount = 0;
};

namespace {

using internal::toUtf8;

std::string_view describePatternError(UErrorCode status) {
    switch (status) {
        case U_REGEX_RULE_SYNTAX:
            return "syntax error";
        case U_REGEX_BAD_ESCAPE_SEQUENCE:
            return "unknown backslash escape";
        case U_REGEX_PROPERTY_SYNTAX:
            return "malformed Unicode property";
        case U_REGEX_UNIMPLEMENTED:
            return "unsupported construct";
        case U_REGEX_MISMATCHED_PAREN:
            return "unbalanced parenthesis";
        case U_REGEX_NUMBER_TOO_BIG:
            return "number too large";
        case U_REGEX_BAD_INTERVAL:
            return "malformed {min,max} repetition";
        case U_REGEX_MAX_LT_MIN:
            return "maximum below minimum in a {min,max} repetition";
        case U_REGEX_INVALID_BACK_REF:
            return "back reference to a group that does not exist";
        case U_REGEX_INVALID_FLAG:
            return "invalid flag";
        case U_REGEX_LOOK_BEHIND_LIMIT:
            return "look-behind whose length is not bounded";
        case U_REGEX_SET_CONTAINS_STRING:
            return "set contains a string";
        case U_REGEX_MISSING_CLOSE_BRACKET:
            return "missing closing bracket";
        case U_REGEX_INVALID_RANGE:
            return "character range out of order";
        case U_REGEX_PATTERN_TOO_BIG:
            return "pattern too large";
        case U_REGEX_INVALID_CAPTURE_GROUP_NAME:
            return "invalid capture group name";
        default:
            return u_errorName(status);
    }
}

// Opens a UText over UTF-8 bytes; its native indexes are byte offsets into `text`.
icu::LocalUTextPointer openUtf8(std::string_view text, UErrorCode& status) {
    static constexpr char kEmpty[] = "";
    return icu::LocalUTextPointer(utext_openUTF8(nullptr, text.empty() ? kEmpty : text.data(),
                                                 static_cast<int64_t>(text.size()), &status));
}

Unexpected<Error> matchFailure(const std::string& pattern, UErrorCode status) {
    return fail("regex-failed", fmt::format("Matching the regular expression \"{}\" failed: {}",
                                            pattern, u_errorName(status)));
}

// Reads every group of the matcher's current match.
RegexMatch currentMatch(icu::RegexMatcher& matcher, std::string_view text, UErrorCode& status) {
    RegexMatch match;
    const int32_t groups = matcher.groupCount();
    match.groups.reserve(static_cast<std::size_t>(groups) + 1);
    for (int32_t group = 0; group <= groups; ++group) {
        const int64_t start = matcher.start64(group, status);
        const int64_t end = matcher.end64(group, status);
        if (U_FAILURE(status) || start < 0 || end < start) {
            match.groups.emplace_back(std::nullopt);
            continue;
        }
        const TextRange range{static_cast<std::size_t>(start),
                              static_cast<std::size_t>(end - start)};
        match.groups.emplace_back(
            RegexCapture{range, std::string(text.substr(range.offset, range.length))});
    }
    return match;
}

}  // namespace

Result<TextRegex> TextRegex::compile(std::string_view pattern, RegexOptions options) {
    uint32_t flags = 0;
    if (options.caseInsensitive)
        flags |= UREGEX_CASE_INSENSITIVE;
    if (options.multiline)
        flags |= UREGEX_MULTILINE;

    UParseError where{};
    UErrorCode status = U_ZERO_ERROR;
    auto impl = std::make_shared<Impl>();
    impl->pattern = std::string(pattern);
    impl->compiled.reset(icu::RegexPattern::compile(
        icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), pattern.size())), flags,
        where, status));
    if (U_FAILURE(status) || !impl->compiled) {
        return fail(
            "invalid-regex",
            fmt::format("The regular expression \"{}\" is invalid: {} at line {}, column {}",
                        impl->pattern, describePatternError(status), where.line, where.offset + 1));
    }
    // The pattern does not tell its group count; a matcher does.
    icu::LocalPointer<icu::RegexMatcher> matcher(impl->compiled->matcher(status), status);
    if (U_FAILURE(status))
        return matchFailure(impl->pattern, status);
    impl->groupCount = static_cast<std::size_t>(matcher->groupCount());
    return TextRegex(std::move(impl));
}

// Runs the matcher over `text`, stopping after `limit` matches.
Result<std::vector<RegexMatch>> TextRegex::collect(std::string_view text, std::size_t limit) const {
    const Impl& impl = *impl_;
    UErrorCode status = U_ZERO_ERROR;
    auto utext = openUtf8(text, status);
    icu::LocalPointer<icu::RegexMatcher> matcher(impl.compiled->matcher(status), status);
    if (U_FAILURE(status))
        return matchFailure(impl.pattern, status);
    matcher->reset(utext.getAlias());

    std::vector<RegexMatch> matches;
    while (matches.size() < limit && matcher->find(status)) {
        matches.push_back(currentMatch(*matcher, text, status));
        if (U_FAILURE(status))
            break;
    }
    if (U_FAILURE(status))
        return matchFailure(impl.pattern, status);
    return matches;
}

Result<std::vector<RegexMatch>> TextRegex::findAll(std::string_view text) const {
    return collect(text, std::numeric_limits<std::size_t>::max());
}

Result<std::optional<RegexMatch>> TextRegex::firstMatch(std::string_view text) const {
    auto matches = collect(text, 1);
    if (!matches)
        return fail(matches.error());
    if (matches->empty())
        return std::optional<RegexMatch>();
    return std::optional<RegexMatch>(std::move(matches->front()));
}

Result<std::string> TextRegex::replaceAll(std::string_view text,
                                          std::string_view replacement) const {
    const auto input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), text.size()));
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalPointer<icu::RegexMatcher> matcher(impl_->compiled->matcher(input, status), status);
    if (U_FAILURE(status))
        return matchFailure(impl_->pattern, status);
    const auto replaced = matcher->replaceAll(
        icu::UnicodeString::fromUTF8(icu::StringPiece(replacement.data(), replacement.size())),
        status);
    if (status == U_INDEX_OUTOFBOUNDS_ERROR) {
        return fail(
            "invalid-replacement",
            fmt::format("The replacement \"{}\" refers to a group that \"{}\" does not have",
                        replacement, impl_->pattern));
    }
    if (status == U_REGEX_INVALID_CAPTURE_GROUP_NAME || status == U_REGEX_BAD_ESCAPE_SEQUENCE ||
        status == U_ILLEGAL_ARGUMENT_ERROR) {
        return fail("invalid-replacement", fmt::format("The replacement \"{}\" is invalid: {}",
                                                       replacement, describePatternError(status)));
    }
    if (U_FAILURE(status))
        return matchFailure(impl_->pattern, status);
    return toUtf8(replaced);
}

std::string TextRegex::escapedPattern(std::string_view text) {
    std::string pattern;
    pattern.reserve(text.size() * 2);
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        const bool plain = code >= 0x80 || (code >= '0' && code <= '9') ||
                           (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        if (plain) {
            pattern.push_back(byte);
        } else {
            pattern += fmt::format("\\x{{{:02X}}}", code);
        }
    }
    return pattern;
}

std::string TextRegex::escapedReplacement(std::string_view text) {
    std::string replacement;
    replacement.reserve(text.size());
    for (const char byte : text) {
        if (byte == '$' || byte == '\\')
            replacement.push_back('\\');
        replacement.push_back(byte);
    }
    return replacement;
}

std::size_t TextRegex::groupCount() const {
    return impl_->groupCount;
}

const std::string& TextRegex::pattern() const {
    return impl_->pattern;
}

}  // namespace korvane
