#include "platform/ml/runtime/ml_model_reader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/ml/runtime/mil_parser.h"
#include "platform/ml/runtime/testing/ml_model_writer.h"

namespace korvane::platform::ml::runtime {
namespace {

namespace spec = CoreML::Specification;
namespace mil = CoreML::Specification::MILSpec;

Program parsedForWriting(std::string_view text) {
    auto program = parseMilProgram(text);
    EXPECT_TRUE(program.ok()) << (program.ok() ? "" : program.error().message);
    return program.ok() ? std::move(*program) : Program{};
}

Result<MlModelContents> read(const std::string& bytes) {
    return readMlModel(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

Result<MlModelContents> read(const spec::Model& model) {
    return read(model.SerializeAsString());
}

std::string hex(const Tensor& tensor) {
    if (tensor.dtype() == DType::String)
        return fmt::format("\"{}\"", fmt::join(tensor.strings(), "\", \""));
    std::string out;
    for (std::size_t i = 0; i < tensor.byteSize(); ++i)
        out += fmt::format("{:02x}", std::to_integer<unsigned>(tensor.bytes()[i]));
    return out;
}

// Everything a program carries, written out so that two programs can be compared whole.
std::string dump(const Literal& literal) {
    std::string out = typeText(literal.type);
    if (literal.blob)
        out += fmt::format(" @{}:{}", literal.blob->path, literal.blob->offset);
    if (literal.tensor.valid())
        out += fmt::format(" {}{} {}", dtypeName(literal.tensor.dtype()),
                           shapeText(literal.tensor.shape()), hex(literal.tensor));
    for (const Literal& item : literal.items)
        out += " (" + dump(item) + ")";
    return out;
}

std::string dump(const Block& block, int depth) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    std::string out;
    for (const NamedType& input : block.inputs)
        out += fmt::format("{}in {} {}\n", indent, typeText(input.type), input.name);
    for (const Operation& operation : block.operations) {
        out += fmt::format("{}op {}\n", indent, operation.type);
        for (const NamedType& output : operation.outputs)
            out += fmt::format("{}  out {} {}\n", indent, typeText(output.type), output.name);
        for (const auto& [key, argument] : operation.inputs) {
            out += fmt::format("{}  arg {}{}:", indent, key,
                               argument.bindings.size() != 1 ? " (list)" : "");
            for (const Binding& binding : argument.bindings)
                out += " " + (binding.literal ? dump(*binding.literal) : binding.name);
            out += "\n";
        }
        for (const auto& [key, attribute] : operation.attributes)
            out += fmt::format("{}  attr {} = {}\n", indent, key, dump(attribute));
        for (const Block& nested : operation.blocks)
            out += fmt::format("{}  block\n", indent) + dump(nested, depth + 2);
    }
    out += fmt::format("{}return {}\n", indent, fmt::join(block.outputs, ", "));
    return out;
}

std::string dump(const Program& program) {
    std::string out;
    for (const auto& [key, attribute] : program.attributes)
        out += fmt::format("program attr {} = {}\n", key, dump(attribute));
    for (const Function& function : program.functions) {
        out += fmt::format("func {} opset {}\n", function.name,
                           function.opset ? static_cast<int>(*function.opset) : -1);
        for (const NamedType& input : function.inputs)
            out += fmt::format("  param {} {}\n", typeText(input.type), input.name);
        for (const auto& [key, attribute] : function.attributes)
            out += fmt::format("  attr {} = {}\n", key, dump(attribute));
        out += dump(function.block, 1);
    }
    return out;
}

// Two functions (in name order, as the protobuf map gives them back) using what a program can
// carry: unknown dimensions, states, flexible-shape attributes of tuples, dictionaries and lists,
// weight-file constants, variadic inputs, several outputs, an op without outputs and the nested
// blocks of cond and while_loop.
constexpr std::string_view kEverything = R"(program(1.3)
[buildInfo = dict<string, string>({{"coremlc-version", "3505.4.1"}, {"coremltools-version", "8.0"}})]
{
    func flexible<ios17>(tensor<fp32, [1, ?]> x) [FlexibleShapeInformation = tuple<tuple<string, dict<string, tensor<int32, [?]>>>, tuple<string, dict<string, list<tensor<int32, [2]>, ?>>>>((("DefaultShapes", {{"x", [1, 3]}}), ("RangeDims", {{"x", [[1, 1], [1, 8]]}})))] {
        tensor<fp32, [1, ?]> y = add(x = x, y = fp32(0x1p-2))[name = string("add")];
    } -> (y);
    func main<ios18>(state<tensor<fp16, [1, 4]>> acc, tensor<fp16, [1, 4]> x, tensor<int32, []> n) {
        tensor<fp16, [4, 4]> w = const()[name = string("w"), val = tensor<fp16, [4, 4]>(BLOBFILE(path = string("@model_path/weights/weight.bin"), offset = uint64(64)))];
        tensor<fp16, [1, 4]> a = read_state(input = acc)[name = string("read")];
        tensor<fp16, [1, 4]> s = linear(x = x, weight = w)[name = string("lin")];
        tensor<fp16, [2, 4]> c = concat(axis = int32(0), interleave = bool(false), values = (a, s))[name = string("cat")];
        tensor<fp16, [1, 4]> lo, tensor<fp16, [1, 4]> hi = split(x = c, num_splits = int32(2), axis = int32(0))[name = string("halves")];
        write_state(data = hi, input = acc)[name = string("keep")];
        tensor<bool, []> p = greater(x = n, y = int32(0))[name = string("positive")];
        tensor<fp16, [1, 4]> chosen = cond(pred = p)[name = string("pick")] {
            tensor<fp16, [1, 4]> r = relu(x = lo)[name = string("r")];
        } -> (r);
        {
        } -> (hi);
        tensor<int32, []> count = while_loop(loop_vars = (n))[name = string("loop")] (tensor<int32, []> i) {
            tensor<bool, []> more = less(x = i, y = int32(3))[name = string("more")];
        } -> (more);
        (tensor<int32, []> j) {
            tensor<int32, []> step = add(x = j, y = int32(1))[name = string("step")];
        } -> (step);
    } -> (chosen, count);
})";

TEST(MlModelReader, ReadsBackEveryPartOfAProgram) {
    const Program original = parsedForWriting(kEverything);
    ASSERT_EQ(original.functions.size(), 2u);
    auto back = read(testing::serializeMlModel(original));
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(dump(back->program), dump(original));
    EXPECT_EQ(back->program.function("main")->opsetName, "CoreML8");
    EXPECT_EQ(back->program.function("flexible")->opset, Opset::iOS17);
    EXPECT_EQ(back->specificationVersion, 9);
}

TEST(MlModelReader, ReadsInlineConstantsOfEveryElementType) {
    const char* literals[] = {
        "tensor<fp16, [3]>([0x1p+0, -0x1p-1, 0x1.8p+3])",
        "tensor<fp32, [2, 2]>([[1, 2], [3, 4.5]])",
        "tensor<fp32, []>(0x1p+1)",
        "tensor<fp64, [2]>([0x1p-30, -3])",
        "tensor<bf16, [2]>([1, -2])",
        "tensor<int8, [3]>([-128, 0, 127])",
        "tensor<uint8, [2]>([0, 255])",
        "tensor<int16, [2]>([-32768, 32767])",
        "tensor<uint16, [2]>([0, 65535])",
        "tensor<int32, [2]>([-2147483648, 2147483647])",
        "int32(7)",
        "tensor<uint32, [2]>([0, 4294967295])",
        "tensor<int64, [2]>([-5000000000, 7])",
        "tensor<uint64, [1]>([10000000000])",
        "tensor<bool, [3]>([true, false, true])",
        "tensor<string, [2]>([\"a\", \"bc\"])",
        "tensor<uint4, [5]>([1, 2, 3, 4, 5])",
        "tensor<int4, [3]>([-8, 7, -1])",
        "tensor<uint3, [4]>([7, 0, 5, 1])",
        "tensor<uint1, [9]>([1, 0, 1, 1, 0, 0, 0, 0, 1])",
        "tensor<fp32, [0]>([])",
    };
    for (const char* literal : literals) {
        SCOPED_TRACE(literal);
        const std::string type = std::string(literal).substr(0, std::string(literal).find('('));
        const Program original = parsedForWriting(fmt::format(
            "program(1.3) {{ func main<ios18>(tensor<fp32, [1]> x) {{ {} c = const()[name = "
            "string(\"c\"), val = {}]; }} -> (x); }}",
            type, literal));
        auto back = read(testing::serializeMlModel(original));
        ASSERT_TRUE(back.ok()) << back.error().message;
        const Literal* before = original.functions[0].block.operations[0].attribute("val");
        const Literal* after = back->program.functions[0].block.operations[0].attribute("val");
        ASSERT_TRUE(before && after);
        EXPECT_EQ(dump(*after), dump(*before));
    }
}

mil::Value tensorValue(mil::DataType type, std::vector<std::optional<std::uint64_t>> dims,
                       const std::function<void(mil::TensorValue&)>& fill) {
    mil::Value value;
    auto* tensor = value.mutable_type()->mutable_tensortype();
    tensor->set_datatype(type);
    tensor->set_rank(static_cast<std::int64_t>(dims.size()));
    for (const auto& dim : dims) {
        if (dim)
            tensor->add_dimensions()->mutable_constant()->set_size(*dim);
        else
            tensor->add_dimensions()->mutable_unknown();
    }
    fill(*value.mutable_immediatevalue()->mutable_tensor());
    return value;
}

// A model whose main function returns its input and holds one const with value `value`.
spec::Model modelWithConstant(const mil::Value& value) {
    spec::Model model = testing::mlModelFor(parsedForWriting(
        "program(1.3) { func main<ios18>(tensor<fp32, [1]> x) { tensor<fp32, [1]> c = const()[name "
        "= string(\"c\"), val = fp32(1)]; } -> (x); }"));
    auto& operation = *(*model.mutable_mlprogram()->mutable_functions())["main"]
                           .mutable_block_specializations()
                           ->at("CoreML8")
                           .mutable_operations(0);
    (*operation.mutable_attributes())["val"] = value;
    *operation.mutable_outputs(0)->mutable_type() = value.type();
    return model;
}

TEST(MlModelReader, AcceptsTheOtherNaturalEncodingsOfConstants) {
    const struct {
        const char* name;
        mil::Value value;
        std::string expected;
    } cases[] = {
        {"uint8 written as ints",
         tensorValue(mil::UINT8, {3},
                     [](mil::TensorValue& t) {
                         for (int v : {0, 7, 255})
                             t.mutable_ints()->add_values(v);
                     }),
         "tensor<uint8, [3]> uint8(3) 0007ff"},
        {"int32 written as raw bytes",
         tensorValue(mil::INT32, {2},
                     [](mil::TensorValue& t) {
                         t.mutable_bytes()->set_values(
                             std::string("\x01\0\0\0\xff\xff\xff\xff", 8));
                     }),
         "tensor<int32, [2]> int32(2) 01000000ffffffff"},
        {"a vector of unknown length takes its data's",
         tensorValue(mil::FLOAT32, {std::nullopt},
                     [](mil::TensorValue& t) {
                         t.mutable_floats()->add_values(1);
                         t.mutable_floats()->add_values(2);
                     }),
         "tensor<fp32, [2]> fp32(2) 0000803f00000040"},
        {"an empty tensor with no data at all", tensorValue(mil::FLOAT16, {0, 4}, [](auto&) {}),
         "tensor<fp16, [0, 4]> fp16(0,4) "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto back = read(modelWithConstant(c.value));
        ASSERT_TRUE(back.ok()) << back.error().message;
        EXPECT_EQ(dump(*back->program.functions[0].block.operations[0].attribute("val")),
                  c.expected);
    }
}

// Edits of a sound model file, each of which must be refused with the right kind of error.
TEST(MlModelReader, RefusesBrokenAndForeignModelsWithTheRightError) {
    const std::string text = R"(program(1.3) {
    func main<ios18>(tensor<fp32, [1, 2]> x) {
        tensor<fp32, [1, 2]> y = relu(x = x)[name = string("r")];
    } -> (y);
})";
    auto mainBlock = [](spec::Model& model) -> mil::Block& {
        return (*model.mutable_mlprogram()->mutable_functions())["main"]
            .mutable_block_specializations()
            ->at("CoreML8");
    };
    auto inputType = [](spec::Model& model) -> mil::TensorType& {
        return *(*model.mutable_mlprogram()->mutable_functions())["main"]
                    .mutable_inputs(0)
                    ->mutable_type()
                    ->mutable_tensortype();
    };
    const struct {
        const char* name;
        std::function<void(spec::Model&)> edit;
        std::string_view code;
        const char* message;
    } cases[] = {
        {"another kind of model", [](spec::Model& model) { model.mutable_neuralnetwork(); },
         kMilUnsupportedError, "a model of the neural network kind"},
        {"no model at all", [](spec::Model& model) { model.clear_mlprogram(); },
         kMlModelDamagedError, "holds no model"},
        {"element type number from a newer format",
         [&](spec::Model& model) { inputType(model).set_datatype(static_cast<mil::DataType>(99)); },
         kMilUnsupportedError, "element type number 99"},
        {"8-bit float element type",
         [&](spec::Model& model) { inputType(model).set_datatype(mil::FLOAT8E5M2); },
         kMilUnsupportedError, "fp8e5m2"},
        {"tensor of variable rank", [&](spec::Model& model) { inputType(model).set_rank(-1); },
         kMilUnsupportedError, "variable rank"},
        {"rank that disagrees with the dimensions",
         [&](spec::Model& model) { inputType(model).set_rank(3); }, kMlModelInvalidError,
         "rank 3 lists 2 dimensions"},
        {"value used before it is defined",
         [&](spec::Model& model) {
             auto& inputs = *mainBlock(model).mutable_operations(0)->mutable_inputs();
             inputs["x"].mutable_arguments(0)->set_name("nowhere");
         },
         kMlModelInvalidError, "operation 'r': the input 'x' uses 'nowhere' before it is defined"},
        {"returned value that is not defined",
         [&](spec::Model& model) { mainBlock(model).set_outputs(0, "ghost"); },
         kMlModelInvalidError, "the returned value 'ghost' is not defined"},
        {"value defined twice",
         [&](spec::Model& model) {
             mainBlock(model).mutable_operations(0)->mutable_outputs(0)->set_name("x");
         },
         kMlModelInvalidError, "the value 'x' is defined twice"},
        {"no block for the function's opset",
         [](spec::Model& model) {
             (*model.mutable_mlprogram()->mutable_functions())["main"].set_opset("CoreML7");
         },
         kMlModelInvalidError, "no block for its opset 'CoreML7'"},
        {"constant with fewer values than its shape",
         [&](spec::Model& model) {
             (*mainBlock(model).mutable_operations(0)->mutable_attributes())["alpha"] =
                 tensorValue(mil::FLOAT32, {2}, [](auto& t) { t.mutable_floats()->add_values(1); });
         },
         kMlModelInvalidError, "a constant of type tensor<fp32, [2]> holds 1 values"},
        {"fp16 constant with a stray byte",
         [&](spec::Model& model) {
             (*mainBlock(model).mutable_operations(0)->mutable_attributes())["alpha"] = tensorValue(
                 mil::FLOAT16, {1}, [](auto& t) { t.mutable_bytes()->set_values("abc"); });
         },
         kMlModelInvalidError, "holds 3 bytes"},
        {"huge declared shape over a few bytes",
         [&](spec::Model& model) {
             (*mainBlock(model).mutable_operations(0)->mutable_attributes())["alpha"] =
                 tensorValue(mil::UINT8, {1ull << 20, 1ull << 20},
                             [](auto& t) { t.mutable_bytes()->set_values("abcd"); });
         },
         kMlModelInvalidError, "holds 4 bytes"},
        {"int16 constant out of range",
         [&](spec::Model& model) {
             (*mainBlock(model).mutable_operations(0)->mutable_attributes())["alpha"] =
                 tensorValue(mil::INT16, {1}, [](auto& t) { t.mutable_ints()->add_values(40000); });
         },
         kMlModelInvalidError, "40000 does not fit"},
        {"weight-file constant of unknown shape",
         [&](spec::Model& model) {
             mil::Value value = tensorValue(mil::FLOAT32, {std::nullopt}, [](auto&) {});
             value.mutable_blobfilevalue()->set_filename("@model_path/weights/weight.bin");
             (*mainBlock(model).mutable_operations(0)->mutable_attributes())["alpha"] = value;
         },
         kMlModelInvalidError, "needs a fixed shape"},
        {"state wrapping a list",
         [](spec::Model& model) {
             auto* type = (*model.mutable_mlprogram()->mutable_functions())["main"].add_inputs();
             type->set_name("s");
             type->mutable_type()
                 ->mutable_statetype()
                 ->mutable_wrappedtype()
                 ->mutable_listtype()
                 ->mutable_type()
                 ->mutable_tensortype()
                 ->set_datatype(mil::FLOAT16);
         },
         kMlModelInvalidError, "a state must wrap a tensor type"},
        {"default function that is not described",
         [](spec::Model& model) {
             model.mutable_description()->add_functions()->set_name("main");
             model.mutable_description()->set_defaultfunctionname("other");
         },
         kMlModelInvalidError, "the default function 'other' is not described"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spec::Model model = testing::mlModelFor(parsedForWriting(text));
        c.edit(model);
        auto result = read(model);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().code, c.code) << result.error().message;
        EXPECT_NE(result.error().message.find(c.message), std::string::npos)
            << result.error().message;
    }
}

TEST(MlModelReader, CutOffOrCorruptBytesAreADamagedFile) {
    const std::string whole = testing::serializeMlModel(parsedForWriting(kEverything));
    ASSERT_TRUE(read(whole).ok());
    // The program is the message's last field, so every cut lands before or inside it and the
    // wire format catches it: no crash, no half program taken for a whole one. Every cut near the
    // start (the header fields) and near the end, and a spread of cuts in between.
    for (std::size_t length = 0; length < whole.size();
         length += length < 64 || length + 64 > whole.size() ? 1 : 5) {
        auto result = read(whole.substr(0, length));
        ASSERT_FALSE(result.ok()) << "cut at " << length;
        EXPECT_EQ(result.error().code, kMlModelDamagedError)
            << "cut at " << length << ": " << result.error().message;
    }
    const struct {
        const char* name;
        std::string bytes;
    } garbage[] = {
        {"empty file", ""},
        {"text", "program(1.3) {}"},
        {"field with a length past the end", std::string("\xb2\x1f\xff\xff\xff\x0f", 6)},
        {"bad wire type", std::string("\x0f\x01", 2)},
    };
    for (const auto& c : garbage) {
        auto result = read(c.bytes);
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.error().code, kMlModelDamagedError) << c.name;
    }
}

TEST(MlModelReader, ReadsTheDescriptionTheFileStates) {
    spec::Model model = testing::mlModelFor(parsedForWriting(kEverything));
    spec::ModelDescription& description = *model.mutable_description();
    auto addArray = [&](const char* name, spec::ArrayFeatureType::ArrayDataType type,
                        std::vector<std::int64_t> shape) -> spec::FeatureType& {
        spec::FeatureDescription* feature = description.add_input();
        feature->set_name(name);
        auto* array = feature->mutable_type()->mutable_multiarraytype();
        array->set_datatype(type);
        for (const std::int64_t dim : shape)
            array->add_shape(dim);
        return *feature->mutable_type();
    };
    spec::FeatureType& ranged = addArray("x", spec::ArrayFeatureType::FLOAT32, {});
    for (const auto& [lower, upper] : {std::pair<int, int>{1, 1}, {2, -1}}) {
        auto* range = ranged.mutable_multiarraytype()->mutable_shaperange()->add_sizeranges();
        range->set_lowerbound(static_cast<std::uint64_t>(lower));
        range->set_upperbound(upper);
    }
    ranged.set_isoptional(true);
    spec::FeatureType& enumerated = addArray("n", spec::ArrayFeatureType::INT32, {});
    for (const std::int64_t width : {2, 4}) {
        auto* shape = enumerated.mutable_multiarraytype()->mutable_enumeratedshapes()->add_shapes();
        shape->add_shape(1);
        shape->add_shape(width);
    }
    description.add_input()->set_name("picture");
    description.mutable_input(2)->mutable_type()->mutable_imagetype()->set_width(8);
    spec::FeatureDescription* output = description.add_output();
    output->set_name("chosen");
    output->mutable_type()->mutable_multiarraytype()->set_datatype(spec::ArrayFeatureType::FLOAT16);
    spec::FeatureDescription* state = description.add_state();
    state->set_name("acc");
    auto* stateArray = state->mutable_type()->mutable_statetype()->mutable_arraytype();
    stateArray->set_datatype(spec::ArrayFeatureType::FLOAT16);
    stateArray->add_shape(1);
    stateArray->add_shape(4);
    (*description.mutable_metadata()
          ->mutable_userdefined())["com.github.apple.coremltools.version"] = "8.0";

    auto back = read(model);
    ASSERT_TRUE(back.ok()) << back.error().message;
    const ModelDescription& described = back->descriptionOf("main");
    ASSERT_EQ(described.inputs.size(), 2u) << "the image input has no place in a ModelDescription";
    EXPECT_EQ(described.inputs[0].name, "x");
    EXPECT_EQ(described.inputs[0].dataType, MultiArrayDataType::Float32);
    EXPECT_EQ(described.inputs[0].shapeRanges, (std::vector<SizeRange>{{1, 1}, {2, std::nullopt}}));
    EXPECT_EQ(described.inputs[0].shape, (std::vector<std::int64_t>{1, 2})) << "the lower bounds";
    EXPECT_TRUE(described.inputs[0].isOptional);
    EXPECT_EQ(described.inputs[1].enumeratedShapes,
              (std::vector<std::vector<std::int64_t>>{{1, 2}, {1, 4}}));
    EXPECT_EQ(described.inputs[1].shape, (std::vector<std::int64_t>{1, 2})) << "the first shape";
    EXPECT_FALSE(described.inputs[1].isOptional);
    ASSERT_EQ(described.outputs.size(), 1u);
    EXPECT_TRUE(described.outputs[0].shape.empty());
    ASSERT_EQ(described.states.size(), 1u);
    EXPECT_EQ(described.states[0].type, FeatureType::state);
    EXPECT_EQ(described.states[0].dataType, MultiArrayDataType::Float16);
    EXPECT_EQ(described.states[0].shape, (std::vector<std::int64_t>{1, 4}));
    EXPECT_EQ(described.userMetadata.at("com.github.apple.coremltools.version"), "8.0");
    EXPECT_FALSE(back->defaultFunction);
}

TEST(MlModelReader, ReadsPerFunctionDescriptionsAndTheDefaultFunction) {
    const Program program = parsedForWriting(kEverything);
    ModelDescription flexible;
    flexible.inputs.push_back(FeatureDescription{
        "x", FeatureType::multiArray, MultiArrayDataType::Float32, {1, 3}, {}, {}, false});
    flexible.userMetadata["origin"] = "tests";
    ModelDescription mainFunction;
    mainFunction.outputs.push_back(FeatureDescription{
        "count", FeatureType::multiArray, MultiArrayDataType::Int32, {1}, {}, {}, false});
    spec::Model model = testing::mlModelFor(program, flexible);
    model.mutable_description()->clear_input();
    testing::describeInProto(flexible, "flexible", *model.mutable_description()->add_functions());
    testing::describeInProto(mainFunction, "main", *model.mutable_description()->add_functions());
    model.mutable_description()->set_defaultfunctionname("flexible");

    auto back = read(model);
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(back->defaultFunction, "flexible");
    EXPECT_EQ(back->descriptionOf("flexible").inputs, flexible.inputs);
    EXPECT_TRUE(back->descriptionOf("flexible").outputs.empty());
    EXPECT_EQ(back->descriptionOf("main").outputs, mainFunction.outputs);
    // The model's user metadata belongs to every function.
    EXPECT_EQ(back->descriptionOf("main").userMetadata.at("origin"), "tests");
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
