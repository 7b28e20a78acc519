#include "speech/asr/batch/inference_length_policy.h"

#include <utility>

namespace korvane::speech {

std::string InferenceLengthPolicy::description() const {
    std::string text;
    const std::pair<InferenceLengthPolicy, const char*> members[] = {
        {encoderFull(), "encoderFull"},
        {preprocessorFull(), "preprocessorFull"},
        {trimmedTail(), "trimmedTail"}};
    for (const auto& [member, memberName] : members) {
        if (!contains(member))
            continue;
        if (!text.empty())
            text += '+';
        text += memberName;
    }
    return text.empty() ? "actual" : text;
}

}  // namespace korvane::speech
