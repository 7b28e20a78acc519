#pragma once

// InferenceLengthPolicy: how one window pass tells the models the length of the audio. The empty
// set is the ordinary pass ("actual"); the members make the encoder see the full mel length, make
// the preprocessor see the full buffer, or silence the last part of the valid audio. The
// recogniser tries the members of recoveryOrder() when a window with speech decodes to nothing.
// Plain value.

#include <array>
#include <string>

namespace korvane::speech {

struct InferenceLengthPolicy {
    int rawValue = 0;

    static constexpr InferenceLengthPolicy actual() { return {0}; }
    // The encoder is told the full mel length of the window instead of the valid one.
    static constexpr InferenceLengthPolicy encoderFull() { return {1}; }
    // The preprocessor is told the full buffer length instead of the valid sample count.
    static constexpr InferenceLengthPolicy preprocessorFull() { return {2}; }
    // The tail of the valid audio is silenced and the valid length shortened.
    static constexpr InferenceLengthPolicy trimmedTail() { return {4}; }

    constexpr bool contains(InferenceLengthPolicy member) const {
        return (rawValue & member.rawValue) == member.rawValue;
    }
    constexpr bool isEmpty() const { return rawValue == 0; }
    constexpr InferenceLengthPolicy operator|(InferenceLengthPolicy other) const {
        return {rawValue | other.rawValue};
    }

    // The member names in the order encoderFull, preprocessorFull, trimmedTail joined by "+";
    // "actual" for the empty set.
    std::string description() const;

    // encoderFull; preprocessorFull; trimmedTail; encoderFull+trimmedTail;
    // preprocessorFull+trimmedTail.
    static constexpr std::array<InferenceLengthPolicy, 5> recoveryOrder() {
        return {encoderFull(), preprocessorFull(), trimmedTail(), encoderFull() | trimmedTail(),
                preprocessorFull() | trimmedTail()};
    }

    constexpr bool operator==(const InferenceLengthPolicy&) const = default;
};

}  // namespace korvane::speech
