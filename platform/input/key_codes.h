#pragma once

// The program's canonical key numbering: virtual key codes by key position on an ANSI keyboard,
// and the modifier bits of an event's flag word. Shortcuts are stored in these numbers; platform
// adapters map their own key codes and modifier masks to them. Command is the Ctrl key, Control
// the Super key, Option the Alt key; left and right keys stay apart.

#include <cstdint>

namespace korvane::platform {

namespace key_code {
inline constexpr std::int64_t returnKey = 36;
inline constexpr std::int64_t tab = 48;
inline constexpr std::int64_t space = 49;
inline constexpr std::int64_t escape = 53;
inline constexpr std::int64_t keypadEnter = 76;
inline constexpr std::int64_t leftArrow = 123;
inline constexpr std::int64_t rightArrow = 124;
inline constexpr std::int64_t downArrow = 125;
inline constexpr std::int64_t upArrow = 126;
inline constexpr std::int64_t leftCommand = 55;
inline constexpr std::int64_t rightCommand = 54;
inline constexpr std::int64_t leftShift = 56;
inline constexpr std::int64_t rightShift = 60;
inline constexpr std::int64_t leftOption = 58;
inline constexpr std::int64_t rightOption = 61;
inline constexpr std::int64_t leftControl = 59;
inline constexpr std::int64_t rightControl = 62;
}  // namespace key_code

namespace modifier_flag {
inline constexpr std::uint64_t shift = 0x20000;
inline constexpr std::uint64_t control = 0x40000;
inline constexpr std::uint64_t option = 0x80000;
inline constexpr std::uint64_t command = 0x100000;
// The four bits above; every other bit of a flag word (caps lock, function, device bits) is
// ignored by shortcuts.
inline constexpr std::uint64_t all = shift | control | option | command;
// Caps Lock is on; the Fn key is held (never on Linux, which has no such modifier).
inline constexpr std::uint64_t capsLock = 0x10000;
inline constexpr std::uint64_t function = 0x800000;
}  // namespace modifier_flag

}  // namespace korvane::platform
