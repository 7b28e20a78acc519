#include "platform/ml/runtime/mil_parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace korvane::platform::ml::runtime {
namespace {

using Dims = std::vector<std::optional<std::int64_t>>;

Program parsed(std::string_view text) {
    auto program = parseMilProgram(text);
    EXPECT_TRUE(program.ok()) << (program.ok() ? "" : program.error().message);
    return program.ok() ? std::move(*program) : Program{};
}

std::string stringOf(const Literal& literal) {
    return literal.tensor.valid() && literal.tensor.dtype() == DType::String
               ? literal.tensor.strings().front()
               : std::string("<not a string>");
}

// The 1.0 form: rank-0 tensors for scalars, a buildInfo dictionary, casts around fp16 work.
constexpr std::string_view kProgramV1 = R"(program(1.0)
[buildInfo = dict<tensor<string, []>, tensor<string, []>>({{"coremlc-version", "3500.32.1"}, {"coremltools-version", "8.0"}})]
{
    func main<ios16>(tensor<fp32, [1, 4]> x) {
            tensor<string, []> to16 = const()[name = tensor<string, []>("to16"), val = tensor<string, []>("fp16")];
            tensor<fp16, [1, 4]> x16 = cast(dtype = to16, x = x)[name = tensor<string, []>("cast_in")];
            tensor<fp16, []> two = const()[name = tensor<string, []>("two"), val = tensor<fp16, []>(0x1p+1)];
            tensor<fp16, [1, 4]> y16 = mul(x = x16, y = two)[name = tensor<string, []>("mul_0")];
            tensor<string, []> to32 = const()[name = tensor<string, []>("to32"), val = tensor<string, []>("fp32")];
            tensor<fp32, [1, 4]> y = cast(dtype = to32, x = y16)[name = tensor<string, []>("cast_out")];
        } -> (y);
}
)";

TEST(MilParserTest, ReadsTheVersionOneFormWithItsBuildInfo) {
    const Program program = parsed(kProgramV1);
    EXPECT_EQ(program.version, "1.0");
    const Literal& info = program.attributes.at("buildInfo");
    EXPECT_EQ(info.type.kind, ValueType::Kind::dict);
    ASSERT_EQ(info.items.size(), 4u);
    EXPECT_EQ(stringOf(info.items[0]), "coremlc-version");
    EXPECT_EQ(stringOf(info.items[3]), "8.0");

    ASSERT_EQ(program.functions.size(), 1u);
    const Function& main = program.functions.front();
    EXPECT_EQ(main.name, "main");
    EXPECT_EQ(main.opsetName, "ios16");
    EXPECT_EQ(main.opset, Opset::iOS16);
    ASSERT_EQ(main.inputs.size(), 1u);
    EXPECT_EQ(main.inputs[0].name, "x");
    EXPECT_EQ(main.inputs[0].type.dtype, DType::Float32);
    EXPECT_EQ(main.inputs[0].type.dims, (Dims{1, 4}));
    EXPECT_EQ(main.block.outputs, std::vector<std::string>{"y"});

    const auto& ops = main.block.operations;
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[1].type, "cast");
    EXPECT_EQ(ops[1].displayName(), "cast_in");
    EXPECT_EQ(ops[1].inputs.at("x").bindings.front().name, "x");
    EXPECT_EQ(ops[1].inputs.at("dtype").bindings.front().name, "to16");
    EXPECT_EQ(ops[1].outputs.front().type.dtype, DType::Float16);
    EXPECT_EQ(ops[3].line, 8);
    const Literal* two = ops[2].attribute("val");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->tensor.dtype(), DType::Float16);
    EXPECT_EQ(two->tensor.rank(), 0);
    EXPECT_FLOAT_EQ(two->tensor.floatAt(0), 2.0f);
}

TEST(MilParserTest, ReadsBareScalarsAndWeightFileReferences) {
    const Program program = parsed(R"(program(1.3)
[buildInfo = dict<string, string>({{"coremlc-version", "3505.4.1"}})]
{
    func main<ios18>(tensor<fp16, [1, 8, 1, 16]> x) {
        string pt = const()[name = string("pt"), val = string("valid")];
        tensor<int32, [2]> st = const()[name = string("st"), val = tensor<int32, [2]>([1, 1])];
        int32 gp = const()[name = string("gp"), val = int32(1)];
        tensor<fp16, [8, 8, 1, 1]> w = const()[name = string("w"), val = tensor<fp16, [8, 8, 1, 1]>(BLOBFILE(path = string("@model_path/weights/weight.bin"), offset = uint64(64)))];
        tensor<fp16, [1, 8, 1, 16]> y = conv(groups = gp, pad_type = pt, strides = st, weight = w, x = x)[name = string("conv")];
    } -> (y);
}
)");
    ASSERT_EQ(program.functions.size(), 1u);
    const auto& ops = program.functions[0].block.operations;
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(stringOf(*ops[0].attribute("val")), "valid");
    EXPECT_EQ(ops[1].attribute("val")->tensor.toInt64Vector(), (std::vector<std::int64_t>{1, 1}));
    const Literal& gp = *ops[2].attribute("val");
    EXPECT_EQ(gp.tensor.dtype(), DType::Int32);
    EXPECT_EQ(gp.tensor.rank(), 0);
    const Literal& weight = *ops[3].attribute("val");
    EXPECT_FALSE(weight.tensor.valid());
    ASSERT_TRUE(weight.blob.has_value());
    EXPECT_EQ(weight.blob->path, "@model_path/weights/weight.bin");
    EXPECT_EQ(weight.blob->offset, 64u);
    EXPECT_EQ(weight.type.dims, (Dims{8, 8, 1, 1}));
    EXPECT_EQ(ops[4].inputs.size(), 5u);
}

struct ConstantCase {
    const char* type;
    const char* literal;
    DType dtype;
    Shape shape;
    std::vector<double> values;  // as doubles; empty for strings and raw bytes
    std::vector<std::uint8_t> packedBytes = {};
    std::vector<std::string> strings = {};
};

TEST(MilParserTest, ReadsConstantsOfEveryType) {
    const double inf = std::numeric_limits<double>::infinity();
    const ConstantCase cases[] = {
        {"tensor<fp16, [3]>",
         "tensor<fp16, [3]>([0x1p+1, -0x1.8p-1, 65504])",
         DType::Float16,
         {3},
         {2.0, -0.75, 65504}},
        {"fp32", "fp32(1.5e-3)", DType::Float32, {}, {1.5e-3f}},
        {"fp32", "fp32(-inf)", DType::Float32, {}, {-inf}},
        {"tensor<fp64, [1]>", "tensor<fp64, [1]>([0.1])", DType::Float64, {1}, {0.1}},
        {"tensor<bf16, [2]>", "tensor<bf16, [2]>([1.5, -2])", DType::BFloat16, {2}, {1.5, -2}},
        {"tensor<int8, [3]>",
         "tensor<int8, [3]>([-128, 0, 127])",
         DType::Int8,
         {3},
         {-128, 0, 127}},
        {"tensor<uint8, [2]>", "tensor<uint8, [2]>([0, 255])", DType::UInt8, {2}, {0, 255}},
        {"tensor<int16, [2]>",
         "tensor<int16, [2]>([-32768, 32767])",
         DType::Int16,
         {2},
         {-32768, 32767}},
        {"uint16", "uint16(65535)", DType::UInt16, {}, {65535}},
        {"tensor<int32, [2]>",
         "tensor<int32, [2]>([-2147483648, 0x10])",
         DType::Int32,
         {2},
         {-2147483648.0, 16}},
        {"uint32", "uint32(4294967295)", DType::UInt32, {}, {4294967295.0}},
        {"int64", "int64(-9007199254740993)", DType::Int64, {}, {-9007199254740993.0}},
        {"bool", "bool(true)", DType::Bool, {}, {1}},
        {"tensor<bool, [3]>", "tensor<bool, [3]>([true, false, 1])", DType::Bool, {3}, {1, 0, 1}},
        {"tensor<fp32, [2, 2]>",
         "tensor<fp32, [2, 2]>([[1, 2], [3, 4]])",
         DType::Float32,
         {2, 2},
         {1, 2, 3, 4}},
        {"tensor<fp32, [2, 2]>",
         "tensor<fp32, [2, 2]>([1, 2, 3, 4])",
         DType::Float32,
         {2, 2},
         {1, 2, 3, 4}},
        {"tensor<int32, [0]>", "tensor<int32, [0]>([])", DType::Int32, {0}, {}},
        {"tensor<int32, [?]>", "tensor<int32, [?]>([5, 6, 7])", DType::Int32, {3}, {5, 6, 7}},
        // Sub-byte values are packed LSB first: uint4 [1, 2, 15] -> 0x21 0x0F.
        {"tensor<uint4, [3]>",
         "tensor<uint4, [3]>([1, 2, 15])",
         DType::UInt4,
         {3},
         {},
         {0x21, 0x0F}},
        {"tensor<int4, [2]>", "tensor<int4, [2]>([-8, 7])", DType::Int4, {2}, {}, {0x78}},
        // uint3 [5, 6, 7]: 5 in bits 0-2, 6 in bits 3-5, 7 in bits 6-8 -> 0xF5 0x01.
        {"tensor<uint3, [3]>",
         "tensor<uint3, [3]>([5, 6, 7])",
         DType::UInt3,
         {3},
         {},
         {0xF5, 0x01}},
        {"tensor<string, [2]>",
         R"(tensor<string, [2]>(["a", "b \"c\""]))",
         DType::String,
         {2},
         {},
         {},
         {"a", "b \"c\""}},
    };
    for (const ConstantCase& c : cases) {
        SCOPED_TRACE(c.literal);
        const std::string text = std::string("program(1.3) { func main<ios18>() { ") + c.type +
                                 " k = const()[name = string(\"k\"), val = " + c.literal +
                                 "]; } -> (k); }";
        const Program program = parsed(text);
        if (program.functions.empty())
            continue;
        const Tensor& tensor = program.functions[0].block.operations[0].attribute("val")->tensor;
        ASSERT_TRUE(tensor.valid());
        EXPECT_EQ(tensor.dtype(), c.dtype);
        EXPECT_EQ(tensor.shape(), c.shape);
        if (!c.strings.empty()) {
            EXPECT_EQ(tensor.strings(), c.strings);
        } else if (!c.packedBytes.empty()) {
            ASSERT_GE(tensor.byteSize(), c.packedBytes.size());
            for (std::size_t i = 0; i < c.packedBytes.size(); ++i)
                EXPECT_EQ(std::to_integer<int>(tensor.bytes()[i]), c.packedBytes[i]) << i;
        } else {
            ASSERT_EQ(tensor.count(), static_cast<std::int64_t>(c.values.size()));
            for (std::size_t i = 0; i < c.values.size(); ++i)
                EXPECT_EQ(tensor.doubleAt(static_cast<std::int64_t>(i)), c.values[i]) << i;
        }
    }
}

TEST(MilParserTest, ReadsEveryKindOfType) {
    const Program program = parsed(R"(program(1.3) {
    func main<ios18>(state<tensor<fp16, [1, 4]>> cache, tensor<fp32, [?, 3]> x, int32 n) {
        tuple<int32, string> t = const()[name = string("t"), val = tuple<int32, string>((3, "x"))];
        list<tensor<int32, [2]>, ?> l = const()[name = string("l"), val = list<tensor<int32, [2]>, ?>([[1, 2], [3, 4]])];
    } -> (x);
})");
    ASSERT_EQ(program.functions.size(), 1u);
    const Function& main = program.functions[0];
    ASSERT_EQ(main.inputs.size(), 3u);
    const ValueType& cache = main.inputs[0].type;
    EXPECT_EQ(cache.kind, ValueType::Kind::state);
    EXPECT_EQ(typeText(cache), "state<tensor<fp16, [1, 4]>>");
    EXPECT_EQ(main.inputs[1].type.dims, (Dims{std::nullopt, 3}));
    EXPECT_FALSE(main.inputs[1].type.hasFixedShape());
    EXPECT_EQ(typeText(main.inputs[2].type), "tensor<int32, []>");
    const Literal& tuple = *main.block.operations[0].attribute("val");
    ASSERT_EQ(tuple.items.size(), 2u);
    EXPECT_EQ(tuple.items[0].tensor.intAt(0), 3);
    EXPECT_EQ(stringOf(tuple.items[1]), "x");
    const Literal& list = *main.block.operations[1].attribute("val");
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[1].tensor.toInt64Vector(), (std::vector<std::int64_t>{3, 4}));
}

TEST(MilParserTest, ReadsFlexibleShapeInformation) {
    const Program program = parsed(R"(program(1.0) {
    func main<ios16>(tensor<fp32, [1, ?]> x) [FlexibleShapeInformation = tuple<tuple<tensor<string, []>, dict<tensor<string, []>, tensor<int32, [?]>>>, tuple<tensor<string, []>, dict<tensor<string, []>, list<tensor<int32, [2]>, ?>>>>((("DefaultShapes", {{"x", [1, 3]}}), ("RangeDims", {{"x", [[1, 1], [1, 32]]}})))] {
    } -> (x);
})");
    ASSERT_EQ(program.functions.size(), 1u);
    const Literal& info = program.functions[0].attributes.at("FlexibleShapeInformation");
    ASSERT_EQ(info.items.size(), 2u);
    EXPECT_EQ(stringOf(info.items[0].items[0]), "DefaultShapes");
    const Literal& defaults = info.items[0].items[1];
    ASSERT_EQ(defaults.items.size(), 2u);
    EXPECT_EQ(stringOf(defaults.items[0]), "x");
    EXPECT_EQ(defaults.items[1].tensor.toInt64Vector(), (std::vector<std::int64_t>{1, 3}));
    const Literal& ranges = info.items[1].items[1].items[1];
    ASSERT_EQ(ranges.items.size(), 2u);
    EXPECT_EQ(ranges.items[1].tensor.toInt64Vector(), (std::vector<std::int64_t>{1, 32}));
}

TEST(MilParserTest, ReadsFunctionsListsStatesOutputsAndCompressedConstants) {
    const Program program = parsed(R"(program(1.3) {
    func prefill<ios18>(state<tensor<fp16, [1]>> acc, tensor<fp16, [1]> x) {
        tensor<fp16, [1]> a = read_state(input = acc)[name = string("read")];
        tensor<fp16, [1]> y = add(x = x, y = a)[name = string("y")];
        write_state(data = y, input = acc)[name = string("upd_write_state")];
        tensor<fp16, [2]> both = concat(axis = int32(0), interleave = bool(false), values = (a, y))[name = string("cat")];
        tensor<fp16, [1]> h0, tensor<fp16, [1]> h1 = split(x = both, num_splits = int32(2), axis = int32(0))[name = string("split")];
        tensor<fp16, [64, 128]> w = constexpr_blockwise_shift_scale(data = tensor<int4, [64, 128]>(BLOBFILE(path = string("@model_path/weights/weight.bin"), offset = uint64(64))), scale = tensor<fp16, [64, 4]>(BLOBFILE(path = string("@model_path/weights/weight.bin"), offset = uint64(4224))))[name = string("w")];
    } -> (h0, h1);
    func decode<ios16>(tensor<fp32, [4]> x) {
        tensor<fp32, [4]> q = constexpr_affine_dequantize()[axis = int32(0), name = string("q"), quantized_data = tensor<uint8, [4]>([1, 2, 3, 4]), scale = fp32(0.5), zero_point = uint8(1)];
    } -> (q);
})");
    ASSERT_EQ(program.functionNames(), (std::vector<std::string>{"prefill", "decode"}));
    const auto& ops = program.function("prefill")->block.operations;
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[2].type, "write_state");
    EXPECT_TRUE(ops[2].outputs.empty());
    EXPECT_EQ(ops[2].displayName(), "upd_write_state");
    const Argument& values = ops[3].inputs.at("values");
    EXPECT_TRUE(values.isList);
    ASSERT_EQ(values.bindings.size(), 2u);
    EXPECT_EQ(values.bindings[1].name, "y");
    EXPECT_TRUE(ops[3].inputs.at("axis").bindings[0].literal.has_value());
    ASSERT_EQ(ops[4].outputs.size(), 2u);
    EXPECT_EQ(ops[4].outputs[1].name, "h1");
    const Binding& data = ops[5].inputs.at("data").bindings[0];
    ASSERT_TRUE(data.literal && data.literal->blob);
    EXPECT_EQ(data.literal->type.dtype, DType::Int4);
    EXPECT_EQ(ops[5].inputs.at("scale").bindings[0].literal->blob->offset, 4224u);
    const auto& decode = program.function("decode")->block.operations;
    EXPECT_EQ(decode[0].attribute("quantized_data")->tensor.count(), 4);
    EXPECT_EQ(program.function("decode")->opset, Opset::iOS16);
}

TEST(MilParserTest, ReadsNestedBlocksThatSeeTheEnclosingValues) {
    const Program program = parsed(R"(program(1.0) {
    func main<ios15>(tensor<fp32, [1]> x, tensor<bool, []> p) {
        tensor<fp32, [1]> y = cond(pred = p)[name = string("c")] {
            tensor<fp32, [1]> a = relu(x = x)[name = string("r")];
        } -> (a);
        {
            tensor<fp32, [1]> b = neg(x = x)[name = string("n")];
        } -> (b);
        tensor<int32, []> i0 = const()[name = string("i0"), val = int32(0)];
        tensor<int32, []> out = while_loop(loop_vars = (i0))[name = string("w")] (tensor<int32, []> i) {
            tensor<bool, []> more = less(x = i, y = int32(3))[name = string("lt")];
        } -> (more); (tensor<int32, []> j) {
            tensor<int32, []> k = add(x = j, y = int32(1))[name = string("inc")];
        } -> (k);
    } -> (y, out);
})");
    ASSERT_EQ(program.functions.size(), 1u);
    const auto& ops = program.functions[0].block.operations;
    ASSERT_EQ(ops.size(), 3u);
    ASSERT_EQ(ops[0].blocks.size(), 2u);
    EXPECT_EQ(ops[0].blocks[0].outputs, std::vector<std::string>{"a"});
    EXPECT_EQ(ops[0].blocks[1].operations[0].type, "neg");
    ASSERT_EQ(ops[2].blocks.size(), 2u);
    EXPECT_EQ(ops[2].blocks[0].inputs[0].name, "i");
    EXPECT_EQ(ops[2].blocks[1].inputs[0].name, "j");
    EXPECT_EQ(ops[2].blocks[1].outputs, std::vector<std::string>{"k"});
}

TEST(MilParserTest, KeepsAnUnknownOpsetForTheLoaderToRefuse) {
    const Program program = parsed("program(1.5) { func main<ios26>() { } -> (); }");
    ASSERT_EQ(program.functions.size(), 1u);
    EXPECT_EQ(program.functions[0].opsetName, "ios26");
    EXPECT_FALSE(program.functions[0].opset.has_value());
}

struct MalformedCase {
    const char* name;
    std::string text;
    int line;
    const char* message;
    bool truncated = false;
};

std::string inMain(const std::string& body) {
    return "program(1.3) {\n func main<ios18>(tensor<fp32, [2]> x) {\n" + body + "\n } -> (x);\n}";
}

TEST(MilParserTest, RefusesMalformedProgramsNamingTheLine) {
    const MalformedCase cases[] = {
        {"no program keyword", "func main<ios18>() {} -> ();", 1, "expected 'program'"},
        {"missing semicolon",
         inMain("tensor<fp32, [2]> y = relu(x = x)[name = string(\"r\")]\n"
                "tensor<fp32, [2]> z = relu(x = y)[name = string(\"s\")];"),
         4, "expected ';' after the operation 'relu'"},
        {"use before definition", inMain("tensor<fp32, [2]> y = relu(x = z);"), 3,
         "the value 'z' is used before it is defined"},
        {"defined twice", inMain("tensor<fp32, [2]> x = relu(x = x);"), 3,
         "the value 'x' is defined twice"},
        {"returned value missing", "program(1.3) {\n func main<ios18>() {\n } -> (nothing);\n}", 3,
         "the returned value 'nothing' is not defined"},
        {"too few values",
         inMain("tensor<fp32, [3]> c = const()[val = tensor<fp32, [3]>([1, 2])];"), 3,
         "the value has shape (2) but its type is tensor<fp32, [3]>"},
        {"ragged rows",
         inMain("tensor<fp32, [2, 2]> c = const()[val = tensor<fp32, [2, 2]>([[1, 2], [3]])];"), 3,
         "the rows of an array differ in shape"},
        {"int8 out of range", inMain("tensor<int8, []> c = const()[val = int8(200)];"), 3,
         "'200' is not a value of type int8"},
        {"float written as int", inMain("tensor<int32, []> c = const()[val = int32(1.5)];"), 3,
         "'1.5' is not a value of type int32"},
        {"bool written as text", inMain("tensor<bool, []> c = const()[val = bool(\"yes\")];"), 3,
         "is not a value of type bool"},
        {"blob without fixed shape",
         inMain("tensor<fp32, [?]> c = const()[val = tensor<fp32, [?]>(BLOBFILE(path = "
                "string(\"w\"), offset = uint64(64)))];"),
         3, "a weight-file value needs a fixed shape"},
        {"blob without offset",
         inMain("tensor<fp32, [2]> c = const()[val = tensor<fp32, [2]>(BLOBFILE(path = "
                "string(\"w\")))];"),
         3, "needs both a path and an offset"},
        {"negative blob offset",
         inMain("tensor<fp32, [2]> c = const()[val = tensor<fp32, [2]>(BLOBFILE(path = "
                "string(\"w\"), offset = int32(-64)))];"),
         3, "expected a scalar of type uint64"},
        {"input given twice", inMain("tensor<fp32, [2]> y = add(x = x, x = x);"), 3,
         "the input 'x' is given twice"},
        {"attribute given twice",
         inMain("tensor<fp32, [2]> y = relu(x = x)[name = string(\"a\"), name = string(\"b\")];"),
         3, "the attribute 'name' is given twice"},
        {"negative dimension", inMain("tensor<fp32, [-2]> y = relu(x = x);"), 3,
         "expected a dimension size or '?'"},
        {"unclosed block", "program(1.3) {\n func main<ios18>() {\n", 3, "a block is not closed",
         true},
        {"cut inside a string",
         "program(1.3) {\n func main<ios18>() {\n string s = const()[name = string(\"s", 3,
         "unterminated string", true},
        {"duplicate function",
         "program(1.3) {\n func f<ios18>() { } -> ();\n func f<ios18>() { } -> ();\n}", 3,
         "the function 'f' is defined twice"},
        {"text after the program", "program(1.3) { }\n}", 2, "unexpected '}' after the program"},
        {"state literal",
         inMain("state<tensor<fp16, [1]>> s = const()[val = state<tensor<fp16, "
                "[1]>>(1)];"),
         3, "a state has no constant value"},
        {"dict type with one element", inMain("dict<string> d = const();"), 3,
         "a dictionary type needs a key and a value type"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto program = parseMilProgram(c.text);
        ASSERT_FALSE(program.ok());
        EXPECT_EQ(program.error().code, c.truncated ? kMilTruncatedError : kMilSyntaxError);
        EXPECT_NE(program.error().message.find("model.mil line " + std::to_string(c.line) + ","),
                  std::string::npos)
            << program.error().message;
        EXPECT_NE(program.error().message.find(c.message), std::string::npos)
            << program.error().message;
    }
}

TEST(MilParserTest, RefusesDeepNestingWithoutExhaustingTheStack) {
    const std::string deep = "tensor<fp32, [1]> c = const()[val = tensor<fp32, [1]>(" +
                             std::string(100000, '[') + "1" + std::string(100000, ']') + ")];";
    auto program = parseMilProgram(inMain(deep));
    ASSERT_FALSE(program.ok());
    EXPECT_NE(program.error().message.find("nested too deeply"), std::string::npos);
}

TEST(MilParserTest, ReportsAnUnknownElementTypeAsUnsupported) {
    auto program = parseMilProgram(
        inMain("tensor<fp8e4m3fn, [2]> c = const()[val = tensor<fp8e4m3fn, [2]>([1, 2])];"));
    ASSERT_FALSE(program.ok());
    EXPECT_EQ(program.error().code, kMilUnsupportedError);
    EXPECT_NE(program.error().message.find("'fp8e4m3fn'"), std::string::npos);
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
