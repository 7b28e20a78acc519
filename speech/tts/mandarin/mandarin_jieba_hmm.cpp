#include "speech/tts/mandarin/mandarin_jieba_hmm.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "core/files/atomic_file.h"
#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech {

namespace {

constexpr double kJiebaEmissionFloor = -3.14e38;
constexpr double kJiebaMinusInfinity = -std::numeric_limits<double>::infinity();
constexpr std::array<double, 4> kJiebaFloorVector{kJiebaEmissionFloor, kJiebaEmissionFloor,
                                                  kJiebaEmissionFloor, kJiebaEmissionFloor};

// Allowed previous states of each state, in tie-breaking order.
constexpr std::array<std::array<int, 2>, 4> kJiebaPrevious{{{2, 3}, {1, 0}, {0, 1}, {3, 2}}};

float readJiebaFloat32(std::string_view bytes, std::size_t at) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return std::bit_cast<float>(bits);
}

std::uint32_t readJiebaUint32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

void writeJiebaUint32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void writeJiebaFloat32(std::string& out, double value) {
    writeJiebaUint32(out, std::bit_cast<std::uint32_t>(static_cast<float>(value)));
}

Error jiebaWrongSize(std::string name, std::size_t expected, std::size_t actual) {
    return MandarinJiebaHmmTables::LoadError{MandarinJiebaHmmTables::LoadError::Kind::wrongSize,
                                             std::move(name), expected, actual}
        .toError();
}

Error jiebaTruncated(std::string name) {
    return MandarinJiebaHmmTables::LoadError{MandarinJiebaHmmTables::LoadError::Kind::truncated,
                                             std::move(name)}
        .toError();
}

}  // namespace

std::string MandarinJiebaHmmTables::LoadError::description() const {
    if (kind == Kind::wrongSize)
        return fmt::format("Jieba HMM table {} has size {} bytes, expected {}", name, actual,
                           expected);
    return "Jieba HMM table " + name + " is truncated";
}

Error MandarinJiebaHmmTables::LoadError::toError() const {
    return Error{kind == Kind::wrongSize ? "jieba.wrong-size" : "jieba.truncated", description()};
}

Result<MandarinJiebaHmmTables> MandarinJiebaHmmTables::parse(std::string_view startData,
                                                             std::string_view transData,
                                                             std::string_view emitData) {
    MandarinJiebaHmmTables tables;
    if (startData.size() != 16)
        return fail(jiebaWrongSize("start", 16, startData.size()));
    for (std::size_t s = 0; s < 4; ++s)
        tables.start[s] = readJiebaFloat32(startData, 4 * s);
    if (transData.size() != 64)
        return fail(jiebaWrongSize("trans", 64, transData.size()));
    for (std::size_t from = 0; from < 4; ++from) {
        for (std::size_t to = 0; to < 4; ++to)
            tables.trans[from][to] = readJiebaFloat32(transData, 16 * from + 4 * to);
    }
    if (emitData.size() % 20 != 0)
        return fail(jiebaTruncated("emit (size not a multiple of 20)"));
    tables.emit.reserve(emitData.size() / 20);
    for (std::size_t at = 0; at < emitData.size(); at += 20) {
        const std::uint32_t codePoint = readJiebaUint32(emitData, at);
        if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return fail(jiebaTruncated(fmt::format("emit codepoint U+{:x}", codePoint)));
        std::array<double, 4> vector{};
        for (std::size_t s = 0; s < 4; ++s)
            vector[s] = readJiebaFloat32(emitData, at + 4 + 4 * s);
        tables.emit[static_cast<char32_t>(codePoint)] = vector;
    }
    return tables;
}

Result<MandarinJiebaHmmTables> MandarinJiebaHmmTables::load(const std::filesystem::path& folder) {
    auto start = readFile(folder / "jieba_hmm_start.bin");
    if (!start)
        return fail(start.error());
    auto trans = readFile(folder / "jieba_hmm_trans.bin");
    if (!trans)
        return fail(trans.error());
    auto emit = readFile(folder / "jieba_hmm_emit.bin");
    if (!emit)
        return fail(emit.error());
    return parse(*start, *trans, *emit);
}

MandarinJiebaHmmTables::Serialized MandarinJiebaHmmTables::serialized() const {
    Serialized files;
    for (const double value : start)
        writeJiebaFloat32(files.start, value);
    for (const auto& row : trans) {
        for (const double value : row)
            writeJiebaFloat32(files.trans, value);
    }
    std::vector<char32_t> codePoints;
    codePoints.reserve(emit.size());
    for (const auto& [codePoint, vector] : emit)
        codePoints.push_back(codePoint);
    std::sort(codePoints.begin(), codePoints.end());
    for (const char32_t codePoint : codePoints) {
        writeJiebaUint32(files.emit, codePoint);
        for (const double value : emit.at(codePoint))
            writeJiebaFloat32(files.emit, value);
    }
    return files;
}

std::vector<std::string> MandarinJiebaHmm::cut(std::string_view run) const {
    const std::vector<std::string_view> characters = synthesis_text::characters(run);
    const std::size_t n = characters.size();
    if (n == 0)
        return {};
    if (n == 1)
        return {std::string(characters.front())};
    // Only a character of one scalar can have an emission entry.
    const auto emissionOf = [this](std::string_view character) -> const std::array<double, 4>& {
        const auto scalars = synthesis_text::scalars(character);
        if (scalars.size() == 1) {
            if (const auto found = tables.emit.find(scalars.front()); found != tables.emit.end())
                return found->second;
        }
        return kJiebaFloorVector;
    };
    std::vector<std::array<double, 4>> score(
        n, {kJiebaMinusInfinity, kJiebaMinusInfinity, kJiebaMinusInfinity, kJiebaMinusInfinity});
    std::vector<std::array<int, 4>> back(n, {0, 0, 0, 0});
    {
        const auto& emission = emissionOf(characters[0]);
        for (const int s : {0, 3})
            score[0][static_cast<std::size_t>(s)] =
                tables.start[static_cast<std::size_t>(s)] + emission[static_cast<std::size_t>(s)];
        back[0] = {0, 1, 2, 3};
    }
    for (std::size_t t = 1; t < n; ++t) {
        const auto& emission = emissionOf(characters[t]);
        for (std::size_t s = 0; s < 4; ++s) {
            int best = kJiebaPrevious[s][0];
            double bestScore = kJiebaMinusInfinity;
            for (const int p : kJiebaPrevious[s]) {
                const double candidate =
                    emission[s] + (score[t - 1][static_cast<std::size_t>(p)] +
                                   tables.trans[static_cast<std::size_t>(p)][s]);
                if (candidate > bestScore) {
                    bestScore = candidate;
                    best = p;
                }
            }
            score[t][s] = bestScore;
            back[t][s] = best;
        }
    }
    std::vector<int> states(n);
    states[n - 1] = score[n - 1][3] > score[n - 1][2] ? 3 : 2;
    for (std::size_t t = n - 1; t > 0; --t)
        states[t - 1] = back[t][static_cast<std::size_t>(states[t])];
    std::vector<std::string> words;
    std::size_t wordStart = 0;
    std::string word;
    for (std::size_t k = 0; k < n; ++k) {
        word += characters[k];
        if (states[k] == 2 || states[k] == 3) {
            words.push_back(std::move(word));
            word.clear();
            wordStart = k + 1;
        }
    }
    if (wordStart < n)
        words.push_back(std::move(word));
    return words;
}

}  // namespace korvane::speech
