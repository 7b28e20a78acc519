#include "core/text/name_order.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <memory>

#include "core/internal/icu_utf8.h"

namespace korvane {

namespace {

const icu::Collator* namesCollator() {
    static const std::unique_ptr<icu::Collator> collator = [] {
        // The C locale's collation puts every capital before every small letter; a person's
        // names are ordered by the root collation there instead.
        icu::Locale locale = icu::Locale::getDefault();
        if (std::string_view(locale.getName()) == "en_US_POSIX")
            locale = icu::Locale::getRoot();
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(locale, status));
        if (U_FAILURE(status) || !made)
            return std::unique_ptr<icu::Collator>();
        made->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        // Secondary: accents order names, letter case does not.
        made->setStrength(icu::Collator::SECONDARY);
        return U_SUCCESS(status) ? std::move(made) : std::unique_ptr<icu::Collator>();
    }();
    return collator.get();
}

int byteOrder(std::string_view a, std::string_view b) {
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

int compareNames(std::string_view a, std::string_view b) {
    const icu::Collator* collator = namesCollator();
    if (!collator)
        return byteOrder(a, b);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult order =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status))
        return byteOrder(a, b);
    return order == UCOL_LESS ? -1 : (order == UCOL_EQUAL ? 0 : 1);
}

std::string nameOrderKey(std::string_view name) {
    const icu::Collator* collator = namesCollator();
    if (!collator)
        return std::string(name);
    const icu::UnicodeString text = internal::fromUtf8(name);
    std::string key(static_cast<std::size_t>(text.length()) * 4 + 16, '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(key.data());
    int32_t length = collator->getSortKey(text, bytes, static_cast<int32_t>(key.size()));
    if (length > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(length));
        bytes = reinterpret_cast<uint8_t*>(key.data());
        length = collator->getSortKey(text, bytes, length);
    }
    // The key ends in a NUL byte, which `<` need not see.
    key.resize(length > 0 ? static_cast<std::size_t>(length) - 1 : 0);
    return key;
}

}  // namespace korvane
