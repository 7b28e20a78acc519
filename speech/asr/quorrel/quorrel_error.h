#pragma once

// QuorrelError: the option classifier's own failures, each described with a text that names the
// model. Input problems (option count, an empty option, an empty context) are found before the
// model runs; invalidModel covers files and models that do not meet the classifier's contract;
// invalidOutput covers model outputs that cannot be read as scores. Errors of the model layer,
// the file system and the model hub pass through the classifier unchanged. Plain value; two
// errors are equal when case and payload are. toError() gives the project's Error with the code
// "quorrel.<case>" and the description as message.

#include <cstdint>
#include <string>

#include "core/result.h"

namespace korvane::speech {

struct QuorrelError {
    enum class Kind { invalidOptionCount, emptyOption, invalidModel, invalidOutput, emptyContext };

    Kind kind = Kind::invalidModel;
    // invalidOptionCount: the count received; emptyOption: the option's index.
    std::int64_t value = 0;
    // invalidModel, invalidOutput: what was wrong.
    std::string message;

    static QuorrelError invalidOptionCount(std::int64_t count);
    static QuorrelError emptyOption(std::int64_t index);
    static QuorrelError invalidModel(std::string message);
    static QuorrelError invalidOutput(std::string message);
    static QuorrelError emptyContext();

    // "QUORREL requires 2–32 options; received 33.", "QUORREL option 1 is empty.",
    // "Invalid QUORREL model: <message>", "Invalid QUORREL output: <message>",
    // "QUORREL requires a nonempty context."
    std::string description() const;
    Error toError() const;

    bool operator==(const QuorrelError&) const = default;
};

}  // namespace korvane::speech
