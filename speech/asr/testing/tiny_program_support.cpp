#include "speech/asr/testing/tiny_program_support.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "platform/ml/feature_provider.h"
#include "platform/ml/feature_value.h"
#include "platform/ml/testing/model_folder_fixture.h"

namespace korvane::speech::testing {

namespace ml = platform::ml;

TinyProgramTimer::TinyProgramTimer(std::atomic<std::int64_t>& nanos, std::int64_t busyMicros,
                                   bool* inside)
    : nanos_(nanos), inside_(inside), start_(std::chrono::steady_clock::now()) {
    if (inside_)
        *inside_ = true;
    const auto until = start_ + std::chrono::microseconds(busyMicros);
    while (std::chrono::steady_clock::now() < until) {
    }
}

TinyProgramTimer::~TinyProgramTimer() {
    if (inside_)
        *inside_ = false;
    nanos_.fetch_add(std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now() - start_)
                         .count(),
                     std::memory_order_relaxed);
}

ml::FeatureDescription tinyArrayFeature(std::string name,
                                        std::optional<ml::MultiArrayDataType> type,
                                        std::vector<std::int64_t> shape,
                                        std::vector<ml::SizeRange> ranges) {
    ml::FeatureDescription feature;
    feature.name = std::move(name);
    feature.type = ml::FeatureType::multiArray;
    feature.dataType = type;
    feature.shape = std::move(shape);
    feature.shapeRanges = std::move(ranges);
    return feature;
}

std::shared_ptr<ml::MultiArray> tinyInputArray(const ml::FeatureProvider& input,
                                               std::string_view name) {
    const auto value = input.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

bool claimTinyProgramName(const std::string& name) {
    static std::mutex mutex;
    static std::set<std::string> claimed;
    std::lock_guard lock(mutex);
    return claimed.insert(name).second;
}

void writeTinyModelEntry(const std::filesystem::path& folder, const std::string& base,
                         const std::string& program, const std::vector<std::string>& packages) {
    if (std::find(packages.begin(), packages.end(), base) != packages.end()) {
        platform::testing::writeModelPackage(folder / (base + ".mlpackage"), program);
    } else {
        platform::testing::writeCompiledModelFolder(folder / (base + ".mlmodelc"),
                                                    platform::testing::metadataFor(program));
    }
}

}  // namespace korvane::speech::testing
