#include "speech/tts/pockettts/models/pocket_tts_constants_loader.h"

#include <fmt/core.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <set>
#include <span>
#include <system_error>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "core/text/utf8_sequence.h"
#include "speech/app_logger.h"

namespace korvane::speech {

namespace {

using PocketLoadKind = PocketTtsLoadError::Kind;

const AppLogger& loaderLogger() {
    static const AppLogger logger("com.tamberlune.tts", "PocketTtsConstantsLoader");
    return logger;
}

Unexpected<PocketTtsLoadError> loadFileNotFound(std::string message) {
    return fail(
        PocketTtsLoadError{.kind = PocketLoadKind::fileNotFound, .message = std::move(message)});
}

Unexpected<PocketTtsLoadError> loadInvalidSize(std::string message, std::int64_t expected,
                                               std::int64_t actual) {
    return fail(PocketTtsLoadError{.kind = PocketLoadKind::invalidSize,
                                   .message = std::move(message),
                                   .expected = expected,
                                   .actual = actual});
}

Unexpected<PocketTtsLoadError> loadMalformed(std::string message) {
    return fail(
        PocketTtsLoadError{.kind = PocketLoadKind::malformed, .message = std::move(message)});
}

Unexpected<PocketTtsLoadError> loadReadFailed(Error error) {
    return fail(PocketTtsLoadError{.kind = PocketLoadKind::readFailed,
                                   .message = error.message,
                                   .readError = std::move(error)});
}

bool pocketFileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

PocketTtsLoadResult<std::string> readPocketFile(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (!bytes)
        return loadReadFailed(bytes.error());
    return std::move(bytes).value();
}

std::vector<float> pocketFloats(std::string_view bytes, std::size_t count) {
    std::vector<float> values(count);
    if (count > 0)
        std::memcpy(values.data(), bytes.data(), count * sizeof(float));
    return values;
}

std::string_view tokenizerParseText(SentencePieceProto::ParseError error) {
    switch (error) {
        case SentencePieceProto::ParseError::invalidData:
            return "The tokenizer model data is invalid.";
        case SentencePieceProto::ParseError::unexpectedEnd:
            return "The tokenizer model data ends unexpectedly.";
        case SentencePieceProto::ParseError::invalidUtf8:
            return "The tokenizer model holds a piece that is not valid UTF-8.";
    }
    return "The tokenizer model could not be read.";
}

// A JSON number that is a whole number in the signed 64-bit range.
std::optional<std::int64_t> headerInteger(const nlohmann::json& value) {
    if (!value.is_number())
        return std::nullopt;
    return jsonAs<std::int64_t>(value);
}

std::string pocketListText(const std::vector<std::int64_t>& values) {
    return fmt::format("[{}]", fmt::join(values, ", "));
}

// "12", "+3" and "-1" read as numbers; anything else (or an overflow) is none.
std::optional<std::int64_t> layerNumberOf(std::string_view text) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace

std::string PocketTtsLoadError::description() const {
    if (kind == PocketLoadKind::invalidSize)
        return fmt::format("{} (expected {}, actual {})", message, expected, actual);
    return message;
}

Error PocketTtsLoadError::toError() const {
    switch (kind) {
        case PocketLoadKind::fileNotFound:
            return {"pockettts.constants.file-not-found", description()};
        case PocketLoadKind::invalidSize:
            return {"pockettts.constants.invalid-size", description()};
        case PocketLoadKind::malformed:
            return {"pockettts.constants.malformed", description()};
        case PocketLoadKind::tokenizerLoadFailed:
            return {"pockettts.constants.tokenizer-load-failed", description()};
        case PocketLoadKind::readFailed:
            return readError;
    }
    return {"pockettts.constants", description()};
}

namespace PocketTtsConstantsLoader {

PocketTtsLoadResult<std::vector<float>> loadFloatArray(const std::filesystem::path& file,
                                                       std::int64_t expectedCount,
                                                       std::string_view name) {
    if (!pocketFileExists(file))
        return loadFileNotFound(std::string(name));
    auto bytes = readPocketFile(file);
    if (!bytes)
        return fail(bytes.error());
    const auto count = static_cast<std::int64_t>(bytes->size() / 4);
    if (count != expectedCount)
        return loadInvalidSize(std::string(name), expectedCount, count);
    return pocketFloats(*bytes, static_cast<std::size_t>(count));
}

PocketTtsLoadResult<std::vector<float>> loadFloatMatrix(const std::filesystem::path& file,
                                                        std::int64_t rowWidth,
                                                        std::string_view name) {
    if (!pocketFileExists(file))
        return loadFileNotFound(std::string(name));
    auto bytes = readPocketFile(file);
    if (!bytes)
        return fail(bytes.error());
    if (bytes->size() < 4)
        return loadInvalidSize(std::string(name), rowWidth, 0);
    const auto count = static_cast<std::int64_t>(bytes->size() / 4);
    if (rowWidth <= 0 || count % rowWidth != 0)
        return loadInvalidSize(std::string(name), rowWidth, count);
    return pocketFloats(*bytes, static_cast<std::size_t>(count));
}

PocketTtsLoadResult<std::optional<std::vector<float>>> loadBosBeforeVoice(
    const std::filesystem::path& constantsFolder) {
    const auto file = constantsFolder / "bos_before_voice.bin";
    if (!pocketFileExists(file)) {
        loaderLogger().debug(
            "PocketTTS constants_bin/bos_before_voice.bin not present; cloned-voice v1 prefill "
            "will fail until the language pack is updated");
        return std::optional<std::vector<float>>();
    }
    auto values = loadFloatArray(file, 1024, "bos_before_voice");
    if (!values)
        return fail(values.error());
    return std::optional<std::vector<float>>(std::move(values).value());
}

PocketTtsLoadResult<PocketTtsConstantsBundle> load(const std::filesystem::path& languageFolder) {
    const auto constants = languageFolder / "constants_bin";
    auto bos = loadFloatArray(constants / "bos_emb.bin", 32, "bos_emb");
    if (!bos)
        return fail(bos.error());
    auto table = loadFloatMatrix(constants / "text_embed_table.bin", 1024, "text_embed_table");
    if (!table)
        return fail(table.error());
    const auto tokenizerFile = constants / "tokenizer.model";
    if (!pocketFileExists(tokenizerFile))
        return loadFileNotFound("tokenizer.model");
    auto tokenizerBytes = readPocketFile(tokenizerFile);
    if (!tokenizerBytes)
        return fail(tokenizerBytes.error());
    auto tokenizer = SentencePieceTokenizer::create(std::span(
        reinterpret_cast<const std::uint8_t*>(tokenizerBytes->data()), tokenizerBytes->size()));
    if (!tokenizer) {
        return fail(
            PocketTtsLoadError{.kind = PocketLoadKind::tokenizerLoadFailed,
                               .message = std::string(tokenizerParseText(tokenizer.error()))});
    }
    auto bosBeforeVoice = loadBosBeforeVoice(constants);
    if (!bosBeforeVoice)
        return fail(bosBeforeVoice.error());
    loaderLogger().info("Loaded PocketTTS constants from {}", languageFolder.filename().string());
    return PocketTtsConstantsBundle{std::move(bos).value(), std::move(table).value(),
                                    std::move(tokenizer).value(),
                                    std::move(bosBeforeVoice).value()};
}

PocketTtsLoadResult<SafetensorsMap> parseSafetensors(std::string_view bytes,
                                                     std::string_view name) {
    const std::string prefix = std::string(name) + ".safetensors: ";
    const auto n = static_cast<std::int64_t>(bytes.size());
    if (n < 8)
        return loadInvalidSize(prefix + "too small", 8, n);
    std::uint64_t headerLength = 0;
    for (int i = 7; i >= 0; --i)
        headerLength = (headerLength << 8) | static_cast<unsigned char>(bytes[i]);
    if (headerLength >= (std::uint64_t{1} << 63)) {
        return loadInvalidSize(
            prefix + fmt::format("header length {} exceeds Int.max", headerLength),
            std::numeric_limits<std::int64_t>::max(), n);
    }
    const auto h = static_cast<std::int64_t>(headerLength);
    if (h > n - 8)
        return loadInvalidSize(prefix + "header overflow", n, h);
    auto header = parseJson(bytes.substr(8, static_cast<std::size_t>(h)));
    if (!header)
        return loadMalformed(prefix + "header JSON parse failed: " + header.error().message);
    if (!header->is_object())
        return loadMalformed(prefix + "header is not a JSON object");

    SafetensorsMap tensors;
    for (const auto& [key, entry] : header->items()) {
        if (key == "__metadata__" || !entry.is_object())
            continue;
        const auto dtype = entry.find("dtype");
        const auto shape = entry.find("shape");
        const auto offsets = entry.find("data_offsets");
        if (dtype == entry.end() || !dtype->is_string() || shape == entry.end() ||
            !shape->is_array() || offsets == entry.end() || !offsets->is_array() ||
            offsets->size() != 2) {
            return loadMalformed(prefix + "malformed entry '" + key + "'");
        }
        SafetensorsTensor tensor;
        tensor.dtype = dtype->get<std::string>();
        for (const auto& dimension : *shape) {
            const auto value = headerInteger(dimension);
            if (!value)
                return loadMalformed(prefix + "bad shape for '" + key + "'");
            tensor.shape.push_back(*value);
        }
        const auto begin = headerInteger((*offsets)[0]);
        const auto end = headerInteger((*offsets)[1]);
        // A negative start would reach into the header or before the file.
        if (!begin || !end || *begin < 0)
            return loadMalformed(prefix + "bad offsets for '" + key + "'");
        if (*begin > *end)
            return loadInvalidSize(prefix + "negative span for '" + key + "'", *begin, *end);
        std::int64_t byteOffset = 0;
        std::int64_t last = 0;
        if (__builtin_add_overflow(8 + h, *begin, &byteOffset) ||
            __builtin_add_overflow(byteOffset, *end - *begin, &last)) {
            return loadMalformed(prefix + "bad offsets for '" + key + "'");
        }
        if (last > n)
            return loadInvalidSize(prefix + "tensor '" + key + "' overflows file", n, last);
        tensor.byteOffset = byteOffset;
        tensor.byteCount = *end - *begin;
        tensors.emplace(key, std::move(tensor));
    }
    return tensors;
}

PocketTtsLoadResult<PocketTtsVoiceCacheSnapshot> parseCacheSnapshot(std::string_view bytes,
                                                                    std::string_view name) {
    const std::string prefix = std::string(name) + ".safetensors: ";
    auto parsed = parseSafetensors(bytes, name);
    if (!parsed)
        return fail(parsed.error());
    constexpr std::string_view layersPrefix = "transformer.layers.";
    std::map<std::int64_t, const SafetensorsTensor*> caches;
    std::map<std::int64_t, const SafetensorsTensor*> offsets;
    for (const auto& [key, tensor] : *parsed) {
        if (!key.starts_with(layersPrefix))
            continue;
        const std::string_view rest = std::string_view(key).substr(layersPrefix.size());
        const auto dot = rest.find('.');
        if (dot == std::string_view::npos)
            continue;
        const auto layer = layerNumberOf(rest.substr(0, dot));
        if (!layer)
            continue;
        const std::string_view suffix = rest.substr(dot);
        if (suffix == ".self_attn/cache")
            caches[*layer] = &tensor;
        else if (suffix == ".self_attn/offset")
            offsets[*layer] = &tensor;
    }
    if (caches.empty())
        return loadInvalidSize(prefix + "no transformer.layers.*.self_attn/cache entries", 1, 0);
    std::vector<std::int64_t> cacheLayers;
    std::vector<std::int64_t> offsetLayers;
    for (const auto& entry : caches)
        cacheLayers.push_back(entry.first);
    for (const auto& entry : offsets)
        offsetLayers.push_back(entry.first);
    if (cacheLayers != offsetLayers) {
        return loadMalformed(
            prefix + "cache/offset layer indices differ (caches: " + pocketListText(cacheLayers) +
            ", offsets: " + pocketListText(offsetLayers) + ")");
    }
    for (std::size_t i = 0; i < cacheLayers.size(); ++i) {
        const auto index = static_cast<std::int64_t>(i);
        if (cacheLayers[i] != index) {
            return loadInvalidSize(
                prefix + fmt::format("layer indices not contiguous (gap at {})", i), index,
                cacheLayers[i]);
        }
    }
    const std::vector<std::int64_t>& firstShape = caches.begin()->second->shape;
    if (firstShape.size() != 5 || firstShape[0] != 2 || firstShape[1] != 1 || firstShape[3] != 16 ||
        firstShape[4] != 64) {
        return loadMalformed(prefix + "unexpected cache shape " + pocketListText(firstShape));
    }
    // Each layer's floats are read from its span: a span that is not its shape's size would give
    // the layers lengths their shape does not tell, and code that trusts the shape would read
    // past the end of a short one.
    constexpr std::int64_t bytesPerStep = 2 * 1 * 16 * 64 * 4;
    if (firstShape[2] < 0 || firstShape[2] > INT64_MAX / bytesPerStep)
        return loadMalformed(prefix + "unexpected cache shape " + pocketListText(firstShape));
    const std::int64_t cacheBytes = firstShape[2] * bytesPerStep;
    PocketTtsVoiceCacheSnapshot snapshot;
    snapshot.cacheSeqLen = firstShape[2];
    for (const auto& [layer, cache] : caches) {
        if (cache->shape != firstShape) {
            return loadMalformed(prefix + fmt::format("cache shape mismatch at layer {} ({} vs {})",
                                                      layer, pocketListText(cache->shape),
                                                      pocketListText(firstShape)));
        }
        if (cache->dtype != "F32") {
            return loadMalformed(
                prefix + fmt::format("layer {} cache dtype {} (want F32)", layer, cache->dtype));
        }
        if (cache->byteCount != cacheBytes) {
            return loadInvalidSize(
                prefix + fmt::format("layer {} cache holds {} bytes for shape {}", layer,
                                     cache->byteCount, pocketListText(cache->shape)),
                cacheBytes, cache->byteCount);
        }
        const SafetensorsTensor& offset = *offsets.at(layer);
        if (offset.dtype != "I64" || offset.shape != std::vector<std::int64_t>{1}) {
            return loadMalformed(prefix +
                                 fmt::format("layer {} offset shape/dtype unexpected ({}, {})",
                                             layer, pocketListText(offset.shape), offset.dtype));
        }
        // The counter is one 8-byte value; a shorter span would read past the tensor.
        if (offset.byteCount < 8) {
            return loadMalformed(prefix + fmt::format("layer {} offset holds {} bytes (want 8)",
                                                      layer, offset.byteCount));
        }
        PocketTtsVoiceCacheSnapshot::LayerCache entry;
        entry.cache = pocketFloats(bytes.substr(static_cast<std::size_t>(cache->byteOffset)),
                                   static_cast<std::size_t>(cache->byteCount / 4));
        std::uint64_t counter = 0;
        for (int i = 7; i >= 0; --i) {
            counter = (counter << 8) |
                      static_cast<unsigned char>(bytes[static_cast<std::size_t>(offset.byteOffset) +
                                                       static_cast<std::size_t>(i)]);
        }
        entry.offset = static_cast<std::int64_t>(counter);
        snapshot.layers.push_back(std::move(entry));
    }
    return snapshot;
}

PocketTtsLoadResult<PocketTtsVoiceCacheSnapshot> loadCacheSnapshot(
    const std::filesystem::path& file, std::string_view name) {
    auto bytes = readPocketFile(file);
    if (!bytes)
        return fail(bytes.error());
    return parseCacheSnapshot(*bytes, name);
}

std::string sanitizedVoiceName(std::string_view voiceName) {
    std::string kept;
    for (std::size_t i = 0; i < voiceName.size();) {
        const auto [length, valid] = utf8SequenceAt(voiceName, i);
        if (valid) {
            UChar32 point = 0;
            U8_GET_UNSAFE(reinterpret_cast<const std::uint8_t*>(voiceName.data()), i, point);
            if (point == '_' || (U_GET_GC_MASK(point) & (U_GC_L_MASK | U_GC_N_MASK)) != 0) {
                kept.append(voiceName.substr(i, length));
            }
        }
        i += length;
    }
    return kept;
}

PocketTtsLoadResult<PocketTtsVoiceData> loadVoice(std::string_view voiceName,
                                                  const std::filesystem::path& languageFolder) {
    const std::string name = sanitizedVoiceName(voiceName);
    if (name.empty())
        return loadFileNotFound("invalid voice name: " + std::string(voiceName));
    const auto file = languageFolder / "constants_bin" / (name + ".safetensors");
    if (!pocketFileExists(file))
        return loadFileNotFound(name + ".safetensors");
    auto snapshot = loadCacheSnapshot(file, name);
    if (!snapshot)
        return fail(snapshot.error());
    loaderLogger().info("Loaded PocketTTS voice '{}' from safetensors ({} layers, seq={})", name,
                        snapshot->layers.size(), snapshot->cacheSeqLen);
    return PocketTtsVoiceData{{}, 0, std::move(snapshot).value()};
}

}  // namespace PocketTtsConstantsLoader

}  // namespace korvane::speech
