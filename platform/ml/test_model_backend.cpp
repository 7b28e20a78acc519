#include "platform/ml/test_model_backend.h"

#include <map>
#include <mutex>

namespace korvane::platform::ml {

namespace {

struct TestProgram {
    ModelDescription description;
    TestProgramFunction predict;
};

class TestModelBackend final : public ModelBackend {
public:
    explicit TestModelBackend(std::shared_ptr<const TestProgram> program)
        : program_(std::move(program)) {}

    const ModelDescription& description() const override { return program_->description; }

    Result<std::shared_ptr<FeatureProvider>> predict(const FeatureProvider& input,
                                                     ModelState* state) const override {
        ModelState::Buffers none;
        auto run = [&](ModelState::Buffers& buffers) { return program_->predict(input, buffers); };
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

}  // namespace korvane::platform::ml
