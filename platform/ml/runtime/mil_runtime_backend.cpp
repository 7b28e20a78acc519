#include "platform/ml/runtime/mil_runtime_backend.h"

#include <fmt/format.h>

#include <cstring>
#include <map>
#include <mutex>

#include "core/files/atomic_file.h"
#include "core/logger.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model_error.h"
#include "platform/ml/runtime/interpreter.h"
#include "platform/ml/runtime/mil_parser.h"
#include "platform/ml/runtime/ml_model_reader.h"
#include "platform/ml/runtime/multi_array_conversion.h"
#include "platform/ml/runtime/program_description.h"
#include "platform/ml/runtime/weight_blob_file.h"

namespace korvane::platform::ml::runtime {

namespace fs = std::filesystem;

namespace {

const Logger& milRuntimeBackendLogger() {
    static const Logger instance("com.korvane.platform", "MLRuntime");
    return instance;
}

Unexpected<Error> unavailable(const fs::path& root, std::string_view why) {
    return fail(modelError(
        ModelErrorKind::runtimeUnavailable,
        fmt::format("The model {} cannot run here: {}.", root.filename().string(), why)));
}

Unexpected<Error> damagedProgram(const fs::path& file, std::string_view why) {
    return fail(modelError(
        ModelErrorKind::damagedFile,
        fmt::format("The model file {} is damaged: {}.", file.filename().string(), why)));
}

// The weight files of one model, each mapped on first use. A program names them
// "@model_path/<path inside the folder>"; anything else, or a path leaving the folder, is refused.
class WeightFiles {
public:
    WeightFiles(fs::path root, std::string programName)
        : root_(std::move(root)), programName_(std::move(programName)) {}

    Result<Tensor> load(const BlobFileReference& reference, DType type, const Shape& shape) {
        constexpr std::string_view kModelPath = "@model_path/";
        const std::string_view path = reference.path;
        const fs::path relative = path.starts_with(kModelPath)
                                      ? fs::path(path.substr(kModelPath.size())).lexically_normal()
                                      : fs::path();
        if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
            return fail(modelError(ModelErrorKind::damagedFile,
                                   fmt::format("The model file {} is damaged: a weight reference "
                                               "points outside the model.",
                                               programName_)));
        }
        std::lock_guard lock(mutex_);
        auto& file = files_[relative];
        if (!file) {
            auto opened = WeightBlobFile::open(root_ / relative, relative.string());
            if (!opened)
                return fail(opened.error());
            file = std::move(*opened);
        }
        return file->tensor(reference.offset, type, shape);
    }

    // Releases the pages of a loaded blob that the interpreter has copied into a form of its own.
    void release(const Tensor& blob) {
        std::lock_guard lock(mutex_);
        for (const auto& [path, file] : files_)
            file->releasePages({blob.bytes(), blob.byteSize()});
    }

private:
    fs::path root_;
    std::string programName_;
    std::mutex mutex_;
    std::map<fs::path, std::shared_ptr<WeightBlobFile>> files_;
};

// A prediction's view of its ModelState buffers (held under the state's lock).
class BufferStateAccess : public StateAccess {
public:
    explicit BufferStateAccess(ModelState::Buffers& buffers) : buffers_(buffers) {}

    Result<Tensor> read(std::string_view name) override {
        auto buffer = find(name);
        if (!buffer)
            return fail(buffer.error());
        auto view = tensorFromMultiArray(*buffer);
        if (!view)
            return fail(view.error());
        // A copy: a later write to the buffer must not change what was read.
        auto copy = Tensor::zeros(view->dtype(), view->shape());
        if (!copy)
            return fail(copy.error());
        if (view->byteSize())
            std::memcpy(copy->mutableBytes().data(), view->bytes(), view->byteSize());
        return std::move(*copy);
    }

    Result<void> write(std::string_view name, const Tensor& value) override {
        auto buffer = find(name);
        if (!buffer)
            return fail(buffer.error());
        if (Shape((*buffer)->shape().begin(), (*buffer)->shape().end()) != value.shape()) {
            return fail(Error{std::string(kInvalidInputError),
                              fmt::format("the state \"{}\" cannot take a value of shape {}", name,
                                          shapeText(value.shape()))});
        }
        return copyIntoMultiArray(value, **buffer);
    }

private:
    Result<std::shared_ptr<MultiArray>> find(std::string_view name) {
        const auto found = buffers_.find(name);
        if (found == buffers_.end() || !found->second) {
            return fail(Error{std::string(kFunctionInputError),
                              fmt::format("the state has no buffer \"{}\"", name)});
        }
        return found->second;
    }

    ModelState::Buffers& buffers_;
};

class MilRuntimeBackend : public ModelBackend {
public:
    MilRuntimeBackend(ModelDescription description, std::shared_ptr<const Interpreter> interpreter)
        : description_(std::move(description)), interpreter_(std::move(interpreter)) {}

    const ModelDescription& description() const override { return description_; }

    Result<std::shared_ptr<FeatureProvider>> predict(const FeatureProvider& input,
                                                     ModelState* state) const override {
        Interpreter::Values inputs;
        for (const NamedType& parameter : interpreter_->function().inputs) {
            if (parameter.type.kind == ValueType::Kind::state)
                continue;
            const auto value = input.featureValue(parameter.name);
            if (!value || !value->multiArrayValue()) {
                return fail(modelError(ModelErrorKind::invalidInput,
                                       fmt::format("The input \"{}\" is missing or is no "
                                                   "multi-array.",
                                                   parameter.name)));
            }
            auto tensor = tensorFromMultiArray(value->multiArrayValue());
            if (!tensor)
                return fail(modelError(ModelErrorKind::invalidInput, tensor.error().message));
            // Scalars arrive as one-element arrays.
            if (parameter.type.isTensor() && parameter.type.dims.empty() && tensor->count() == 1 &&
                tensor->rank() != 0) {
                tensor = tensor->reshaped({});
            }
            inputs.emplace(parameter.name, std::move(*tensor));
        }
        Result<Interpreter::Values> outputs =
            state ? state->withBuffers([&](ModelState::Buffers& buffers) {
                BufferStateAccess access(buffers);
                return interpreter_->run(inputs, &access);
            })
                  : interpreter_->run(inputs, nullptr);
        if (!outputs) {
            const bool badInput = outputs.error().code == kFunctionInputError;
            return fail(modelError(
                badInput ? ModelErrorKind::invalidInput : ModelErrorKind::predictionFailed,
                fmt::format("The model's program failed: {}.", outputs.error().message)));
        }
        DictionaryFeatureProvider::Features features;
        for (const auto& [name, tensor] : *outputs) {
            auto array = multiArrayFromTensor(tensor);
            if (!array) {
                return fail(modelError(ModelErrorKind::predictionFailed,
                                       fmt::format("The output \"{}\" cannot be returned: {}.",
                                                   name, array.error().message)));
            }
            features.emplace(name, FeatureValue::fromMultiArray(std::move(*array)));
        }
        return std::shared_ptr<FeatureProvider>(
            std::make_shared<DictionaryFeatureProvider>(std::move(features)));
    }

private:
    ModelDescription description_;
    std::shared_ptr<const Interpreter> interpreter_;
};

std::string chooseFunction(const Program& program, const ModelConfiguration& configuration,
                           const std::optional<std::string>& defaultFunction) {
    if (configuration.functionName)
        return *configuration.functionName;
    if (defaultFunction)
        return *defaultFunction;
    if (program.function("main") || program.functions.size() != 1)
        return "main";
    return program.functions.front().name;
}

// A program as read from the folder, with what its file says about it beyond the program.
struct LoadedProgram {
    std::shared_ptr<const Program> program;
    // The description the file gives (a package's protobuf), else the folder's metadata.json.
    ModelDescription description;
    // The default function that description names.
    std::optional<std::string> defaultFunction;
};

Result<LoadedProgram> loadMilText(const CompiledModelFolder& folder) {
    auto text = readFile(folder.programFile);
    if (!text)
        return damagedProgram(folder.programFile, "it cannot be read");
    auto parsed = parseMilProgram(*text, "model.mil");
    if (!parsed) {
        // Only a cut-off text is taken for a damaged download. A complete text that this parser
        // does not follow is a form it lacks (another download would be the same), so it must
        // not send the model cache into deleting and fetching the model again and again.
        if (parsed.error().code == kMilTruncatedError)
            return damagedProgram(folder.programFile, parsed.error().message);
        return unavailable(folder.root, fmt::format("its program uses a form this runtime does "
                                                    "not read ({})",
                                                    parsed.error().message));
    }
    return LoadedProgram{std::make_shared<const Program>(std::move(*parsed)), folder.description,
                         folder.defaultFunction};
}

// A compiled package: the program and its description from the protobuf model file. The
// folder's metadata.json (empty unless the package carried a metadata overlay) adds its user
// metadata on top.
Result<LoadedProgram> loadMlModel(const CompiledModelFolder& folder,
                                  const ModelConfiguration& configuration) {
    auto bytes = readFile(folder.programFile);
    if (!bytes)
        return damagedProgram(folder.programFile, "it cannot be read");
    auto read =
        readMlModel(std::as_bytes(std::span(bytes->data(), bytes->size())), "model.mlmodel");
    if (!read) {
        // As with the text: only bytes that are no readable model mean a damaged download.
        if (read.error().code == kMlModelDamagedError)
            return damagedProgram(folder.programFile, read.error().message);
        return unavailable(folder.root, fmt::format("its program uses a form this runtime does "
                                                    "not read ({})",
                                                    read.error().message));
    }
    const std::string function =
        chooseFunction(read->program, configuration, read->defaultFunction);
    ModelDescription description = read->descriptionOf(function);
    for (const auto& [key, value] : folder.description.userMetadata)
        description.userMetadata[key] = value;
    return LoadedProgram{std::make_shared<const Program>(std::move(read->program)),
                         std::move(description), std::move(read->defaultFunction)};
}

}  // namespace

Result<std::shared_ptr<ModelBackend>> makeMilRuntimeBackend(
    const CompiledModelFolder& folder, const ModelConfiguration& configuration) {
    // A folder holds its program as model.mil text, or (compiled from a package) as the
    // package's protobuf model.mlmodel; CompiledModelFolder prefers the text when both are there.
    auto loaded = folder.programFile.filename() == "model.mlmodel"
                      ? loadMlModel(folder, configuration)
                      : loadMilText(folder);
    if (!loaded)
        return fail(loaded.error());
    const std::shared_ptr<const Program>& program = loaded->program;
    const std::string functionName =
        chooseFunction(*program, configuration, loaded->defaultFunction);
    if (!program->function(functionName)) {
        return unavailable(folder.root,
                           fmt::format("it has no function \"{}\" (it has: {})", functionName,
                                       fmt::join(program->functionNames(), ", ")));
    }
    auto weights =
        std::make_shared<WeightFiles>(folder.root, folder.programFile.filename().string());
    auto interpreter = Interpreter::prepare(
        program, functionName, OpRegistry::builtin(),
        [weights](const BlobFileReference& reference, DType type, const Shape& shape) {
            return weights->load(reference, type, shape);
        },
        [weights](const Tensor& blob) { weights->release(blob); });
    if (!interpreter) {
        // Damaged weight files keep their kind; everything else means this runtime cannot run
        // the program, which a new download would not change.
        if (isDamagedModelError(interpreter.error()))
            return fail(interpreter.error());
        return unavailable(folder.root, interpreter.error().message);
    }
    const Function& function = (*interpreter)->function();
    ModelDescription description = describeFunction(function, loaded->description);
    milRuntimeBackendLogger().info(
        "Prepared the function \"{}\" ({}, {} operations) of {}", function.name, function.opsetName,
        function.block.operations.size(), folder.root.filename().string());
    return std::shared_ptr<ModelBackend>(
        std::make_shared<MilRuntimeBackend>(std::move(description), std::move(*interpreter)));
}

}  // namespace korvane::platform::ml::runtime
