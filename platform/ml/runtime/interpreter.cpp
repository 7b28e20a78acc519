#include "platform/ml/runtime/interpreter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "platform/ml/runtime/ops/kernels/half_weight_kernel.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime {

namespace {

bool isConstexpr(std::string_view type) {
    return type.starts_with("constexpr_");
}

bool isInterpreterOp(std::string_view type) {
    const auto names = interpreterOpNames();
    return std::find(names.begin(), names.end(), type) != names.end();
}

Unexpected<Error> unsupported(std::string message) {
    return fail(Error{std::string(kUnsupportedProgramError), std::move(message)});
}

// Prefixes an error with the op it happened in, keeping the code.
Error atOperation(const Operation& operation, const Error& error) {
    return Error{error.code,
                 fmt::format("operation \"{}\" ({}, line {}): {}", operation.displayName(),
                             operation.type, operation.line, error.message)};
}

Unexpected<Error> operationFailed(const Operation& operation, std::string_view message) {
    return fail(
        atOperation(operation, Error{std::string(kInvalidInputError), std::string(message)}));
}

// The name a state op binds `key` to (state inputs are not values but buffers).
const std::string* boundName(const Operation& operation, std::string_view key) {
    const auto found = operation.inputs.find(key);
    if (found == operation.inputs.end() || found->second.bindings.size() != 1 ||
        found->second.bindings.front().literal)
        return nullptr;
    return &found->second.bindings.front().name;
}

// Every value name `block` reads, nested blocks and returned names included.
void collectUses(const Block& block, std::vector<std::string>& names) {
    for (const Operation& operation : block.operations) {
        for (const auto& [key, argument] : operation.inputs) {
            for (const Binding& binding : argument.bindings) {
                if (!binding.literal)
                    names.push_back(binding.name);
            }
        }
        for (const Block& nested : operation.blocks)
            collectUses(nested, names);
    }
    names.insert(names.end(), block.outputs.begin(), block.outputs.end());
}

// How many times each value name is read in a block (nested blocks and returned names
// included): a fusion may fold an op only into the one op that reads its result.
class ReaderCounts {
public:
    explicit ReaderCounts(const Block& block) {
        collectUses(block, names_);
        for (const std::string& name : names_)
            ++counts_[name];
    }
    int of(std::string_view name) const {
        const auto found = counts_.find(name);
        return found == counts_.end() ? 0 : found->second;
    }

private:
    std::vector<std::string> names_;
    // Keys view names_, which never changes after construction.
    std::unordered_map<std::string_view, int> counts_;
};

Result<Tensor> stackTensors(const std::vector<Tensor>& items, const Tensor& prototype) {
    Shape shape{static_cast<std::int64_t>(items.size())};
    shape.insert(shape.end(), prototype.shape().begin(), prototype.shape().end());
    auto stacked = Tensor::zeros(prototype.dtype(), shape);
    if (!stacked)
        return fail(stacked.error());
    std::span<std::byte> out = stacked->mutableBytes();
    const std::size_t rowBytes = prototype.byteSize();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].dtype() != prototype.dtype() || items[i].shape() != prototype.shape())
            return fail(Error{std::string(kInvalidInputError), "list elements differ in type"});
        if (rowBytes)
            std::memcpy(out.data() + i * rowBytes, items[i].bytes(), rowBytes);
    }
    return std::move(*stacked);
}

}  // namespace

// One prediction's values. Scopes chain from nested blocks to the function's block; constants
// are looked up last.
class Interpreter::Run {
public:
    Run(const Interpreter& interpreter, StateAccess* states)
        : self_(interpreter), states_(states) {}

    struct Scope {
        const Scope* parent = nullptr;
        std::unordered_map<std::string, OpValue> values;
    };

    const OpValue* lookup(const Scope& scope, const std::string& name) const {
        for (const Scope* at = &scope; at; at = at->parent) {
            if (const auto found = at->values.find(name); found != at->values.end())
                return &found->second;
        }
        if (const auto found = self_.constants_.find(name); found != self_.constants_.end())
            return &found->second;
        return nullptr;
    }

    Result<void> executeBlock(const Block& block, Scope& scope, bool topLevel) {
        for (std::size_t i = 0; i < block.operations.size(); ++i) {
            const Operation& operation = block.operations[i];
            if (auto done = execute(operation, scope, topLevel ? &self_.releaseAfter_[i] : nullptr);
                !done)
                return fail(done.error());
            if (topLevel) {
                for (const std::string& name : self_.releaseAfter_[i])
                    scope.values.erase(name);
            }
        }
        return {};
    }

    Result<std::vector<OpValue>> runBlock(const Block& block, const Scope& parent,
                                          const std::vector<OpValue>& inputs) {
        if (inputs.size() != block.inputs.size()) {
            return fail(Error{std::string(kInvalidInputError),
                              fmt::format("a block takes {} inputs, {} given", block.inputs.size(),
                                          inputs.size())});
        }
        Scope scope{&parent, {}};
        for (std::size_t i = 0; i < inputs.size(); ++i)
            scope.values[block.inputs[i].name] = inputs[i];
        if (auto done = executeBlock(block, scope, false); !done)
            return fail(done.error());
        std::vector<OpValue> outputs;
        for (const std::string& name : block.outputs) {
            const OpValue* value = lookup(scope, name);
            if (!value) {
                return fail(Error{std::string(kInvalidInputError),
                                  fmt::format("the block's output \"{}\" has no value", name)});
            }
            outputs.push_back(*value);
        }
        return outputs;
    }

    // `dying`: the values of `scope` no later op reads (null inside nested blocks).
    Result<void> execute(const Operation& operation, Scope& scope,
                         const std::vector<std::string>* dying = nullptr) {
        const std::string& type = operation.type;
        if (type == "const" || isConstexpr(type) || self_.folded_.count(&operation))
            return {};
        Result<std::vector<OpValue>> outputs = std::vector<OpValue>{};
        if (type == "cond")
            outputs = runCond(operation, scope);
        else if (type == "while_loop")
            outputs = runWhileLoop(operation, scope);
        else if (type == "read_state" || type == "write_state" || type == "coreml_update_state")
            outputs = runStateOp(operation, scope);
        else if (isInterpreterOp(type))
            outputs = runListOp(operation, scope);
        else
            outputs = runKernel(operation, scope, dying);
        if (!outputs)
            return fail(atOperation(operation, outputs.error()));
        const auto fusion = self_.fusions_.find(&operation);
        return bindOutputs(fusion == self_.fusions_.end() ? operation : *fusion->second.folded,
                           std::move(*outputs), scope);
    }

private:
    Result<std::vector<OpValue>> runKernel(const Operation& operation, Scope& scope,
                                           const std::vector<std::string>* dying) {
        const auto scaled = self_.scales_.find(&operation);
        const FoldedScale* folded = scaled == self_.scales_.end() ? nullptr : &scaled->second;
        auto inputs = self_.gatherInputs(operation, [&](const std::string& name) {
            return lookup(scope, folded && name == folded->product ? folded->input : name);
        });
        if (!inputs)
            return fail(inputs.error());
        // Values that die here leave the scope before the kernel runs: the call then holds their
        // only reference, and an elementwise kernel writes its result into their storage instead
        // of new memory (on a fresh buffer every page costs a fault on first touch).
        if (dying) {
            for (const std::string& name : *dying)
                scope.values.erase(name);
        }
        OpCall call(operation.type, self_.opset_, std::move(*inputs));
        if (const auto fusion = self_.fusions_.find(&operation); fusion != self_.fusions_.end())
            call.setFusedActivation(fusion->second.activation);
        if (folded)
            call.setFusedInputScale(folded->scale);
        if (self_.panelledWeights_.count(&operation))
            call.setWeightInPanels(true);
        auto produced = self_.registry_.call(call);
        if (!produced)
            return fail(produced.error());
        return std::vector<OpValue>(std::make_move_iterator(produced->begin()),
                                    std::make_move_iterator(produced->end()));
    }

    // One tensor input, resolved alone (a state op's other input names a state, not a value).
    Result<Tensor> tensorInput(const Operation& operation, const Scope& scope,
                               std::string_view key) {
        const auto found = operation.inputs.find(key);
        const OpValue* value = nullptr;
        if (found != operation.inputs.end() && found->second.bindings.size() == 1) {
            const Binding& binding = found->second.bindings.front();
            if (binding.literal) {
                const auto literal = self_.literals_.find(&*binding.literal);
                value = literal == self_.literals_.end() ? nullptr : &literal->second;
            } else {
                value = lookup(scope, binding.name);
            }
        }
        const Tensor* tensor = value ? std::get_if<Tensor>(value) : nullptr;
        if (!tensor) {
            return fail(Error{std::string(kInvalidInputError),
                              fmt::format("the input \"{}\" has no tensor value", key)});
        }
        return *tensor;
    }

    Result<std::vector<OpValue>> runCond(const Operation& operation, const Scope& scope) {
        auto pred = tensorInput(operation, scope, "pred");
        if (!pred)
            return fail(pred.error());
        if (pred->count() != 1 || operation.blocks.size() != 2) {
            return fail(Error{std::string(kInvalidInputError),
                              "cond needs a one-element pred and two blocks"});
        }
        const bool taken = pred->doubleAt(0) != 0;
        return runBlock(operation.blocks[taken ? 0 : 1], scope, {});
    }

    Result<std::vector<OpValue>> runWhileLoop(const Operation& operation, const Scope& scope) {
        auto inputs = self_.gatherInputs(
            operation, [&](const std::string& name) { return lookup(scope, name); });
        if (!inputs)
            return fail(inputs.error());
        auto vars = OpCall(operation.type, self_.opset_, std::move(*inputs)).tensors("loop_vars");
        if (!vars)
            return fail(vars.error());
        if (operation.blocks.size() != 2) {
            return fail(Error{std::string(kInvalidInputError),
                              "while_loop needs a condition block and a body block"});
        }
        std::vector<OpValue> values(vars->begin(), vars->end());
        // A loop whose condition never turns false would hold the prediction (and its state)
        // forever; no model needs this many iterations.
        constexpr std::int64_t kMaxIterations = std::int64_t{1} << 24;
        for (std::int64_t iteration = 0;; ++iteration) {
            if (iteration == kMaxIterations) {
                return fail(Error{std::string(kInvalidInputError),
                                  fmt::format("while_loop ran {} iterations without its condition "
                                              "turning false",
                                              kMaxIterations)});
            }
            auto condition = runBlock(operation.blocks[0], scope, values);
            if (!condition)
                return fail(condition.error());
            const Tensor* flag =
                condition->size() == 1 ? std::get_if<Tensor>(&condition->front()) : nullptr;
            if (!flag || flag->count() != 1) {
                return fail(Error{std::string(kInvalidInputError),
                                  "a while_loop condition must return one bool"});
            }
            if (flag->doubleAt(0) == 0)
                return values;
            auto next = runBlock(operation.blocks[1], scope, values);
            if (!next)
                return fail(next.error());
            if (next->size() != values.size()) {
                return fail(Error{std::string(kInvalidInputError),
                                  "a while_loop body must return every loop variable"});
            }
            values = std::move(*next);
        }
    }

    Result<std::vector<OpValue>> runStateOp(const Operation& operation, const Scope& scope) {
        const bool update = operation.type == "coreml_update_state";
        const std::string* state = boundName(operation, update ? "state" : "input");
        if (!state || !self_.isStateInput(*state))
            return fail(Error{std::string(kInvalidInputError), "the state input is not a state"});
        if (!states_) {
            return fail(Error{std::string(kFunctionInputError),
                              "the model keeps state: the prediction needs a state"});
        }
        if (operation.type == "read_state") {
            auto value = states_->read(*state);
            if (!value)
                return fail(value.error());
            return std::vector<OpValue>{std::move(*value)};
        }
        auto value = tensorInput(operation, scope, update ? "value" : "data");
        if (!value)
            return fail(value.error());
        if (auto written = states_->write(*state, *value); !written)
            return fail(written.error());
        if (update)
            return std::vector<OpValue>{std::move(*value)};
        return std::vector<OpValue>{};
    }

    Result<std::vector<OpValue>> runListOp(const Operation& operation, const Scope& scope) {
        auto inputs = self_.gatherInputs(
            operation, [&](const std::string& name) { return lookup(scope, name); });
        if (!inputs)
            return fail(inputs.error());
        const OpCall call(operation.type, self_.opset_, std::move(*inputs));
        const std::string& type = operation.type;
        if (type == "make_list") {
            auto length = call.integer("init_length", 1);
            auto dtypeName = call.string("dtype", "fp32");
            auto shape = call.integers("elem_shape", std::vector<std::int64_t>{});
            if (!length || !dtypeName || !shape)
                return fail(!length      ? length.error()
                            : !dtypeName ? dtypeName.error()
                                         : shape.error());
            auto dtype = parseDType(*dtypeName);
            if (!dtype)
                return fail(dtype.error());
            std::vector<Tensor> list;
            for (std::int64_t i = 0; i < *length; ++i) {
                auto element = Tensor::zeros(*dtype, *shape);
                if (!element)
                    return fail(element.error());
                list.push_back(std::move(*element));
            }
            return std::vector<OpValue>{std::move(list)};
        }
        auto list = call.tensors("ls");
        if (!list)
            return fail(list.error());
        if (type == "list_length")
            return std::vector<OpValue>{
                Tensor::scalar<std::int32_t>(static_cast<std::int32_t>(list->size()))};
        if (type == "list_read" || type == "list_write") {
            auto index = call.integer("index");
            if (!index)
                return fail(index.error());
            const auto size = static_cast<std::int64_t>(list->size());
            if (type == "list_read") {
                if (*index < 0 || *index >= size)
                    return fail(call.invalid(fmt::format("index {} is outside the list", *index)));
                return std::vector<OpValue>{(*list)[static_cast<std::size_t>(*index)]};
            }
            auto value = call.tensor("value");
            if (!value)
                return fail(value.error());
            // Lists grow to take an index past their end (bounded, so a stray index cannot
            // exhaust memory).
            if (*index < 0 || *index > size + (1 << 20))
                return fail(call.invalid(fmt::format("index {} is outside the list", *index)));
            while (static_cast<std::int64_t>(list->size()) <= *index) {
                auto filler = Tensor::zeros(value->dtype(), value->shape());
                if (!filler)
                    return fail(filler.error());
                list->push_back(std::move(*filler));
            }
            (*list)[static_cast<std::size_t>(*index)] = *value;
            return std::vector<OpValue>{std::move(*list)};
        }
        auto indices = call.integers("indices");
        if (!indices)
            return fail(indices.error());
        if (type == "list_gather") {
            std::vector<Tensor> picked;
            for (const std::int64_t index : *indices) {
                if (index < 0 || index >= static_cast<std::int64_t>(list->size()))
                    return fail(call.invalid(fmt::format("index {} is outside the list", index)));
                picked.push_back((*list)[static_cast<std::size_t>(index)]);
            }
            if (picked.empty())
                return fail(call.invalid("nothing to gather"));
            auto stacked = stackTensors(picked, picked.front());
            if (!stacked)
                return fail(stacked.error());
            return std::vector<OpValue>{std::move(*stacked)};
        }
        // list_scatter: row k of `value` becomes element indices[k].
        auto value = call.tensor("value");
        if (!value)
            return fail(value.error());
        if (value->rank() < 1 || value->dim(0) != static_cast<std::int64_t>(indices->size()))
            return fail(call.invalid("value needs one row per index"));
        Shape rowShape(value->shape().begin() + 1, value->shape().end());
        for (std::size_t k = 0; k < indices->size(); ++k) {
            const std::int64_t index = (*indices)[k];
            if (index < 0 || index >= static_cast<std::int64_t>(list->size()))
                return fail(call.invalid(fmt::format("index {} is outside the list", index)));
            auto row = Tensor::zeros(value->dtype(), rowShape);
            if (!row)
                return fail(row.error());
            const std::size_t rowBytes = row->byteSize();
            if (rowBytes)
                std::memcpy(row->mutableBytes().data(), value->bytes() + k * rowBytes, rowBytes);
            (*list)[static_cast<std::size_t>(index)] = std::move(*row);
        }
        return std::vector<OpValue>{std::move(*list)};
    }

    Result<void> bindOutputs(const Operation& operation, std::vector<OpValue> outputs,
                             Scope& scope) {
        if (outputs.size() != operation.outputs.size()) {
            return operationFailed(operation,
                                   fmt::format("gave {} outputs where the program declares {}",
                                               outputs.size(), operation.outputs.size()));
        }
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            auto fitted =
                self_.fitDeclared(operation, operation.outputs[i].type, std::move(outputs[i]));
            if (!fitted)
                return fail(fitted.error());
            scope.values[operation.outputs[i].name] = std::move(*fitted);
        }
        return {};
    }

    const Interpreter& self_;
    StateAccess* states_;
};

Interpreter::Interpreter(std::shared_ptr<const Program> program, const Function* function,
                         const OpRegistry& registry)
    : program_(std::move(program)), function_(function), registry_(registry) {}

Result<std::shared_ptr<const Interpreter>> Interpreter::prepare(
    std::shared_ptr<const Program> program, std::string_view functionName,
    const OpRegistry& registry, BlobLoader loadBlob, BlobReleaser releaseBlob) {
    const Function* function = program ? program->function(functionName) : nullptr;
    if (!function)
        return unsupported(fmt::format("the program has no function \"{}\"", functionName));
    if (!function->opset) {
        return unsupported(
            fmt::format("the function \"{}\" is written for the opset \"{}\", "
                        "which this runtime does not know",
                        function->name, function->opsetName));
    }
    std::shared_ptr<Interpreter> interpreter(
        new Interpreter(std::move(program), function, registry));
    interpreter->opset_ = *function->opset;
    if (auto checked = interpreter->checkOps(function->block); !checked)
        return fail(checked.error());
    if (auto prepared = interpreter->prepareBlock(function->block, loadBlob); !prepared)
        return fail(prepared.error());

    interpreter->layOutWeightPanels(releaseBlob);
    interpreter->fuseActivations();
    interpreter->fuseScales();

    // Release each value after the last op of the top block that reads it (or right after it is
    // made when nothing reads it); returned values and constants stay.
    const auto& operations = function->block.operations;
    std::unordered_map<std::string, std::size_t> lastUse;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        std::vector<std::string> used;
        const Operation& operation = operations[i];
        for (const auto& [key, argument] : operation.inputs) {
            for (const Binding& binding : argument.bindings) {
                if (!binding.literal)
                    used.push_back(binding.name);
            }
        }
        for (const Block& nested : operation.blocks)
            collectUses(nested, used);
        // A softmax with a scale folded into it reads the mul's input.
        if (const auto scaled = interpreter->scales_.find(&operation);
            scaled != interpreter->scales_.end())
            used.push_back(scaled->second.input);
        for (const std::string& name : used)
            lastUse[name] = i;
        for (const NamedType& output : operation.outputs)
            lastUse.emplace(output.name, i);
    }
    for (const NamedType& input : function->inputs)
        lastUse.emplace(input.name, 0);
    const std::unordered_set<std::string> kept(function->block.outputs.begin(),
                                               function->block.outputs.end());
    interpreter->releaseAfter_.resize(operations.size());
    for (const auto& [name, index] : lastUse) {
        if (!kept.count(name) && !interpreter->constants_.count(name) && !operations.empty())
            interpreter->releaseAfter_[index].push_back(name);
    }
    return std::shared_ptr<const Interpreter>(std::move(interpreter));
}

namespace {

// A weight the half-weight kernel multiplies as a matrix [rows, the rest] from its panels: a
// linear's, or a convolution's (its channels and taps the rest, as the unfolded image's rows).
bool readsWeightPanels(const std::vector<const Operation*>& operations, const Tensor& weight) {
    const bool linear = operations.front()->type == "linear";
    for (const Operation* operation : operations) {
        if ((operation->type == "linear") != linear)
            return false;
    }
    return linear ? weight.rank() == 2 : weight.rank() >= 3;
}

}  // namespace

const Tensor* Interpreter::constantInput(const Operation& operation, std::string_view key) const {
    const auto found = operation.inputs.find(key);
    if (found == operation.inputs.end() || found->second.bindings.size() != 1)
        return nullptr;
    const Binding& binding = found->second.bindings.front();
    const OpValue* value = nullptr;
    if (binding.literal) {
        const auto literal = literals_.find(&*binding.literal);
        value = literal == literals_.end() ? nullptr : &literal->second;
    } else if (const auto constant = constants_.find(binding.name); constant != constants_.end()) {
        value = &constant->second;
    }
    return value ? std::get_if<Tensor>(value) : nullptr;
}

void Interpreter::layOutWeightPanels(const BlobReleaser& releaseBlob) {
    if (&registry_ != &OpRegistry::builtin() ||
        ops::halfWeightInstructions() == ops::HalfWeightInstructions::None)
        return;
    const Block& block = function_->block;
    const ReaderCounts readers(block);
    // A convolution without groups, or with a constant 1.
    const auto oneGroup = [&](const Operation& operation) {
        if (!operation.inputs.count("groups"))
            return true;
        const Tensor* groups = constantInput(operation, "groups");
        return groups && groups->count() == 1 && !isFloat(groups->dtype()) && groups->intAt(0) == 1;
    };
    // The linear ops of float results, and the convolutions of one group and fp16 results,
    // reading each name as their weight.
    std::unordered_map<std::string_view, std::vector<const Operation*>> linears;
    for (const Operation& operation : block.operations) {
        if (operation.outputs.size() != 1)
            continue;
        const DType dtype = operation.outputs[0].type.dtype;
        if (!(operation.type == "linear" && isFloat(dtype)) &&
            !(operation.type == "conv" && dtype == DType::Float16 && oneGroup(operation)))
            continue;
        const auto weight = operation.inputs.find("weight");
        if (weight == operation.inputs.end() || weight->second.isList ||
            weight->second.bindings.size() != 1 || weight->second.bindings[0].literal)
            continue;
        linears[weight->second.bindings[0].name].push_back(&operation);
    }
    for (const auto& [name, operations] : linears) {
        // Another reader (any op, a nested block, a returned value) needs the row-major values.
        if (readers.of(name) != static_cast<int>(operations.size()))
            continue;
        const auto constant = constants_.find(std::string(name));
        const Tensor* weight =
            constant == constants_.end() ? nullptr : std::get_if<Tensor>(&constant->second);
        if (!weight || weight->dtype() != DType::Float16 || weight->count() == 0 ||
            !readsWeightPanels(operations, *weight))
            continue;
        const std::int64_t count = weight->dim(0);
        const std::int64_t in = weight->count() / count;
        auto panels = Tensor::uninitialized(DType::Float16, {ops::halfWeightPanelsSize(count, in)});
        if (!panels)
            continue;  // short of memory: the row-major weight serves
        const Float16* rows = weight->data<Float16>().data();
        Float16* target = panels->mutableData<Float16>().data();
        const std::int64_t panelRows = ops::kHalfWeightPanelColumns;
        const std::int64_t panelCount = (count + panelRows - 1) / panelRows;
        parallelFor(panelCount, 1, [&](std::int64_t first, std::int64_t last) {
            ops::packHalfWeightPanels(rows, count, in, first, last, target);
        });
        auto laidOut = Tensor::view(DType::Float16, weight->shape(), panels->bytes(),
                                    panels->byteSize(), std::make_shared<Tensor>(*panels));
        if (!laidOut)
            continue;
        if (releaseBlob)
            releaseBlob(*weight);
        constant->second = std::move(*laidOut);
        panelledWeights_.insert(operations.begin(), operations.end());
    }
}

// A linear or conv whose one result only the next op reads, a relu, sigmoid or silu of the same
// type: the kernel applies the activation as it stores its result (FusedActivation). Only the
// built-in kernels know how; a program run on other kernels is left as it is.
void Interpreter::fuseActivations() {
    if (&registry_ != &OpRegistry::builtin())
        return;
    static const std::unordered_map<std::string_view, FusedActivation> kActivations = {
        {"relu", FusedActivation::relu},
        {"sigmoid", FusedActivation::sigmoid},
        {"silu", FusedActivation::silu},
    };
    const Block& block = function_->block;
    const ReaderCounts readers(block);
    for (std::size_t i = 0; i + 1 < block.operations.size(); ++i) {
        const Operation& producer = block.operations[i];
        const Operation& activation = block.operations[i + 1];
        const auto kind = kActivations.find(activation.type);
        if ((producer.type != "linear" && producer.type != "conv") || kind == kActivations.end() ||
            producer.outputs.size() != 1 || activation.outputs.size() != 1 ||
            activation.inputs.size() != 1 ||
            producer.outputs[0].type != activation.outputs[0].type ||
            (producer.outputs[0].type.dtype != DType::Float16 &&
             producer.outputs[0].type.dtype != DType::Float32))
            continue;
        const std::string* input = boundName(activation, "x");
        if (!input || *input != producer.outputs[0].name || readers.of(*input) != 1)
            continue;
        fusions_[&producer] = Fusion{kind->second, &activation};
        folded_.insert(&activation);
    }
}

// A mul of an fp16 value by an fp16 constant of one value whose result only the next op reads, a
// softmax: the softmax scales its input itself (OpCall::fusedInputScale), with the values of the
// two ops apart and no pass over the product of its own (an attention's scores scaled before
// their softmax). Only the built-in kernels know how.
void Interpreter::fuseScales() {
    if (&registry_ != &OpRegistry::builtin())
        return;
    const Block& block = function_->block;
    const ReaderCounts readers(block);
    // The value of a constant fp16 operand of one element, if `key` binds one.
    const auto constantScale = [&](const Operation& operation,
                                   std::string_view key) -> std::optional<float> {
        const Tensor* tensor = constantInput(operation, key);
        if (!tensor || tensor->dtype() != DType::Float16 || tensor->count() != 1)
            return std::nullopt;
        return tensor->floatAt(0);
    };
    for (std::size_t i = 0; i + 1 < block.operations.size(); ++i) {
        const Operation& mul = block.operations[i];
        const Operation& softmax = block.operations[i + 1];
        if (mul.type != "mul" || softmax.type != "softmax" || mul.outputs.size() != 1 ||
            mul.outputs[0].type.dtype != DType::Float16 || folded_.count(&mul) ||
            fusions_.count(&mul))
            continue;
        const std::string& product = mul.outputs[0].name;
        const std::string* input = boundName(softmax, "x");
        if (!input || *input != product || readers.of(product) != 1)
            continue;
        // The scaled value is the operand that is not the constant.
        std::optional<float> scale = constantScale(mul, "y");
        const char* scaledKey = "x";
        if (!scale) {
            scale = constantScale(mul, "x");
            scaledKey = "y";
        }
        const std::string* scaled = boundName(mul, scaledKey);
        if (!scale || !scaled || constants_.count(*scaled))
            continue;
        scales_[&softmax] = FoldedScale{product, *scaled, *scale};
        folded_.insert(&mul);
    }
}

Result<void> Interpreter::checkOps(const Block& block) const {
    Result<void> result;
    forEachOperation(block, [&](const Operation& operation) {
        if (!result.ok() || isInterpreterOp(operation.type) ||
            registry_.contains(operation.type, opset_))
            return;
        result = fail(Error{std::string(kUnknownOpError),
                            fmt::format("the program uses the operation \"{}\" (line {}), which "
                                        "this runtime does not have",
                                        operation.type, operation.line)});
    });
    return result;
}

Result<OpValue> Interpreter::literalValue(const Literal& literal,
                                          const BlobLoader& loadBlob) const {
    switch (literal.type.kind) {
        case ValueType::Kind::tensor:
            if (literal.tensor.valid())
                return OpValue(literal.tensor);
            if (literal.blob) {
                if (!loadBlob)
                    return unsupported("the program refers to a weight file, but none is given");
                auto loaded =
                    loadBlob(*literal.blob, literal.type.dtype, literal.type.shapeOrUnknown());
                if (!loaded)
                    return fail(loaded.error());
                return OpValue(std::move(*loaded));
            }
            return unsupported("a constant has no value");
        case ValueType::Kind::list:
        case ValueType::Kind::tuple: {
            std::vector<Tensor> items;
            for (const Literal& item : literal.items) {
                auto value = literalValue(item, loadBlob);
                if (!value)
                    return fail(value.error());
                const Tensor* tensor = std::get_if<Tensor>(&*value);
                if (!tensor)
                    return unsupported("a constant list holds lists");
                items.push_back(*tensor);
            }
            return OpValue(std::move(items));
        }
        default:
            return unsupported(
                fmt::format("a constant of type {} cannot be an op input", typeText(literal.type)));
    }
}

Result<void> Interpreter::prepareBlock(const Block& block, const BlobLoader& loadBlob) {
    for (const Operation& operation : block.operations) {
        for (const auto& [key, argument] : operation.inputs) {
            for (const Binding& binding : argument.bindings) {
                if (!binding.literal)
                    continue;
                auto value = literalValue(*binding.literal, loadBlob);
                if (!value)
                    return fail(atOperation(operation, value.error()));
                literals_.emplace(&*binding.literal, std::move(*value));
            }
        }
        if (operation.type == "const") {
            const Literal* value = operation.attribute("val");
            if (!value || operation.outputs.size() != 1)
                return fail(atOperation(operation, Error{std::string(kUnsupportedProgramError),
                                                         "a const needs a val and one output"}));
            auto loaded = literalValue(*value, loadBlob);
            if (!loaded)
                return fail(atOperation(operation, loaded.error()));
            auto fitted = fitDeclared(operation, operation.outputs[0].type, std::move(*loaded));
            if (!fitted)
                return fail(fitted.error());
            constants_[operation.outputs[0].name] = std::move(*fitted);
        } else {
            for (const auto& [key, attribute] : operation.attributes) {
                if (key == "name" || operation.inputs.count(key))
                    continue;
                auto value = literalValue(attribute, loadBlob);
                if (value)
                    literals_.emplace(&attribute, std::move(*value));
                else if (value.error().code != kUnsupportedProgramError)
                    return fail(atOperation(operation, value.error()));
            }
            if (isConstexpr(operation.type)) {
                if (auto evaluated = evaluateConstexpr(operation); !evaluated)
                    return fail(evaluated.error());
            }
        }
        for (const Block& nested : operation.blocks) {
            if (auto prepared = prepareBlock(nested, loadBlob); !prepared)
                return fail(prepared.error());
        }
    }
    return {};
}

Result<std::map<std::string, OpValue, std::less<>>> Interpreter::gatherInputs(
    const Operation& operation,
    const std::function<const OpValue*(const std::string&)>& lookup) const {
    std::map<std::string, OpValue, std::less<>> inputs;
    auto resolve = [&](const Binding& binding) -> Result<OpValue> {
        if (binding.literal) {
            const auto found = literals_.find(&*binding.literal);
            if (found == literals_.end())
                return unsupported("an inline constant was not prepared");
            return found->second;
        }
        const OpValue* value = lookup(binding.name);
        if (!value) {
            return fail(Error{std::string(kInvalidInputError),
                              fmt::format("the value \"{}\" is not available", binding.name)});
        }
        return *value;
    };
    for (const auto& [key, argument] : operation.inputs) {
        if (!argument.isList) {
            auto value = resolve(argument.bindings.front());
            if (!value)
                return fail(value.error());
            inputs.emplace(key, std::move(*value));
            continue;
        }
        std::vector<Tensor> list;
        for (const Binding& binding : argument.bindings) {
            auto value = resolve(binding);
            if (!value)
                return fail(value.error());
            const Tensor* tensor = std::get_if<Tensor>(&*value);
            if (!tensor) {
                return fail(Error{std::string(kInvalidInputError),
                                  fmt::format("the input \"{}\" lists a list", key)});
            }
            list.push_back(*tensor);
        }
        inputs.emplace(key, std::move(list));
    }
    for (const auto& [key, attribute] : operation.attributes) {
        if (key == "name" || inputs.count(key))
            continue;
        if (const auto found = literals_.find(&attribute); found != literals_.end())
            inputs.emplace(key, found->second);
    }
    return inputs;
}

Result<void> Interpreter::evaluateConstexpr(const Operation& operation) {
    auto inputs = gatherInputs(operation, [&](const std::string& name) -> const OpValue* {
        const auto found = constants_.find(name);
        return found == constants_.end() ? nullptr : &found->second;
    });
    if (!inputs)
        return fail(atOperation(operation, inputs.error()));
    auto outputs = registry_.call(OpCall(operation.type, opset_, std::move(*inputs)));
    if (!outputs)
        return fail(atOperation(operation, outputs.error()));
    if (outputs->size() != operation.outputs.size()) {
        return operationFailed(operation, fmt::format("gave {} outputs where the program "
                                                      "declares {}",
                                                      outputs->size(), operation.outputs.size()));
    }
    for (std::size_t i = 0; i < outputs->size(); ++i) {
        auto fitted = fitDeclared(operation, operation.outputs[i].type, std::move((*outputs)[i]));
        if (!fitted)
            return fail(fitted.error());
        constants_[operation.outputs[i].name] = std::move(*fitted);
    }
    return {};
}

Result<OpValue> Interpreter::fitDeclared(const Operation& operation, const ValueType& declared,
                                         OpValue value) const {
    Tensor* tensor = std::get_if<Tensor>(&value);
    if (!tensor || !declared.isTensor())
        return value;
    if (tensor->dtype() != declared.dtype) {
        auto cast = tensor->castTo(declared.dtype);
        if (!cast)
            return fail(atOperation(operation, cast.error()));
        *tensor = std::move(*cast);
    }
    bool fits = tensor->rank() == static_cast<std::int64_t>(declared.dims.size());
    for (std::size_t i = 0; fits && i < declared.dims.size(); ++i)
        fits = !declared.dims[i] || *declared.dims[i] == tensor->shape()[i];
    if (!fits) {
        return operationFailed(operation,
                               fmt::format("gave shape {} where the program declares {}",
                                           shapeText(tensor->shape()), typeText(declared)));
    }
    return value;
}

bool Interpreter::isStateInput(std::string_view name) const {
    for (const NamedType& input : function_->inputs) {
        if (input.name == name)
            return input.type.kind == ValueType::Kind::state;
    }
    return false;
}

Result<Interpreter::Values> Interpreter::run(const Values& inputs, StateAccess* states) const {
    Run run(*this, states);
    Run::Scope scope;
    for (const NamedType& input : function_->inputs) {
        if (input.type.kind == ValueType::Kind::state)
            continue;
        const auto found = inputs.find(input.name);
        if (found == inputs.end()) {
            return fail(Error{std::string(kFunctionInputError),
                              fmt::format("the input \"{}\" is missing", input.name)});
        }
        Tensor value = found->second;
        if (input.type.isTensor() && value.dtype() != input.type.dtype) {
            auto cast = value.castTo(input.type.dtype);
            if (!cast)
                return fail(cast.error());
            value = std::move(*cast);
        }
        bool fits = value.rank() == static_cast<std::int64_t>(input.type.dims.size());
        for (std::size_t i = 0; fits && i < input.type.dims.size(); ++i)
            fits = !input.type.dims[i] || *input.type.dims[i] == value.shape()[i];
        if (!fits) {
            return fail(
                Error{std::string(kFunctionInputError),
                      fmt::format("the input \"{}\" has shape {}, the model takes {}", input.name,
                                  shapeText(value.shape()), typeText(input.type))});
        }
        scope.values[input.name] = std::move(value);
    }
    if (auto done = run.executeBlock(function_->block, scope, true); !done)
        return fail(done.error());
    Values outputs;
    for (const std::string& name : function_->block.outputs) {
        const OpValue* value = run.lookup(scope, name);
        const Tensor* tensor = value ? std::get_if<Tensor>(value) : nullptr;
        if (!tensor) {
            return fail(Error{std::string(kInvalidInputError),
                              fmt::format("the output \"{}\" has no tensor value", name)});
        }
        outputs[name] = *tensor;
    }
    return outputs;
}

}  // namespace korvane::platform::ml::runtime
