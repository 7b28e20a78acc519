#include "core/text/text_replacement_chain.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "core/internal/icu_utf8.h"

namespace korvane {

struct TextReplacementChain::Impl {
    struct CompiledStep {
        std::unique_ptr<icu::RegexPattern> pattern;
        icu::UnicodeString replacement;
    };
    std::vector<CompiledStep> steps;
    std::vector<SkippedStep> skipped;
};

namespace {

using internal::fromUtf8;

}  // namespace

TextReplacementChain::TextReplacementChain() : impl_(std::make_shared<Impl>()) {}

TextReplacementChain::TextReplacementChain(std::shared_ptr<const Impl> impl)
    : impl_(std::move(impl)) {}

TextReplacementChain TextReplacementChain::compile(const std::vector<ReplacementStep>& steps) {
    auto impl = std::make_shared<Impl>();
    impl->steps.reserve(steps.size());
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const ReplacementStep& step = steps[index];
        // TextRegex gives the error text; the chain keeps ICU's own pattern to run many steps
        // over one UTF-16 buffer.
        if (auto checked = TextRegex::compile(step.pattern, step.options); !checked) {
            impl->skipped.push_back({index, checked.error()});
            continue;
        }
        uint32_t flags = 0;
        if (step.options.caseInsensitive)
            flags |= UREGEX_CASE_INSENSITIVE;
        if (step.options.multiline)
            flags |= UREGEX_MULTILINE;
        UParseError where{};
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexPattern> pattern(
            icu::RegexPattern::compile(fromUtf8(step.pattern), flags, where, status));
        if (U_FAILURE(status) || !pattern) {
            impl->skipped.push_back(
                {index, Error{"invalid-regex", "The regular expression \"" + step.pattern +
                                                   "\" is invalid: " + u_errorName(status)}});
            continue;
        }
        impl->steps.push_back({std::move(pattern), fromUtf8(step.replacement)});
    }
    return TextReplacementChain(std::move(impl));
}

std::string TextReplacementChain::apply(std::string_view text) const {
    if (impl_->steps.empty())
        return std::string(text);
    icu::UnicodeString current = fromUtf8(text);
    for (const auto& step : impl_->steps) {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString replaced;
        {
            std::unique_ptr<icu::RegexMatcher> matcher(step.pattern->matcher(current, status));
            if (U_FAILURE(status) || !matcher)
                continue;
            if (!matcher->find(status))
                continue;
            replaced = matcher->replaceAll(step.replacement, status);
        }
        if (U_SUCCESS(status))
            current = std::move(replaced);
    }
    std::string out;
    current.toUTF8String(out);
    return out;
}

std::size_t TextReplacementChain::size() const {
    return impl_->steps.size();
}

const std::vector<SkippedStep>& TextReplacementChain::skipped() const {
    return impl_->skipped;
}

}  // namespace korvane
