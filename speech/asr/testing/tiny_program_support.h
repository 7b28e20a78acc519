#pragma once

// The building blocks every scripted stand-in model of the recognisers' tests shares: a timer for
// one program call, feature descriptions and input look-ups, a process-wide register-once guard
// and the writer of one model entry of a folder (a package to compile or a compiled folder).
// Test code only.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ml/model_description.h"

namespace korvane::platform::ml {
class FeatureProvider;
class MultiArray;
}  // namespace korvane::platform::ml

namespace korvane::speech::testing {

// Times one program call: spins for the busy time the call stands in for, marks the calling
// thread as inside a program (when given a flag) and adds the call's whole time to `nanos`.
class TinyProgramTimer {
public:
    TinyProgramTimer(std::atomic<std::int64_t>& nanos, std::int64_t busyMicros,
                     bool* inside = nullptr);
    ~TinyProgramTimer();
    TinyProgramTimer(const TinyProgramTimer&) = delete;
    TinyProgramTimer& operator=(const TinyProgramTimer&) = delete;

private:
    std::atomic<std::int64_t>& nanos_;
    bool* inside_;
    std::chrono::steady_clock::time_point start_;
};

// A multi-array feature named `name` of `type` and `shape`, with optional ranges per dimension.
platform::ml::FeatureDescription tinyArrayFeature(
    std::string name, std::optional<platform::ml::MultiArrayDataType> type,
    std::vector<std::int64_t> shape, std::vector<platform::ml::SizeRange> ranges = {});

// The multi-array input `name`, or null when the call has none.
std::shared_ptr<platform::ml::MultiArray> tinyInputArray(const platform::ml::FeatureProvider& input,
                                                         std::string_view name);

// True the first time a name is claimed in this process, so each program registers once.
bool claimTinyProgramName(const std::string& name);

// Writes `base` into `folder` as a package to compile when `packages` names it, else as a
// compiled folder; both run `program`.
void writeTinyModelEntry(const std::filesystem::path& folder, const std::string& base,
                         const std::string& program, const std::vector<std::string>& packages);

}  // namespace korvane::speech::testing
