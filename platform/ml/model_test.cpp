#include "platform/ml/model.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model_error.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform::ml {
namespace {

namespace fs = std::filesystem;
using DictionaryFeatureProviderFeatures = DictionaryFeatureProvider::Features;

std::shared_ptr<MultiArray> floats(std::vector<std::int64_t> shape, std::vector<float> values) {
    auto array = MultiArray::create(std::move(shape), MultiArrayDataType::Float32).value();
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_TRUE(array->setValue(static_cast<std::int64_t>(i), values[i]).ok());
    return array;
}

std::vector<double> valuesOf(const FeatureProvider& provider, const std::string& name) {
    const auto value = provider.featureValue(name);
    std::vector<double> out;
    if (!value || !value->multiArrayValue())
        return out;
    for (std::int64_t i = 0; i < value->multiArrayValue()->count(); ++i)
        out.push_back(value->multiArrayValue()->value(i).value());
    return out;
}

FeatureDescription floatFeature(std::string name, std::vector<std::int64_t> shape) {
    FeatureDescription feature;
    feature.name = std::move(name);
    feature.dataType = MultiArrayDataType::Float32;
    feature.shape = std::move(shape);
    return feature;
}

ModelDescription describe(std::vector<FeatureDescription> inputs,
                          std::vector<FeatureDescription> outputs,
                          std::vector<FeatureDescription> states = {}) {
    ModelDescription description;
    description.inputs = std::move(inputs);
    description.outputs = std::move(outputs);
    description.states = std::move(states);
    return description;
}

// y = 2x + 1 over a [1, 4] input; "length" (optional) is an int.
void registerAffine() {
    ModelDescription description =
        describe({floatFeature("x", {1, 4})}, {floatFeature("y", {1, 4})});
    registerTestModelForTest(
        "affine", description,
        [](const FeatureProvider& input,
           ModelState::Buffers&) -> Result<DictionaryFeatureProviderFeatures> {
            const auto x = input.featureValue("x")->multiArrayValue();
            auto y = MultiArray::create(x->shape(), MultiArrayDataType::Float32).value();
            for (std::int64_t i = 0; i < x->count(); ++i)
                (void)y->setValue(i, 2 * x->value(i).value() + 1);
            return DictionaryFeatureProviderFeatures{{"y", FeatureValue::fromMultiArray(y)}};
        });
}

// A running sum kept in the state "acc": y = acc + x, then acc = y.
void registerAccumulator() {
    FeatureDescription acc = floatFeature("acc", {1});
    acc.type = FeatureType::state;
    ModelDescription description =
        describe({floatFeature("x", {1})}, {floatFeature("y", {1})}, {acc});
    registerTestModelForTest(
        "accumulator", description,
        [](const FeatureProvider& input,
           ModelState::Buffers& state) -> Result<DictionaryFeatureProviderFeatures> {
            const double x = input.featureValue("x")->multiArrayValue()->value(0).value();
            auto& sum = *state.at("acc");
            const double y = sum.value(0).value() + x;
            (void)sum.setValue(0, y);
            return DictionaryFeatureProviderFeatures{
                {"y", FeatureValue::fromMultiArray(floats({1}, {float(y)}))}};
        });
}

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerAffine();
        registerAccumulator();
    }
    void TearDown() override {
        unregisterTestModelForTest("affine");
        unregisterTestModelForTest("accumulator");
    }

    std::shared_ptr<Model> load(const std::string& program, ModelConfiguration configuration = {}) {
        const fs::path folder = temp_.path() / (program + ".mlmodelc");
        testing::writeCompiledModelFolder(
            folder, testing::metadataFor(program, {{"com.example.author", "tests"}}));
        auto model = Model::load(folder, configuration);
        EXPECT_TRUE(model.ok()) << model.error().message;
        return model.ok() ? *model : nullptr;
    }

    static DictionaryFeatureProvider input(std::shared_ptr<MultiArray> x) {
        return DictionaryFeatureProvider(
            DictionaryFeatureProviderFeatures{{"x", FeatureValue::fromMultiArray(x)}});
    }

    testing::TempFolder temp_;
};

TEST(ComputeUnitsNameTest, NamesTheFourUnitsAndAnyOtherValueUnknown) {
    EXPECT_EQ(computeUnitsName(ComputeUnits::cpuOnly), "cpuOnly");
    EXPECT_EQ(computeUnitsName(ComputeUnits::cpuAndGPU), "cpuAndGPU");
    EXPECT_EQ(computeUnitsName(ComputeUnits::all), "all");
    EXPECT_EQ(computeUnitsName(ComputeUnits::cpuAndNeuralEngine), "cpuAndNeuralEngine");
    EXPECT_EQ(computeUnitsName(static_cast<ComputeUnits>(4)), "unknown");
    EXPECT_EQ(computeUnitsName(static_cast<ComputeUnits>(-1)), "unknown");
}

TEST(ComputeUnitsNameTest, DescribesAnyOtherValueWithItsNumber) {
    EXPECT_EQ(describeComputeUnits(ComputeUnits::cpuAndGPU), "cpuAndGPU");
    EXPECT_EQ(describeComputeUnits(ComputeUnits::cpuAndNeuralEngine), "cpuAndNeuralEngine");
    EXPECT_EQ(describeComputeUnits(static_cast<ComputeUnits>(7)), "unknown(7)");
    EXPECT_EQ(describeComputeUnits(static_cast<ComputeUnits>(-1)), "unknown(-1)");
    EXPECT_EQ(computeUnitsNumber(ComputeUnits::all), 2);
}

TEST_F(ModelTest, TestProgramPredictsKnownOutputsSynchronously) {
    ModelConfiguration configuration;
    configuration.computeUnits = ComputeUnits::cpuAndNeuralEngine;
    const auto model = load("affine", configuration);
    ASSERT_TRUE(model);

    const auto output = model->prediction(input(floats({1, 4}, {0, 1, -2, 0.5})));

    ASSERT_TRUE(output.ok()) << output.error().message;
    EXPECT_EQ(valuesOf(**output, "y"), (std::vector<double>{1, 3, -3, 2}));
    EXPECT_EQ(model->configuration().computeUnits, ComputeUnits::cpuAndNeuralEngine);
    EXPECT_EQ(model->modelDescription().inputs[0].name, "x");
    EXPECT_EQ(model->modelDescription().userMetadata.at("com.example.author"), "tests");
}

TEST_F(ModelTest, SoundFolderWithoutRunnableProgramIsRuntimeUnavailableNotDamaged) {
    struct Case {
        const char* name;
        std::optional<std::string> program;
    };
    for (const Case& c : {Case{"real-program", std::nullopt}, Case{"unknown", "not-registered"}}) {
        const fs::path folder = temp_.path() / (std::string(c.name) + ".mlmodelc");
        testing::writeCompiledModelFolder(folder, testing::metadataFor(c.program));

        const auto model = Model::load(folder);

        ASSERT_FALSE(model.ok()) << c.name;
        EXPECT_TRUE(isModelError(model.error(), ModelErrorKind::runtimeUnavailable)) << c.name;
        EXPECT_FALSE(isDamagedModelError(model.error())) << c.name;
    }
}

TEST_F(ModelTest, DamagedFolderFailsToLoadAsDamagedEvenWhenItNamesATestProgram) {
    const fs::path folder = temp_.path() / "affine.mlmodelc";
    testing::writeCompiledModelFolder(folder, testing::metadataFor("affine"));
    fs::resize_file(folder / "weights" / "weight.bin", 100);

    const auto model = Model::load(folder);

    ASSERT_FALSE(model.ok());
    EXPECT_TRUE(isModelError(model.error(), ModelErrorKind::damagedFile));
}

TEST_F(ModelTest, InstalledFactoryIsChosenForFoldersWithoutTestProgram) {
    std::vector<fs::path> asked;
    setModelBackendFactory(
        [&](const CompiledModelFolder& folder,
            const ModelConfiguration&) -> Result<std::shared_ptr<ModelBackend>> {
            asked.push_back(folder.root);
            return makeTestModelBackend("affine");
        });
    // Registering a program puts the test programs in front of that factory, once.
    registerAffine();
    registerAffine();
    const fs::path folder = temp_.path() / "Real.mlmodelc";
    testing::writeCompiledModelFolder(folder, testing::metadataFor(std::nullopt));

    const auto model = Model::load(folder);
    const auto affine = load("affine");
    setModelBackendFactory(nullptr);

    ASSERT_TRUE(model.ok()) << model.error().message;
    EXPECT_TRUE(affine);
    EXPECT_EQ(asked, std::vector<fs::path>{folder}) << "a test program never reaches the factory";
}

TEST_F(ModelTest, InputsAreCheckedAgainstTheDescriptionBeforeTheProgramRuns) {
    const auto model = load("affine");
    ASSERT_TRUE(model);
    auto ints = MultiArray::create({1, 4}, MultiArrayDataType::Int32).value();
    struct Case {
        const char* name;
        DictionaryFeatureProviderFeatures features;
        const char* mentions;
    };
    const Case cases[] = {
        {"missing", {}, "missing"},
        {"wrong kind", {{"x", FeatureValue::fromDouble(1)}}, "kind"},
        {"wrong element type", {{"x", FeatureValue::fromMultiArray(ints)}}, "int32"},
        {"wrong shape", {{"x", FeatureValue::fromMultiArray(floats({1, 5}, {}))}}, "[1, 5]"},
    };
    for (const Case& c : cases) {
        const auto output = model->prediction(DictionaryFeatureProvider(c.features));
        ASSERT_FALSE(output.ok()) << c.name;
        EXPECT_TRUE(isModelError(output.error(), ModelErrorKind::invalidInput)) << c.name;
        EXPECT_NE(output.error().message.find(c.mentions), std::string::npos)
            << c.name << ": " << output.error().message;
    }
}

TEST_F(ModelTest, ProgramThatLeavesOutAnOutputFailsThePrediction) {
    registerTestModelForTest("silent", describe({}, {floatFeature("y", {1})}),
                             [](const FeatureProvider&,
                                ModelState::Buffers&) -> Result<DictionaryFeatureProviderFeatures> {
                                 return DictionaryFeatureProviderFeatures{};
                             });
    const auto model = load("silent");
    ASSERT_TRUE(model);

    const auto output = model->prediction(DictionaryFeatureProvider({}));
    unregisterTestModelForTest("silent");

    ASSERT_FALSE(output.ok());
    EXPECT_TRUE(isModelError(output.error(), ModelErrorKind::predictionFailed));
}

TEST_F(ModelTest, OutputBackingReceivesTheOutputAndIsServedBack) {
    const auto model = load("affine");
    ASSERT_TRUE(model);
    // A padded backing (row stride 16) still receives the values in element order.
    auto backing =
        MultiArray::create({1, 4}, MultiArrayDataType::Float32, std::vector<std::int64_t>{16, 1})
            .value();

    const auto output = model->prediction(input(floats({1, 4}, {1, 2, 3, 4})),
                                          {.outputBackings = {{"y", backing}}});

    ASSERT_TRUE(output.ok()) << output.error().message;
    EXPECT_EQ((*output)->featureValue("y")->multiArrayValue(), backing);
    EXPECT_EQ(valuesOf(**output, "y"), (std::vector<double>{3, 5, 7, 9}));
}

// Counts owned array allocations while a test runs.
std::atomic<int> arraysMade{0};
bool countArray(std::size_t) {
    ++arraysMade;
    return true;
}

TEST_F(ModelTest, ProgramWritingIntoTheBackingMakesNoArrayOfItsOwn) {
    // y = x + 10, written into the caller's backing when there is one.
    registerTestModelForTest(
        "shift", describe({floatFeature("x", {1, 4})}, {floatFeature("y", {1, 4})}),
        [](const FeatureProvider& input, ModelState::Buffers&,
           const PredictionOptions& options) -> Result<DictionaryFeatureProviderFeatures> {
            const auto x = input.featureValue("x")->multiArrayValue();
            auto y = testProgramOutputArray(options, "y", x->shape(), x->dataType());
            if (!y)
                return fail(y.error());
            for (std::int64_t i = 0; i < x->count(); ++i)
                (void)(*y)->setValue(i, x->value(i).value() + 10);
            return DictionaryFeatureProviderFeatures{{"y", FeatureValue::fromMultiArray(*y)}};
        });
    const auto model = load("shift");
    ASSERT_TRUE(model);
    const auto x = floats({1, 4}, {1, 2, 3, 4});
    const auto dense = floats({1, 4}, {});
    const auto padded =
        MultiArray::create({1, 4}, MultiArrayDataType::Float32, std::vector<std::int64_t>{16, 1})
            .value();
    const DictionaryFeatureProvider features = input(x);

    for (const auto& backing : {dense, padded}) {
        arraysMade = 0;
        internal::setAllocationHookForTest(&countArray);
        const auto output = model->prediction(features, {.outputBackings = {{"y", backing}}});
        internal::setAllocationHookForTest(nullptr);

        ASSERT_TRUE(output.ok()) << output.error().message;
        EXPECT_EQ((*output)->featureValue("y")->multiArrayValue(), backing);
        EXPECT_EQ(valuesOf(**output, "y"), (std::vector<double>{11, 12, 13, 14}));
        EXPECT_EQ(arraysMade.load(), 0) << "the output went straight into the backing";
    }
    const auto own = model->prediction(features);
    unregisterTestModelForTest("shift");
    ASSERT_TRUE(own.ok()) << own.error().message;
    EXPECT_NE((*own)->featureValue("y")->multiArrayValue(), dense)
        << "without a backing the program makes its own array";
    EXPECT_EQ(valuesOf(**own, "y"), (std::vector<double>{11, 12, 13, 14}));
}

// y = x + 10 and z = -x, each written through the outputs into the caller's backing when there is
// one; with `leaveOutZ` the program gives no z at all.
void registerShiftInto(const std::string& name, bool leaveOutZ) {
    registerTestModelIntoForTest(name,
                                 describe({floatFeature("x", {1, 4})},
                                          {floatFeature("y", {1, 4}), floatFeature("z", {1, 4})}),
                                 [leaveOutZ](const FeatureProvider& input, ModelState::Buffers&,
                                             TestProgramOutputs& outputs) -> Result<void> {
                                     const auto x = input.featureValue("x")->multiArrayValue();
                                     auto y = outputs.array("y", x->shape(), x->dataType());
                                     if (!y)
                                         return fail(y.error());
                                     for (std::int64_t i = 0; i < x->count(); ++i)
                                         (void)(*y)->setValue(i, x->value(i).value() + 10);
                                     if (leaveOutZ)
                                         return {};
                                     auto z = outputs.array("z", x->shape(), x->dataType());
                                     if (!z)
                                         return fail(z.error());
                                     for (std::int64_t i = 0; i < x->count(); ++i)
                                         (void)(*z)->setValue(i, -x->value(i).value());
                                     return {};
                                 });
}

TEST_F(ModelTest, PredictionIntoBackingsFillsEveryOutputOrFails) {
    registerShiftInto("shift-into", false);
    registerShiftInto("shift-into-without-z", true);
    const auto x = floats({1, 4}, {1, 2, 3, 4});
    const DictionaryFeatureProvider features = input(x);
    struct Case {
        const char* program;
        bool backZ;
        std::optional<ModelErrorKind> error;
    };
    const Case cases[] = {
        {"shift-into", true, std::nullopt},
        // Every output needs a backing: a missing one is refused before the program runs.
        {"shift-into", false, ModelErrorKind::invalidInput},
        // A program that leaves out an output does not pass off stale backing contents.
        {"shift-into-without-z", true, ModelErrorKind::predictionFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + (c.backZ ? ", z backed" : ", z unbacked"));
        const auto model = load(c.program);
        ASSERT_TRUE(model);
        const auto y = floats({1, 4}, {});
        const auto z = floats({1, 4}, {7, 7, 7, 7});
        PredictionOptions options{.outputBackings = {{"y", y}}};
        if (c.backZ)
            options.outputBackings.emplace("z", z);

        arraysMade = 0;
        internal::setAllocationHookForTest(&countArray);
        const auto ran = model->predictInto(features, options);
        internal::setAllocationHookForTest(nullptr);

        if (c.error) {
            ASSERT_FALSE(ran.ok());
            EXPECT_TRUE(isModelError(ran.error(), *c.error)) << ran.error().message;
            continue;
        }
        ASSERT_TRUE(ran.ok()) << ran.error().message;
        EXPECT_EQ(arraysMade.load(), 0);
        for (std::int64_t i = 0; i < 4; ++i) {
            EXPECT_EQ(y->value(i).value(), i + 11);
            EXPECT_EQ(z->value(i).value(), -(i + 1));
        }

        // The usual prediction serves the same backings, or arrays of the program's own.
        const auto served = model->prediction(features, options);
        ASSERT_TRUE(served.ok()) << served.error().message;
        EXPECT_EQ((*served)->featureValue("z")->multiArrayValue(), z);
        const auto own = model->prediction(features);
        ASSERT_TRUE(own.ok()) << own.error().message;
        EXPECT_NE((*own)->featureValue("y")->multiArrayValue(), y);
        EXPECT_EQ(valuesOf(**own, "z"), (std::vector<double>{-1, -2, -3, -4}));
    }
    unregisterTestModelForTest("shift-into");
    unregisterTestModelForTest("shift-into-without-z");
}

TEST_F(ModelTest, PredictionIntoBackingsCopiesOutputsTheProgramMadeItself) {
    const auto model = load("affine");
    ASSERT_TRUE(model);
    const auto padded =
        MultiArray::create({1, 4}, MultiArrayDataType::Float32, std::vector<std::int64_t>{16, 1})
            .value();

    const auto ran = model->predictInto(input(floats({1, 4}, {1, 2, 3, 4})),
                                        {.outputBackings = {{"y", padded}}});
    const auto wrongShape = model->predictInto(input(floats({1, 4}, {1, 2, 3, 4})),
                                               {.outputBackings = {{"y", floats({1, 3}, {})}}});

    ASSERT_TRUE(ran.ok()) << ran.error().message;
    for (std::int64_t i = 0; i < 4; ++i)
        EXPECT_EQ(padded->value(i).value(), 2 * (i + 1) + 1);
    ASSERT_FALSE(wrongShape.ok());
    EXPECT_TRUE(isModelError(wrongShape.error(), ModelErrorKind::predictionFailed));
}

TEST_F(ModelTest, MismatchedOrUnknownOutputBackingIsRefused) {
    const auto model = load("affine");
    ASSERT_TRUE(model);
    const auto x = floats({1, 4}, {1, 2, 3, 4});

    const auto wrongShape =
        model->prediction(input(x), {.outputBackings = {{"y", floats({1, 3}, {})}}});
    const auto unknown =
        model->prediction(input(x), {.outputBackings = {{"z", floats({1, 4}, {})}}});

    ASSERT_FALSE(wrongShape.ok());
    EXPECT_TRUE(isModelError(wrongShape.error(), ModelErrorKind::predictionFailed));
    ASSERT_FALSE(unknown.ok());
    EXPECT_TRUE(isModelError(unknown.error(), ModelErrorKind::invalidInput));
}

TEST_F(ModelTest, AsynchronousPredictionRunsOnTheWorkerAndReportsOnTheReplyQueue) {
    const auto model = load("affine");
    ASSERT_TRUE(model);
    ManualScheduler main;
    std::vector<std::vector<double>> results;
    int cancelled = 0;
    {
        SerialQueue worker("com.korvane.test.ml");
        CancellationSource source;
        source.cancel();
        model->predictAsync(
            std::make_shared<DictionaryFeatureProvider>(input(floats({1, 4}, {1, 1, 1, 1}))), {},
            worker, main, [&](Model::PredictionResult result) {
                ASSERT_TRUE(result.ok()) << result.error().message;
                results.push_back(valuesOf(**result, "y"));
            });
        model->predictAsync(
            std::make_shared<DictionaryFeatureProvider>(input(floats({1, 4}, {}))), {}, worker,
            main,
            [&](Model::PredictionResult result) {
                cancelled +=
                    !result.ok() && isModelError(result.error(), ModelErrorKind::cancelled);
            },
            source.token());
    }  // Destroying the queue runs its tasks and joins the worker.
    EXPECT_TRUE(results.empty()) << "callbacks run only on the reply queue";

    main.runPending();

    EXPECT_EQ(results, (std::vector<std::vector<double>>{{3, 3, 3, 3}}));
    EXPECT_EQ(cancelled, 1);
}

TEST_F(ModelTest, EachStateCarriesItsOwnStreamAcrossPredictions) {
    const auto model = load("accumulator");
    ASSERT_TRUE(model);
    auto first = model->makeState().value();
    auto second = model->makeState().value();

    auto step = [&](ModelState& state, float x) {
        auto output = model->prediction(input(floats({1}, {x})), state);
        EXPECT_TRUE(output.ok()) << output.error().message;
        return output.ok() ? valuesOf(**output, "y").at(0) : -1.0;
    };

    EXPECT_EQ(step(*first, 1), 1);
    EXPECT_EQ(step(*first, 2), 3);
    EXPECT_EQ(step(*second, 10), 10);
    EXPECT_EQ(step(*first, 4), 7);
    // The caller may read and reset a buffer between predictions.
    double held = 0;
    EXPECT_TRUE(first->withMultiArray("acc", [&](MultiArray& acc) {
        held = acc.value(0).value();
        (void)acc.setValue(0, 0);
    }));
    EXPECT_EQ(held, 7);
    EXPECT_EQ(step(*first, 5), 5);
    EXPECT_FALSE(first->withMultiArray("nothing", [](MultiArray&) {}));
}

TEST_F(ModelTest, StatefulModelRefusesPredictionWithoutItsState) {
    const auto model = load("accumulator");
    const auto stateless = load("affine");
    ASSERT_TRUE(model && stateless);
    auto foreign = stateless->makeState().value();

    const auto withoutState = model->prediction(input(floats({1}, {1})));
    const auto withForeignState = model->prediction(input(floats({1}, {1})), *foreign);

    ASSERT_FALSE(withoutState.ok());
    EXPECT_TRUE(isModelError(withoutState.error(), ModelErrorKind::invalidInput));
    ASSERT_FALSE(withForeignState.ok());
    EXPECT_TRUE(isModelError(withForeignState.error(), ModelErrorKind::invalidInput));
}

TEST_F(ModelTest, StatelessModelGivesAnEmptyStateThatPredictionsAccept) {
    const auto model = load("affine");
    ASSERT_TRUE(model);
    auto state = model->makeState();
    ASSERT_TRUE(state.ok());

    const auto output = model->prediction(input(floats({1, 4}, {0, 0, 0, 0})), **state);

    ASSERT_TRUE(output.ok());
    EXPECT_EQ(valuesOf(**output, "y"), (std::vector<double>{1, 1, 1, 1}));
}

}  // namespace
}  // namespace korvane::platform::ml
