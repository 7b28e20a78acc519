#include "speech/asr/quorrel/quorrel_error.h"

#include <array>
#include <string_view>

namespace korvane::speech {

namespace {

constexpr std::array<std::string_view, 5> quorrelErrorCodes{
    "quorrel.invalid-option-count", "quorrel.empty-option", "quorrel.invalid-model",
    "quorrel.invalid-output", "quorrel.empty-context"};

constexpr std::string_view quorrelInvalidModelPrefix = "Invalid QUORREL model: ";
constexpr std::string_view quorrelInvalidOutputPrefix = "Invalid QUORREL output: ";

QuorrelError makeQuorrelError(QuorrelError::Kind kind, std::int64_t value, std::string message) {
    QuorrelError error;
    error.kind = kind;
    error.value = value;
    error.message = std::move(message);
    return error;
}

}  // namespace

QuorrelError QuorrelError::invalidOptionCount(std::int64_t count) {
    return makeQuorrelError(Kind::invalidOptionCount, count, {});
}
QuorrelError QuorrelError::emptyOption(std::int64_t index) {
    return makeQuorrelError(Kind::emptyOption, index, {});
}
QuorrelError QuorrelError::invalidModel(std::string message) {
    return makeQuorrelError(Kind::invalidModel, 0, std::move(message));
}
QuorrelError QuorrelError::invalidOutput(std::string message) {
    return makeQuorrelError(Kind::invalidOutput, 0, std::move(message));
}
QuorrelError QuorrelError::emptyContext() {
    return makeQuorrelError(Kind::emptyContext, 0, {});
}

std::string QuorrelError::description() const {
    switch (kind) {
        case Kind::invalidOptionCount:
            return "QUORREL requires 2\u201332 options; received " + std::to_string(value) + ".";
        case Kind::emptyOption:
            return "QUORREL option " + std::to_string(value) + " is empty.";
        case Kind::invalidModel:
            return std::string(quorrelInvalidModelPrefix) + message;
        case Kind::invalidOutput:
            return std::string(quorrelInvalidOutputPrefix) + message;
        case Kind::emptyContext:
            return "QUORREL requires a nonempty context.";
    }
    return "QUORREL failed.";
}

Error QuorrelError::toError() const {
    return Error{std::string(quorrelErrorCodes[static_cast<std::size_t>(kind)]), description()};
}

}  // namespace korvane::speech
