#include "platform/ml/runtime/testing/numpy_reference.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"

namespace korvane::platform::ml::runtime::testing {

namespace {

Unexpected<Error> npyError(std::string message) {
    return fail(Error{"test.npy", std::move(message)});
}

const char* npyDescr(DType type) {
    switch (type) {
        case DType::Float16:
            return "<f2";
        case DType::Float32:
            return "<f4";
        case DType::Float64:
            return "<f8";
        case DType::Int8:
            return "|i1";
        case DType::UInt8:
            return "|u1";
        case DType::Int16:
            return "<i2";
        case DType::UInt16:
            return "<u2";
        case DType::Int32:
            return "<i4";
        case DType::UInt32:
            return "<u4";
        case DType::Int64:
            return "<i8";
        case DType::UInt64:
            return "<u8";
        case DType::Bool:
            return "|b1";
        default:
            return nullptr;
    }
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

Result<void> writeNpy(const std::string& path, const Tensor& stored) {
    // Packed sub-byte data travels unpacked, one value per byte.
    Tensor tensor = stored;
    if (isSubByte(stored.dtype())) {
        auto unpacked = stored.castTo(stored.dtype() == DType::Int4 ? DType::Int8 : DType::UInt8);
        if (!unpacked) {
            return fail(unpacked.error());
        }
        tensor = std::move(unpacked).value();
    }
    const char* descr = npyDescr(tensor.dtype());
    if (descr == nullptr) {
        return npyError(fmt::format("no .npy form for {}", dtypeName(tensor.dtype())));
    }
    std::string shape;
    for (const auto dim : tensor.shape()) {
        shape += std::to_string(dim) + ",";
    }
    if (tensor.shape().size() > 1) {
        shape.pop_back();
    }
    std::string header = fmt::format("{{'descr': '{}', 'fortran_order': False, 'shape': ({}), }}",
                                     descr, shape);
    // Magic, version, header length, header padded with spaces to a multiple of 64 with a newline.
    const std::size_t unpadded = 10 + header.size() + 1;
    header.append((64 - unpadded % 64) % 64, ' ');
    header.push_back('\n');
    std::ofstream out(path, std::ios::binary);
    out.write("\x93NUMPY\x01\x00", 8);
    const auto length = static_cast<std::uint16_t>(header.size());
    const char lengthBytes[2] = {static_cast<char>(length & 0xff), static_cast<char>(length >> 8)};
    out.write(lengthBytes, 2);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    out.write(reinterpret_cast<const char*>(tensor.bytes()),
              static_cast<std::streamsize>(tensor.byteSize()));
    if (!out) {
        return npyError("cannot write " + path);
    }
    return {};
}

Result<Tensor> readNpy(const std::string& path) {
    const std::string bytes = readFile(path);
    if (bytes.size() < 10 || bytes.compare(0, 6, "\x93NUMPY") != 0) {
        return npyError("not an .npy file: " + path);
    }
    const auto major = static_cast<unsigned char>(bytes[6]);
    std::size_t headerLength = 0;
    std::size_t offset = 0;
    if (major == 1) {
        headerLength = static_cast<unsigned char>(bytes[8]) |
                       (static_cast<std::size_t>(static_cast<unsigned char>(bytes[9])) << 8);
        offset = 10;
    } else {
        headerLength = 0;
        for (int i = 0; i < 4; ++i) {
            headerLength |= static_cast<std::size_t>(static_cast<unsigned char>(bytes[8 + i]))
                            << (8 * i);
        }
        offset = 12;
    }
    const std::string header = bytes.substr(offset, headerLength);
    const auto descrAt = header.find("'descr': '");
    const auto shapeAt = header.find("'shape': (");
    if (descrAt == std::string::npos || shapeAt == std::string::npos ||
        header.find("'fortran_order': True") != std::string::npos) {
        return npyError("unsupported .npy header: " + header);
    }
    const std::string descr = header.substr(descrAt + 10, 3);
    std::optional<DType> type;
    for (const DType candidate :
         {DType::Float16, DType::Float32, DType::Float64, DType::Int8, DType::UInt8, DType::Int16,
          DType::UInt16, DType::Int32, DType::UInt32, DType::Int64, DType::UInt64, DType::Bool}) {
        if (descr == npyDescr(candidate)) {
            type = candidate;
        }
    }
    if (!type) {
        return npyError("unsupported .npy dtype " + descr);
    }
    Shape shape;
    std::istringstream dims(header.substr(shapeAt + 10, header.find(')', shapeAt) - shapeAt - 10));
    std::string dim;
    while (std::getline(dims, dim, ',')) {
        if (dim.find_first_not_of(' ') != std::string::npos) {
            shape.push_back(std::stoll(dim));
        }
    }
    auto tensor = Tensor::zeros(*type, shape);
    if (!tensor) {
        return tensor;
    }
    const std::size_t dataAt = offset + headerLength;
    if (bytes.size() < dataAt + tensor->byteSize()) {
        return npyError("truncated .npy file " + path);
    }
    auto target = tensor->mutableBytes();
    std::memcpy(target.data(), bytes.data() + dataAt, target.size());
    return tensor;
}

std::size_t NumpyReference::add(std::vector<std::pair<std::string, Tensor>> inputs,
                                std::string python) {
    cases_.push_back({std::move(inputs), std::move(python)});
    return cases_.size() - 1;
}

Result<std::vector<std::vector<Tensor>>> NumpyReference::run() const {
    platform::testing::TempFolder folder;
    const std::string root = folder.path().string();
    std::string script =
        "import numpy as np, sys, math\n"
        "def save(k, out):\n"
        "    outs = list(out) if isinstance(out, (tuple, list)) else [out]\n"
        "    for j, o in enumerate(outs):\n"
        "        a = np.asarray(o)\n"
        "        if a.dtype == np.float64: a = a.astype(np.float32)\n"
        "        np.save(f'" + root + "/out_{k}_{j}.npy', a.copy(order='C'))\n"
        "    open(f'" + root + "/count_{k}', 'w').write(str(len(outs)))\n";
    for (std::size_t k = 0; k < cases_.size(); ++k) {
        script += fmt::format("def case_{}():\n", k);
        for (std::size_t i = 0; i < cases_[k].inputs.size(); ++i) {
            const auto& [name, tensor] = cases_[k].inputs[i];
            const std::string file = fmt::format("{}/in_{}_{}.npy", root, k, i);
            auto written = writeNpy(file, tensor);
            if (!written) {
                return fail(written.error());
            }
            script += fmt::format("    {} = np.load('{}')\n", name, file);
        }
        std::istringstream lines(cases_[k].python);
        std::string line;
        while (std::getline(lines, line)) {
            script += "    " + line + "\n";
        }
        script += fmt::format("    save({}, out)\ncase_{}()\n", k, k);
    }
    {
        std::ofstream out(root + "/reference.py");
        out << script;
    }
    // NumPy's OpenBLAS starts a thread per core and spins them between the references' many
    // small products: the spinning cost a convolution suite 107 CPU-seconds of system time for
    // 5 s of work. One thread computes the same references.
    const std::string command = fmt::format(
        "OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1 /usr/bin/python3 '{}/reference.py' 2> "
        "'{}/stderr.txt'",
        root, root);
    if (std::system(command.c_str()) != 0) {
        return npyError("python3 failed: " + readFile(root + "/stderr.txt"));
    }
    std::vector<std::vector<Tensor>> results(cases_.size());
    for (std::size_t k = 0; k < cases_.size(); ++k) {
        const int count = std::atoi(readFile(fmt::format("{}/count_{}", root, k)).c_str());
        for (int j = 0; j < count; ++j) {
            auto tensor = readNpy(fmt::format("{}/out_{}_{}.npy", root, k, j));
            if (!tensor) {
                return fail(tensor.error());
            }
            results[k].push_back(std::move(tensor).value());
        }
    }
    return results;
}

Tensor randomTensor(std::mt19937& random, DType type, Shape shape, double low, double high) {
    auto made = Tensor::zeros(DType::Float64, shape).value();
    auto values = made.mutableData<double>();
    std::uniform_real_distribution<double> uniform(low, high);
    for (auto& value : values) {
        value = uniform(random);
        if (type == DType::Bool) {
            value = value < (low + high) / 2 ? 0.0 : 1.0;
        } else if (!isFloat(type)) {
            value = std::floor(value);
        }
    }
    return made.castTo(type).value();
}

Result<std::vector<Tensor>> callOp(std::string op,
                                   std::map<std::string, OpValue, std::less<>> inputs,
                                   Opset opset) {
    return OpRegistry::builtin().call(OpCall(std::move(op), opset, std::move(inputs)));
}

double worstMismatch(const Tensor& actual, const Tensor& expected, double rtol, double atol,
                     std::int64_t* where) {
    if (actual.shape() != expected.shape()) {
        return std::numeric_limits<double>::infinity();
    }
    double worst = 0.0;
    for (std::int64_t i = 0; i < actual.count(); ++i) {
        const double a = actual.doubleAt(i);
        const double e = expected.doubleAt(i);
        if (std::isnan(a) && std::isnan(e)) {
            continue;
        }
        if (std::isinf(e) && a == e) {
            continue;
        }
        const double difference = std::fabs(a - e);
        if (!(difference <= atol + rtol * std::fabs(e)) && !(difference < worst)) {
            if (worst == 0.0 && where != nullptr) {
                *where = i;
            }
            worst = std::isnan(difference) ? std::numeric_limits<double>::infinity() : difference;
        }
    }
    return worst;
}

void expectMatchesNumpy(const std::vector<OpCase>& cases) {
    NumpyReference reference;
    std::vector<Result<std::vector<Tensor>>> actual;
    for (const auto& entry : cases) {
        std::vector<std::pair<std::string, Tensor>> inputs;
        for (const auto& [name, value] : entry.inputs) {
            if (const auto* tensor = std::get_if<Tensor>(&value)) {
                if (tensor->dtype() != DType::String) {
                    inputs.emplace_back(name, *tensor);
                }
            } else {
                const auto& list = std::get<std::vector<Tensor>>(value);
                for (std::size_t i = 0; i < list.size(); ++i) {
                    inputs.emplace_back(fmt::format("{}_{}", name, i), list[i]);
                }
            }
        }
        reference.add(std::move(inputs), entry.python);
        actual.push_back(callOp(entry.op, entry.inputs, entry.opset));
    }
    auto expected = reference.run();
    ASSERT_TRUE(expected.ok()) << expected.error().message;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const auto& entry = cases[k];
        SCOPED_TRACE(entry.label.empty() ? entry.op : entry.label);
        if (!actual[k].ok()) {
            ADD_FAILURE() << "kernel failed: " << actual[k].error().message;
            continue;
        }
        const auto& outs = actual[k].value();
        const auto& wants = (*expected)[k];
        ASSERT_EQ(outs.size(), wants.size());
        for (std::size_t j = 0; j < outs.size(); ++j) {
            SCOPED_TRACE(fmt::format("output {}", j));
            const Tensor& out = outs[j];
            const Tensor& want = wants[j];
            EXPECT_EQ(shapeText(out.shape()), shapeText(want.shape()));
            if (want.dtype() == DType::Bool || isInteger(want.dtype())) {
                EXPECT_TRUE(out.dtype() == DType::Bool || isInteger(out.dtype()))
                    << dtypeName(out.dtype());
            }
            std::int64_t where = 0;
            const double worst = worstMismatch(out, want, entry.rtol, entry.atol, &where);
            EXPECT_EQ(worst, 0.0) << "first mismatch at flat index " << where << ": got "
                                  << (where < out.count() ? out.doubleAt(where) : NAN)
                                  << ", NumPy " << (where < want.count() ? want.doubleAt(where) : NAN);
        }
    }
}

}  // namespace korvane::platform::ml::runtime::testing
