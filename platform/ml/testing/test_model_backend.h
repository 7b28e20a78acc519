#pragma once

// Test programs: small deterministic models written in C++ by tests, standing in for a compiled
// folder's program. A test registers a program under a name with its description (inputs,
// outputs, states) and a predict function; a compiled folder whose metadata.json user metadata
// names it (kTestProgramMetadataKey) then loads through Model::load and predicts through that
// function. The folder's layout is checked exactly as for any model. Nothing here claims a real
// model ran: only folders that name a registered program load this way, and only in test code:
// the program's factory (platform_ml) knows nothing of them.
//
// Registering a program puts the test factory (testModelBackendFactory) in front of whatever
// factory is installed, so a test only registers its programs; folders that name no test program
// still go to the factory that was installed before.
//
// The registry is process-wide and guarded by a lock; a predict function may be called from
// several threads at once and must be safe for that.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model_backend.h"
#include "platform/ml/prediction_options.h"

namespace korvane::platform::ml {

// The user-metadata key naming the registered test program that stands in for the folder's
// program.
inline constexpr std::string_view kTestProgramMetadataKey = "com.korvane.test-program";

// Reads the input (already checked against the description) and the state buffers (empty for a
// stateless call), returns the outputs.
using TestProgramFunction = std::function<Result<DictionaryFeatureProvider::Features>(
    const FeatureProvider& input, ModelState::Buffers& state)>;
// The same, also given the caller's prediction options, so that the program can write an output
// into the caller's backing (testProgramOutputArray) and return that very array.
using TestProgramWithOptionsFunction = std::function<Result<DictionaryFeatureProvider::Features>(
    const FeatureProvider& input, ModelState::Buffers& state, const PredictionOptions& options)>;

// Where a program puts its outputs during one prediction. An output written into the caller's
// backing is only marked as given; any other output goes into a dictionary made on first use. A
// program that writes every output into its backing thus makes no new object at all.
class TestProgramOutputs {
public:
    explicit TestProgramOutputs(const PredictionOptions& options) : options_(options) {}
    TestProgramOutputs(const TestProgramOutputs&) = delete;
    TestProgramOutputs& operator=(const TestProgramOutputs&) = delete;

    // The array to write output `name` into (testProgramOutputArray), given as that output.
    Result<std::shared_ptr<MultiArray>> array(const std::string& name,
                                              std::span<const std::int64_t> shape,
                                              MultiArrayDataType type);
    // Gives output `name` (replacing an earlier value of that name).
    void set(const std::string& name, FeatureValue value);

    // True when exactly `outputCount` outputs were given, every one in its backing.
    bool allInBackings(std::size_t outputCount) const;
    // Every output given, backed ones included.
    DictionaryFeatureProvider::Features take();

    // The caller's options, for a program that picks its own output arrays.
    const PredictionOptions& options() const { return options_; }

private:
    const PredictionOptions& options_;
    // Bit i: the i-th backing (in the map's order) holds its output.
    std::uint64_t backed_ = 0;
    DictionaryFeatureProvider::Features others_;
};

// Reads the input and the state buffers and gives every output through `outputs`.
using TestProgramIntoFunction = std::function<Result<void>(
    const FeatureProvider& input, ModelState::Buffers& state, TestProgramOutputs& outputs)>;

// Registers (or replaces) the program `name`.
void registerTestModelForTest(const std::string& name, ModelDescription description,
                              TestProgramFunction predict);
void registerTestModelForTest(const std::string& name, ModelDescription description,
                              TestProgramWithOptionsFunction predict);
void registerTestModelIntoForTest(const std::string& name, ModelDescription description,
                                  TestProgramIntoFunction predict);

// The array a test program writes its output `name` into: the caller's backing when it has
// exactly this shape and element type (its old contents kept: the program overwrites what it
// uses), else a new zero-filled array.
Result<std::shared_ptr<MultiArray>> testProgramOutputArray(const PredictionOptions& options,
                                                           const std::string& name,
                                                           std::span<const std::int64_t> shape,
                                                           MultiArrayDataType type);
void unregisterTestModelForTest(const std::string& name);

// The backend for a registered program, or none when no program has that name.
std::shared_ptr<ModelBackend> makeTestModelBackend(const std::string& name);

// A factory that makes the backend of the registered program a folder names, fails with
// runtimeUnavailable for a name nobody registered, and hands every other folder to `fallback`
// (none: fails as with no runtime).
ModelBackendFactory testModelBackendFactory(ModelBackendFactory fallback = {});
// Puts testModelBackendFactory in front of the installed factory unless it is there already.
// Registering a program does this itself.
void installTestModelBackends();

}  // namespace korvane::platform::ml
