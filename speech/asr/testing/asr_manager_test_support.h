#pragma once

// Shared set-up of the recogniser's tests: a tiny Parakeet bundle in a temporary folder, a
// recogniser over it whose background work waits on a manual executor and whose array pool is
// the test's own, and a capture of the log lines of one category. Test code only.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/batch/asr_manager.h"
#include "speech/asr/testing/tiny_parakeet_programs.h"

namespace korvane::speech::testing {

// Pieces of the tiny bundle's tokens: tinySpeech({12, 13, 14}) reads "hello world.".
inline TokenVocabulary tinyVocabulary() {
    return {{12, "\u2581hello"}, {13, "\u2581world"}, {14, "."},         {20, "\u2581good"},
            {21, "bye"},         {30, "\u2581one"},   {31, "\u2581two"}, {32, "\u2581three"},
            {33, "\u2581four"},  {34, "\u2581five"},  {35, "\u2581six"}};
}

// The shared log capture of one category, letting debug lines through while it lives (Info is
// the level restored after).
class LogCapture : public korvane::testing::LogCapture {
public:
    explicit LogCapture(std::string category) : korvane::testing::LogCapture(std::move(category)) {
        setMinimumLogLevel(LogLevel::Debug);
    }
    ~LogCapture() { setMinimumLogLevel(LogLevel::Info); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(LogLevel level, const std::string& message) const {
        for (const Line& line : lines()) {
            if (line.level == level && line.message == message)
                return true;
        }
        return false;
    }
};

class RecogniserTest : public ::testing::Test {
protected:
    // A bundle of `options` (vocabulary defaulted to tinyVocabulary()).
    TinyParakeet makeBundle(TinyParakeetOptions options = {}) {
        if (options.vocabulary.empty())
            options.vocabulary = tinyVocabulary();
        const auto folder = temp_.path() / ("bundle" + std::to_string(bundles_++));
        auto bundle = TinyParakeet::create(folder, std::move(options));
        EXPECT_TRUE(bundle.ok()) << (bundle.ok() ? "" : bundle.error().message);
        return std::move(*bundle);
    }

    AsrManagerEnvironment environment() {
        return {&background_, &cache_, fixedEnvironment({}), nullptr};
    }

    std::unique_ptr<AsrManager> makeManager(std::optional<AsrModels> models,
                                            ASRConfig config = ASRConfig::defaultConfig()) {
        return std::make_unique<AsrManager>(std::move(config), std::move(models), environment());
    }

    static TdtDecoderState freshState(int layers = 2) {
        return TdtDecoderState::make(layers).value();
    }

    platform::testing::TempFolder temp_;
    ManualExecutor background_;
    MLArrayCache cache_{20};
    int bundles_ = 0;
};

}  // namespace korvane::speech::testing
