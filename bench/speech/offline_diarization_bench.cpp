// The offline diarization steps after the models, at the size of an hour of audio: agglomerative
// clustering of 2,000 embeddings (target under 1 s), VBx over 2,000 x 128 PLDA vectors for 20
// iterations (under 1 s), reconstruction of 1,796 ten-second chunks of 589 frames (under 200
// ms), and the whole-recording Sortformer's stitching of 159 windows (under 50 ms).

#include <benchmark/benchmark.h>

#include <random>

#include "speech/diarization/offline/clustering/ahc_clustering.h"
#include "speech/diarization/offline/clustering/vbx_clustering.h"
#include "speech/diarization/offline/reconstruction/offline_reconstruction.h"
#include "speech/diarization/offline/sortformer/offline_sortformer_stitcher.h"

namespace {

using namespace korvane::speech;
using Rows = std::vector<std::vector<double>>;

// `n` vectors of `d` values around eight speaker centres.
Rows speakerVectors(std::size_t n, std::size_t d, double spread) {
    std::mt19937 generator(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    Rows centres(8, std::vector<double>(d));
    for (auto& centre : centres)
        for (double& value : centre)
            value = noise(generator);
    Rows rows(n, std::vector<double>(d));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < d; ++k)
            rows[i][k] = centres[i % 8][k] + spread * noise(generator);
    return rows;
}

void BM_AgglomerativeClustering2000(benchmark::State& state) {
    const Rows embeddings = speakerVectors(2000, 256, 0.3);
    const AHCClustering clustering;
    for (auto _ : state)
        benchmark::DoNotOptimize(clustering.cluster(embeddings, 0.6));
}
BENCHMARK(BM_AgglomerativeClustering2000)->Unit(benchmark::kMillisecond);

void BM_VBx2000x128Iterations20(benchmark::State& state) {
    const Rows rho = speakerVectors(2000, 128, 0.5);
    std::vector<double> x;
    for (const auto& row : rho)
        x.insert(x.end(), row.begin(), row.end());
    std::vector<double> gamma(2000 * 8, 0.0);
    for (std::size_t t = 0; t < 2000; ++t)
        gamma[t * 8 + t % 8] = 1.0;
    const std::vector<double> psi(128, 1.0);
    for (auto _ : state) {
        // A tolerance no bound change reaches: all 20 iterations run.
        auto posterior = VBxClustering::runVariationalBayes(x, 2000, 128, psi, gamma, 8, 20, 1e-300, 0.07, 0.8, 7.0);
        benchmark::DoNotOptimize(posterior);
    }
}
BENCHMARK(BM_VBx2000x128Iterations20)->Unit(benchmark::kMillisecond);

void BM_ReconstructionOfAnHour(benchmark::State& state) {
    constexpr std::int64_t chunks = 1796, frames = 589, speakers = 3;
    SegmentationOutput segmentation;
    segmentation.numChunks = chunks;
    segmentation.numFrames = frames;
    segmentation.numSpeakers = speakers;
    segmentation.frameDuration = 10.0 / static_cast<double>(frames);
    std::vector<std::vector<std::int64_t>> assignments;
    for (std::int64_t c = 0; c < chunks; ++c) {
        segmentation.chunkOffsets.push_back(2.0 * static_cast<double>(c));
        std::vector<std::vector<float>> weights(frames, std::vector<float>(speakers, 0.0f));
        // A speaker of the chunk talks for a few seconds at a time.
        for (std::int64_t f = 0; f < frames; ++f)
            weights[static_cast<std::size_t>(f)][static_cast<std::size_t>(((c * frames + f) / 150) % speakers)] = 1.0f;
        segmentation.speakerWeights.push_back(std::move(weights));
        assignments.push_back({c % 4, (c + 1) % 4, -2});
    }
    const Rows centroids = speakerVectors(4, 256, 0.0);
    const OfflineReconstruction reconstruction(OfflineDiarizerConfig::defaults());
    for (auto _ : state)
        benchmark::DoNotOptimize(reconstruction.reconstruct(segmentation, assignments, centroids));
}
BENCHMARK(BM_ReconstructionOfAnHour)->Unit(benchmark::kMillisecond);

void BM_SortformerStitchingOfAnHour(benchmark::State& state) {
    const auto config = OfflineSortformerConfig::defaults();
    const std::int64_t totalMel = 3600 * 100;
    const std::int64_t window = config.windowMelFrames();
    const std::int64_t step = (config.windowOutputFrames - config.overlapOutputFrames) * config.subsamplingFactor;
    std::mt19937 generator(3);
    std::uniform_real_distribution<float> activity(0.0f, 1.0f);
    std::vector<float> predictions(static_cast<std::size_t>(config.windowOutputFrames * config.numSpeakers));
    for (float& value : predictions)
        value = activity(generator);
    for (auto _ : state) {
        OfflineSortformerStitcher stitcher(config, totalMel);
        for (std::int64_t start = 0; start < totalMel; start += step) {
            stitcher.add(predictions, start, std::min(totalMel - start, window));
            if (totalMel - start < window)
                break;
        }
        benchmark::DoNotOptimize(stitcher.take());
    }
}
BENCHMARK(BM_SortformerStitchingOfAnHour)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
