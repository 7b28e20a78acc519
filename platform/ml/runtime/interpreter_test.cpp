#include "platform/ml/runtime/interpreter.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "platform/ml/runtime/mil_parser.h"
#include "platform/ml/runtime/ops/kernels/half_weight_kernel.h"

namespace korvane::platform::ml::runtime {
namespace {

// Small kernels of known behaviour, so that these tests check the interpreter alone.
Kernel elementwise(float (*apply)(float, float)) {
    return [apply](const OpCall& call) -> Result<std::vector<Tensor>> {
        auto x = call.tensor("x");
        auto y = call.tensor("y");
        if (!x || !y)
            return fail(call.invalid("x and y are required"));
        const bool scalarY = y->count() == 1;
        if (!scalarY && y->shape() != x->shape())
            return fail(call.invalid("shapes differ"));
        std::vector<float> out(static_cast<std::size_t>(x->count()));
        for (std::int64_t i = 0; i < x->count(); ++i)
            out[static_cast<std::size_t>(i)] = apply(x->floatAt(i), y->floatAt(scalarY ? 0 : i));
        auto result = Tensor::fromValues<float>(x->shape(), out);
        if (!result)
            return fail(result.error());
        return std::vector<Tensor>{*result};
    };
}

struct TestRegistry {
    OpRegistry registry;
    std::shared_ptr<std::atomic<int>> doubleCalls = std::make_shared<std::atomic<int>>(0);

    TestRegistry() {
        registry.add("add", Opset::iOS15, elementwise([](float a, float b) { return a + b; }));
        registry.add("mul", Opset::iOS15, elementwise([](float a, float b) { return a * b; }));
        registry.add("less", Opset::iOS15, [](const OpCall& call) -> Result<std::vector<Tensor>> {
            auto x = call.number("x");
            auto y = call.number("y");
            if (!x || !y)
                return fail(call.invalid("x and y are required"));
            return std::vector<Tensor>{Tensor::scalar<bool>(*x < *y)};
        });
        // Scales by 2 from iOS15 and by 3 from iOS17, to show the opset picks the kernel.
        registry.add("scale", Opset::iOS15, scaleBy(2));
        registry.add("scale", Opset::iOS17, scaleBy(3));
        // A decompression stand-in: counts its calls to show it runs once, at prepare time.
        registry.add("constexpr_double", Opset::iOS16,
                     [calls = doubleCalls](const OpCall& call) -> Result<std::vector<Tensor>> {
                         ++*calls;
                         auto source = call.tensor("source");
                         if (!source)
                             return fail(source.error());
                         std::vector<float> out = source->toFloatVector();
                         for (float& value : out)
                             value *= 2;
                         auto result = Tensor::fromValues<float>(source->shape(), out);
                         if (!result)
                             return fail(result.error());
                         return std::vector<Tensor>{*result};
                     });
        registry.add("wrong_shape", Opset::iOS15, [](const OpCall&) -> Result<std::vector<Tensor>> {
            return std::vector<Tensor>{*Tensor::zeros(DType::Float32, {3})};
        });
    }

    static Kernel scaleBy(float factor) {
        return [factor](const OpCall& call) -> Result<std::vector<Tensor>> {
            auto x = call.tensor("x");
            if (!x)
                return fail(x.error());
            std::vector<float> out = x->toFloatVector();
            for (float& value : out)
                value *= factor;
            auto result = Tensor::fromValues<float>(x->shape(), out);
            if (!result)
                return fail(result.error());
            return std::vector<Tensor>{*result};
        };
    }
};

class InterpreterTest : public ::testing::Test {
protected:
    Result<std::shared_ptr<const Interpreter>> prepare(std::string_view text,
                                                       std::string_view function = "main",
                                                       BlobLoader loader = {}) {
        auto program = parseMilProgram(text);
        if (!program)
            return fail(program.error());
        return Interpreter::prepare(std::make_shared<const Program>(std::move(*program)), function,
                                    test_.registry, std::move(loader));
    }

    // A main function over `input` running `ops` and returning `outputs`, prepared on the
    // built-in kernels (which fuse what they can); null when it does not prepare.
    static std::shared_ptr<const Interpreter> builtinMain(std::string_view input,
                                                          const std::string& ops,
                                                          const std::string& outputs) {
        auto program =
            parseMilProgram("program(1.3) {\n    func main<ios18>(" + std::string(input) + ") {" +
                            ops + " -> (" + outputs + ");\n}");
        EXPECT_TRUE(program.ok()) << program.error().message;
        if (!program)
            return nullptr;
        auto interpreter =
            Interpreter::prepare(std::make_shared<const Program>(std::move(*program)), "main",
                                 OpRegistry::builtin(), {});
        EXPECT_TRUE(interpreter.ok()) << interpreter.error().message;
        return interpreter ? std::move(*interpreter) : nullptr;
    }

    static Tensor floats(Shape shape, std::vector<float> values) {
        return *Tensor::fromValues<float>(std::move(shape), values);
    }

    TestRegistry test_;
};

TEST_F(InterpreterTest, RunsOpsInOrderWithConstantsAndStoresDeclaredDtypes) {
    auto interpreter = prepare(R"(program(1.3) {
    func main<ios18>(tensor<fp32, [3]> x) {
        tensor<fp32, [3]> bias = const()[name = string("bias"), val = tensor<fp32, [3]>([1, 2, 3])];
        tensor<fp32, [3]> sum = add(x = x, y = bias)[name = string("sum")];
        tensor<fp16, [3]> half = mul(x = sum, y = fp32(0.1))[name = string("half")];
    } -> (half, sum);
})");
    ASSERT_TRUE(interpreter.ok()) << interpreter.error().message;
    auto outputs = (*interpreter)->run({{"x", floats({3}, {1, 2, 3})}}, nullptr);
    ASSERT_TRUE(outputs.ok()) << outputs.error().message;
    EXPECT_EQ(outputs->at("sum").toFloatVector(), (std::vector<float>{2, 4, 6}));
    const Tensor& half = outputs->at("half");
    EXPECT_EQ(half.dtype(), DType::Float16);
    // 0.2, 0.4 and 0.6 rounded to half precision.
    EXPECT_EQ(half.toFloatVector(), (std::vector<float>{Float16::fromFloat(0.2f).toFloat(),
                                                        Float16::fromFloat(0.4f).toFloat(),
                                                        Float16::fromFloat(0.6f).toFloat()}));
}

// Values leave the scope at their last reader before it runs, so an elementwise kernel may write
// into them; a value read again later, and the caller's input, keep their values.
TEST_F(InterpreterTest, KernelsWriteOnlyIntoValuesThatDieAtThem) {
    auto program = parseMilProgram(R"(program(1.3) {
    func main<ios18>(tensor<fp16, [4]> x) {
        tensor<fp16, [4]> positive = relu(x = x)[name = string("positive")];
        tensor<fp16, [4]> a = sub(x = x, y = positive)[name = string("a")];
        tensor<fp16, [4]> b = relu(x = a)[name = string("b")];
        tensor<fp16, [4]> c = sub(x = a, y = b)[name = string("c")];
        tensor<fp16, [4]> d = sigmoid(x = c)[name = string("d")];
    } -> (d, b);
})");
    ASSERT_TRUE(program.ok()) << program.error().message;
    auto interpreter = Interpreter::prepare(std::make_shared<const Program>(std::move(*program)),
                                            "main", OpRegistry::builtin(), {});
    ASSERT_TRUE(interpreter.ok()) << interpreter.error().message;
    const Tensor x = floats({4}, {-1, 2, -3, 4}).castTo(DType::Float16).value();
    const Interpreter::Values inputs{{"x", x}};
    auto outputs = (*interpreter)->run(inputs, nullptr);
    ASSERT_TRUE(outputs.ok()) << outputs.error().message;
    EXPECT_EQ(x.toFloatVector(), (std::vector<float>{-1, 2, -3, 4}));
    // a = min(x, 0) lives on after relu reads it: b = relu(a) = 0 and c = a.
    EXPECT_EQ(outputs->at("b").toFloatVector(), (std::vector<float>{0, 0, 0, 0}));
    std::vector<float> expected;
    for (const float v : {-1.0f, 0.0f, -3.0f, 0.0f})
        expected.push_back(Float16::fromFloat(1.0f / (1.0f + std::exp(-v))).toFloat());
    const std::vector<float> d = outputs->at("d").toFloatVector();
    ASSERT_EQ(d.size(), expected.size());
    for (std::size_t i = 0; i < d.size(); ++i)
        EXPECT_NEAR(d[i], expected[i], 1e-3) << i;
}

// An activation right after a linear or conv that reads its result alone runs inside that op and
// gives the values the two ops give apart (here kept apart by returning the result too).
TEST_F(InterpreterTest, ActivationsFoldedIntoTheOpBeforeThemGiveTheSameValues) {
    const std::string ops = R"(
        tensor<fp16, [2, 2, 3]> w = const()[name = string("w"), val = tensor<fp16, [2, 2, 3]>([0.5, -1, 0.25, 2, -0.75, 1, -1.5, 0.5, 1, -0.25, 0.75, -2])];
        tensor<fp16, [2]> b = const()[name = string("b"), val = tensor<fp16, [2]>([0.1, -0.2])];
        tensor<fp16, [3, 6]> lw = const()[name = string("lw"), val = tensor<fp16, [3, 6]>([1, -2, 0.5, 0.25, -1, 3, -0.5, 1.5, -1, 2, 0.75, -0.25, 2, 1, -3, 0.5, -0.5, 1])];
        tensor<fp16, [3]> lb = const()[name = string("lb"), val = tensor<fp16, [3]>([0.3, -0.1, 0.2])];
        tensor<fp16, [1, 2, 4]> c = conv(x = x, weight = w, bias = b)[name = string("c")];
        tensor<fp16, [1, 2, 4]> r = relu(x = c)[name = string("r")];
        tensor<fp16, [1, 2, 3]> l = linear(x = x, weight = lw, bias = lb)[name = string("l")];
        tensor<fp16, [1, 2, 3]> s = silu(x = l)[name = string("s")];
        tensor<fp16, [1, 2, 3]> m = linear(x = x, weight = lw)[name = string("m")];
        tensor<fp16, [1, 2, 3]> g = sigmoid(x = m)[name = string("g")];
        tensor<fp16, [2, 1, 3]> dw = const()[name = string("dw"), val = tensor<fp16, [2, 1, 3]>([0.5, -1.25, 2, -0.5, 1, 0.75])];
        int32 channels = const()[name = string("channels"), val = int32(2)];
        tensor<fp16, [1, 2, 4]> d = conv(x = x, weight = dw, bias = b, groups = channels)[name = string("d")];
        tensor<fp16, [1, 2, 4]> q = silu(x = d)[name = string("q")];
    })";
    const auto prepareBuiltin = [&](const std::string& outputs) {
        return builtinMain("tensor<fp16, [1, 2, 6]> x", ops, outputs);
    };
    const auto fused = prepareBuiltin("r, s, g, q");
    const auto apart = prepareBuiltin("r, s, g, q, c, l, m, d");
    ASSERT_TRUE(fused && apart);
    EXPECT_EQ(fused->fusedOpCountForTest(), 4u);
    EXPECT_EQ(apart->fusedOpCountForTest(), 0u);
    const Tensor x = floats({1, 2, 6}, {-2, -1.5, -0.5, 0.25, 1, 2.5, 3, -0.75, 0.5, -3, 1.25, -1})
                         .castTo(DType::Float16)
                         .value();
    const auto together = fused->run({{"x", x}}, nullptr);
    const auto separate = apart->run({{"x", x}}, nullptr);
    ASSERT_TRUE(together.ok()) << together.error().message;
    ASSERT_TRUE(separate.ok()) << separate.error().message;
    for (const char* name : {"r", "s", "g", "q"}) {
        SCOPED_TRACE(name);
        const Tensor& value = together->at(name);
        EXPECT_EQ(value.dtype(), DType::Float16);
        EXPECT_EQ(value.shape(), separate->at(name).shape());
        EXPECT_EQ(value.toFloatVector(), separate->at(name).toFloatVector());
    }
    // The relu had something to cut.
    const std::vector<float> c = separate->at("c").toFloatVector();
    EXPECT_TRUE(std::any_of(c.begin(), c.end(), [](float v) { return v < 0; }));
}

// A constant fp16 weight that only linear ops, or only convolutions of one group with fp16
// results (pointwise and strided here), read is laid out as the half-weight kernel's panels once,
// at prepare time, with the values of the row-major weight; one that anything else reads (here:
// the function returns it), or a convolution of groups, keeps its row-major values.
TEST_F(InterpreterTest,
       WeightsOnlyLinearsAndConvolutionsOfOneGroupReadAreLaidOutWithTheSameValues) {
    if (ops::halfWeightInstructions() == ops::HalfWeightInstructions::None) {
        GTEST_SKIP() << "the processor runs no form of the half-weight kernel";
    }
    // A [37, 19] weight: a last panel partly filled, a depth inside a group of sixteen.
    std::string values;
    for (int i = 0; i < 37 * 19; ++i)
        values += fmt::format("{}{}", i ? ", " : "", ((i * 7919) % 61 - 30) / 16.0);
    std::string depthwise;
    for (int i = 0; i < 19; ++i)
        depthwise += fmt::format("{}{}", i ? ", " : "", (i % 5 - 2) / 4.0);
    const std::string ops = R"(
        tensor<fp16, [37, 19]> w = const()[name = string("w"), val = tensor<fp16, [37, 19]>([)" +
                            values + R"(])];
        tensor<fp16, [1, 5, 37]> l = linear(x = x, weight = w)[name = string("l")];
        tensor<fp16, [1, 5, 37]> s = silu(x = l)[name = string("s")];
        tensor<fp32, [1, 5, 19]> y = cast(x = x, dtype = string("fp32"))[name = string("y")];
        tensor<fp32, [1, 5, 37]> m = linear(x = y, weight = w)[name = string("m")];
        tensor<fp16, [37, 19, 1]> pw = const()[name = string("pw"), val = tensor<fp16, [37, 19, 1]>([)" +
                            values + R"(])];
        tensor<int32, [3]> swap = const()[name = string("swap"), val = tensor<int32, [3]>([0, 2, 1])];
        tensor<fp16, [1, 19, 5]> t = transpose(x = x, perm = swap)[name = string("t")];
        tensor<fp16, [1, 37, 5]> p = conv(x = t, weight = pw)[name = string("p")];
        tensor<int32, [1]> two = const()[name = string("two"), val = tensor<int32, [1]>([2])];
        tensor<fp16, [1, 37, 3]> h = conv(x = t, weight = pw, strides = two)[name = string("h")];
        tensor<fp16, [19, 1, 1]> dw = const()[name = string("dw"), val = tensor<fp16, [19, 1, 1]>([)" +
                            depthwise + R"(])];
        int32 channels = const()[name = string("channels"), val = int32(19)];
        tensor<fp16, [1, 19, 5]> d = conv(x = t, weight = dw, groups = channels)[name = string("d")];
    })";
    const auto laidOut = builtinMain("tensor<fp16, [1, 5, 19]> x", ops, "s, m, p, h, d");
    const auto rowMajor = builtinMain("tensor<fp16, [1, 5, 19]> x", ops, "s, m, p, h, d, w, pw");
    ASSERT_TRUE(laidOut && rowMajor);
    EXPECT_EQ(laidOut->panelledWeightCountForTest(), 4u);
    EXPECT_EQ(rowMajor->panelledWeightCountForTest(), 0u);
    std::vector<float> input(5 * 19);
    for (std::size_t i = 0; i < input.size(); ++i)
        input[i] = static_cast<float>(i % 11) / 4.0f - 1.25f;
    const Tensor x = floats({1, 5, 19}, input).castTo(DType::Float16).value();
    const auto fromPanels = laidOut->run({{"x", x}}, nullptr);
    const auto fromRows = rowMajor->run({{"x", x}}, nullptr);
    ASSERT_TRUE(fromPanels.ok()) << fromPanels.error().message;
    ASSERT_TRUE(fromRows.ok()) << fromRows.error().message;
    for (const char* name : {"s", "m", "p", "h", "d"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fromPanels->at(name).toFloatVector(), fromRows->at(name).toFloatVector());
    }
    const std::vector<float> returned = fromRows->at("w").toFloatVector();
    ASSERT_EQ(returned.size(), std::size_t{37 * 19});
    for (std::size_t i = 0; i < returned.size(); ++i)
        ASSERT_EQ(returned[i], static_cast<float>(((i * 7919) % 61) - 30.0) / 16.0f) << "at " << i;
}

// A mul by an fp16 constant of one value right before a softmax that alone reads its result runs
// inside the softmax, with the values of the two ops apart (kept apart by returning the product
// too): rows of odd length over the last axis, the constant on either side, and another axis.
TEST_F(InterpreterTest, ScalesFoldedIntoTheSoftmaxAfterThemGiveTheSameValues) {
    const std::string ops = R"(
        fp16 scale = const()[name = string("scale"), val = fp16(0x1.7ap-2)];
        tensor<fp16, [2, 3, 37]> p = mul(x = x, y = scale)[name = string("p")];
        tensor<fp16, [2, 3, 37]> s = softmax(x = p, axis = int32(-1))[name = string("s")];
        tensor<fp16, [2, 3, 37]> q = mul(x = scale, y = x)[name = string("q")];
        tensor<fp16, [2, 3, 37]> t = softmax(x = q, axis = int32(1))[name = string("t")];
    })";
    const auto prepareBuiltin = [&](const std::string& outputs) {
        return builtinMain("tensor<fp16, [2, 3, 37]> x", ops, outputs);
    };
    const auto fused = prepareBuiltin("s, t");
    const auto apart = prepareBuiltin("s, t, p, q");
    ASSERT_TRUE(fused && apart);
    EXPECT_EQ(fused->fusedOpCountForTest(), 2u);
    EXPECT_EQ(apart->fusedOpCountForTest(), 0u);
    std::vector<float> values(2 * 3 * 37);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = std::sin(0.7f * static_cast<float>(i)) * 9.0f;
    const Tensor x = floats({2, 3, 37}, values).castTo(DType::Float16).value();
    const auto together = fused->run({{"x", x}}, nullptr);
    const auto separate = apart->run({{"x", x}}, nullptr);
    ASSERT_TRUE(together.ok()) << together.error().message;
    ASSERT_TRUE(separate.ok()) << separate.error().message;
    // The caller's input keeps its values though the softmax reads it in place of the product.
    EXPECT_EQ(x.toFloatVector(),
              floats({2, 3, 37}, values).castTo(DType::Float16)->toFloatVector());
    for (const char* name : {"s", "t"}) {
        SCOPED_TRACE(name);
        const Tensor& value = together->at(name);
        EXPECT_EQ(value.dtype(), DType::Float16);
        EXPECT_EQ(value.shape(), separate->at(name).shape());
        EXPECT_EQ(value.toFloatVector(), separate->at(name).toFloatVector());
    }
    // The scale had something to change: a softmax that dropped it would differ.
    EXPECT_NE(separate->at("p").toFloatVector(), x.toFloatVector());
}

TEST_F(InterpreterTest, PicksTheKernelOfTheFunctionsOpset) {
    const struct {
        const char* opset;
        float expected;
    } cases[] = {{"ios16", 2}, {"ios17", 3}, {"ios18", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opset);
        auto interpreter = prepare(std::string("program(1.3) { func main<") + c.opset +
                                   ">(tensor<fp32, [1]> x) { tensor<fp32, [1]> y = scale(x = "
                                   "x)[name = string(\"s\")]; } -> (y); }");
        ASSERT_TRUE(interpreter.ok()) << interpreter.error().message;
        auto outputs = (*interpreter)->run({{"x", floats({1}, {1})}}, nullptr);
        ASSERT_TRUE(outputs.ok()) << outputs.error().message;
        EXPECT_EQ(outputs->at("y").floatAt(0), c.expected);
    }
}

TEST_F(InterpreterTest, RefusesProgramsItCannotRunAtPrepareTime) {
    const struct {
        const char* name;
        std::string text;
        std::string_view code;
        const char* message;
    } cases[] = {
        {"unknown op",
         "program(1.3) { func main<ios18>(tensor<fp32, [1]> x) {\n"
         "  tensor<fp32, [1]> y = frobnicate(x = x)[name = string(\"f\")];\n} -> (y); }",
         kUnknownOpError, "the operation \"frobnicate\" (line 2)"},
        {"op newer than the opset",
         "program(1.3) { func main<ios15>(tensor<fp32, [1]> x) {\n"
         "  tensor<fp32, [1]> y = constexpr_double(source = x);\n} -> (y); }",
         kUnknownOpError, "\"constexpr_double\""},
        {"unknown op in a nested block",
         "program(1.3) { func main<ios18>(tensor<bool, []> p, tensor<fp32, [1]> x) {\n"
         "  tensor<fp32, [1]> y = cond(pred = p) {\n"
         "    tensor<fp32, [1]> a = mystery(x = x);\n  } -> (a);\n"
         "  { } -> (x);\n} -> (y); }",
         kUnknownOpError, "\"mystery\" (line 3)"},
        {"unknown opset", "program(1.3) { func main<ios26>() { } -> (); }",
         kUnsupportedProgramError, "the opset \"ios26\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto interpreter = prepare(c.text);
        ASSERT_FALSE(interpreter.ok());
        EXPECT_EQ(interpreter.error().code, c.code);
        EXPECT_NE(interpreter.error().message.find(c.message), std::string::npos)
            << interpreter.error().message;
    }
    auto missing = prepare("program(1.3) { func main<ios18>() { } -> (); }", "decode");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().message.find("no function \"decode\""), std::string::npos);
}

TEST_F(InterpreterTest, DecompressesConstantsOnceAndPassesAttributeParameters) {
    int loads = 0;
    auto interpreter = prepare(
        R"(program(1.3) {
    func main<ios16>(tensor<fp32, [2]> x) {
        tensor<fp32, [2]> w = constexpr_double()[name = string("w"), source = tensor<fp32, [2]>(BLOBFILE(path = string("@model_path/weights/weight.bin"), offset = uint64(64)))];
        tensor<fp32, [2]> y = mul(x = x, y = w)[name = string("y")];
    } -> (y);
})",
        "main", [&](const BlobFileReference& reference, DType type, const Shape& shape) {
            ++loads;
            EXPECT_EQ(reference.offset, 64u);
            EXPECT_EQ(type, DType::Float32);
            EXPECT_EQ(shape, (Shape{2}));
            return Tensor::fromValues<float>(shape, std::vector<float>{10, 20});
        });
    ASSERT_TRUE(interpreter.ok()) << interpreter.error().message;
    for (int i = 0; i < 3; ++i) {
        auto outputs = (*interpreter)->run({{"x", floats({2}, {1, 2})}}, nullptr);
        ASSERT_TRUE(outputs.ok()) << outputs.error().message;
        EXPECT_EQ(outputs->at("y").toFloatVector(), (std::vector<float>{20, 80}));
    }
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(test_.doubleCalls->load(), 1);
}

TEST_F(InterpreterTest, RunsTheBlockThatCondSelects) {
    auto interpreter = prepare(R"(program(1.3) {
    func main<ios18>(tensor<bool, []> p, tensor<fp32, [2]> x) {
        tensor<fp32, [2]> y = cond(pred = p)[name = string("c")] {
            tensor<fp32, [2]> a = add(x = x, y = fp32(1))[name = string("a")];
        } -> (a);
        {
            tensor<fp32, [2]> b = mul(x = x, y = fp32(-1))[name = string("b")];
        } -> (b);
    } -> (y);
})");
    ASSERT_TRUE(interpreter.ok()) << interpreter.error().message;
    const struct {
        bool pred;
        std::vector<float> expected;
    } cases[] = {{true, {2, 3}}, {false, {-1, -2}}};
    for (const auto& c : cases) {
        auto outputs =
            (*interpreter)
                ->run({{"p", Tensor::scalar<bool>(c.pred)}, {"x", floats({2}, {1, 2})}}, nullptr);
        ASSERT_TRUE(outputs.ok()) << outputs.error().message;
        EXPECT_EQ(outputs->at("y").toFloatVector(), c.expected) << c.pred;
    }
}

TEST_F(InterpreterTest, LoopsWhileTheConditionHolds) {
    auto interpreter = prepare(R"(program(1.3) {
    func main<ios18>(tensor<fp32, []> limit, tensor<fp32, []> start) {
        tensor<fp32, []> count, tensor<fp32, []> total = while_loop(loop_vars = (start, start))[name = string("w")] (tensor<fp32, []> i, tensor<fp32, []> s) {
            tensor<bool, []> more = less(x = i, y = limit)[name = string("lt")];
        } -> (more); (tensor<fp32, []> j, tensor<fp32, []> t) {
            tensor<fp32, []> next = add(x = j, y = fp32(1))[name = string("inc")];
            tensor<fp32, []> sum = add(x = t, y = next)[name = string("acc")];
        } -> (next, sum);
    } -> (count, total);
})");
    ASSERT_TRUE(interpreter.ok()) << interpreter.error().message;
    const struct {
        float start;
        float limit;
        float count;
        float total;
    } cases[] = {{0, 4, 4, 10}, {5, 3, 5, 5}};  // 1+2+3+4; no iteration at all
    for (const auto& c : cases) {
        auto outputs = (*interpreter)
                           ->run({{"start", Tensor::scalar<float>(c.start)},
                                  {"limit", Tensor::scalar<float>(c.limit)}},
                                 nullptr);
        ASSERT_TRUE(outputs.ok()) << outputs.error().message;
        EXPECT_EQ(outputs->at("count").floatAt(0), c.count);
        EXPECT_EQ(outputs->at("total").floatAt(0), c.total);
    }
}

class MapStateAccess : public StateAccess {
public:
    Result<Tensor> read(std::string_view name) override {
        return buffers.at(std::string(name)).castTo(DType::Float16);
    }
    Result<void> write(std::string_view name, const Tensor& value) override {
        auto cast = value.castTo(DType::Float16);
        if (!cast)
            return fail(cast.error());
        buffers[std::string(name)] = *cast;
        return {};
    }
    std::map<std::string, Tensor> buffers;
};

TEST_F(InterpreterTest, KeepsStateOpsInProgramOrder) {
    auto interpreter = prepare(R"(program(1.3) {
    func main<ios18>(state<tensor<fp16, [1]>> acc, tensor<fp16, [1]> x) {
        tensor<fp16, [1]> before = read_state(input = acc)[name = string("r0")];
        tensor<fp16, [1]> sum = add(x = x, y = before)[name = string("sum")];
        write_state(data = sum, input = acc)[name = string("w")];
        tensor<fp16, [1]> after = read_state(input = acc)[name = string("r1")];
        tensor<fp16, [1]> doubled = add(x = after, y = after)[name = string("d")];
        tensor<fp16, [1]> updated = coreml_update_state(state = acc, value = doubled)[name = string("u")];
    } -> (before, after, updated);
})");
    ASSERT_TRUE(interpreter.ok()) << interpreter.error().message;
    MapStateAccess state;
    state.buffers["acc"] = *Tensor::zeros(DType::Float16, {1});
    const Tensor one = *floats({1}, {1}).castTo(DType::Float16);
    auto first = (*interpreter)->run({{"x", one}}, &state);
    ASSERT_TRUE(first.ok()) << first.error().message;
    EXPECT_EQ(first->at("before").floatAt(0), 0);
    EXPECT_EQ(first->at("after").floatAt(0), 1);
    EXPECT_EQ(first->at("updated").floatAt(0), 2);
    auto second = (*interpreter)->run({{"x", one}}, &state);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second->at("before").floatAt(0), 2);
    EXPECT_EQ(state.buffers["acc"].floatAt(0), 6);

    auto stateless = (*interpreter)->run({{"x", one}}, nullptr);
    ASSERT_FALSE(stateless.ok());
    EXPECT_EQ(stateless.error().code, kFunctionInputError);
}

TEST_F(InterpreterTest, RunsListOps) {
    auto interpreter = prepare(R"(program(1.3) {
    func main<ios18>(tensor<fp32, [2]> a, tensor<fp32, [2]> b) {
        list<tensor<fp32, [2]>, ?> empty = make_list(init_length = int32(1), elem_shape = tensor<int32, [1]>([2]), dtype = string("fp32"))[name = string("m")];
        list<tensor<fp32, [2]>, ?> one = list_write(ls = empty, index = int32(0), value = a)[name = string("w0")];
        list<tensor<fp32, [2]>, ?> two = list_write(ls = one, index = int32(2), value = b)[name = string("w2")];
        tensor<int32, []> length = list_length(ls = two)[name = string("n")];
        tensor<fp32, [2]> second = list_read(ls = two, index = int32(2))[name = string("r")];
        tensor<fp32, [2, 2]> stacked = list_gather(ls = two, indices = tensor<int32, [2]>([2, 0]))[name = string("g")];
    } -> (length, second, stacked);
})");
    ASSERT_TRUE(interpreter.ok()) << interpreter.error().message;
    auto outputs =
        (*interpreter)->run({{"a", floats({2}, {1, 2})}, {"b", floats({2}, {3, 4})}}, nullptr);
    ASSERT_TRUE(outputs.ok()) << outputs.error().message;
    EXPECT_EQ(outputs->at("length").intAt(0), 3);
    EXPECT_EQ(outputs->at("second").toFloatVector(), (std::vector<float>{3, 4}));
    EXPECT_EQ(outputs->at("stacked").toFloatVector(), (std::vector<float>{3, 4, 1, 2}));
}

TEST_F(InterpreterTest, ChecksInputsAndDeclaredOutputShapes) {
    auto interpreter = prepare(R"(program(1.3) {
    func main<ios18>(tensor<fp16, [2, ?]> x) {
        tensor<fp16, [2, ?]> y = add(x = x, y = x)[name = string("twice")];
        tensor<fp32, [2]> z = wrong_shape()[name = string("bad")];
    } -> (y);
})");
    ASSERT_TRUE(interpreter.ok()) << interpreter.error().message;
    auto missing = (*interpreter)->run({}, nullptr);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().code, kFunctionInputError);
    EXPECT_NE(missing.error().message.find("\"x\" is missing"), std::string::npos);
    auto wrongRank = (*interpreter)->run({{"x", floats({2}, {1, 2})}}, nullptr);
    ASSERT_FALSE(wrongRank.ok());
    EXPECT_NE(wrongRank.error().message.find("has shape (2), the model takes tensor<fp16, [2, ?]>"),
              std::string::npos)
        << wrongRank.error().message;
    auto badOutput = (*interpreter)->run({{"x", floats({2, 3}, {1, 2, 3, 4, 5, 6})}}, nullptr);
    ASSERT_FALSE(badOutput.ok());
    EXPECT_NE(
        badOutput.error().message.find(
            "operation \"bad\" (wrong_shape, line 4): gave shape (3) where the program declares "
            "tensor<fp32, [2]>"),
        std::string::npos)
        << badOutput.error().message;

    // Any size fits an open dimension; fp32 inputs are cast to the declared fp16.
    auto ok = prepare(R"(program(1.3) {
    func ok<ios18>(tensor<fp16, [2, ?]> x) {
        tensor<fp16, [2, ?]> y = add(x = x, y = x)[name = string("twice")];
    } -> (y);
})",
                      "ok");
    ASSERT_TRUE(ok.ok()) << ok.error().message;
    auto outputs = (*ok)->run({{"x", floats({2, 1}, {0.5f, 1.5f})}}, nullptr);
    ASSERT_TRUE(outputs.ok()) << outputs.error().message;
    EXPECT_EQ(outputs->at("y").dtype(), DType::Float16);
    EXPECT_EQ(outputs->at("y").toFloatVector(), (std::vector<float>{1, 3}));
}

TEST_F(InterpreterTest, ServesSeveralThreadsAtOnce) {
    auto interpreter = prepare(R"(program(1.3) {
    func main<ios18>(tensor<fp32, [4]> x) {
        tensor<fp32, [4]> a = mul(x = x, y = x)[name = string("sq")];
        tensor<fp32, [4]> b = add(x = a, y = fp32(1))[name = string("inc")];
    } -> (b);
})");
    ASSERT_TRUE(interpreter.ok()) << interpreter.error().message;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                const auto v = static_cast<float>(t * 100 + i);
                auto outputs = (*interpreter)->run({{"x", floats({4}, {v, v, v, v})}}, nullptr);
                if (!outputs.ok() || outputs->at("b").floatAt(3) != v * v + 1)
                    ++wrong;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
