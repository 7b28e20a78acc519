#include "platform/ml/test_model_backend.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace korvane::platform::ml {

namespace {

struct TestProgram {
    ModelDescription description;
    TestProgramWithOptionsFunction predict;
};

class TestModelBackend final : public ModelBackend {
public:
    explicit TestModelBackend(std::shared_ptr<const TestProgram> program)
        : program_(std::move(program)) {}

    const ModelDescription& description() const override { return program_->description; }

    Result<std::shared_ptr<FeatureProvider>> predict(const FeatureProvider& input,
                                                     ModelState* state) const override {
        return predictInto(input, state, PredictionOptions{});
    }

    Result<std::shared_ptr<FeatureProvider>> predictInto(
        const FeatureProvider& input, ModelState* state,
        const PredictionOptions& options) const override {
        ModelState::Buffers none;
        auto run = [&](ModelState::Buffers& buffers) {
            return program_->predict(input, buffers, options);
        };
        auto outputs = state ? state->withBuffers(run) : run(none);
        if (!outputs)
            return fail(outputs.error());
        return std::shared_ptr<FeatureProvider>(
            std::make_shared<DictionaryFeatureProvider>(std::move(*outputs)));
    }

private:
    std::shared_ptr<const TestProgram> program_;
};

std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, std::shared_ptr<const TestProgram>>& registry() {
    static std::map<std::string, std::shared_ptr<const TestProgram>> programs;
    return programs;
}

}  // namespace

void registerTestModelForTest(const std::string& name, ModelDescription description,
                              TestProgramFunction predict) {
    registerTestModelForTest(name, std::move(description),
                             TestProgramWithOptionsFunction(
                                 [predict = std::move(predict)](
                                     const FeatureProvider& input, ModelState::Buffers& state,
                                     const PredictionOptions&) { return predict(input, state); }));
}

void registerTestModelForTest(const std::string& name, ModelDescription description,
                              TestProgramWithOptionsFunction predict) {
    auto program = std::make_shared<const TestProgram>(
        TestProgram{std::move(description), std::move(predict)});
    std::lock_guard lock(registryMutex());
    registry()[name] = std::move(program);
}

void unregisterTestModelForTest(const std::string& name) {
    std::lock_guard lock(registryMutex());
    registry().erase(name);
}

std::shared_ptr<ModelBackend> makeTestModelBackend(const std::string& name) {
    std::lock_guard lock(registryMutex());
    const auto found = registry().find(name);
    if (found == registry().end())
        return nullptr;
    return std::make_shared<TestModelBackend>(found->second);
}

Result<std::shared_ptr<MultiArray>> testProgramOutputArray(const PredictionOptions& options,
                                                           const std::string& name,
                                                           std::span<const std::int64_t> shape,
                                                           MultiArrayDataType type) {
    const auto found = options.outputBackings.find(name);
    if (found != options.outputBackings.end() && found->second &&
        found->second->dataType() == type &&
        std::equal(shape.begin(), shape.end(), found->second->shape().begin(),
                   found->second->shape().end())) {
        return found->second;
    }
    return MultiArray::create(std::vector<std::int64_t>(shape.begin(), shape.end()), type);
}

}  // namespace korvane::platform::ml
