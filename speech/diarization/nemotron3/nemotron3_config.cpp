#include "speech/diarization/nemotron3/nemotron3_config.h"

#include <fmt/core.h>

#include <limits>

#include "speech/diarization/nemotron3/nemotron3_error.h"

namespace korvane::speech {

namespace {

struct Nemotron3VariantRow {
    std::string_view name;
    std::int64_t chunk, left, right, fifo, cache, period;
    std::string_view file;
    bool split;
};

constexpr Nemotron3VariantRow kNemotron3Variants[] = {
    {"offline", 340, 0, 40, 40, 264, 300, "Nemotron3Diarizer_offline.mlmodelc", false},
    {"low", 9, 0, 4, 264, 264, 222, "Nemotron3Diarizer_low.mlmodelc", false},
    {"verylow", 6, 0, 2, 264, 264, 222, "Nemotron3Diarizer_verylow.mlmodelc", false},
    {"ultra", 3, 0, 1, 264, 264, 222, "Nemotron3Diarizer_ultra.mlmodelc", false},
    {"fast", 9, 0, 4, 40, 264, 40, "Nemotron3Diarizer_fast.mlmodelc", false},
    {"efficient", 48, 0, 4, 264, 264, 222, "Nemotron3Diarizer_efficient.mlmodelc", false},
    {"fast24", 24, 0, 4, 40, 264, 40, "Nemotron3Diarizer_fast24.mlmodelc", false},
    {"fast32", 32, 0, 4, 40, 264, 40, "Nemotron3Diarizer_fast32.mlmodelc", false},
    {"fast128", 128, 0, 4, 40, 264, 40, "Nemotron3Diarizer_fast128.mlmodelc", false},
    {"fast32-split", 32, 0, 4, 40, 264, 40, "Nemotron3Diarizer_s32_split.mlmodelc", true},
    {"fast32-split-w8a8", 32, 0, 4, 40, 264, 40, "Nemotron3Diarizer_s32_split_w8a8.mlmodelc", true},
    {"c128-split", 128, 0, 4, 40, 264, 40, "Nemotron3Diarizer_c128_split.mlmodelc", true},
    {"c128-split-w8a8", 128, 0, 4, 40, 264, 40, "Nemotron3Diarizer_c128_split_w8a8.mlmodelc", true},
    {"c192-split", 192, 0, 4, 40, 264, 40, "Nemotron3Diarizer_c192_split.mlmodelc", true},
    {"c256-split", 256, 0, 4, 40, 264, 40, "Nemotron3Diarizer_c256_split.mlmodelc", true},
};

Nemotron3Config nemotron3Preset(std::string_view name) {
    return *Nemotron3Config::variant(name);
}

std::int64_t nemotron3Sum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::int64_t>::max() : sum;
}

}  // namespace

Nemotron3Config Nemotron3Config::make(std::int64_t chunkLen, std::int64_t chunkLeftContext,
                                      std::int64_t chunkRightContext, std::int64_t fifoLen,
                                      std::int64_t spkcacheLen, std::int64_t spkcacheUpdatePeriod,
                                      std::string modelFileName, bool splitGraph) {
    Nemotron3Config config;
    config.chunkLen = chunkLen;
    config.chunkLeftContext = chunkLeftContext;
    config.chunkRightContext = chunkRightContext;
    config.fifoLen = fifoLen;
    config.spkcacheLen = spkcacheLen;
    config.spkcacheUpdatePeriod = spkcacheUpdatePeriod;
    config.modelFileName = std::move(modelFileName);
    config.splitGraph = splitGraph;
    return config;
}

Nemotron3Config Nemotron3Config::offline() { return nemotron3Preset("offline"); }
Nemotron3Config Nemotron3Config::low() { return nemotron3Preset("low"); }
Nemotron3Config Nemotron3Config::verylow() { return nemotron3Preset("verylow"); }
Nemotron3Config Nemotron3Config::ultra() { return nemotron3Preset("ultra"); }
Nemotron3Config Nemotron3Config::fast() { return nemotron3Preset("fast"); }
Nemotron3Config Nemotron3Config::efficient() { return nemotron3Preset("efficient"); }
Nemotron3Config Nemotron3Config::fast24() { return nemotron3Preset("fast24"); }
Nemotron3Config Nemotron3Config::fast32() { return nemotron3Preset("fast32"); }
Nemotron3Config Nemotron3Config::fast128() { return nemotron3Preset("fast128"); }

std::optional<Nemotron3Config> Nemotron3Config::variant(std::string_view name) {
    constexpr std::string_view suffix = "-int8";
    if (name.size() > suffix.size() && name.ends_with(suffix)) {
        if (auto base = variant(name.substr(0, name.size() - suffix.size()))) {
            std::string& file = base->modelFileName;
            for (std::size_t at = file.find(".mlmodelc"); at != std::string::npos;
                 at = file.find(".mlmodelc", at + 14))
                file.replace(at, 9, "_int8.mlmodelc");
            return base;
        }
    }
    for (const auto& row : kNemotron3Variants) {
        if (row.name == name)
            return make(row.chunk, row.left, row.right, row.fifo, row.cache, row.period,
                        std::string(row.file), row.split);
    }
    return std::nullopt;
}

double Nemotron3Config::chunkDurationSeconds() const {
    return static_cast<double>(chunkLen * subsamplingFactor) * 0.01;
}

double Nemotron3Config::latencySeconds() const {
    return static_cast<double>((chunkLen + chunkRightContext) * subsamplingFactor) * 0.01;
}

Result<void> Nemotron3Config::validate() const {
    if (chunkLen < 1 || chunkLeftContext < 0 || chunkRightContext < 0 || fifoLen < 0 ||
        spkcacheLen < numSpeakers || spkcacheUpdatePeriod < 0 || spkcacheSilFramesPerSpk < 0) {
        return fail(Nemotron3Error::invalidState("chunk, context, FIFO and cache lengths must not be negative")
                        .toError());
    }
    // A compression ranks the cache, a whole FIFO and chunk, and the silence rows, per speaker.
    const std::int64_t rows = nemotron3Sum(nemotron3Sum(nemotron3Sum(spkcacheLen, fifoLen), chunkFrames()),
                                           spkcacheSilFramesPerSpk);
    if (rows >= maxIndex / numSpeakers) {
        return fail(Nemotron3Error::invalidState(
                        fmt::format("a speaker cache of {} frames with a FIFO of {} and chunks of {} "
                                    "ranks positions at or past the sentinel {}",
                                    spkcacheLen, fifoLen, chunkFrames(), maxIndex))
                        .toError());
    }
    return {};
}

}  // namespace korvane::speech
