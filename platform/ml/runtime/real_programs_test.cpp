// coremltools' own ML programs as fixtures of the text grammar: the old and new weight-reference
// forms, a multifunction program with weights shared between functions, and the iOS18 sparse
// compression ops. They are read from the shared fixture folder beside the repository
// (KORVANE_ML_PROGRAMS overrides where it is); each carries no weights, so the test writes a
// weight file that satisfies every reference at the program's own offsets. Every program loads and
// runs as a compiled folder and as a package with the same outputs; every cut of its text is a
// damaged file (the model cache fetches such a model again); a model of several functions and none
// named "main" runs the default function its description names.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/model_backend.h"
#include "platform/ml/model_compiler.h"
#include "platform/ml/model_error.h"
#include "platform/ml/runtime/mil_parser.h"
#include "platform/ml/runtime/mil_runtime_backend.h"
#include "platform/ml/runtime/testing/ml_model_writer.h"
#include "platform/ml/runtime/testing/sample_programs.h"
#include "platform/ml/runtime/testing/weight_file_builder.h"
#include "platform/ml/runtime/weight_blob_file.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform::ml::runtime {
namespace {

namespace fs = std::filesystem;
using platform::testing::writeBytes;

std::optional<fs::path> programsFolder() {
    if (const char* named = std::getenv("KORVANE_ML_PROGRAMS"))
        return fs::path(named);
    // A worktree sits a level or two further down than the main checkout.
    for (fs::path folder = KORVANE_SOURCE_DIR; folder.has_relative_path();
         folder = folder.parent_path()) {
        if (fs::is_directory(folder.parent_path() / "shared" / "ml-programs"))
            return folder.parent_path() / "shared" / "ml-programs";
    }
    return std::nullopt;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One fixture: its program text, parsed, and a weight file for it.
struct RealProgram {
    std::string name;
    std::string text;
    // Its own metadata.json where it has one.
    nlohmann::json metadata = platform::testing::metadataFor({});
    Program program;
    testing::WeightFileBuilder weights;
    // Each blob's values by record offset, as written.
    std::map<std::uint64_t, std::vector<double>> blobs;
};

// The value written for element i of a generated blob: small, exact in every dtype used, and
// different between blobs of one shape (each starts where its record offset says).
double patternValue(DType type, std::size_t i) {
    if (isSubByte(type))
        return static_cast<double>(i % 2);
    if (isInteger(type))
        return static_cast<double>(static_cast<int>(i % 7) - 3);
    return static_cast<double>(static_cast<int>((i * 5) % 17) - 8) / 16.0;
}

std::vector<std::byte> encode(DType type, const std::vector<double>& values) {
    std::vector<std::byte> bytes;
    auto append = [&](const auto& value) {
        const auto* at = reinterpret_cast<const std::byte*>(&value);
        bytes.insert(bytes.end(), at, at + sizeof(value));
    };
    if (isSubByte(type)) {
        std::vector<int> fields(values.begin(), values.end());
        return testing::WeightFileBuilder::pack(dtypeBits(type), fields);
    }
    for (const double value : values) {
        switch (type) {
            case DType::Float16:
                append(Float16::fromFloat(static_cast<float>(value)));
                break;
            case DType::Float32:
                append(static_cast<float>(value));
                break;
            case DType::Int8:
                append(static_cast<std::int8_t>(value));
                break;
            case DType::UInt8:
                append(static_cast<std::uint8_t>(value));
                break;
            default:
                ADD_FAILURE() << "no generator for " << dtypeName(type);
        }
    }
    return bytes;
}

// overrides.json: {"<output of the op>.<input>": {"fill": v}} fills that input's blob with v.
std::map<std::uint64_t, double> readOverrides(const fs::path& folder, const Program& program) {
    std::map<std::uint64_t, double> fills;
    if (!fs::exists(folder / "overrides.json"))
        return fills;
    const auto overrides = nlohmann::json::parse(readText(folder / "overrides.json"));
    for (const auto& [key, value] : overrides.items()) {
        const std::string output = key.substr(0, key.find('.'));
        const std::string input = key.substr(key.find('.') + 1);
        for (const Function& function : program.functions) {
            forEachOperation(function.block, [&, &value = value](const Operation& operation) {
                bool makes = false;
                for (const NamedType& out : operation.outputs)
                    makes = makes || out.name == output;
                const auto bound = operation.inputs.find(input);
                if (makes && bound != operation.inputs.end() &&
                    bound->second.bindings.front().literal &&
                    bound->second.bindings.front().literal->blob) {
                    fills[bound->second.bindings.front().literal->blob->offset] =
                        value.at("fill").get<double>();
                }
            });
        }
    }
    return fills;
}

RealProgram loadFixture(const fs::path& folder) {
    RealProgram fixture;
    fixture.name = folder.filename().string();
    fixture.text = readText(folder / "model.mil");
    if (fs::exists(folder / "metadata.json"))
        fixture.metadata = nlohmann::json::parse(readText(folder / "metadata.json"));
    auto parsed = parseMilProgram(fixture.text);
    EXPECT_TRUE(parsed.ok()) << fixture.name << ": " << (parsed.ok() ? "" : parsed.error().message);
    if (!parsed.ok())
        return fixture;
    fixture.program = std::move(*parsed);
    // Every weight reference with its declared type, by offset (shared blobs once).
    std::map<std::uint64_t, ValueType> references;
    auto visitLiteral = [&](const Literal& literal) {
        if (literal.blob)
            references.emplace(literal.blob->offset, literal.type);
    };
    for (const Function& function : fixture.program.functions) {
        forEachOperation(function.block, [&](const Operation& operation) {
            for (const auto& [key, argument] : operation.inputs) {
                for (const Binding& binding : argument.bindings) {
                    if (binding.literal)
                        visitLiteral(*binding.literal);
                }
            }
            for (const auto& [key, attribute] : operation.attributes)
                visitLiteral(attribute);
        });
    }
    const auto fills = readOverrides(folder, fixture.program);
    for (const auto& [offset, type] : references) {
        const auto count = static_cast<std::size_t>(elementCount(type.shapeOrUnknown()));
        std::vector<double> values(count);
        for (std::size_t i = 0; i < count; ++i) {
            const auto fill = fills.find(offset);
            values[i] = fill != fills.end() ? fill->second : patternValue(type.dtype, i + offset);
        }
        const auto code = blobDataTypeOf(type.dtype);
        EXPECT_TRUE(code) << dtypeName(type.dtype);
        const std::vector<std::byte> bytes = encode(type.dtype, values);
        const std::uint64_t padding =
            isSubByte(type.dtype) ? (8 - count * dtypeBits(type.dtype) % 8) % 8 : 0;
        const std::uint64_t written = fixture.weights.add(
            static_cast<std::uint32_t>(code.value_or(BlobDataType::Float32)), bytes, padding);
        EXPECT_EQ(written, offset) << fixture.name << ": blobs laid out as the program expects";
        fixture.blobs[offset] = std::move(values);
    }
    return fixture;
}

std::vector<RealProgram> realPrograms() {
    std::vector<RealProgram> fixtures;
    const auto folder = programsFolder();
    if (!folder)
        return fixtures;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(*folder)) {
        if (fs::exists(entry.path() / "model.mil"))
            folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    for (const fs::path& each : folders)
        fixtures.push_back(loadFixture(each));
    return fixtures;
}

// Inputs for every parameter of `function`, of its dtype and shape, from a fixed pattern.
DictionaryFeatureProvider inputsFor(const Function& function) {
    DictionaryFeatureProvider::Features features;
    for (const NamedType& input : function.inputs) {
        const Shape shape = input.type.shapeOrUnknown();
        auto made =
            MultiArray::create(std::vector<std::int64_t>(shape.begin(), shape.end()),
                               input.type.dtype == DType::Float16 ? MultiArrayDataType::Float16
                                                                  : MultiArrayDataType::Float32);
        for (std::int64_t i = 0; i < (*made)->count(); ++i)
            (void)(*made)->setValue(i, static_cast<double>((i * 3) % 11 - 5) / 4.0);
        features.emplace(input.name, FeatureValue::fromMultiArray(*made));
    }
    return DictionaryFeatureProvider(std::move(features));
}

std::vector<double> realProgramOutputValues(const FeatureProvider& outputs,
                                            const std::string& name) {
    std::vector<double> values;
    const auto feature = outputs.featureValue(name);
    if (!feature || !feature->multiArrayValue())
        return values;
    for (std::int64_t i = 0; i < feature->multiArrayValue()->count(); ++i)
        values.push_back(*feature->multiArrayValue()->value(i));
    return values;
}

class RealProgramsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setModelBackendFactory(makeMilRuntimeBackend);
        fixtures_ = realPrograms();
        if (fixtures_.empty())
            GTEST_SKIP() << "no ML program fixtures: set KORVANE_ML_PROGRAMS to their folder";
    }
    void TearDown() override { setModelBackendFactory({}); }

    const RealProgram& fixture(std::string_view name) const {
        for (const RealProgram& each : fixtures_) {
            if (each.name == name)
                return each;
        }
        static const RealProgram none;
        ADD_FAILURE() << "no fixture " << name;
        return none;
    }

    fs::path writeFolder(const std::string& text, const testing::WeightFileBuilder& weights,
                         const nlohmann::json& metadata) {
        const fs::path folder = folder_.path() / fmt::format("Model{}.mlmodelc", ++made_);
        writeBytes(folder / "coremldata.bin", std::string(32, '\x01'));
        writeBytes(folder / "metadata.json", metadata.dump(2));
        writeBytes(folder / "model.mil", text);
        testing::WeightFileBuilder copy = weights;
        if (copy.bytes().size() > 64)
            copy.write(folder / "weights" / "weight.bin");
        return folder;
    }

    fs::path writePackage(const CoreML::Specification::Model& model,
                          const testing::WeightFileBuilder& weights) {
        testing::WeightFileBuilder copy = weights;
        const std::string name = fmt::format("Package{}", ++made_);
        const auto package = testing::writeModelPackage(
            folder_.path(), name, model.SerializeAsString(),
            copy.bytes().size() > 64 ? std::span<const std::byte>(copy.bytes())
                                     : std::span<const std::byte>());
        auto compiled = compileModel(package, folder_.path() / "compiled");
        EXPECT_TRUE(compiled.ok()) << (compiled.ok() ? "" : compiled.error().message);
        return compiled.ok() ? *compiled : fs::path();
    }

    // The outputs of `function` of the model at `folder` (the default function when empty).
    std::map<std::string, std::vector<double>> run(const fs::path& folder, const Function& function,
                                                   std::optional<std::string> functionName) {
        ModelConfiguration configuration;
        configuration.functionName = std::move(functionName);
        auto model = Model::load(folder, configuration);
        EXPECT_TRUE(model.ok()) << (model.ok() ? "" : model.error().message);
        if (!model.ok())
            return {};
        auto outputs = (*model)->prediction(inputsFor(function));
        EXPECT_TRUE(outputs.ok()) << (outputs.ok() ? "" : outputs.error().message);
        std::map<std::string, std::vector<double>> values;
        for (const std::string& name : function.block.outputs)
            values[name] =
                outputs.ok() ? realProgramOutputValues(**outputs, name) : std::vector<double>{};
        return values;
    }

    std::vector<RealProgram> fixtures_;
    platform::testing::TempFolder folder_;
    int made_ = 0;
};

TEST_F(RealProgramsTest, EveryFunctionRunsAlikeAsCompiledFolderAndAsPackage) {
    for (const RealProgram& fixture : fixtures_) {
        SCOPED_TRACE(fixture.name);
        const fs::path text = writeFolder(fixture.text, fixture.weights, fixture.metadata);
        const fs::path package =
            writePackage(testing::mlModelFor(fixture.program), fixture.weights);
        for (const Function& function : fixture.program.functions) {
            SCOPED_TRACE(function.name);
            const auto fromText = run(text, function, function.name);
            EXPECT_EQ(run(package, function, function.name), fromText);
            for (const auto& [name, values] : fromText)
                EXPECT_FALSE(values.empty()) << name;
        }
    }
}

// Outputs against what each program computes, from the blobs written and the inputs given.
TEST_F(RealProgramsTest, ComputeWhatTheirSourcesSay) {
    std::vector<double> x(500);
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<double>(static_cast<int>(i * 3 % 11) - 5) / 4.0;
    auto sum = [](std::vector<double> a, const std::vector<double>& b, double scale = 1) {
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] += scale * b[i];
        return a;
    };
    const RealProgram& sharing = fixture("coremltools-weight-sharing-ios16");
    const RealProgram& functions = fixture("coremltools-weight-sharing-multifunction");
    const RealProgram& sparse = fixture("coremltools-sparse-constexpr");
    const RealProgram& add = fixture("coremltools-add_model");
    std::vector<double> sparseExpected;
    for (const double value : sparse.blobs.at(256))
        sparseExpected.push_back(static_cast<double>(static_cast<float>((value - 1) * 0.1f)));
    std::vector<double> products;
    for (std::size_t i = 0; i < 10; ++i)
        products.push_back(static_cast<double>(Float16::fromFloat(x[i] * x[i]).toFloat()));
    const struct {
        const RealProgram& fixture;
        const char* function;
        const char* output;
        std::vector<double> expected;
    } cases[] = {
        {sharing, "main", "add_2", sum(sum(x, sharing.blobs.at(64), 2), sharing.blobs.at(2176))},
        {functions, "main", "add_0", sum(x, functions.blobs.at(64))},
        {functions, "func_1", "add_2",
         sum(sum(x, functions.blobs.at(2176)), functions.blobs.at(64))},
        {sparse, "main", "constexpr_sparse_to_dense_0", sparseExpected},
        {add, "main", "var_3", products},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture.name + " " + c.function);
        const Function* function = c.fixture.program.function(c.function);
        ASSERT_NE(function, nullptr);
        const auto outputs = run(writeFolder(c.fixture.text, c.fixture.weights, c.fixture.metadata),
                                 *function, std::string(c.function));
        const std::vector<double>& actual = outputs.at(c.output);
        ASSERT_EQ(actual.size(), c.expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i)
            ASSERT_NEAR(actual[i], c.expected[i], 1e-5) << i;
    }
}

// A cut-off download must send the model cache to fetch the model again, not be taken for a model
// this runtime cannot run: any cut of a program is a truncated text to the parser, and a compiled
// folder holding one is a damaged file.
TEST_F(RealProgramsTest, EveryCutOfAProgramIsADamagedFile) {
    std::mt19937 random(11);
    std::vector<std::pair<std::string, std::string>> texts;
    for (const RealProgram& fixture : fixtures_)
        texts.emplace_back(fixture.name, fixture.text);
    texts.emplace_back("LSTM transducer step", testing::lstmTransducerStep(random).text);
    texts.emplace_back("convolution and attention block",
                       testing::convolutionAttentionBlock(random).text);
    texts.emplace_back("stateful cache update", testing::statefulCacheUpdate().text);
    // Random cuts (a sweep of every one takes a minute under the sanitizers).
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        const std::size_t end = text.find_last_not_of(" \t\r\n") + 1;
        std::uniform_int_distribution<std::size_t> anywhere(0, end - 1);
        for (int i = 0; i < 400; ++i) {
            const std::size_t cut = anywhere(random);
            auto parsed = parseMilProgram(std::string_view(text).substr(0, cut));
            ASSERT_FALSE(parsed.ok()) << "cut at " << cut;
            ASSERT_EQ(parsed.error().code, kMilTruncatedError)
                << "cut at " << cut << ": " << parsed.error().message;
        }
    }
    for (const RealProgram& fixture : fixtures_) {
        SCOPED_TRACE(fixture.name);
        const std::size_t cuts = 24;
        for (std::size_t i = 0; i < cuts; ++i) {
            const std::size_t cut = fixture.text.size() * i / cuts + i % 7;
            auto model = Model::load(
                writeFolder(fixture.text.substr(0, cut), fixture.weights, fixture.metadata));
            ASSERT_FALSE(model.ok()) << "cut at " << cut;
            EXPECT_TRUE(isDamagedModelError(model.error()))
                << "cut at " << cut << ": " << model.error().message;
        }
    }
}

TEST_F(RealProgramsTest, SeveralFunctionsWithoutMainRunTheDefaultTheDescriptionNames) {
    const RealProgram& cnn = fixture("coremltools-multifunction-cnn");
    const Function* first = cnn.program.function("main_1");
    const Function* second = cnn.program.function("main_2");
    ASSERT_TRUE(first && second);
    const fs::path plain = writeFolder(cnn.text, cnn.weights, cnn.metadata);
    const auto firstOutputs = run(plain, *first, "main_1");
    const auto secondOutputs = run(plain, *second, "main_2");
    // The functions share the convolution's weights but not the linear layer's.
    ASSERT_NE(firstOutputs, secondOutputs);

    // Nothing names a default: the load fails naming the functions there are.
    auto refused = Model::load(plain);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(isModelError(refused.error(), ModelErrorKind::runtimeUnavailable));
    EXPECT_NE(refused.error().message.find("(it has: main_1, main_2)"), std::string::npos)
        << refused.error().message;

    nlohmann::json metadata = cnn.metadata;
    metadata[0]["defaultFunctionName"] = "main_2";
    EXPECT_EQ(run(writeFolder(cnn.text, cnn.weights, metadata), *second, std::nullopt),
              secondOutputs);

    CoreML::Specification::Model proto = testing::mlModelFor(cnn.program);
    for (const char* name : {"main_1", "main_2"})
        testing::describeInProto({}, name, *proto.mutable_description()->add_functions());
    proto.mutable_description()->set_defaultfunctionname("main_2");
    EXPECT_EQ(run(writePackage(proto, cnn.weights), *second, std::nullopt), secondOutputs);
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
