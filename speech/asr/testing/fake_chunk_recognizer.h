#pragma once

// FakeChunkRecognizer: a stand-in recogniser for the chunker's tests. Its "decoder" reads the
// window one 1280-sample frame at a time: a frame whose first sample is at least 0.05 and differs
// from the previous frame's emits the token round(100 x sample) at that frame's global index, with
// confidence 0.9 and duration 1. Context frames are skipped and tokens before the suppression
// frame are set aside, as the real decoder does. Workers made by makeWorker() share the hooks and
// the statistics, so tests can block a decode, fail one, and check how many decodes overlapped on
// one worker. Test code only.

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "speech/asr/chunking/chunk_recognizer.h"

namespace korvane::speech::testing {

class FakeChunkRecognizer final : public ChunkRecognizer {
public:
    struct Shared {
        ASRConfig config = ASRConfig::defaultConfig();
        ChunkModelTraits traits{true, false, false};
        bool melContext = true;
        TokenVocabulary vocabulary;
        // Called at the start of every decode with the worker's id; may block or fail.
        std::function<Result<void>(int workerId, const ChunkWindowRequest&)> hook;
        // Replaces the frame decoder when set.
        std::function<DecodedWindow(const ChunkWindowRequest&)> decoder;

        // Keep a copy of every request (benchmarks turn it off to measure memory).
        bool recordRequests = true;
        std::mutex mutex;
        std::vector<ChunkWindowRequest> requests;
        std::atomic<int> decodes{0};
        std::atomic<int> overlapsOnOneWorker{0};
        std::atomic<int> workersMade{0};
    };

    explicit FakeChunkRecognizer(std::shared_ptr<Shared> shared, int id = 0)
        : shared_(std::move(shared)), id_(id) {}

    int id() const { return id_; }

    const ASRConfig& config() const override { return shared_->config; }
    ChunkModelTraits modelTraits() const override { return shared_->traits; }
    bool usesMelChunkContext() const override { return shared_->melContext; }
    int decoderLayerCount() const override { return 2; }
    const TokenVocabulary& vocabulary() const override { return shared_->vocabulary; }

    Result<DecodedWindow> decodeFreshWindow(const ChunkWindowRequest& request,
                                            const CancellationToken&) override {
        if (active_.fetch_add(1) != 0) {
            ++shared_->overlapsOnOneWorker;
        }
        struct Leave {
            std::atomic<int>& active;
            ~Leave() { --active; }
        } leave{active_};
        ++shared_->decodes;
        if (shared_->recordRequests) {
            std::lock_guard lock(shared_->mutex);
            shared_->requests.push_back(request);
        }
        if (shared_->hook) {
            if (auto outcome = shared_->hook(id_, request); !outcome) {
                return fail(outcome.error());
            }
        }
        return shared_->decoder ? shared_->decoder(request) : decodeFrames(request);
    }

    static DecodedWindow decodeFrames(const ChunkWindowRequest& request) {
        DecodedWindow out;
        float previous = 0;
        const std::int64_t first =
            request.startFrameOverride.value_or(request.contextFrameAdjustment);
        for (std::int64_t f = 0; f < request.actualFrameCount; ++f) {
            const auto index = static_cast<std::size_t>(f * 1280);
            const float value = index < request.samples.size() ? request.samples[index] : 0.0f;
            const bool emits = value >= 0.05f && value != previous;
            previous = value;
            const std::int64_t global = request.globalFrameOffset + f;
            if (!emits || f < first ||
                (request.suppressBeforeFrame && global < *request.suppressBeforeFrame)) {
                continue;
            }
            out.tokenIds.push_back(std::lround(value * 100));
            out.frames.push_back(global);
            out.confidences.push_back(0.9f);
            out.durations.push_back(1);
        }
        return out;
    }

    std::unique_ptr<ChunkRecognizer> makeWorker() const override {
        if (!shared_->traits.loaded) {
            return nullptr;
        }
        return std::make_unique<FakeChunkRecognizer>(shared_, ++shared_->workersMade);
    }

    std::string tokensToText(const std::vector<std::int64_t>& ids) const override {
        std::string text;
        for (const std::int64_t id : ids) {
            const auto it = shared_->vocabulary.find(id);
            text += it == shared_->vocabulary.end() ? "?" : it->second;
        }
        return text;
    }
    std::vector<TokenTiming> makeTokenTimings(
        const std::vector<std::int64_t>& ids, const std::vector<std::int64_t>& frames,
        const std::vector<std::int64_t>& durations,
        const std::vector<float>& confidences) const override {
        std::vector<TokenTiming> timings;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            timings.push_back(
                {"", ids[i], frames[i] * 0.08, (frames[i] + durations[i]) * 0.08, confidences[i]});
        }
        return timings;
    }
    float calculateConfidence(int tokenCount, bool isEmpty,
                              const std::vector<float>& confidences) const override {
        if (tokenCount == 0 || isEmpty) {
            return 0.1f;
        }
        float sum = 0;
        for (const float c : confidences) {
            sum += c;
        }
        return sum / static_cast<float>(confidences.size());
    }

private:
    std::shared_ptr<Shared> shared_;
    int id_;
    std::atomic<int> active_{0};
};

}  // namespace korvane::speech::testing
