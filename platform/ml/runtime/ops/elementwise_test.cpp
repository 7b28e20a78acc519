#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/ml/runtime/op_registry.h"
#include "platform/ml/runtime/ops/kernels/vector_math.h"
#include "platform/ml/runtime/testing/numpy_reference.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;
using testing::worstMismatch;

TEST(ElementwiseOps, BinaryArithmeticMatchesNumpyUnderBroadcasting) {
    std::mt19937 random(1);
    struct Shapes {
        Shape x, y;
    };
    const Shapes shapes[] = {{{2, 3, 4}, {2, 3, 4}},
                             {{2, 1, 4}, {3, 1}},
                             {{}, {5, 2}},
                             {{4}, {}},
                             {{1, 3, 1}, {2, 1, 5}}};
    const std::pair<const char*, const char*> ops[] = {
        {"add", "x + y"},
        {"sub", "x - y"},
        {"mul", "x * y"},
        {"real_div", "x / y"},
        {"floor_div", "np.floor_divide(x, y)"},
        {"mod", "np.mod(x, y)"},
        {"maximum", "np.maximum(x, y)"},
        {"minimum", "np.minimum(x, y)"},
        {"pow", "np.power(np.abs(x), y)"},
    };
    std::vector<OpCase> cases;
    for (const auto& [op, python] : ops) {
        for (const auto& s : shapes) {
            Tensor x = randomTensor(random, DType::Float32, s.x, -3, 3);
            Tensor y = randomTensor(random, DType::Float32, s.y, 0.5, 3);
            if (std::string(op) == "pow") {
                x = callOp("abs", {{"x", x}}).value()[0];
            } else {
                // Negative divisors exercise the floored sign rules.
                y = callOp("mul", {{"x", y}, {"y", Tensor::scalar(-1.0f)}}).value()[0];
            }
            cases.push_back({fmt::format("{} {}x{}", op, shapeText(s.x), shapeText(s.y)),
                             op,
                             {{"x", x}, {"y", y}},
                             std::string("out = ") + python,
                             1e-5,
                             1e-5});
        }
    }
    // Half precision computes in float32 and rounds once: broadcast rows, and operands of the
    // result's shape or of one value, large enough for several blocks and chunks.
    cases.push_back({"add fp16",
                     "add",
                     {{"x", randomTensor(random, DType::Float16, {3, 4})},
                      {"y", randomTensor(random, DType::Float16, {4})}},
                     "out = (x.astype(np.float32) + y.astype(np.float32)).astype(np.float16)"});
    const Tensor halfX = randomTensor(random, DType::Float16, {3, 71, 101}, -3, 3);
    const Tensor halfY = randomTensor(random, DType::Float16, {3, 71, 101}, 0.5, 3);
    const Tensor halfOne = randomTensor(random, DType::Float16, {1}, 0.5, 3);
    const char* halfRule =
        "out = (x.astype(np.float32) {} y.astype(np.float32)).astype(np.float16)";
    for (const auto& [op, symbol] : {std::pair{"add", "+"}, std::pair{"sub", "-"},
                                     std::pair{"mul", "*"}, std::pair{"real_div", "/"}}) {
        cases.push_back({fmt::format("{} fp16 same shape", op),
                         op,
                         {{"x", halfX}, {"y", halfY}},
                         fmt::format(fmt::runtime(halfRule), symbol)});
        cases.push_back({fmt::format("{} fp16 by one value", op),
                         op,
                         {{"x", halfX}, {"y", halfOne}},
                         fmt::format(fmt::runtime(halfRule), symbol)});
        cases.push_back({fmt::format("{} fp16 one value by", op),
                         op,
                         {{"x", halfOne}, {"y", halfY}},
                         fmt::format(fmt::runtime(halfRule), symbol)});
    }
    // Integers: floored division and modulo with negative operands, truncated real_div.
    const Tensor ix = randomTensor(random, DType::Int32, {4, 5}, -20, 20);
    const Tensor iy = Tensor::fromValues<std::int32_t>({5}, {3, -3, 7, -2, 5}).value();
    cases.push_back({"int floor_div", "floor_div", {{"x", ix}, {"y", iy}}, "out = x // y"});
    cases.push_back({"int mod", "mod", {{"x", ix}, {"y", iy}}, "out = np.mod(x, y)"});
    cases.push_back({"int real_div",
                     "real_div",
                     {{"x", ix}, {"y", iy}},
                     "out = np.trunc(x / y).astype(np.int32)"});
    cases.push_back({"int mul", "mul", {{"x", ix}, {"y", iy}}, "out = x * y"});
    expectMatchesNumpy(cases);
}

TEST(ElementwiseOps, ComparisonsAndLogicMatchNumpy) {
    std::mt19937 random(2);
    const Tensor x = randomTensor(random, DType::Int32, {3, 4}, -2, 2);
    const Tensor y = randomTensor(random, DType::Int32, {4}, -2, 2);
    const Tensor fx = randomTensor(random, DType::Float32, {2, 3});
    const Tensor a = randomTensor(random, DType::Bool, {2, 3});
    const Tensor b = randomTensor(random, DType::Bool, {3});
    std::vector<OpCase> cases = {
        {"", "equal", {{"x", x}, {"y", y}}, "out = x == y"},
        {"", "not_equal", {{"x", x}, {"y", y}}, "out = x != y"},
        {"", "less", {{"x", x}, {"y", y}}, "out = x < y"},
        {"", "less_equal", {{"x", x}, {"y", y}}, "out = x <= y"},
        {"", "greater", {{"x", x}, {"y", y}}, "out = x > y"},
        {"", "greater_equal", {{"x", fx}, {"y", Tensor::scalar(0.0f)}}, "out = x >= 0"},
        {"", "logical_and", {{"x", a}, {"y", b}}, "out = np.logical_and(x, y)"},
        {"", "logical_or", {{"x", a}, {"y", b}}, "out = np.logical_or(x, y)"},
        {"", "logical_xor", {{"x", a}, {"y", b}}, "out = np.logical_xor(x, y)"},
        {"", "logical_not", {{"x", a}}, "out = np.logical_not(x)"},
    };
    expectMatchesNumpy(cases);
    const auto out = callOp("less", {{"x", x}, {"y", y}});
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out->at(0).dtype(), DType::Bool);
}

TEST(ElementwiseOps, UnaryMathAndParametersMatchNumpy) {
    std::mt19937 random(3);
    const Tensor x = randomTensor(random, DType::Float32, {3, 5}, -2, 2);
    const Tensor unit = randomTensor(random, DType::Float32, {7}, -0.99, 0.99);
    const Tensor positive = randomTensor(random, DType::Float32, {6}, 0.1, 4);
    const Tensor ints = randomTensor(random, DType::Int32, {6}, -9, 9);
    const Tensor halves =
        Tensor::fromValues<float>({6}, {0.5f, 1.5f, 2.5f, -0.5f, -1.5f, 2.4f}).value();
    std::vector<OpCase> cases = {
        {"", "abs", {{"x", x}}, "out = np.abs(x)"},
        {"abs int", "abs", {{"x", ints}}, "out = np.abs(x)"},
        {"", "acos", {{"x", unit}}, "out = np.arccos(x)"},
        {"", "asin", {{"x", unit}}, "out = np.arcsin(x)"},
        {"", "atan", {{"x", x}}, "out = np.arctan(x)"},
        {"", "atanh", {{"x", unit}}, "out = np.arctanh(x)"},
        {"", "ceil", {{"x", x}}, "out = np.ceil(x)"},
        {"", "floor", {{"x", x}}, "out = np.floor(x)"},
        {"", "cos", {{"x", x}}, "out = np.cos(x)"},
        {"", "sin", {{"x", x}}, "out = np.sin(x)"},
        {"", "tan", {{"x", unit}}, "out = np.tan(x)"},
        {"", "cosh", {{"x", x}}, "out = np.cosh(x)"},
        {"", "sinh", {{"x", x}}, "out = np.sinh(x)"},
        {"", "tanh", {{"x", x}}, "out = np.tanh(x)"},
        {"", "erf", {{"x", x}}, "out = np.array([math.erf(v) for v in x.flat]).reshape(x.shape)"},
        {"", "exp", {{"x", x}}, "out = np.exp(x)"},
        {"", "exp2", {{"x", x}}, "out = np.exp2(x)"},
        {"ties to even", "round", {{"x", halves}}, "out = np.round(x)"},
        {"", "sign", {{"x", x}}, "out = np.sign(x)"},
        {"sign int", "sign", {{"x", ints}}, "out = np.sign(x)"},
        {"", "sqrt", {{"x", positive}}, "out = np.sqrt(x)"},
        {"square int", "square", {{"x", ints}}, "out = x * x"},
        {"inverse default epsilon", "inverse", {{"x", positive}}, "out = 1 / (x + 1e-4)"},
        {"", "log", {{"x", positive}, {"epsilon", Tensor::scalar(0.5f)}}, "out = np.log(x + 0.5)"},
        {"", "rsqrt", {{"x", positive}}, "out = 1 / np.sqrt(x + 1e-12)"},
        {"",
         "clip",
         {{"x", x}, {"alpha", Tensor::scalar(-0.5f)}, {"beta", Tensor::scalar(0.7f)}},
         "out = np.clip(x, -0.5, 0.7)"},
        {"", "threshold", {{"x", x}, {"alpha", Tensor::scalar(0.2f)}}, "out = np.maximum(x, 0.2)"},
        {"threshold int",
         "threshold",
         {{"x", ints}, {"alpha", Tensor::scalar<std::int32_t>(2)}},
         "out = np.maximum(x, 2)"},
    };
    expectMatchesNumpy(cases);
}

TEST(ElementwiseOps, ActivationsMatchNumpy) {
    std::mt19937 random(4);
    const Tensor x = randomTensor(random, DType::Float32, {2, 3, 4}, -4, 4);
    const Tensor alpha = Tensor::fromValues<float>({3}, {0.1f, 0.2f, 0.3f}).value();
    const Tensor beta = Tensor::fromValues<float>({3}, {1.0f, 2.0f, 0.5f}).value();
    const Tensor a = Tensor::scalar(0.3f);
    const Tensor b = Tensor::scalar(1.5f);
    const Tensor negative = Tensor::scalar(-0.5f);
    std::vector<OpCase> cases = {
        {"", "relu", {{"x", x}}, "out = np.maximum(x, 0)"},
        {"", "relu6", {{"x", x}}, "out = np.clip(x, 0, 6)"},
        {"", "leaky_relu", {{"x", x}, {"alpha", a}}, "out = np.where(x >= 0, x, 0.3 * x)"},
        {"", "elu", {{"x", x}, {"alpha", a}}, "out = np.where(x > 0, x, 0.3 * (np.exp(x) - 1))"},
        {"", "sigmoid", {{"x", x}}, "out = 1 / (1 + np.exp(-x))"},
        {"",
         "sigmoid_hard",
         {{"x", x}, {"alpha", a}, {"beta", b}},
         "out = np.clip(0.3 * x + 1.5, 0, 1)"},
        {"", "silu", {{"x", x}}, "out = x / (1 + np.exp(-x))"},
        {"", "softplus", {{"x", x}}, "out = np.log1p(np.exp(x))"},
        {"", "softsign", {{"x", x}}, "out = x / (1 + np.abs(x))"},
        {"", "scaled_tanh", {{"x", x}, {"alpha", a}, {"beta", b}}, "out = 0.3 * np.tanh(1.5 * x)"},
        {"", "linear_activation", {{"x", x}, {"alpha", a}, {"beta", b}}, "out = 0.3 * x + 1.5"},
        {"clamped_relu negative beta",
         "clamped_relu",
         {{"x", x}, {"alpha", a}, {"beta", negative}},
         "out = np.minimum(-0.5, np.where(x >= 0, x, 0.3 * x))"},
        {"", "thresholded_relu", {{"x", x}, {"alpha", a}}, "out = np.where(x >= 0.3, x, 0)"},
        {"gelu exact",
         "gelu",
         {{"x", x}},
         "out = 0.5 * x * (1 + np.vectorize(math.erf)(x / math.sqrt(2)))"},
        {"gelu tanh",
         "gelu",
         {{"x", x}, {"mode", Tensor::stringScalar("TANH_APPROXIMATION")}},
         "out = 0.5 * x * (1 + np.tanh(math.sqrt(2 / math.pi) * (x + 0.044715 * x ** 3)))"},
        {"gelu sigmoid",
         "gelu",
         {{"x", x}, {"mode", Tensor::stringScalar("SIGMOID_APPROXIMATION")}},
         "out = x / (1 + np.exp(-1.702 * x))"},
        {"",
         "prelu",
         {{"x", x}, {"alpha", Tensor::fromValues<float>({3}, {0.2f, 0.2f, 0.2f}).value()}},
         "out = np.where(x > 0, x, 0.2 * x)"},
        {"",
         "softplus_parametric",
         {{"x", x}, {"alpha", alpha}, {"beta", beta}},
         "out = alpha.reshape(1, 3, 1) * np.log1p(np.exp(beta.reshape(1, 3, 1) * x))"},
        {"softmax last axis",
         "softmax",
         {{"x", x}},
         "e = np.exp(x - x.max(-1, keepdims=True))\nout = e / e.sum(-1, keepdims=True)"},
        {"softmax negative middle axis",
         "softmax",
         {{"x", x}, {"axis", Tensor::scalar<std::int32_t>(-2)}},
         "e = np.exp(x - x.max(1, keepdims=True))\nout = e / e.sum(1, keepdims=True)"},
        // Rows longer than the partial maxima and sums, with a remainder.
        {"softmax long rows",
         "softmax",
         {{"x", randomTensor(random, DType::Float32, {4, 83}, -8, 8)}},
         "e = np.exp(x - x.max(-1, keepdims=True))\nout = e / e.sum(-1, keepdims=True)"},
        {"softmax fp16 last axis, rows over several chunks",
         "softmax",
         {{"x", randomTensor(random, DType::Float16, {3, 40, 83}, -8, 8)}},
         "x = x.astype(np.float32)\ne = np.exp(x - x.max(-1, keepdims=True))\n"
         "out = (e / e.sum(-1, keepdims=True)).astype(np.float16)",
         1e-3,
         1e-3},
        {"softmax fp16",
         "softmax",
         {{"x", x.castTo(DType::Float16).value()}, {"axis", Tensor::scalar<std::int32_t>(0)}},
         "x = x.astype(np.float32)\ne = np.exp(x - x.max(0, keepdims=True))\n"
         "out = (e / e.sum(0, keepdims=True)).astype(np.float16)",
         1e-3,
         1e-3},
    };
    // fp16 activations large enough to run in several chunks on the pool, each widened and
    // narrowed block by block (lengths not multiples of the block), with per-channel slopes
    // checking that every element keeps its own index.
    const Tensor half = randomTensor(random, DType::Float16, {1, 3, 71, 101}, -4, 4);
    const Tensor slopes = Tensor::fromValues<float>({3}, {0.1f, 0.2f, 0.3f}).value();
    for (OpCase c : std::vector<OpCase>{
             {"silu fp16",
              "silu",
              {{"x", half}},
              "x = x.astype(np.float32)\nout = (x / (1 + np.exp(-x))).astype(np.float16)"},
             {"relu fp16", "relu", {{"x", half}}, "out = np.maximum(x, 0)"},
             {"prelu fp16",
              "prelu",
              {{"x", half}, {"alpha", slopes}},
              "x = x.astype(np.float32)\n"
              "out = np.where(x > 0, x, alpha.reshape(1, 3, 1, 1) * x).astype(np.float16)"},
         }) {
        c.rtol = 1e-3;
        c.atol = 1e-3;
        cases.push_back(std::move(c));
    }
    expectMatchesNumpy(cases);
}

// An input that dies at its op (the call holds its only reference) takes the result in its own
// storage; an input something else still holds keeps its values. Both give the same result.
TEST(ElementwiseOps, MapsWriteIntoAnInputNothingElseHolds) {
    std::mt19937 random(6);
    const Tensor slopes = Tensor::fromValues<float>({3}, {0.1f, 0.2f, 0.3f}).value();
    const std::pair<const char*, std::map<std::string, OpValue, std::less<>>> ops[] = {
        {"relu", {}},
        {"sigmoid", {}},
        {"silu", {}},
        {"gelu", {}},
        {"tanh", {}},
        {"clip", {{"alpha", Tensor::scalar(-0.5f)}, {"beta", Tensor::scalar(0.7f)}}},
        {"threshold", {{"alpha", Tensor::scalar(0.2f)}}},
        {"prelu", {{"alpha", slopes}}},
    };
    for (const DType type : {DType::Float16, DType::Float32}) {
        // Large enough to run in several chunks on the pool.
        const Tensor x = randomTensor(random, type, {1, 3, 71, 101}, -4, 4);
        const std::vector<float> values = x.toFloatVector();
        for (const auto& [op, parameters] : ops) {
            SCOPED_TRACE(fmt::format("{} {}", op, dtypeName(type)));
            auto inputs = parameters;
            inputs.emplace("x", x);
            const auto kept = callOp(op, inputs);
            ASSERT_TRUE(kept.ok()) << kept.error().message;
            EXPECT_NE(kept->front().bytes(), x.bytes());
            EXPECT_EQ(x.toFloatVector(), values);
            Tensor dying = Tensor::uninitialized(type, x.shape()).value();
            std::copy_n(x.bytes(), x.byteSize(), dying.mutableBytes().data());
            const std::byte* storage = dying.bytes();
            inputs.insert_or_assign("x", std::move(dying));
            const auto taken = callOp(op, std::move(inputs));
            ASSERT_TRUE(taken.ok()) << taken.error().message;
            EXPECT_EQ(taken->front().bytes(), storage);
            EXPECT_EQ(worstMismatch(taken->front(), kept->front(), 0, 0), 0.0);
        }
    }
}

// fp16 softmax over the last axis writes into an x that dies at the op, with the values it gives
// an x something else holds.
TEST(ElementwiseOps, HalfSoftmaxWritesIntoAnInputNothingElseHolds) {
    std::mt19937 random(7);
    const Tensor x = randomTensor(random, DType::Float16, {2, 8, 250}, -6, 6);
    const std::vector<float> values = x.toFloatVector();
    const auto kept = callOp("softmax", {{"x", x}});
    ASSERT_TRUE(kept.ok()) << kept.error().message;
    EXPECT_NE(kept->front().bytes(), x.bytes());
    EXPECT_EQ(x.toFloatVector(), values);
    Tensor dying = Tensor::uninitialized(DType::Float16, x.shape()).value();
    std::copy_n(x.bytes(), x.byteSize(), dying.mutableBytes().data());
    const std::byte* storage = dying.bytes();
    std::map<std::string, OpValue, std::less<>> inputs;
    inputs.emplace("x", std::move(dying));
    const auto taken = callOp("softmax", std::move(inputs));
    ASSERT_TRUE(taken.ok()) << taken.error().message;
    EXPECT_EQ(taken->front().bytes(), storage);
    EXPECT_EQ(worstMismatch(taken->front(), kept->front(), 0, 0), 0.0);
}

// fp16 softmax rows taken in three passes where the processor allows give the bits of the row
// reductions taken one by one (the plain road): row lengths around the sixteen lanes and the
// vectors of eight, masked positions whose exponentials are flushed, an input scale folded in
// (rounded to fp16 before the softmax) and in-place rows.
TEST(ElementwiseOps, HalfSoftmaxRowsGiveTheSameBitsOnEveryRoad) {
    std::mt19937 random(19);
    for (const std::int64_t length : {1, 7, 8, 15, 16, 17, 24, 31, 250, 257}) {
        for (const bool scaled : {false, true}) {
            SCOPED_TRACE(fmt::format("length {} scaled {}", length, scaled));
            Tensor x = randomTensor(random, DType::Float32, {5, length}, -12, 12);
            auto values = x.mutableData<float>();
            for (std::size_t i = 3; i < values.size(); i += 5) {
                values[i] = -10000.0f;
            }
            const Tensor half = x.castTo(DType::Float16).value();
            const auto run = [&] {
                OpCall call("softmax", Opset::iOS18, {{"x", half}});
                if (scaled) {
                    call.setFusedInputScale(0.3f);
                }
                return OpRegistry::builtin().call(call);
            };
            const auto fused = run();
            const auto plain = [&] {
                const ops::ScopedPlainRowRoad held;
                return run();
            }();
            ASSERT_TRUE(fused.ok()) << fused.error().message;
            ASSERT_TRUE(plain.ok()) << plain.error().message;
            ASSERT_EQ(fused->front().byteSize(), plain->front().byteSize());
            EXPECT_EQ(std::memcmp(fused->front().bytes(), plain->front().bytes(),
                                  plain->front().byteSize()),
                      0);
        }
    }
}

// fp16 arithmetic writes into the operand of the result's shape when it dies at the op (x first,
// else y), and into new memory while something else holds it.
TEST(ElementwiseOps, HalfArithmeticWritesIntoAnOperandThatDies) {
    std::mt19937 random(7);
    const Tensor full = randomTensor(random, DType::Float16, {2, 71, 101}, -3, 3);
    const Tensor one = randomTensor(random, DType::Float16, {1}, 0.5, 3);
    const std::vector<float> fullValues = full.toFloatVector();
    auto fresh = [](const Tensor& source) {
        Tensor copy = Tensor::uninitialized(source.dtype(), source.shape()).value();
        std::copy_n(source.bytes(), source.byteSize(), copy.mutableBytes().data());
        return copy;
    };
    const struct {
        const char* name;
        bool xDies;
        bool xFull;
        bool yDies;
        bool yFull;
        int host;  // 0: new memory, 1: x's storage, 2: y's
    } cases[] = {
        {"both die", true, true, true, true, 1},
        {"only y dies", false, true, true, true, 2},
        {"neither dies", false, true, false, true, 0},
        {"x dies, y one value", true, true, false, false, 1},
        {"x one value, y dies", false, false, true, true, 2},
        {"x one value dies, y held", true, false, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tensor xHeld = c.xFull ? full : one;
        const Tensor yHeld = c.yFull ? full : one;
        const auto expected = callOp("mul", {{"x", xHeld}, {"y", yHeld}});
        ASSERT_TRUE(expected.ok()) << expected.error().message;
        Tensor x = c.xDies ? fresh(xHeld) : xHeld;
        Tensor y = c.yDies ? fresh(yHeld) : yHeld;
        const std::byte* storages[] = {nullptr, x.bytes(), y.bytes()};
        // Moved into the map (an initializer list would keep copies through the call).
        std::map<std::string, OpValue, std::less<>> inputs;
        inputs.emplace("x", std::move(x));
        inputs.emplace("y", std::move(y));
        const auto result = callOp("mul", std::move(inputs));
        ASSERT_TRUE(result.ok()) << result.error().message;
        const std::byte* at = result->front().bytes();
        EXPECT_EQ(at == storages[1], c.host == 1);
        EXPECT_EQ(at == storages[2], c.host == 2);
        EXPECT_NE(at, full.bytes());
        EXPECT_EQ(worstMismatch(result->front(), expected->front(), 0, 0), 0.0);
    }
    EXPECT_EQ(full.toFloatVector(), fullValues);
}

TEST(ElementwiseOps, CastFollowsNumpyAstype) {
    std::mt19937 random(5);
    const Tensor x = randomTensor(random, DType::Float32, {4, 3}, -300, 300);
    const Tensor small = randomTensor(random, DType::Float32, {4, 3}, -100, 100);
    std::vector<OpCase> cases = {
        {"fp32 to int32 truncates",
         "cast",
         {{"x", x}, {"dtype", Tensor::stringScalar("int32")}},
         "out = x.astype(np.int32)"},
        {"fp32 to fp16 rounds",
         "cast",
         {{"x", x}, {"dtype", Tensor::stringScalar("fp16")}},
         "out = x.astype(np.float16)",
         0,
         0},
        {"fp32 to bool",
         "cast",
         {{"x", callOp("round", {{"x", small}}).value()[0]},
          {"dtype", Tensor::stringScalar("bool")}},
         "out = x != 0"},
        {"fp32 to int8",
         "cast",
         {{"x", small}, {"dtype", Tensor::stringScalar("int8")}},
         "out = x.astype(np.int8)"},
        {"bool to fp32",
         "cast",
         {{"x", randomTensor(random, DType::Bool, {5})}, {"dtype", Tensor::stringScalar("fp32")}},
         "out = x.astype(np.float32)"},
    };
    expectMatchesNumpy(cases);
}

TEST(ElementwiseOps, RejectsUnbroadcastableShapesMismatchedDtypesAndUnknownOps) {
    const Tensor x = Tensor::zeros(DType::Float32, {2, 3}).value();
    const Tensor y = Tensor::zeros(DType::Float32, {4}).value();
    const Tensor i = Tensor::zeros(DType::Int32, {2, 3}).value();
    struct Bad {
        const char* op;
        std::map<std::string, OpValue, std::less<>> inputs;
        std::string_view code;
    };
    const Bad cases[] = {
        {"add", {{"x", x}, {"y", y}}, kInvalidInputError},
        {"mul", {{"x", x}, {"y", i}}, kInvalidInputError},
        {"add", {{"x", x}}, kInvalidInputError},
        {"sqrt", {{"x", i}}, kInvalidInputError},
        {"gelu", {{"x", x}, {"mode", Tensor::stringScalar("FAST")}}, kInvalidInputError},
        {"softmax", {{"x", x}, {"axis", Tensor::scalar<std::int32_t>(2)}}, kInvalidInputError},
        {"cast", {{"x", x}, {"dtype", Tensor::stringScalar("complex64")}}, kInvalidInputError},
        {"no_such_op", {{"x", x}}, kUnknownOpError},
    };
    for (const auto& bad : cases) {
        const auto out = callOp(bad.op, bad.inputs);
        ASSERT_FALSE(out.ok()) << bad.op;
        EXPECT_EQ(out.error().code, bad.code) << bad.op;
        EXPECT_NE(out.error().message.find(bad.op), std::string::npos) << out.error().message;
    }
}

TEST(ElementwiseOps, IntegerDivisionByZeroGivesZeroInsteadOfTrapping) {
    const Tensor x = Tensor::fromValues<std::int32_t>({3}, {7, -7, 0}).value();
    const Tensor zero = Tensor::scalar<std::int32_t>(0);
    for (const char* op : {"real_div", "floor_div", "mod"}) {
        const auto out = callOp(op, {{"x", x}, {"y", zero}});
        ASSERT_TRUE(out.ok()) << op;
        EXPECT_EQ(out->at(0).toInt64Vector(), (std::vector<std::int64_t>{0, 0, 0})) << op;
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
