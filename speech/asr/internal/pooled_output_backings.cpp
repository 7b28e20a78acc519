#include "speech/asr/internal/pooled_output_backings.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/ml/model_error.h"

namespace korvane::speech::internal {

using platform::ml::FeatureProvider;
using platform::ml::Model;

std::set<std::string> PooledOutputBackings::Lease::featureNames() const {
    std::set<std::string> names;
    for (const auto& entry : options_.outputBackings)
        names.insert(entry.first);
    return names;
}

std::optional<platform::ml::FeatureValue> PooledOutputBackings::Lease::featureValue(
    std::string_view name) const {
    for (const auto& [output, backing] : options_.outputBackings) {
        if (output == name)
            return platform::ml::FeatureValue::fromMultiArray(backing);
    }
    return std::nullopt;
}

PooledOutputBackings::Lease& PooledOutputBackings::Lease::operator=(Lease&& other) noexcept {
    if (this != &other) {
        release();
        take(other);
    }
    return *this;
}

void PooledOutputBackings::Lease::take(Lease& other) noexcept {
    arrays_ = std::move(other.arrays_);
    options_ = std::move(other.options_);
    other.options_.outputBackings.clear();
    owner_ = std::exchange(other.owner_, nullptr);
    model_ = std::exchange(other.model_, nullptr);
    inputSize_ = other.inputSize_;
}

void PooledOutputBackings::Lease::release() noexcept {
    auto& backings = options_.outputBackings;
    // The map lets go of the arrays before they go back to the pool.
    for (auto& entry : backings)
        entry.second.reset();
    if (owner_ && model_ && !backings.empty())
        owner_->keepBackings(model_, inputSize_, backings);
    backings.clear();
    owner_ = nullptr;
    model_ = nullptr;
    for (auto& array : arrays_)
        array.giveBack();
}

void PooledOutputBackings::keepBackings(
    const Model* model, std::int64_t inputSize,
    std::map<std::string, std::shared_ptr<platform::ml::MultiArray>>& backings) {
    std::lock_guard lock(mutex_);
    Entry* entry = find(*model, inputSize);
    if (entry && entry->spareBackings.empty())
        entry->spareBackings.swap(backings);
}

PooledOutputBackings::Entry* PooledOutputBackings::find(const Model& model,
                                                        std::int64_t inputSize) {
    for (Entry& entry : entries_) {
        if (entry.inputSize != inputSize)
            continue;
        // A dead model's entry never matches: its address may belong to a new model by now.
        if (const auto alive = entry.model.lock(); alive.get() == &model)
            return &entry;
    }
    return nullptr;
}

PooledOutputBackings::Lease PooledOutputBackings::borrow(const std::shared_ptr<Model>& model,
                                                         std::int64_t inputSize) {
    Lease lease;
    if (!model)
        return lease;
    std::lock_guard lock(mutex_);
    Entry* entry = find(*model, inputSize);
    if (!entry)
        return lease;
    lease.owner_ = this;
    lease.model_ = model.get();
    lease.inputSize_ = inputSize;
    // The kept map serves when it names exactly these outputs; otherwise a new one is built.
    auto& backings = lease.options_.outputBackings;
    if (entry->spareBackings.size() == entry->outputs.size())
        backings.swap(entry->spareBackings);
    entry->spareBackings.clear();
    const bool reused =
        !backings.empty() &&
        std::all_of(entry->outputs.begin(), entry->outputs.end(),
                    [&](const Output& output) { return backings.contains(output.name); });
    if (!reused)
        backings.clear();
    std::size_t next = 0;
    for (const Output& output : entry->outputs) {
        auto array = pool_.borrow(output.shape, output.dataType);
        if (!array) {
            // Without every backing the model makes the rest itself; no harm beyond allocating.
            if (reused)
                backings.erase(output.name);
            continue;
        }
        if (reused)
            backings.find(output.name)->second = array->get();
        else
            backings.emplace(output.name, array->get());
        lease.arrays_[next++] = std::move(*array);
    }
    return lease;
}

void PooledOutputBackings::learn(const std::shared_ptr<Model>& model, std::int64_t inputSize,
                                 const FeatureProvider& outputs) {
    if (!model)
        return;
    std::lock_guard lock(mutex_);
    if (find(*model, inputSize))
        return;
    Entry entry{model, inputSize, {}, {}};
    for (const auto& declared : model->modelDescription().outputs) {
        if (entry.outputs.size() == kMaxOutputs)
            break;
        const auto value = outputs.featureValue(declared.name);
        if (!value || !value->multiArrayValue())
            continue;
        const auto& array = *value->multiArrayValue();
        entry.outputs.push_back({declared.name, array.shape(), array.dataType()});
    }
    if (entries_.size() == kMaxEntries)
        entries_.erase(entries_.begin());
    entries_.push_back(std::move(entry));
}

void PooledOutputBackings::forget(const std::shared_ptr<Model>& model, std::int64_t inputSize) {
    if (!model)
        return;
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [&](const Entry& entry) {
        const auto alive = entry.model.lock();
        return !alive || (alive.get() == model.get() && entry.inputSize == inputSize);
    });
}

void PooledOutputBackings::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

Model::PredictionResult PooledOutputBackings::predict(const std::shared_ptr<Model>& model,
                                                      std::int64_t inputSize,
                                                      const FeatureProvider& input, Lease& lease) {
    lease = borrow(model, inputSize);
    if (lease.empty()) {
        auto result = model->prediction(input);
        if (result)
            learn(model, inputSize, **result);
        return result;
    }
    const auto run = [&]() -> Model::PredictionResult {
        if (lease.options().outputBackings.size() != model->modelDescription().outputs.size())
            return model->prediction(input, lease.options());
        // Every output has its backing: nothing new is made, and the lease serves the outputs.
        auto ran = model->predictInto(input, lease.options());
        if (!ran)
            return fail(ran.error());
        return std::shared_ptr<FeatureProvider>(std::shared_ptr<void>(), &lease);
    };
    auto result = run();
    if (result ||
        !platform::ml::isModelError(result.error(), platform::ml::ModelErrorKind::predictionFailed))
        return result;
    // The remembered shapes no longer fit this model's outputs: run once more without backings
    // and learn the new shapes.
    lease = Lease();
    forget(model, inputSize);
    result = model->prediction(input);
    if (result)
        learn(model, inputSize, **result);
    return result;
}

}  // namespace korvane::speech::internal
