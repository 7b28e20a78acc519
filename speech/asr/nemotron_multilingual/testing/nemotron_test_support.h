#pragma once

// What the multilingual streaming manager's tests share: a fixture with a private folder, the
// tiny scripted programs registered, the process's tuning read afresh from the test's own
// environment, captured log lines, and managers made over that environment. Test code only.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/logger.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/nemotron_multilingual/nemotron_switches.h"
#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"
#include "speech/asr/nemotron_multilingual/testing/tiny_nemotron_models.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech::testing {

// Keeps every log line of the "NemotronMultilingualStreaming" category.
class NemotronLogLines : public LogSink {
public:
    void write(LogLevel level, std::string_view, std::string_view category,
               std::string_view message) override {
        if (category != "NemotronMultilingualStreaming")
            return;
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(message)});
    }
    // Whether a line of `level` contains `text`.
    bool has(LogLevel level, std::string_view text) const {
        std::lock_guard lock(mutex_);
        for (const auto& [lineLevel, line] : lines_) {
            if (lineLevel == level && line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    int count(std::string_view text) const {
        std::lock_guard lock(mutex_);
        int found = 0;
        for (const auto& line : lines_)
            found += line.second.find(text) != std::string::npos ? 1 : 0;
        return found;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

// Noise loud enough in every mel band for the scripted encoder to call its frames loud (a level
// well above -5), the same for every call.
inline std::vector<float> nemotronLoud(std::size_t count, float amplitude = 0.3f) {
    std::vector<float> samples(count);
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        samples[i] = amplitude * (static_cast<float>(state >> 8) / 8388608.0f - 1.0f);
    }
    return samples;
}

// The scripted encoder's level above which a frame is loud.
inline constexpr float kNemotronLoudLevel = -5.0f;

class NemotronManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTinyNemotronPrograms();
        setTinyNemotronScript({});
        setTinyNemotronFaults({});
        resetNemotronTuningForTest();
        logs_ = std::make_shared<NemotronLogLines>();
        previousSink_ = setLogSink(logs_);
        setMinimumLogLevel(LogLevel::Debug);
    }
    void TearDown() override {
        setLogSink(previousSink_);
        setTinyNemotronScript({});
        setTinyNemotronFaults({});
        resetNemotronTuningForTest();
    }

    // The blank-span rescue is off unless a test asks for it, so that loud audio after blanks
    // decodes only once.
    std::map<std::string, std::string, std::less<>> variables_{
        {"TAMBERLUNE_DISABLE_BLANK_RESCUE", "1"}};

    std::unique_ptr<StreamingNemotronMultilingualAsrManager> makeManager() {
        NemotronManagerEnvironment environment;
        environment.environment = fixedEnvironment(variables_);
        environment.modelStateAvailable = modelStateAvailable_;
        environment.standardError = [lines = standardErrorLines_](std::string_view line) {
            lines->emplace_back(line);
        };
        return std::make_unique<StreamingNemotronMultilingualAsrManager>(std::nullopt,
                                                                         std::move(environment));
    }

    // A manager loaded from a new folder written with `options`.
    std::unique_ptr<StreamingNemotronMultilingualAsrManager> loadedManager(
        const TinyNemotronFolderOptions& options = {}, const std::string& name = "model") {
        const std::filesystem::path folder = folder_.path() / name;
        writeTinyNemotronFolder(folder, options);
        auto manager = makeManager();
        auto loaded = manager->loadModels(folder);
        EXPECT_TRUE(loaded) << (loaded ? "" : loaded.error().message);
        clearTinyNemotronCalls();
        return manager;
    }

    std::int64_t chunkSamples() const { return TinyNemotronDims{}.chunkMelFrames * 160; }

    platform::testing::TempFolder folder_;
    // The package's folders (its private folder for temporary content among them).
    SimSpeechEnvironment speechEnvironment_;
    std::shared_ptr<NemotronLogLines> logs_;
    std::shared_ptr<LogSink> previousSink_;
    bool modelStateAvailable_ = true;
    // What the managers wrote to standard error.
    std::shared_ptr<std::vector<std::string>> standardErrorLines_ =
        std::make_shared<std::vector<std::string>>();
};

}  // namespace korvane::speech::testing
