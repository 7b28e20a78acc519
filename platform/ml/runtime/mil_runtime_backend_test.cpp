#include "platform/ml/runtime/mil_runtime_backend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/model_compiler.h"
#include "platform/ml/model_error.h"
#include "platform/ml/runtime/mil_parser.h"
#include "platform/ml/runtime/testing/ml_model_writer.h"
#include "platform/ml/runtime/testing/sample_programs.h"
#include "platform/ml/runtime/testing/weight_file_builder.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform::ml::runtime {
namespace {

using platform::testing::writeBytes;

std::shared_ptr<MultiArray> array(std::vector<std::int64_t> shape, std::vector<float> values) {
    auto made = MultiArray::create(std::move(shape), MultiArrayDataType::Float32);
    for (std::size_t i = 0; i < values.size(); ++i)
        (void)(*made)->setValue(static_cast<std::int64_t>(i), values[i]);
    return *made;
}

std::vector<double> valuesOf(const FeatureProvider& outputs, const std::string& name) {
    std::vector<double> values;
    const auto feature = outputs.featureValue(name);
    if (!feature || !feature->multiArrayValue())
        return values;
    const auto& output = *feature->multiArrayValue();
    for (std::int64_t i = 0; i < output.count(); ++i)
        values.push_back(*output.value(i));
    return values;
}

// fp16 weights [[1, 2, 3], [4, 5, 6]] in the weight file, an inline fp16 bias, fp32 input and
// output around fp16 work: the shape of a converted model.
constexpr std::string_view kLinearProgram = R"(program(1.3)
[buildInfo = dict<string, string>({{"coremltools-version", "8.0"}})]
{
    func main<ios18>(tensor<fp32, [1, 3]> x) {
        tensor<fp16, [2, 3]> w = const()[name = string("w"), val = tensor<fp16, [2, 3]>(BLOBFILE(path = string("@model_path/weights/weight.bin"), offset = uint64(64)))];
        tensor<fp16, [2]> b = const()[name = string("b"), val = tensor<fp16, [2]>([0x1p-1, -0x1p+0])];
        string to16 = const()[name = string("to16"), val = string("fp16")];
        tensor<fp16, [1, 3]> x16 = cast(dtype = to16, x = x)[name = string("cast_in")];
        tensor<fp16, [1, 2]> y16 = linear(bias = b, weight = w, x = x16)[name = string("linear_0")];
        string to32 = const()[name = string("to32"), val = string("fp32")];
        tensor<fp32, [1, 2]> y = cast(dtype = to32, x = y16)[name = string("cast_out")];
    } -> (y);
})";

class MilRuntimeBackendTest : public ::testing::Test {
protected:
    void SetUp() override { setModelBackendFactory(makeMilRuntimeBackend); }
    void TearDown() override { setModelBackendFactory({}); }

    std::filesystem::path writeModel(std::string_view program,
                                     const testing::WeightFileBuilder& weights,
                                     nlohmann::json metadata = nullptr) {
        const auto folder = folder_.path() / "Model.mlmodelc";
        std::filesystem::remove_all(folder);
        if (metadata.is_null()) {
            metadata = platform::testing::metadataFor(std::nullopt, {{"author", "tests"}});
            metadata[0]["outputSchema"] = nlohmann::json::array({{{"name", "y"},
                                                                  {"type", "MultiArray"},
                                                                  {"dataType", "Float32"},
                                                                  {"shape", "[]"}}});
        }
        writeBytes(folder / "coremldata.bin", std::string(32, '\x01'));
        writeBytes(folder / "metadata.json", metadata.dump(2));
        writeBytes(folder / "model.mil", std::string(program));
        weights.write(folder / "weights" / "weight.bin");
        return folder;
    }

    static testing::WeightFileBuilder linearWeights() {
        testing::WeightFileBuilder weights;
        std::vector<Float16> values;
        for (float v : {1.f, 2.f, 3.f, 4.f, 5.f, 6.f})
            values.push_back(Float16::fromFloat(v));
        weights.addValues(1, values);
        return weights;
    }

    platform::testing::TempFolder folder_;
};

TEST_F(MilRuntimeBackendTest, PredictsWithWeightsFromTheWeightFile) {
    auto model = Model::load(writeModel(kLinearProgram, linearWeights()));
    ASSERT_TRUE(model.ok()) << model.error().message;
    const DictionaryFeatureProvider input(
        {{"x", FeatureValue::fromMultiArray(array({1, 3}, {1, 1, 2}))}});
    auto outputs = (*model)->prediction(input);
    ASSERT_TRUE(outputs.ok()) << outputs.error().message;
    // [1 + 2 + 6 + 0.5, 4 + 5 + 12 - 1]
    EXPECT_EQ(valuesOf(**outputs, "y"), (std::vector<double>{9.5, 20}));
}

TEST_F(MilRuntimeBackendTest, DescribesTheFunctionFromTheProgram) {
    auto model = Model::load(writeModel(kLinearProgram, linearWeights()));
    ASSERT_TRUE(model.ok()) << model.error().message;
    const ModelDescription& description = (*model)->modelDescription();
    ASSERT_EQ(description.inputs.size(), 1u);
    EXPECT_EQ(description.inputs[0].name, "x");
    EXPECT_EQ(description.inputs[0].dataType, MultiArrayDataType::Float32);
    EXPECT_EQ(description.inputs[0].shape, (std::vector<std::int64_t>{1, 3}));
    ASSERT_EQ(description.outputs.size(), 1u);
    // The folder's metadata leaves the output's shape open; the program knows it.
    EXPECT_EQ(description.outputs[0].shape, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(description.outputs[0].dataType, MultiArrayDataType::Float32);
    EXPECT_EQ(description.userMetadata.at("author"), "tests");
}

TEST_F(MilRuntimeBackendTest, TakesFlexibleShapesFromTheProgram) {
    auto model = Model::load(writeModel(R"(program(1.0) {
    func main<ios16>(tensor<fp32, [1, ?]> x) [FlexibleShapeInformation = tuple<tuple<tensor<string, []>, dict<tensor<string, []>, tensor<int32, [?]>>>, tuple<tensor<string, []>, dict<tensor<string, []>, list<tensor<int32, [2]>, ?>>>>((("DefaultShapes", {{"x", [1, 3]}}), ("RangeDims", {{"x", [[1, 1], [1, 8]]}})))] {
        tensor<fp32, [1, ?]> y = add(x = x, y = x)[name = tensor<string, []>("twice")];
    } -> (y);
})",
                                        {}));
    ASSERT_TRUE(model.ok()) << model.error().message;
    const FeatureDescription& x = (*model)->modelDescription().inputs.at(0);
    EXPECT_EQ(x.shape, (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(x.shapeRanges, (std::vector<SizeRange>{{1, 1}, {1, 8}}));
    for (const std::int64_t width : {1, 5, 8}) {
        const DictionaryFeatureProvider input(
            {{"x", FeatureValue::fromMultiArray(array(
                       {1, width}, std::vector<float>(static_cast<std::size_t>(width), 2)))}});
        auto outputs = (*model)->prediction(input);
        ASSERT_TRUE(outputs.ok()) << outputs.error().message;
        EXPECT_EQ(valuesOf(**outputs, "y"),
                  std::vector<double>(static_cast<std::size_t>(width), 4));
    }
    const DictionaryFeatureProvider tooWide(
        {{"x", FeatureValue::fromMultiArray(array({1, 9}, std::vector<float>(9, 1)))}});
    auto refused = (*model)->prediction(tooWide);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(isModelError(refused.error(), ModelErrorKind::invalidInput));
}

TEST_F(MilRuntimeBackendTest, SeparatesDamagedFilesFromProgramsItCannotRun) {
    const struct {
        const char* name;
        std::string program;
        bool damaged;
        const char* message;
    } cases[] = {
        {"op the runtime lacks",
         "program(1.3) {\n func main<ios18>(tensor<fp32, [1, 3]> x) {\n"
         "  tensor<fp32, [1, 3]> y = hyperbolic_frobnicate(x = x)[name = string(\"f\")];\n"
         " } -> (y);\n}",
         false, "the program uses the operation \"hyperbolic_frobnicate\" (line 3)"},
        {"element type the runtime lacks",
         "program(1.3) {\n func main<ios18>(tensor<fp8e4m3fn, [1, 3]> x) {\n } -> (x);\n}", false,
         "the element type 'fp8e4m3fn' is not supported"},
        {"opset the runtime lacks",
         "program(1.3) {\n func main<ios26>(tensor<fp32, [1]> x) {\n } -> (x);\n}", false,
         "opset \"ios26\""},
        {"cut-off program text",
         std::string(kLinearProgram.substr(0, kLinearProgram.find("string to16"))), true,
         "model.mil is damaged: model.mil line"},
        {"program text in a form the parser does not follow",
         "program(1.3) {\n func main<ios18>(tensor<fp32, [1]> x) {\n"
         "  tensor<fp32, [1]> y = relu(x = x) @ gpu;\n } -> (y);\n}",
         false, "its program uses a form this runtime does not read (model.mil line 3"},
        {"weight declared with another type",
         std::string("program(1.3) {\n func main<ios18>(tensor<fp32, [1]> x) {\n"
                     "  tensor<fp32, [6]> w = const()[name = string(\"w\"), val = tensor<fp32, "
                     "[6]>(BLOBFILE(path = string(\"@model_path/weights/weight.bin\"), offset = "
                     "uint64(64)))];\n } -> (x);\n}"),
         true, "holds fp16 data where the program declares fp32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = Model::load(writeModel(c.program, linearWeights()));
        ASSERT_FALSE(model.ok());
        EXPECT_EQ(isDamagedModelError(model.error()), c.damaged) << model.error().code;
        if (!c.damaged) {
            EXPECT_TRUE(isModelError(model.error(), ModelErrorKind::runtimeUnavailable));
        }
        EXPECT_NE(model.error().message.find(c.message), std::string::npos)
            << model.error().message;
    }
}

constexpr std::string_view kTwoFunctions = R"(program(1.3) {
    func double<ios18>(tensor<fp32, [2]> x) {
        tensor<fp32, [2]> y = mul(x = x, y = fp32(2))[name = string("d")];
    } -> (y);
    func triple<ios18>(tensor<fp32, [2]> x) {
        tensor<fp32, [2]> y = mul(x = x, y = fp32(3))[name = string("t")];
    } -> (y);
})";

TEST_F(MilRuntimeBackendTest, RunsTheFunctionTheConfigurationNames) {
    const auto folder = writeModel(kTwoFunctions, {});
    const DictionaryFeatureProvider input(
        {{"x", FeatureValue::fromMultiArray(array({2}, {1, 2}))}});
    const struct {
        const char* function;
        std::vector<double> expected;
    } cases[] = {{"double", {2, 4}}, {"triple", {3, 6}}};
    for (const auto& c : cases) {
        ModelConfiguration configuration;
        configuration.functionName = c.function;
        auto model = Model::load(folder, configuration);
        ASSERT_TRUE(model.ok()) << model.error().message;
        auto outputs = (*model)->prediction(input);
        ASSERT_TRUE(outputs.ok()) << outputs.error().message;
        EXPECT_EQ(valuesOf(**outputs, "y"), c.expected) << c.function;
    }
    ModelConfiguration unknown;
    unknown.functionName = "quadruple";
    auto refused = Model::load(folder, unknown);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(isModelError(refused.error(), ModelErrorKind::runtimeUnavailable));
    EXPECT_NE(refused.error().message.find("no function \"quadruple\" (it has: double, triple)"),
              std::string::npos)
        << refused.error().message;
    // Without a name, a model of several functions and no "main" has no default to run.
    EXPECT_FALSE(Model::load(folder).ok());
}

TEST_F(MilRuntimeBackendTest, CarriesStateAcrossPredictionsPerStateObject) {
    auto model = Model::load(writeModel(R"(program(1.3) {
    func main<ios18>(state<tensor<fp16, [1]>> acc, tensor<fp16, [1]> x) {
        tensor<fp16, [1]> a = read_state(input = acc)[name = string("read")];
        tensor<fp16, [1]> y = add(x = x, y = a)[name = string("y")];
        write_state(data = y, input = acc)[name = string("upd_write_state")];
    } -> (y);
})",
                                        {}));
    ASSERT_TRUE(model.ok()) << model.error().message;
    ASSERT_EQ((*model)->modelDescription().states.size(), 1u);
    auto first = (*model)->makeState();
    auto second = (*model)->makeState();
    ASSERT_TRUE(first.ok() && second.ok());
    auto x = MultiArray::create({1}, MultiArrayDataType::Float16);
    (void)(*x)->setValue(0, 1.5);
    const DictionaryFeatureProvider input({{"x", FeatureValue::fromMultiArray(*x)}});
    for (const double expected : {1.5, 3.0, 4.5}) {
        auto outputs = (*model)->prediction(input, **first);
        ASSERT_TRUE(outputs.ok()) << outputs.error().message;
        EXPECT_EQ(valuesOf(**outputs, "y"), std::vector<double>{expected});
    }
    auto other = (*model)->prediction(input, **second);
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(valuesOf(**other, "y"), std::vector<double>{1.5});
    (**first).withMultiArray("acc", [](MultiArray& buffer) { EXPECT_EQ(*buffer.value(0), 4.5); });
    EXPECT_FALSE((*model)->prediction(input).ok());
}

TEST_F(MilRuntimeBackendTest, ServesPredictionsFromSeveralThreads) {
    auto model = Model::load(writeModel(kLinearProgram, linearWeights()));
    ASSERT_TRUE(model.ok()) << model.error().message;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                const auto v = static_cast<float>((t * 25 + i) % 8);
                const DictionaryFeatureProvider input(
                    {{"x", FeatureValue::fromMultiArray(array({1, 3}, {v, 0, 0}))}});
                auto outputs = (*model)->prediction(input);
                if (!outputs.ok() ||
                    valuesOf(**outputs, "y") != std::vector<double>{v + 0.5, 4 * v - 1})
                    ++wrong;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

// ----- model packages: the protobuf form of the same programs -----

class ModelPackageTest : public MilRuntimeBackendTest {
protected:
    // `text` as a model package (program and description in the protobuf) compiled with
    // compileModel; returns the compiled folder.
    std::filesystem::path compilePackage(std::string_view text,
                                         const testing::WeightFileBuilder& weights,
                                         const ModelDescription& description = {}) {
        auto program = parseMilProgram(text);
        EXPECT_TRUE(program.ok()) << (program.ok() ? "" : program.error().message);
        testing::WeightFileBuilder copy = weights;
        return compileBytes(
            testing::serializeMlModel(program.ok() ? *program : Program{}, description),
            copy.bytes());
    }

    std::filesystem::path compileBytes(const std::string& modelBytes,
                                       std::span<const std::byte> weights) {
        const auto package =
            testing::writeModelPackage(folder_.path(), "Sample", modelBytes, weights);
        auto compiled = compileModel(package, folder_.path() / "compiled");
        EXPECT_TRUE(compiled.ok()) << (compiled.ok() ? "" : compiled.error().message);
        return compiled.ok() ? *compiled : std::filesystem::path();
    }
};

// Random inputs for everything the description lists, of its element type and shape.
DictionaryFeatureProvider::Features randomInputs(const ModelDescription& description,
                                                 std::mt19937& random) {
    std::uniform_real_distribution<double> values(-1, 1);
    DictionaryFeatureProvider::Features features;
    for (const FeatureDescription& input : description.inputs) {
        auto made = MultiArray::create(input.shape, *input.dataType);
        for (std::int64_t i = 0; i < (*made)->count(); ++i)
            (void)(*made)->setValue(i, values(random));
        features.emplace(input.name, FeatureValue::fromMultiArray(*made));
    }
    return features;
}

TEST_F(ModelPackageTest, WholeProgramsGiveIdenticalOutputsAsTextAndAsPackage) {
    std::mt19937 random(7);
    const struct {
        const char* name;
        testing::SampleProgram sample;
    } cases[] = {
        {"LSTM transducer step", testing::lstmTransducerStep(random)},
        {"convolution and attention block", testing::convolutionAttentionBlock(random)},
        {"stateful cache update", testing::statefulCacheUpdate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto fromText = Model::load(
            writeModel(c.sample.text, c.sample.weights, platform::testing::metadataFor({})));
        ASSERT_TRUE(fromText.ok()) << fromText.error().message;
        auto fromPackage = Model::load(compilePackage(c.sample.text, c.sample.weights));
        ASSERT_TRUE(fromPackage.ok()) << fromPackage.error().message;
        const ModelDescription& description = (*fromText)->modelDescription();
        EXPECT_EQ((*fromPackage)->modelDescription(), description);

        // States persist across the steps, so each step also checks what the last one left.
        std::shared_ptr<ModelState> textState, packageState;
        if (!description.states.empty()) {
            textState = *(*fromText)->makeState();
            packageState = *(*fromPackage)->makeState();
        }
        for (int step = 0; step < 3; ++step) {
            const DictionaryFeatureProvider input(randomInputs(description, random));
            auto expected = textState ? (*fromText)->prediction(input, *textState)
                                      : (*fromText)->prediction(input);
            auto actual = packageState ? (*fromPackage)->prediction(input, *packageState)
                                       : (*fromPackage)->prediction(input);
            ASSERT_TRUE(expected.ok()) << expected.error().message;
            ASSERT_TRUE(actual.ok()) << actual.error().message;
            for (const FeatureDescription& output : description.outputs) {
                const auto want = valuesOf(**expected, output.name);
                ASSERT_FALSE(want.empty()) << output.name;
                // Doubles hold fp16 and fp32 values exactly: equal means bit-identical.
                EXPECT_EQ(valuesOf(**actual, output.name), want) << output.name << " " << step;
            }
        }
    }
}

TEST_F(ModelPackageTest, TakesTheDescriptionFromTheProtobuf) {
    ModelDescription description;
    description.inputs.push_back(FeatureDescription{"x",
                                                    FeatureType::multiArray,
                                                    MultiArrayDataType::Float32,
                                                    {1, 3},
                                                    {{1, 1}, {1, 8}},
                                                    {},
                                                    false});
    description.userMetadata["com.github.apple.coremltools.version"] = "8.0";
    auto model = Model::load(compilePackage(R"(program(1.0) {
    func main<ios16>(tensor<fp32, [1, ?]> x) {
        tensor<fp32, [1, ?]> y = add(x = x, y = x)[name = tensor<string, []>("twice")];
    } -> (y);
})",
                                            {}, description));
    ASSERT_TRUE(model.ok()) << model.error().message;
    const ModelDescription& described = (*model)->modelDescription();
    ASSERT_EQ(described.inputs.size(), 1u);
    EXPECT_EQ(described.inputs[0].shape, (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(described.inputs[0].shapeRanges, (std::vector<SizeRange>{{1, 1}, {1, 8}}));
    EXPECT_EQ(described.userMetadata.at("com.github.apple.coremltools.version"), "8.0");
    for (const std::int64_t width : {1, 8}) {
        const DictionaryFeatureProvider input(
            {{"x", FeatureValue::fromMultiArray(array(
                       {1, width}, std::vector<float>(static_cast<std::size_t>(width), 2)))}});
        auto outputs = (*model)->prediction(input);
        ASSERT_TRUE(outputs.ok()) << outputs.error().message;
        EXPECT_EQ(valuesOf(**outputs, "y"),
                  std::vector<double>(static_cast<std::size_t>(width), 4));
    }
    const DictionaryFeatureProvider tooWide(
        {{"x", FeatureValue::fromMultiArray(array({1, 9}, std::vector<float>(9, 1)))}});
    EXPECT_FALSE((*model)->prediction(tooWide).ok());
}

TEST_F(ModelPackageTest, RunsTheDefaultFunctionThePackageNames) {
    auto program = parseMilProgram(kTwoFunctions);
    ASSERT_TRUE(program.ok());
    CoreML::Specification::Model proto = testing::mlModelFor(*program);
    // Each function has its own description: only triple's input is optional.
    ModelDescription optionalInput;
    FeatureDescription x;
    x.name = "x";
    x.isOptional = true;
    optionalInput.inputs.push_back(x);
    testing::describeInProto({}, "double", *proto.mutable_description()->add_functions());
    testing::describeInProto(optionalInput, "triple",
                             *proto.mutable_description()->add_functions());
    proto.mutable_description()->set_defaultfunctionname("triple");
    const auto compiled = compileBytes(proto.SerializeAsString(), {});
    const DictionaryFeatureProvider input(
        {{"x", FeatureValue::fromMultiArray(array({2}, {1, 2}))}});
    const struct {
        std::optional<std::string> configured;
        std::vector<double> expected;
        bool optionalInput;
    } cases[] = {{std::nullopt, {3, 6}, true}, {"double", {2, 4}, false}};
    for (const auto& c : cases) {
        ModelConfiguration configuration;
        configuration.functionName = c.configured;
        auto model = Model::load(compiled, configuration);
        ASSERT_TRUE(model.ok()) << model.error().message;
        EXPECT_EQ((*model)->modelDescription().inputs.at(0).isOptional, c.optionalInput);
        auto outputs = (*model)->prediction(input);
        ASSERT_TRUE(outputs.ok()) << outputs.error().message;
        EXPECT_EQ(valuesOf(**outputs, "y"), c.expected);
    }
}

TEST_F(ModelPackageTest, SeparatesDamagedPackagesFromProgramsItCannotRun) {
    auto programBytes = [](std::string_view text) {
        auto program = parseMilProgram(text);
        EXPECT_TRUE(program.ok());
        return testing::serializeMlModel(program.ok() ? *program : Program{});
    };
    const std::string linear = programBytes(kLinearProgram);
    CoreML::Specification::Model neuralNetwork;
    neuralNetwork.set_specificationversion(4);
    neuralNetwork.mutable_neuralnetwork();
    std::string outside(kLinearProgram);
    outside.replace(outside.find("@model_path/weights"), 19, "@model_path/../../weights");
    const struct {
        const char* name;
        std::string bytes;
        bool damaged;
        const char* message;
    } cases[] = {
        {"cut-off model file", linear.substr(0, linear.size() / 2), true,
         "model.mlmodel is damaged: model.mlmodel is not a readable model file"},
        {"another kind of model", neuralNetwork.SerializeAsString(), false,
         "a model of the neural network kind"},
        {"op the runtime lacks",
         programBytes("program(1.3) {\n func main<ios18>(tensor<fp32, [1, 3]> x) {\n"
                      "  tensor<fp32, [1, 3]> y = hyperbolic_frobnicate(x = x)[name = "
                      "string(\"f\")];\n } -> (y);\n}"),
         false, "hyperbolic_frobnicate"},
        {"weight reference leaving the folder", programBytes(outside), true,
         "model.mlmodel is damaged: a weight reference points outside the model"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::WeightFileBuilder weights = linearWeights();
        auto model = Model::load(compileBytes(c.bytes, weights.bytes()));
        ASSERT_FALSE(model.ok());
        EXPECT_EQ(isDamagedModelError(model.error()), c.damaged) << model.error().code;
        if (!c.damaged) {
            EXPECT_TRUE(isModelError(model.error(), ModelErrorKind::runtimeUnavailable));
        }
        EXPECT_NE(model.error().message.find(c.message), std::string::npos)
            << model.error().message;
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
