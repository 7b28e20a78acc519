#include "speech/asr/nemotron_multilingual/testing/tiny_nemotron_models.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/asr/testing/tiny_program_support.h"

namespace korvane::speech::testing {

namespace fs = std::filesystem;
namespace ml = platform::ml;
using ml::FeatureDescription;
using ml::FeatureProvider;
using ml::MultiArray;
using Type = ml::MultiArrayDataType;

namespace {

constexpr float kChosenScore = 5.0f;

std::atomic<std::int64_t> modelNanos{0};
thread_local bool insideProgram = false;

// Times one program call (and spins for the work it stands in for).
class TinyCallTimer : public TinyProgramTimer {
public:
    explicit TinyCallTimer(std::int64_t busyMicros)
        : TinyProgramTimer(modelNanos, busyMicros, &insideProgram) {}
};

struct TinyRegistry {
    std::mutex mutex;
    TinyNemotronScript script;
    std::vector<TinyNemotronFault> faults;
    std::map<TinyNemotronRole, int> calls;
};

TinyRegistry& registry() {
    static TinyRegistry instance;
    return instance;
}

// Counts the call and applies the fault plan: an error for a failing call, else no output left
// out (the empty name).
Result<std::string> tinyEnterCall(TinyNemotronRole role) {
    TinyRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    const int call = ++r.calls[role];
    std::string missing;
    for (TinyNemotronFault& fault : r.faults) {
        if (fault.role != role)
            continue;
        if (fault.failingCall > 0 && fault.failingCall == call)
            return fail("test.fault", "A scripted prediction failure");
    }
    return missing;
}

std::optional<std::int32_t> tinyAskScript(const TinyNemotronStep& step) {
    TinyNemotronScript script;
    {
        std::lock_guard lock(registry().mutex);
        script = registry().script;
    }
    return script ? script(step) : std::nullopt;
}

float tinyReadAt(const MultiArray& array, std::int64_t linear) {
    auto value = array.value(linear);
    return value ? static_cast<float>(*value) : 0.0f;
}

struct TinyProgramSet {
    TinyNemotronDims dims;
    std::string suffix;
    // A role whose description leaves out one output, which its program then never gives.
    std::optional<std::pair<TinyNemotronRole, std::string>> omission;

    void omit(TinyNemotronRole role, ml::ModelDescription& description) const {
        if (!omission || omission->first != role)
            return;
        std::erase_if(description.outputs, [&](const FeatureDescription& feature) {
            return feature.name == omission->second;
        });
    }
    // The output a call leaves out: the omitted one, else the fault plan's.
    Result<std::string> enter(TinyNemotronRole role) const {
        auto missing = tinyEnterCall(role);
        if (missing && omission && omission->first == role)
            *missing = omission->second;
        return missing;
    }

    std::vector<std::int64_t> stateShape() const {
        return {dims.decoderLayers, 1, dims.decoderHidden};
    }

    // The prediction network: h_out = h_in + 1 in element 0, c_out = c_in; the count and the fed
    // token in "decoder_out" when `decoderOut`.
    Result<TinyNemotronStep> predictionNetwork(const FeatureProvider& input,
                                               ml::TestProgramOutputs& outputs,
                                               const std::string& missing, bool decoderOut) const {
        const auto token = tinyInputArray(input, "token");
        const auto h = tinyInputArray(input, "h_in");
        const auto c = tinyInputArray(input, "c_in");
        TinyNemotronStep step;
        step.fedTokens = static_cast<std::int64_t>(tinyReadAt(*h, 0));
        step.lastToken = static_cast<std::int32_t>(tinyReadAt(*token, 0));
        const auto shape = stateShape();
        if (missing != "h_out") {
            auto hOut = outputs.array("h_out", shape, Type::Float32);
            if (!hOut)
                return fail(hOut.error());
            std::copy_n(h->dataAs<float>(), h->count(), (*hOut)->dataAs<float>());
            (*hOut)->dataAs<float>()[0] += 1.0f;
        }
        if (missing != "c_out") {
            auto cOut = outputs.array("c_out", shape, Type::Float32);
            if (!cOut)
                return fail(cOut.error());
            std::copy_n(c->dataAs<float>(), c->count(), (*cOut)->dataAs<float>());
        }
        if (decoderOut && missing != "decoder_out") {
            const std::int64_t outShape[] = {1, dims.decoderHidden, 1};
            auto out = outputs.array("decoder_out", outShape, Type::Float32);
            if (!out)
                return fail(out.error());
            float* values = (*out)->dataAs<float>();
            std::fill_n(values, (*out)->count(), 0.0f);
            values[0] = static_cast<float>(step.fedTokens);
            values[1] = static_cast<float>(step.lastToken);
        }
        return step;
    }

    // Writes one-hot logits for the script's token into `values` (vocabSize + 1 of them, `stride`
    // apart).
    std::int32_t scoreInto(const TinyNemotronStep& step, float* values, std::int64_t stride) const {
        const std::int64_t width = dims.vocabSize + 1;
        for (std::int64_t v = 0; v < width; ++v)
            values[v * stride] = 0.0f;
        const auto chosen = tinyAskScript(step);
        const std::int64_t token =
            chosen && *chosen >= 0 && *chosen < width ? *chosen : dims.blankIdx();
        values[token * stride] = kChosenScore;
        return static_cast<std::int32_t>(token);
    }

    void frameOf(const MultiArray& frame, TinyNemotronStep& step) const {
        step.frame = static_cast<std::int64_t>(tinyReadAt(frame, 0));
        step.level = tinyReadAt(frame, 1);
        step.promptId = static_cast<std::int32_t>(tinyReadAt(frame, 2));
    }

    Result<void> logitsOutput(ml::TestProgramOutputs& outputs, const TinyNemotronStep& step,
                              const std::string& missing) const {
        if (missing == "logits")
            return {};
        const std::int64_t shape[] = {1, 1, 1, dims.vocabSize + 1};
        auto logits = outputs.array("logits", shape, Type::Float32);
        if (!logits)
            return fail(logits.error());
        scoreInto(step, (*logits)->dataAs<float>(), 1);
        return {};
    }

    void registerAll() const {
        const std::int64_t d = dims.encoderDim;
        const std::int64_t width = dims.vocabSize + 1;
        const auto stepInputs = [&](std::vector<FeatureDescription> extra) {
            std::vector<FeatureDescription> inputs{
                tinyArrayFeature("token", Type::Int32, {1, 1}),
                tinyArrayFeature("token_length", Type::Int32, {1}),
                tinyArrayFeature("h_in", Type::Float32, stateShape()),
                tinyArrayFeature("c_in", Type::Float32, stateShape())};
            inputs.insert(inputs.end(), extra.begin(), extra.end());
            return inputs;
        };
        const auto stateOutputs = [&](std::vector<FeatureDescription> extra) {
            extra.push_back(tinyArrayFeature("h_out", Type::Float32, stateShape()));
            extra.push_back(tinyArrayFeature("c_out", Type::Float32, stateShape()));
            return extra;
        };
        const auto logitsFeature = tinyArrayFeature("logits", Type::Float32, {1, 1, 1, width});
        const auto self = *this;

        for (const bool stateful : {false, true}) {
            for (const bool projection : {false, true}) {
                ml::ModelDescription encoder;
                encoder.inputs = {tinyArrayFeature("mel", Type::Float32,
                                                   {1, dims.melFeatures, dims.totalMelFrames()}),
                                  tinyArrayFeature("mel_length", Type::Int32, {1}),
                                  tinyArrayFeature("cache_len", Type::Int32, {1}),
                                  tinyArrayFeature("prompt_id", Type::Int32, {1})};
                const std::int64_t frames = dims.framesPerChunk();
                encoder.outputs = {tinyArrayFeature("encoded", Type::Float32, {1, d, frames}),
                                   tinyArrayFeature("cache_len_out", Type::Int32, {1})};
                if (projection)
                    encoder.outputs.push_back(
                        tinyArrayFeature("encoder_proj", Type::Float32, {1, frames, 640}));
                if (stateful) {
                    FeatureDescription state =
                        tinyArrayFeature("encoder_cache", Type::Float32, {1, 4});
                    state.type = ml::FeatureType::state;
                    encoder.states.push_back(state);
                } else {
                    encoder.inputs.push_back(
                        tinyArrayFeature("cache_channel", Type::Float32, dims.cacheChannelShape));
                    encoder.inputs.push_back(
                        tinyArrayFeature("cache_time", Type::Float32, dims.cacheTimeShape));
                    encoder.outputs.push_back(tinyArrayFeature("cache_channel_out", Type::Float32,
                                                               dims.cacheChannelShape));
                    encoder.outputs.push_back(
                        tinyArrayFeature("cache_time_out", Type::Float32, dims.cacheTimeShape));
                }
                omit(TinyNemotronRole::encoder, encoder);
                ml::registerTestModelIntoForTest(
                    tinyNemotronProgram(TinyNemotronRole::encoder, stateful, projection, suffix),
                    encoder,
                    [self, stateful, projection](const FeatureProvider& input,
                                                 ml::ModelState::Buffers& state,
                                                 ml::TestProgramOutputs& outputs) {
                        return self.encode(input, state, outputs, stateful, projection);
                    });
            }
        }

        ml::ModelDescription decoder;
        decoder.inputs = stepInputs({});
        decoder.outputs = stateOutputs(
            {tinyArrayFeature("decoder_out", Type::Float32, {1, dims.decoderHidden, 1})});
        omit(TinyNemotronRole::decoder, decoder);
        ml::registerTestModelIntoForTest(
            tinyNemotronProgram(TinyNemotronRole::decoder, false, false, suffix), decoder,
            [self](const FeatureProvider& input, ml::ModelState::Buffers&,
                   ml::TestProgramOutputs& outputs) -> Result<void> {
                const TinyCallTimer timer(self.dims.stepBusyMicros);
                auto missing = self.enter(TinyNemotronRole::decoder);
                if (!missing)
                    return fail(missing.error());
                auto step = self.predictionNetwork(input, outputs, *missing, true);
                if (!step)
                    return fail(step.error());
                return {};
            });

        ml::ModelDescription joint;
        joint.inputs = {tinyArrayFeature("encoder", Type::Float32, {1, d, 1}),
                        tinyArrayFeature("decoder", Type::Float32, {1, dims.decoderHidden, 1})};
        joint.outputs = {logitsFeature};
        omit(TinyNemotronRole::joint, joint);
        ml::registerTestModelIntoForTest(
            tinyNemotronProgram(TinyNemotronRole::joint, false, false, suffix), joint,
            [self](const FeatureProvider& input, ml::ModelState::Buffers&,
                   ml::TestProgramOutputs& outputs) -> Result<void> {
                const TinyCallTimer timer(self.dims.stepBusyMicros);
                auto missing = self.enter(TinyNemotronRole::joint);
                if (!missing)
                    return fail(missing.error());
                TinyNemotronStep step;
                self.frameOf(*tinyInputArray(input, "encoder"), step);
                const auto decoderStep = tinyInputArray(input, "decoder");
                step.fedTokens = static_cast<std::int64_t>(tinyReadAt(*decoderStep, 0));
                step.lastToken = static_cast<std::int32_t>(tinyReadAt(*decoderStep, 1));
                return self.logitsOutput(outputs, step, *missing);
            });

        struct Fused {
            TinyNemotronRole role;
            const char* frameInput;
            bool argmax;
        };
        for (const Fused fused :
             {Fused{TinyNemotronRole::decoderJoint, "encoder", false},
              Fused{TinyNemotronRole::decoderJointArgmax, "encoder", true},
              Fused{TinyNemotronRole::decoderJointNoEncProj, "encoder_proj", false}}) {
            ml::ModelDescription model;
            const bool projected = std::string_view(fused.frameInput) == "encoder_proj";
            model.inputs =
                stepInputs({tinyArrayFeature(fused.frameInput, Type::Float32,
                                             projected ? std::vector<std::int64_t>{1, 1, 640}
                                                       : std::vector<std::int64_t>{1, d, 1})});
            model.outputs = stateOutputs(
                {fused.argmax ? tinyArrayFeature("token_id", Type::Int32, {1}) : logitsFeature});
            omit(fused.role, model);
            ml::registerTestModelIntoForTest(
                tinyNemotronProgram(fused.role, false, false, suffix), model,
                [self, fused](const FeatureProvider& input, ml::ModelState::Buffers&,
                              ml::TestProgramOutputs& outputs) -> Result<void> {
                    const TinyCallTimer timer(self.dims.stepBusyMicros);
                    auto missing = self.enter(fused.role);
                    if (!missing)
                        return fail(missing.error());
                    auto step = self.predictionNetwork(input, outputs, *missing, false);
                    if (!step)
                        return fail(step.error());
                    self.frameOf(*tinyInputArray(input, fused.frameInput), *step);
                    if (!fused.argmax)
                        return self.logitsOutput(outputs, *step, *missing);
                    if (*missing == "token_id")
                        return {};
                    const std::int64_t shape[] = {1};
                    auto chosen = outputs.array("token_id", shape, Type::Int32);
                    if (!chosen)
                        return fail(chosen.error());
                    std::vector<float> scratch(static_cast<std::size_t>(self.dims.vocabSize + 1));
                    (*chosen)->dataAs<std::int32_t>()[0] = self.scoreInto(*step, scratch.data(), 1);
                    return {};
                });
        }

        ml::ModelDescription batched;
        const std::int64_t k = dims.batchedWindow;
        batched.inputs = {tinyArrayFeature("encoder_proj", Type::Float32, {1, k, 640}),
                          tinyArrayFeature("decoder", Type::Float32, {1, dims.decoderHidden, 1})};
        batched.outputs = {tinyArrayFeature("logits", Type::Float32, {1, k, 1, width})};
        omit(TinyNemotronRole::jointNoEncProjBatched, batched);
        ml::registerTestModelIntoForTest(
            tinyNemotronProgram(TinyNemotronRole::jointNoEncProjBatched, false, false, suffix),
            batched,
            [self, k, width](const FeatureProvider& input, ml::ModelState::Buffers&,
                             ml::TestProgramOutputs& outputs) -> Result<void> {
                const TinyCallTimer timer(self.dims.stepBusyMicros);
                auto missing = self.enter(TinyNemotronRole::jointNoEncProjBatched);
                if (!missing)
                    return fail(missing.error());
                if (*missing == "logits")
                    return {};
                const auto window = tinyInputArray(input, "encoder_proj");
                const auto decoderStep = tinyInputArray(input, "decoder");
                const std::int64_t shape[] = {1, k, 1, width};
                auto logits = outputs.array("logits", shape, Type::Float32);
                if (!logits)
                    return fail(logits.error());
                const float* rows = window->dataAs<float>();
                for (std::int64_t r = 0; r < k; ++r) {
                    TinyNemotronStep step;
                    step.frame = static_cast<std::int64_t>(rows[r * 640]);
                    step.level = rows[r * 640 + 1];
                    step.promptId = static_cast<std::int32_t>(rows[r * 640 + 2]);
                    step.fedTokens = static_cast<std::int64_t>(tinyReadAt(*decoderStep, 0));
                    step.lastToken = static_cast<std::int32_t>(tinyReadAt(*decoderStep, 1));
                    self.scoreInto(step, (*logits)->dataAs<float>() + r * width, 1);
                }
                return {};
            });
    }

    Result<void> encode(const FeatureProvider& input, ml::ModelState::Buffers& state,
                        ml::TestProgramOutputs& outputs, bool stateful, bool projection) const {
        const TinyCallTimer timer(dims.encoderBusyMicros);
        auto missing = enter(TinyNemotronRole::encoder);
        if (!missing)
            return fail(missing.error());
        const auto mel = tinyInputArray(input, "mel");
        const auto cacheLength = tinyInputArray(input, "cache_len");
        const auto prompt = tinyInputArray(input, "prompt_id");
        const std::int64_t frames = dims.framesPerChunk();
        std::int64_t firstFrame = 0;
        if (stateful) {
            float* counter = state.at("encoder_cache")->dataAs<float>();
            firstFrame = static_cast<std::int64_t>(counter[0]);
            counter[0] += static_cast<float>(frames);
        } else {
            firstFrame = static_cast<std::int64_t>(tinyReadAt(*cacheLength, 0)) - 1;
        }
        const std::int64_t total = dims.totalMelFrames();
        const float* melValues = mel->dataAs<float>();
        std::vector<float> levels(static_cast<std::size_t>(frames), 0.0f);
        for (std::int64_t t = 0; t < frames; ++t) {
            double sum = 0;
            for (std::int64_t band = 0; band < dims.melFeatures; ++band) {
                for (std::int64_t i = 0; i < 8; ++i)
                    sum += melValues[band * total + dims.preEncodeCache + 8 * t + i];
            }
            levels[static_cast<std::size_t>(t)] =
                static_cast<float>(sum / static_cast<double>(8 * dims.melFeatures));
        }
        const float promptId = tinyReadAt(*prompt, 0);
        if (*missing != "encoded") {
            const std::int64_t shape[] = {1, dims.encoderDim, frames};
            auto encoded = outputs.array("encoded", shape, Type::Float32);
            if (!encoded)
                return fail(encoded.error());
            float* values = (*encoded)->dataAs<float>();
            std::fill_n(values, (*encoded)->count(), 0.0f);
            for (std::int64_t t = 0; t < frames; ++t) {
                values[t] = static_cast<float>(firstFrame + t);
                values[frames + t] = levels[static_cast<std::size_t>(t)];
                values[2 * frames + t] = promptId;
            }
        }
        if (projection && *missing != "encoder_proj") {
            const std::int64_t shape[] = {1, frames, 640};
            auto projected = outputs.array("encoder_proj", shape, Type::Float32);
            if (!projected)
                return fail(projected.error());
            float* values = (*projected)->dataAs<float>();
            std::fill_n(values, (*projected)->count(), 0.0f);
            for (std::int64_t t = 0; t < frames; ++t) {
                values[t * 640] = static_cast<float>(firstFrame + t);
                values[t * 640 + 1] = levels[static_cast<std::size_t>(t)];
                values[t * 640 + 2] = promptId;
            }
        }
        if (*missing != "cache_len_out") {
            const std::int64_t shape[] = {1};
            auto length = outputs.array("cache_len_out", shape, Type::Int32);
            if (!length)
                return fail(length.error());
            (*length)->dataAs<std::int32_t>()[0] =
                static_cast<std::int32_t>(tinyReadAt(*cacheLength, 0) + static_cast<float>(frames));
        }
        if (!stateful) {
            for (const auto& [in, out, shape] :
                 {std::tuple{"cache_channel", "cache_channel_out", dims.cacheChannelShape},
                  std::tuple{"cache_time", "cache_time_out", dims.cacheTimeShape}}) {
                if (*missing == out)
                    continue;
                const auto source = tinyInputArray(input, in);
                auto next = outputs.array(out, shape, Type::Float32);
                if (!next)
                    return fail(next.error());
                std::copy_n(source->dataAs<float>(), source->count(), (*next)->dataAs<float>());
                (*next)->dataAs<float>()[0] += 1.0f;
            }
        }
        return {};
    }
};

std::string roleName(TinyNemotronRole role) {
    switch (role) {
        case TinyNemotronRole::encoder:
            return "encoder";
        case TinyNemotronRole::decoder:
            return "decoder";
        case TinyNemotronRole::joint:
            return "joint";
        case TinyNemotronRole::decoderJoint:
            return "decoder_joint";
        case TinyNemotronRole::decoderJointArgmax:
            return "decoder_joint_argmax";
        case TinyNemotronRole::decoderJointNoEncProj:
            return "decoder_joint_noencproj";
        case TinyNemotronRole::jointNoEncProjBatched:
            return "joint_noencproj_batched";
    }
    return "unknown";
}

}  // namespace

std::string tinyNemotronProgram(TinyNemotronRole role, bool stateful, bool projection,
                                const std::string& suffix) {
    std::string name = "tiny-nemotron." + roleName(role);
    if (role == TinyNemotronRole::encoder) {
        name += stateful ? ".stateful" : ".arrays";
        name += projection ? ".projected" : ".plain";
    }
    return name + suffix;
}

void registerTinyNemotronPrograms(const TinyNemotronDims& dims, const std::string& suffix) {
    if (!claimTinyProgramName("tiny-nemotron-programs-" + suffix))
        return;
    TinyProgramSet{dims, suffix, std::nullopt}.registerAll();
}

std::string registerTinyNemotronProgramsWithout(const TinyNemotronDims& dims,
                                                const std::string& suffix, TinyNemotronRole role,
                                                const std::string& output) {
    const std::string derived = suffix + "-without-" + roleName(role) + "-" + output;
    if (!claimTinyProgramName("tiny-nemotron-programs-" + derived))
        return derived;
    TinyProgramSet{dims, derived, std::pair{role, output}}.registerAll();
    return derived;
}

void setTinyNemotronScript(TinyNemotronScript script) {
    std::lock_guard lock(registry().mutex);
    registry().script = std::move(script);
}

TinyNemotronScript tinyNemotronScriptOf(std::map<std::int64_t, std::vector<std::int32_t>> table) {
    // The tokens fed before each frame's first step are the tokens of the frames before it.
    std::map<std::int64_t, std::int64_t> before;
    std::int64_t running = 0;
    for (const auto& [frame, tokens] : table) {
        before[frame] = running;
        running += static_cast<std::int64_t>(tokens.size());
    }
    return [table = std::move(table), before = std::move(before)](
               const TinyNemotronStep& step) -> std::optional<std::int32_t> {
        const auto found = table.find(step.frame);
        if (found == table.end())
            return std::nullopt;
        const std::int64_t index = step.fedTokens - before.at(step.frame);
        if (index < 0 || index >= static_cast<std::int64_t>(found->second.size()))
            return std::nullopt;
        return found->second[static_cast<std::size_t>(index)];
    };
}

void setTinyNemotronFaults(std::vector<TinyNemotronFault> faults) {
    std::lock_guard lock(registry().mutex);
    registry().faults = std::move(faults);
    registry().calls.clear();
}

int tinyNemotronCalls(TinyNemotronRole role) {
    std::lock_guard lock(registry().mutex);
    const auto found = registry().calls.find(role);
    return found == registry().calls.end() ? 0 : found->second;
}

void clearTinyNemotronCalls() {
    std::lock_guard lock(registry().mutex);
    registry().calls.clear();
    modelNanos.store(0, std::memory_order_relaxed);
}

std::int64_t tinyNemotronModelNanos() {
    return modelNanos.load(std::memory_order_relaxed);
}

bool insideTinyNemotronProgram() {
    return insideProgram;
}

nlohmann::json tinyNemotronMetadata(const TinyNemotronDims& dims) {
    return {{"sample_rate", 16000},
            {"mel_features", dims.melFeatures},
            {"chunk_mel_frames", dims.chunkMelFrames},
            {"pre_encode_cache", dims.preEncodeCache},
            {"total_mel_frames", dims.totalMelFrames()},
            {"vocab_size", dims.vocabSize},
            {"blank_idx", dims.blankIdx()},
            {"encoder_dim", dims.encoderDim},
            {"decoder_hidden", dims.decoderHidden},
            {"decoder_layers", dims.decoderLayers},
            {"cache_channel_shape", dims.cacheChannelShape},
            {"cache_time_shape", dims.cacheTimeShape},
            {"num_prompts", 4},
            {"default_prompt_id", 1},
            {"prompt_dictionary", {{"auto", 1}, {"en", 2}, {"ja", 3}, {"en-US", 2}}},
            {"lang_tag_token_ids", {dims.vocabSize - 2, dims.vocabSize - 1}}};
}

nlohmann::json tinyNemotronVocabulary(const TinyNemotronDims& dims) {
    nlohmann::json vocabulary = nlohmann::json::object();
    for (std::int64_t id = 0; id < dims.vocabSize - 2; ++id)
        vocabulary[std::to_string(id)] = "\u2581w" + std::to_string(id);
    vocabulary[std::to_string(dims.vocabSize - 2)] = "<en>";
    vocabulary[std::to_string(dims.vocabSize - 1)] = "<ja>";
    vocabulary[std::to_string(dims.blankIdx())] = "<blank>";
    return vocabulary;
}

void writeTinyNemotronPackage(const fs::path& package, const std::string& program) {
    platform::testing::writeModelPackage(package, program);
}

void writeTinyNemotronFolder(const fs::path& folder, const TinyNemotronFolderOptions& options) {
    using platform::testing::writeBytes;
    registerTinyNemotronPrograms(options.dims, options.suffix);
    const std::string suffix = options.undeclaredOutput ? registerTinyNemotronProgramsWithout(
                                                              options.dims, options.suffix,
                                                              options.undeclaredOutput->first,
                                                              options.undeclaredOutput->second)
                                                        : options.suffix;
    fs::create_directories(folder);
    nlohmann::json metadata = tinyNemotronMetadata(options.dims);
    metadata.merge_patch(options.metadataOverrides);
    writeBytes(folder / "metadata.json", metadata.dump());
    if (options.writeTokenizer)
        writeBytes(folder / "tokenizer.json", tinyNemotronVocabulary(options.dims).dump());
    const auto write = [&](const std::string& stem, const std::string& program) {
        writeTinyModelEntry(folder, stem, program, options.packages);
    };
    const auto program = [&](TinyNemotronRole role) {
        return tinyNemotronProgram(role, options.statefulEncoder, options.encoderProjection,
                                   suffix);
    };
    write("encoder", program(TinyNemotronRole::encoder));
    const std::pair<bool, TinyNemotronRole> optionals[] = {
        {options.decoder, TinyNemotronRole::decoder},
        {options.joint, TinyNemotronRole::joint},
        {options.decoderJoint, TinyNemotronRole::decoderJoint},
        {options.decoderJointArgmax, TinyNemotronRole::decoderJointArgmax},
        {options.decoderJointNoEncProj, TinyNemotronRole::decoderJointNoEncProj},
        {options.jointNoEncProjBatched, TinyNemotronRole::jointNoEncProjBatched}};
    for (const auto& [wanted, role] : optionals) {
        if (wanted)
            write(roleName(role), program(role));
    }
}

}  // namespace korvane::speech::testing
