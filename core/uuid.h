#pragma once

// Uuid: a 128-bit universally unique identifier, the identity of stored records (history entries,
// remote models, templates). Its text form is the canonical 8-4-4-4-12 hexadecimal layout in upper
// case, which is how identifiers are written to files and compared as text. A plain value: copy it
// freely and use it from any thread.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

class Uuid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // The nil identifier (all zero bits).
    constexpr Uuid() = default;
    explicit constexpr Uuid(const Bytes& bytes) : bytes_(bytes) {}

    // A new random (version 4) identifier.
    static Uuid random();

    // Reads the canonical text form "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" in either case. Anything
    // else (braces, missing or misplaced hyphens, surrounding blanks, other lengths) is nullopt.
    static std::optional<Uuid> parse(std::string_view text);

    // The canonical upper-case text, 36 characters.
    std::string toString() const;

    const Bytes& bytes() const { return bytes_; }
    bool isNil() const { return *this == Uuid(); }

    friend constexpr auto operator<=>(const Uuid&, const Uuid&) = default;

private:
    Bytes bytes_{};
};

}  // namespace korvane

template <>
struct std::hash<korvane::Uuid> {
    std::size_t operator()(const korvane::Uuid& uuid) const noexcept;
};
