#pragma once

// PooledOutputBackings: output backings from an array pool for models whose outputs have no fixed
// declared shape (the preprocessor's features and the encoder's frames grow with the input). The
// shapes a model gave for an input of one size are remembered; a later prediction of that model on
// an input of the same size borrows pooled arrays of those shapes as its output backings, so a
// warm window gets its outputs without new arrays. The borrowed arrays go back to the pool when
// the lease ends.
//
// Thread-safe: the remembered shapes sit under one lock; each lease belongs to one prediction.
// A model is remembered through a weak reference, so a released model's shapes never apply to a
// new model.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/ml/feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/prediction_options.h"
#include "speech/ml/ml_array_cache.h"

namespace korvane::speech::internal {

class PooledOutputBackings {
public:
    // Outputs backed per prediction; a model with more is backed for its first ones only.
    static constexpr std::size_t kMaxOutputs = 4;

    // The backings of one prediction, given back to the pool when this goes. It also serves them
    // as the prediction's outputs when the model wrote every output into its backing.
    class Lease final : public platform::ml::FeatureProvider {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept { take(other); }
        Lease& operator=(Lease&& other) noexcept;
        ~Lease() override { release(); }

        const platform::ml::PredictionOptions& options() const { return options_; }
        bool empty() const { return options_.outputBackings.empty(); }

        std::set<std::string> featureNames() const override;
        std::optional<platform::ml::FeatureValue> featureValue(
            std::string_view name) const override;

    private:
        friend class PooledOutputBackings;
        void take(Lease& other) noexcept;
        // Gives the backing map (its arrays let go) back to its owner for the next lease of the
        // same model and size, then the arrays back to the pool.
        void release() noexcept;

        std::array<MLArrayCache::Borrowed, kMaxOutputs> arrays_;
        platform::ml::PredictionOptions options_;
        PooledOutputBackings* owner_ = nullptr;
        const platform::ml::Model* model_ = nullptr;
        std::int64_t inputSize_ = 0;
    };

    explicit PooledOutputBackings(MLArrayCache& pool) : pool_(pool) {}
    PooledOutputBackings(const PooledOutputBackings&) = delete;
    PooledOutputBackings& operator=(const PooledOutputBackings&) = delete;

    // Backings for `model` on an input of `inputSize` (any number that fixes the output shapes,
    // such as the sample count): empty until the shapes are known, or when the pool cannot give
    // an array.
    Lease borrow(const std::shared_ptr<platform::ml::Model>& model, std::int64_t inputSize);
    // Remembers the multi-array output shapes of `outputs`, a prediction of `model` on an input of
    // `inputSize`, when none are remembered yet.
    void learn(const std::shared_ptr<platform::ml::Model>& model, std::int64_t inputSize,
               const platform::ml::FeatureProvider& outputs);
    // Drops what is remembered for `model` and that input size (after its backings were refused).
    void forget(const std::shared_ptr<platform::ml::Model>& model, std::int64_t inputSize);
    // Drops everything remembered.
    void clear();

    // Runs `model` on `input` with pooled backings where the shapes are known, learning them
    // otherwise. Backings the model refuses (its outputs changed shape) are forgotten and the
    // prediction runs again without them. `lease` must outlive the use of the outputs: when every
    // output went into its backing, the result is the lease itself (not owned by the result).
    platform::ml::Model::PredictionResult predict(const std::shared_ptr<platform::ml::Model>& model,
                                                  std::int64_t inputSize,
                                                  const platform::ml::FeatureProvider& input,
                                                  Lease& lease);

private:
    struct Output {
        std::string name;
        std::vector<std::int64_t> shape;
        platform::ml::MultiArrayDataType dataType;
    };
    struct Entry {
        std::weak_ptr<const platform::ml::Model> model;
        std::int64_t inputSize = 0;
        std::vector<Output> outputs;
        // The backing map of the last lease, its names kept and its arrays let go, lent to the
        // next lease so a warm prediction builds no map.
        std::map<std::string, std::shared_ptr<platform::ml::MultiArray>> spareBackings;
    };
    // At most this many models and sizes are remembered; the oldest goes first.
    static constexpr std::size_t kMaxEntries = 8;

    Entry* find(const platform::ml::Model& model, std::int64_t inputSize);
    void keepBackings(const platform::ml::Model* model, std::int64_t inputSize,
                      std::map<std::string, std::shared_ptr<platform::ml::MultiArray>>& backings);

    MLArrayCache& pool_;
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace korvane::speech::internal
