#pragma once

// Enumerations stored by their raw value (the case name). Each enumeration keeps one table of
// (case, raw text) pairs in declaration order; these helpers turn a case into its text and a text
// back into a case. Matching is exact and case-sensitive: any other text gives no case. Pure,
// usable at compile time and from any thread.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace korvane {

template <class E>
struct RawValueCase {
    E value;
    std::string_view raw;
};

template <class E, std::size_t N>
using RawValueTable = std::array<RawValueCase<E>, N>;

template <class E, std::size_t N>
constexpr std::string_view rawValueIn(const RawValueTable<E, N>& table, E value) {
    for (const auto& entry : table) {
        if (entry.value == value)
            return entry.raw;
    }
    return {};
}

template <class E, std::size_t N>
constexpr std::optional<E> caseForRawValue(const RawValueTable<E, N>& table, std::string_view raw) {
    for (const auto& entry : table) {
        if (entry.raw == raw)
            return entry.value;
    }
    return std::nullopt;
}

// The case whose raw value is `raw`, else the table's first case: the lenient reading of stored
// records, where a text written by a newer version must not fail the record.
template <class E, std::size_t N>
constexpr E caseForRawValueOrFirst(const RawValueTable<E, N>& table, std::string_view raw) {
    static_assert(N > 0);
    return caseForRawValue(table, raw).value_or(table[0].value);
}

// Every case of the table, in declaration order.
template <class E, std::size_t N>
constexpr std::array<E, N> allCasesIn(const RawValueTable<E, N>& table) {
    std::array<E, N> cases{};
    for (std::size_t i = 0; i < N; ++i)
        cases[i] = table[i].value;
    return cases;
}

}  // namespace korvane
