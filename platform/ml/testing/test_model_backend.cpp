#include "platform/ml/testing/test_model_backend.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <iterator>
#include <map>
#include <mutex>

#include "platform/ml/model_error.h"

namespace korvane::platform::ml {

namespace {

struct TestProgram {
    ModelDescription description;
    TestProgramIntoFunction predict;
};

class TestModelBackend final : public ModelBackend {
public:
    explicit TestModelBackend(std::shared_ptr<const TestProgram> program)
        : program_(std::move(program)) {}

    const ModelDescription& description() const override { return program_->description; }

    Result<std::shared_ptr<FeatureProvider>> predict(const FeatureProvider& input,
                                                     ModelState* state) const override {
        auto outputs = predictInto(input, state, PredictionOptions{});
        if (outputs && !*outputs) {
            // A program without outputs: still a provider, an empty one.
            return std::shared_ptr<FeatureProvider>(
                std::make_shared<DictionaryFeatureProvider>(DictionaryFeatureProvider::Features{}));
        }
        return outputs;
    }

    Result<std::shared_ptr<FeatureProvider>> predictInto(
        const FeatureProvider& input, ModelState* state,
        const PredictionOptions& options) const override {
        TestProgramOutputs outputs(options);
        ModelState::Buffers none;
        auto run = [&](ModelState::Buffers& buffers) {
            return program_->predict(input, buffers, outputs);
        };
        auto ran = state ? state->withBuffers(run) : run(none);
        if (!ran)
            return fail(ran.error());
        if (outputs.allInBackings(program_->description.outputs.size()))
            return std::shared_ptr<FeatureProvider>();
        return std::shared_ptr<FeatureProvider>(
            std::make_shared<DictionaryFeatureProvider>(outputs.take()));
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

// The test factory, recognisable among installed factories by its type.
struct TestProgramFactory {
    ModelBackendFactory fallback;

    Result<std::shared_ptr<ModelBackend>> operator()(
        const CompiledModelFolder& folder, const ModelConfiguration& configuration) const {
        const auto named = folder.description.userMetadata.find(std::string(kTestProgramMetadataKey));
        if (named == folder.description.userMetadata.end()) {
            if (!fallback)
                return fail(noModelRuntimeError(folder.root));
            return fallback(folder, configuration);
        }
        auto backend = makeTestModelBackend(named->second);
        if (!backend) {
            return fail(modelError(ModelErrorKind::runtimeUnavailable,
                                   fmt::format("The model at {} names the test program \"{}\", "
                                               "which is not registered.",
                                               folder.root.string(), named->second)));
        }
        return backend;
    }
};

}  // namespace

ModelBackendFactory testModelBackendFactory(ModelBackendFactory fallback) {
    return TestProgramFactory{std::move(fallback)};
}

void installTestModelBackends() {
    auto installed = modelBackendFactory();
    if (installed.target<TestProgramFactory>() == nullptr)
        setModelBackendFactory(testModelBackendFactory(std::move(installed)));
}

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
    registerTestModelIntoForTest(
        name, std::move(description),
        [predict = std::move(predict)](const FeatureProvider& input, ModelState::Buffers& state,
                                       TestProgramOutputs& outputs) -> Result<void> {
            auto given = predict(input, state, outputs.options());
            if (!given)
                return fail(given.error());
            for (auto& [output, value] : *given)
                outputs.set(output, std::move(value));
            return {};
        });
}

void registerTestModelIntoForTest(const std::string& name, ModelDescription description,
                                  TestProgramIntoFunction predict) {
    auto program = std::make_shared<const TestProgram>(
        TestProgram{std::move(description), std::move(predict)});
    {
        std::lock_guard lock(registryMutex());
        registry()[name] = std::move(program);
    }
    installTestModelBackends();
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

Result<std::shared_ptr<MultiArray>> TestProgramOutputs::array(const std::string& name,
                                                              std::span<const std::int64_t> shape,
                                                              MultiArrayDataType type) {
    auto array = testProgramOutputArray(options_, name, shape, type);
    if (array)
        set(name, FeatureValue::fromMultiArray(*array));
    return array;
}

void TestProgramOutputs::set(const std::string& name, FeatureValue value) {
    const auto found = options_.outputBackings.find(name);
    const bool backed = found != options_.outputBackings.end() &&
                        value.multiArrayValue() == found->second &&
                        std::distance(options_.outputBackings.begin(), found) < 64;
    if (found != options_.outputBackings.end() &&
        std::distance(options_.outputBackings.begin(), found) < 64) {
        const std::uint64_t bit = std::uint64_t{1}
                                  << std::distance(options_.outputBackings.begin(), found);
        backed_ = backed ? (backed_ | bit) : (backed_ & ~bit);
    }
    if (backed)
        others_.erase(name);
    else
        others_.insert_or_assign(name, std::move(value));
}

bool TestProgramOutputs::allInBackings(std::size_t outputCount) const {
    return others_.empty() && static_cast<std::size_t>(std::popcount(backed_)) == outputCount;
}

DictionaryFeatureProvider::Features TestProgramOutputs::take() {
    DictionaryFeatureProvider::Features features = std::move(others_);
    std::size_t index = 0;
    for (const auto& [name, backing] : options_.outputBackings) {
        if (index < 64 && (backed_ >> index & 1) != 0)
            features.insert_or_assign(name, FeatureValue::fromMultiArray(backing));
        ++index;
    }
    others_.clear();
    backed_ = 0;
    return features;
}

}  // namespace korvane::platform::ml
