#include "bench/testing/synthetic_encoder_model.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ml/float16.h"

namespace korvane::bench {

namespace {

using platform::ml::Float16;

// Encoder sizes: 10 ms mel frames, subsampled 4x to 40 ms encoder frames.
constexpr int kChannels = 256;  // subsampling convolutions
constexpr int kFrames = kMelFrames / 4;
constexpr int kBins = kMelBins / 4;
constexpr int kModel = 512;
constexpr int kFeedForward = 2048;
constexpr int kHeads = 8;
constexpr int kHeadSize = kModel / kHeads;
constexpr int kBlocks = 17;
constexpr int kDepthwiseTaps = 31;

// Streams blobs into a weight file (blob storage version 2: a 64-byte header, then per blob a
// 64-byte record on a 64-byte boundary followed by its data) without holding the file in memory,
// so the benchmark's peak memory is the runtime's.
class StreamingWeightWriter {
public:
    explicit StreamingWeightWriter(const std::filesystem::path& file)
        : out_(file, std::ios::binary) {
        writeZeros(64);
    }

    // Appends fp16 values; returns the offset of the blob's record.
    std::uint64_t add(const std::vector<Float16>& values) {
        writeZeros((64 - position_ % 64) % 64);
        const std::uint64_t record = position_;
        const std::uint64_t size = values.size() * sizeof(Float16);
        unsigned char header[64] = {};
        put(header, 0, 0xDEADBEEF, 4);
        put(header, 4, 1, 4);  // fp16
        put(header, 8, size, 8);
        put(header, 16, record + 64, 8);
        write(header, sizeof(header));
        write(values.data(), size);
        ++count_;
        return record;
    }

    // Writes the header (blob count, version 2); returns the file size.
    std::uint64_t finish() {
        unsigned char header[8] = {};
        put(header, 0, count_, 4);
        put(header, 4, 2, 4);
        out_.seekp(0);
        out_.write(reinterpret_cast<const char*>(header), sizeof(header));
        out_.close();
        return position_;
    }

private:
    static void put(unsigned char* at, std::size_t offset, std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            at[offset + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
        }
    }
    void write(const void* data, std::uint64_t size) {
        out_.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        position_ += size;
    }
    void writeZeros(std::uint64_t size) {
        const std::vector<char> zeros(size);
        write(zeros.data(), size);
    }

    std::ofstream out_;
    std::uint64_t position_ = 0;
    std::uint32_t count_ = 0;
};

// Generates the program text and its weights side by side.
class EncoderWriter {
public:
    explicit EncoderWriter(const std::filesystem::path& weightFile) : weights_(weightFile) {}

    // A constant of uniform values in [-scale, scale) (fan-in scaled so activations stay in fp16
    // range through every block), or of one value when `scale` is 0.
    std::string constant(const std::string& name, const std::vector<int>& shape, float scale,
                         float fill = 0.0f) {
        std::size_t count = 1;
        for (const int dim : shape) {
            count *= static_cast<std::size_t>(dim);
        }
        std::vector<Float16> values(count);
        for (auto& value : values) {
            value = Float16::fromFloat(scale == 0.0f ? fill : scale * (2.0f * uniform() - 1.0f));
        }
        parameters_ += count;
        const std::uint64_t offset = weights_.add(values);
        const std::string type = tensorType(shape);
        body_ += fmt::format(
            "        {0} {1} = const()[name = string(\"{1}\"), val = {0}(BLOBFILE(path = "
            "string(\"@model_path/weights/weight.bin\"), offset = uint64({2})))];\n",
            type, name, offset);
        return name;
    }

    // One op line: `name` of `shape` (fp16) = `expression`.
    std::string op(const std::string& name, const std::vector<int>& shape,
                   const std::string& expression) {
        body_ += fmt::format("        {} {} = {}[name = string(\"{}\")];\n", tensorType(shape),
                             name, expression, name);
        return name;
    }

    void line(const std::string& text) { body_ += "        " + text + "\n"; }

    std::string linear(const std::string& name, const std::string& x, int in, int out) {
        const std::string w = constant(name + "_w", {out, in}, 1.0f / std::sqrt(float(in)));
        const std::string b = constant(name + "_b", {out}, 0.02f);
        multiplyAdds_ += std::uint64_t{kFrames} * std::uint64_t(in) * std::uint64_t(out);
        return op(name, {1, kFrames, out},
                  fmt::format("linear(x = {}, weight = {}, bias = {})", x, w, b));
    }

    std::string layerNorm(const std::string& name, const std::string& x,
                          const std::vector<int>& shape) {
        const std::string g = constant(name + "_g", {kModel}, 0.0f, 1.0f);
        const std::string b = constant(name + "_b", {kModel}, 0.0f, 0.0f);
        return op(name, shape,
                  fmt::format("layer_norm(x = {}, axes = last_axis, gamma = {}, beta = {}, "
                              "epsilon = epsilon)",
                              x, g, b));
    }

    std::string conv1d(const std::string& name, const std::string& x, int in, int out, int taps,
                       int groups) {
        const std::string w = constant(name + "_w", {out, in / groups, taps},
                                       1.0f / std::sqrt(float(in / groups * taps)));
        const std::string b = constant(name + "_b", {out}, 0.02f);
        multiplyAdds_ +=
            std::uint64_t{kFrames} * std::uint64_t(out) * std::uint64_t(in / groups * taps);
        return op(name, {1, out, kFrames},
                  fmt::format("conv(x = {}, weight = {}, bias = {}, strides = one_stride, "
                              "pad_type = string(\"custom\"), pad = tensor<int32, [2]>([{}, {}]), "
                              "dilations = one_stride, groups = int32({}))",
                              x, w, b, taps / 2, taps / 2, groups));
    }

    // Counts the multiply-adds of an op the writer does not make itself (convolution, matmul).
    void countMultiplyAdds(std::uint64_t count) { multiplyAdds_ += count; }

    const std::string& body() const { return body_; }
    std::uint64_t parameters() const { return parameters_; }
    std::uint64_t multiplyAdds() const { return multiplyAdds_; }
    std::uint64_t finish() { return weights_.finish(); }

    static std::string tensorType(const std::vector<int>& shape) {
        return fmt::format("tensor<fp16, [{}]>", fmt::join(shape, ", "));
    }

private:
    // xorshift64*: fast and fixed-seed, so every run generates the same model.
    float uniform() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<float>((state_ * 0x2545F4914F6CDD1DULL) >> 40) / float(1 << 24);
    }

    StreamingWeightWriter weights_;
    std::string body_;
    std::uint64_t parameters_ = 0;
    std::uint64_t multiplyAdds_ = 0;
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

std::string feedForward(EncoderWriter& w, const std::string& p, const std::string& x) {
    const std::vector<int> seq = {1, kFrames, kModel};
    const std::string ln = w.layerNorm(p + "_ln", x, seq);
    const std::string up = w.linear(p + "_up", ln, kModel, kFeedForward);
    const std::string act =
        w.op(p + "_act", {1, kFrames, kFeedForward}, fmt::format("silu(x = {})", up));
    const std::string down = w.linear(p + "_down", act, kFeedForward, kModel);
    const std::string half = w.op(p + "_half", seq, fmt::format("mul(x = {}, y = half)", down));
    return w.op(p + "_out", seq, fmt::format("add(x = {}, y = {})", x, half));
}

std::string selfAttention(EncoderWriter& w, const std::string& p, const std::string& x) {
    const std::vector<int> seq = {1, kFrames, kModel};
    const std::vector<int> split = {1, kFrames, kHeads, kHeadSize};
    const std::vector<int> heads = {1, kHeads, kFrames, kHeadSize};
    const std::string ln = w.layerNorm(p + "_ln", x, seq);
    std::string perHead[3];
    const char* names[3] = {"q", "k", "v"};
    for (int i = 0; i < 3; ++i) {
        const std::string n = p + "_" + names[i];
        const std::string projected = w.linear(n, ln, kModel, kModel);
        const std::string reshaped = w.op(
            n + "_split", split, fmt::format("reshape(x = {}, shape = head_shape)", projected));
        perHead[i] =
            w.op(n + "_heads", heads, fmt::format("transpose(x = {}, perm = head_perm)", reshaped));
    }
    const std::vector<int> square = {1, kHeads, kFrames, kFrames};
    // Scores and context: two products of [frames, head size] by [head size, frames] per head.
    w.countMultiplyAdds(2 * std::uint64_t{kHeads} * kFrames * kFrames * kHeadSize);
    const std::string scores = w.op(p + "_scores", square,
                                    fmt::format("matmul(x = {}, y = {}, transpose_x = bool(false), "
                                                "transpose_y = bool(true))",
                                                perHead[0], perHead[1]));
    const std::string scaled =
        w.op(p + "_scaled", square, fmt::format("mul(x = {}, y = head_scale)", scores));
    const std::string weights =
        w.op(p + "_weights", square, fmt::format("softmax(x = {}, axis = int32(-1))", scaled));
    const std::string context =
        w.op(p + "_context", heads,
             fmt::format("matmul(x = {}, y = {}, transpose_x = bool(false), "
                         "transpose_y = bool(false))",
                         weights, perHead[2]));
    const std::string merged =
        w.op(p + "_merge", split, fmt::format("transpose(x = {}, perm = head_perm)", context));
    const std::string flat =
        w.op(p + "_flat", seq, fmt::format("reshape(x = {}, shape = seq_shape)", merged));
    const std::string projected = w.linear(p + "_o", flat, kModel, kModel);
    return w.op(p + "_out", seq, fmt::format("add(x = {}, y = {})", x, projected));
}

std::string convolutionModule(EncoderWriter& w, const std::string& p, const std::string& x) {
    const std::vector<int> seq = {1, kFrames, kModel};
    const std::vector<int> channels = {1, kModel, kFrames};
    const std::string ln = w.layerNorm(p + "_ln", x, seq);
    const std::string t =
        w.op(p + "_ct", channels, fmt::format("transpose(x = {}, perm = swap_last)", ln));
    const std::string up = w.conv1d(p + "_pw1", t, kModel, 2 * kModel, 1, 1);
    const std::string type = EncoderWriter::tensorType(channels);
    w.line(
        fmt::format("{0} {1}_a, {0} {1}_b = split(x = {2}, axis = int32(1), num_splits = "
                    "int32(2))[name = string(\"{1}_glu\")];",
                    type, p, up));
    const std::string gate = w.op(p + "_gate", channels, fmt::format("sigmoid(x = {}_b)", p));
    const std::string glu =
        w.op(p + "_glu_out", channels, fmt::format("mul(x = {}_a, y = {})", p, gate));
    const std::string dw = w.conv1d(p + "_dw", glu, kModel, kModel, kDepthwiseTaps, kModel);
    const std::string act = w.op(p + "_act", channels, fmt::format("silu(x = {})", dw));
    const std::string down = w.conv1d(p + "_pw2", act, kModel, kModel, 1, 1);
    const std::string back =
        w.op(p + "_tc", seq, fmt::format("transpose(x = {}, perm = swap_last)", down));
    return w.op(p + "_out", seq, fmt::format("add(x = {}, y = {})", x, back));
}

}  // namespace

SyntheticEncoder generateSyntheticEncoder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "korvane-encoder-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    SyntheticEncoder made;
    made.root = pattern;
    made.folder = made.root / "Encoder.mlmodelc";
    std::filesystem::create_directories(made.folder / "weights");
    EncoderWriter w(made.folder / "weights" / "weight.bin");

    // Shared constants.
    w.line(
        "tensor<int32, [1]> last_axis = const()[name = string(\"last_axis\"), val = tensor<int32, "
        "[1]>([-1])];");
    w.line("fp16 epsilon = const()[name = string(\"epsilon\"), val = fp16(0x1p-14)];");
    w.line("fp16 half = const()[name = string(\"half\"), val = fp16(0x1p-1)];");
    w.line(fmt::format("fp16 head_scale = const()[name = string(\"head_scale\"), val = fp16({})];",
                       1.0 / std::sqrt(double(kHeadSize))));
    w.line(
        fmt::format("tensor<int32, [4]> head_shape = const()[name = string(\"head_shape\"), val = "
                    "tensor<int32, [4]>([1, {}, {}, {}])];",
                    kFrames, kHeads, kHeadSize));
    w.line(
        fmt::format("tensor<int32, [3]> seq_shape = const()[name = string(\"seq_shape\"), val = "
                    "tensor<int32, [3]>([1, {}, {}])];",
                    kFrames, kModel));
    w.line(
        "tensor<int32, [4]> head_perm = const()[name = string(\"head_perm\"), val = tensor<int32, "
        "[4]>([0, 2, 1, 3])];");
    w.line(
        "tensor<int32, [3]> swap_last = const()[name = string(\"swap_last\"), val = tensor<int32, "
        "[3]>([0, 2, 1])];");
    w.line(
        "tensor<int32, [1]> one_stride = const()[name = string(\"one_stride\"), val = "
        "tensor<int32, [1]>([1])];");
    w.line(
        "tensor<int32, [2]> two_strides = const()[name = string(\"two_strides\"), val = "
        "tensor<int32, [2]>([2, 2])];");
    w.line(
        "tensor<int32, [2]> no_dilation = const()[name = string(\"no_dilation\"), val = "
        "tensor<int32, [2]>([1, 1])];");

    // Subsampling: two 3x3 stride-2 convolutions over (time, mel), then a projection of the
    // flattened channels and bins to the model width.
    w.op("mel16", {1, 1, kMelFrames, kMelBins}, "cast(x = mel, dtype = string(\"fp16\"))");
    const auto subsample = [&](const std::string& name, const std::string& x, int in, int frames,
                               int bins) {
        const std::string weight =
            w.constant(name + "_w", {kChannels, in, 3, 3}, 1.0f / std::sqrt(float(in * 9)));
        const std::string bias = w.constant(name + "_b", {kChannels}, 0.02f);
        w.countMultiplyAdds(std::uint64_t{kChannels} * std::uint64_t(in) * 9 *
                            std::uint64_t(frames) * std::uint64_t(bins));
        const std::string conv = w.op(
            name, {1, kChannels, frames, bins},
            fmt::format("conv(x = {}, weight = {}, bias = {}, strides = two_strides, pad_type = "
                        "string(\"same\"), dilations = no_dilation, groups = int32(1))",
                        x, weight, bias));
        return w.op(name + "_relu", {1, kChannels, frames, bins},
                    fmt::format("relu(x = {})", conv));
    };
    const std::string s1 = subsample("sub1", "mel16", 1, kMelFrames / 2, kMelBins / 2);
    const std::string s2 = subsample("sub2", s1, kChannels, kFrames, kBins);
    w.op("sub_t", {1, kFrames, kChannels, kBins},
         fmt::format("transpose(x = {}, perm = head_perm)", s2));
    w.line(
        fmt::format("tensor<int32, [3]> sub_shape = const()[name = string(\"sub_shape\"), val = "
                    "tensor<int32, [3]>([1, {}, {}])];",
                    kFrames, kChannels * kBins));
    w.op("sub_flat", {1, kFrames, kChannels * kBins}, "reshape(x = sub_t, shape = sub_shape)");
    std::string x = w.linear("sub_proj", "sub_flat", kChannels * kBins, kModel);

    for (int block = 0; block < kBlocks; ++block) {
        const std::string p = fmt::format("b{}", block);
        x = feedForward(w, p + "_ff1", x);
        x = selfAttention(w, p + "_att", x);
        x = convolutionModule(w, p + "_conv", x);
        x = feedForward(w, p + "_ff2", x);
        x = w.layerNorm(p + "_norm", x, {1, kFrames, kModel});
    }
    w.line(
        fmt::format("tensor<fp32, [1, {}, {}]> encoded = cast(x = {}, dtype = string(\"fp32\"))"
                    "[name = string(\"encoded\")];",
                    kFrames, kModel, x));

    made.parameters = w.parameters();
    made.flops = 2 * w.multiplyAdds();
    made.weightBytes = w.finish();
    std::ofstream(made.folder / "model.mil") << fmt::format(
        "program(1.3)\n{{\n    func main<ios18>(tensor<fp32, [1, 1, {}, {}]> mel) {{\n{}"
        "    }} -> (encoded);\n}}\n",
        kMelFrames, kMelBins, w.body());
    std::ofstream(made.folder / "coremldata.bin", std::ios::binary) << std::string(32, '\x01');
    std::ofstream(made.folder / "metadata.json")
        << R"([{"metadataOutputVersion": "3.0", "modelType": {"name": "MLModelType_mlProgram"},
  "inputSchema": [], "outputSchema": [], "userDefinedMetadata": {}}])";
    return made;
}

}  // namespace korvane::bench
