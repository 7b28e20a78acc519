#include "speech/tts/kokoro/kokoro_ane_voice_pack.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"

namespace korvane::speech {

namespace fs = std::filesystem;

static_assert(std::endian::native == std::endian::little,
              "voice packs are stored as little-endian floats");

namespace {

constexpr std::size_t kRowLength = KokoroAneConstants::styleRowLength;

Error kokoroVoicePackInvalidVoicePack(const std::string& text) {
    return KokoroAneError::invalidVoicePack(text).toError();
}

}  // namespace

Result<KokoroAneVoicePack> KokoroAneVoicePack::fromStorage(std::vector<float> storage) {
    if (storage.size() != kValueCount) {
        return fail(kokoroVoicePackInvalidVoicePack("expected " + std::to_string(kValueCount) +
                                                    " fp32 elements, got " +
                                                    std::to_string(storage.size())));
    }
    return KokoroAneVoicePack(std::move(storage));
}

Result<KokoroAneVoicePack> KokoroAneVoicePack::fromJson(std::string_view text) {
    auto json = parseJson(text);
    if (!json)
        return fail(json.error());
    if (!json->is_object())
        return fail(kokoroVoicePackInvalidVoicePack("JSON voice pack is not an object"));
    std::vector<float> storage;
    storage.reserve(kValueCount);
    for (int row = 1; row <= KokoroAneConstants::voicePackRows; ++row) {
        const auto member = json->find(std::to_string(row));
        const bool valid =
            member != json->end() && member->is_array() && member->size() == kRowLength &&
            std::all_of(member->begin(), member->end(),
                        [](const nlohmann::json& value) { return value.is_number(); });
        if (!valid) {
            return fail(kokoroVoicePackInvalidVoicePack(
                "JSON voice pack row " + std::to_string(row) + " missing or not 256 numbers"));
        }
        for (const nlohmann::json& value : *member) {
            // A number beyond the float range has no float value: refused, never converted.
            const double number = value.get<double>();
            if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
                return fail(kokoroVoicePackInvalidVoicePack(
                    "JSON voice pack row " + std::to_string(row) +
                    " holds a number outside the 32-bit float range"));
            }
            storage.push_back(static_cast<float>(number));
        }
    }
    return fromStorage(std::move(storage));
}

Result<KokoroAneVoicePack> KokoroAneVoicePack::fromBinary(std::string_view bytes) {
    if (bytes.size() % sizeof(float) != 0) {
        return fail(kokoroVoicePackInvalidVoicePack("file size " + std::to_string(bytes.size()) +
                                                    " is not a multiple of sizeof(Float)=4"));
    }
    // The count is tested before the copy, so a huge file is never turned into floats.
    if (bytes.size() != kBinaryBytes) {
        return fail(kokoroVoicePackInvalidVoicePack("expected " + std::to_string(kValueCount) +
                                                    " fp32 elements, got " +
                                                    std::to_string(bytes.size() / sizeof(float))));
    }
    std::vector<float> storage(kValueCount);
    std::memcpy(storage.data(), bytes.data(), kBinaryBytes);
    return fromStorage(std::move(storage));
}

Result<KokoroAneVoicePack> KokoroAneVoicePack::load(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error))
        return fail(KokoroAneError::voicePackMissing(file).toError());
    const auto size = fs::file_size(file, error);
    if (!error && size != kBinaryBytes) {
        // Only the size matters to the message; a large file is not read.
        if (size % sizeof(float) != 0) {
            return fail(kokoroVoicePackInvalidVoicePack("file size " + std::to_string(size) +
                                                        " is not a multiple of sizeof(Float)=4"));
        }
        return fail(kokoroVoicePackInvalidVoicePack("expected " + std::to_string(kValueCount) +
                                                    " fp32 elements, got " +
                                                    std::to_string(size / sizeof(float))));
    }
    auto bytes = readFile(file, kBinaryBytes);
    if (!bytes)
        return fail(bytes.error());
    return fromBinary(*bytes);
}

std::string KokoroAneVoicePack::binaryData() const {
    std::string bytes(kBinaryBytes, '\0');
    std::memcpy(bytes.data(), storage_.data(), kBinaryBytes);
    return bytes;
}

KokoroAneVoicePack::StyleVectors KokoroAneVoicePack::styleVectors(long long phonemeCount) const {
    const long long row = std::clamp(phonemeCount - 1, 0LL,
                                     static_cast<long long>(KokoroAneConstants::voicePackRows - 1));
    const auto start =
        storage_.begin() + static_cast<std::ptrdiff_t>(row * static_cast<long long>(kRowLength));
    StyleVectors vectors;
    vectors.timbre.assign(start, start + kHalfRow);
    vectors.prosody.assign(start + kHalfRow, start + kRowLength);
    return vectors;
}

}  // namespace korvane::speech
