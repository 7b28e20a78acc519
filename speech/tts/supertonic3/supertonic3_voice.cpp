#include "speech/tts/supertonic3/supertonic3_voice.h"

#include <fmt/core.h>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "core/text/unicode_text.h"
#include "speech/tts/supertonic3/supertonic3_error.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 10> kSupertonic3VoiceNames{"F1", "F2", "F3", "F4", "F5",
                                                                  "M1", "M2", "M3", "M4", "M5"};

struct Supertonic3StyleComponent {
    std::vector<float> values;
    std::vector<std::int64_t> dims;
};

// One component: "data" three levels deep, "dims" integers, "type" a text; flattened in order.
Result<Supertonic3StyleComponent> decodeSupertonic3Component(const nlohmann::json& root,
                                                             const char* key) {
    const auto invalid = [&](std::string_view what) {
        return Error{"invalid-json", fmt::format("\"{}\": {}", key, what)};
    };
    const auto found = root.find(key);
    if (found == root.end())
        return fail(invalid("missing"));
    if (!found->is_object())
        return fail(invalid("not an object"));
    const auto type = found->find("type");
    if (type == found->end() || !type->is_string())
        return fail(invalid("\"type\" missing or not a string"));
    const auto dimsValue = found->find("dims");
    if (dimsValue == found->end())
        return fail(invalid("\"dims\" missing"));
    auto dims = jsonAs<std::vector<std::int64_t>>(*dimsValue);
    if (!dims)
        return fail(invalid("\"dims\" is not a list of integers"));
    const auto data = found->find("data");
    if (data == found->end() || !data->is_array())
        return fail(invalid("\"data\" missing or not an array"));
    Supertonic3StyleComponent component{{}, std::move(*dims)};
    for (const nlohmann::json& outer : *data) {
        if (!outer.is_array())
            return fail(invalid("\"data\" is not nested three levels deep"));
        for (const nlohmann::json& row : outer) {
            if (!row.is_array())
                return fail(invalid("\"data\" is not nested three levels deep"));
            for (const nlohmann::json& value : row) {
                if (!value.is_number())
                    return fail(invalid("\"data\" holds a value that is not a number"));
                component.values.push_back(value.get<float>());
            }
        }
    }
    return component;
}

}  // namespace

std::string_view rawValue(Supertonic3Voice voice) {
    return kSupertonic3VoiceNames[static_cast<std::size_t>(voice)];
}

std::optional<Supertonic3Voice> supertonic3VoiceFromRawValue(std::string_view text) {
    for (const Supertonic3Voice voice : allSupertonic3Voices) {
        if (rawValue(voice) == text)
            return voice;
    }
    return std::nullopt;
}

std::optional<Supertonic3Voice> supertonic3VoiceNamed(std::string_view name) {
    return supertonic3VoiceFromRawValue(upperCased(name));
}

std::string styleFilePath(Supertonic3Voice voice) {
    return fmt::format("voice_styles/{}.json", rawValue(voice));
}

Result<Supertonic3VoiceStyle> Supertonic3VoiceStyle::load(const fs::path& file) {
    auto bytes = readFile(file, kMaximumFileBytes);
    if (!bytes) {
        return fail(
            Supertonic3Error::voiceStyleLoadFailed(file.string(), bytes.error().message).toError());
    }
    const auto decodeFailed = [&](const Error& error) {
        return Supertonic3Error::voiceStyleLoadFailed(file.string(), "decode: " + error.message)
            .toError();
    };
    auto root = parseJson(*bytes);
    if (!root)
        return fail(decodeFailed(root.error()));
    if (!root->is_object())
        return fail(decodeFailed(Error{"invalid-json", "not an object"}));
    auto ttl = decodeSupertonic3Component(*root, "style_ttl");
    if (!ttl)
        return fail(decodeFailed(ttl.error()));
    auto dp = decodeSupertonic3Component(*root, "style_dp");
    if (!dp)
        return fail(decodeFailed(dp.error()));
    const std::vector<std::int64_t> ttlShape{1, 50, 256}, dpShape{1, 8, 16};
    if (ttl->dims != ttlShape) {
        return fail(
            Supertonic3Error::voiceStyleShapeMismatch("style_ttl", ttlShape, ttl->dims).toError());
    }
    if (dp->dims != dpShape) {
        return fail(
            Supertonic3Error::voiceStyleShapeMismatch("style_dp", dpShape, dp->dims).toError());
    }
    return Supertonic3VoiceStyle{file.stem().string(), std::move(ttl->values), std::move(ttl->dims),
                                 std::move(dp->values), std::move(dp->dims)};
}

}  // namespace korvane::speech
