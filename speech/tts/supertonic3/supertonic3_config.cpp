#include "speech/tts/supertonic3/supertonic3_config.h"

#include <fmt/core.h>

#include "core/json/json.h"

namespace korvane::speech {

namespace {

Error supertonic3ConfigInvalid(std::string_view what) {
    return Error{"invalid-json", fmt::format("tts.json: {}", what)};
}

Result<std::int64_t> supertonic3ConfigInteger(const nlohmann::json& section, const char* key) {
    const auto found = section.find(key);
    if (found == section.end())
        return fail(supertonic3ConfigInvalid(fmt::format("missing key \"{}\"", key)));
    auto value = jsonAs<std::int64_t>(*found);
    if (!value)
        return fail(supertonic3ConfigInvalid(fmt::format("\"{}\" is not an integer", key)));
    // Sizes the synthesizer allocates by: a value outside this range would make it allocate
    // nothing or more than any model set needs.
    if (*value < 1 || *value > Supertonic3Config::kMaximumValue) {
        return fail(supertonic3ConfigInvalid(fmt::format(
            "\"{}\" is {}, outside 1...{}", key, *value, Supertonic3Config::kMaximumValue)));
    }
    return *value;
}

Result<const nlohmann::json*> supertonic3ConfigSection(const nlohmann::json& root,
                                                       const char* key) {
    const auto found = root.find(key);
    if (found == root.end())
        return fail(supertonic3ConfigInvalid(fmt::format("missing key \"{}\"", key)));
    if (!found->is_object())
        return fail(supertonic3ConfigInvalid(fmt::format("\"{}\" is not an object", key)));
    return &*found;
}

}  // namespace

Result<Supertonic3Config> Supertonic3Config::decode(std::string_view json) {
    auto root = parseJson(json);
    if (!root)
        return fail(root.error());
    if (!root->is_object())
        return fail(supertonic3ConfigInvalid("not an object"));
    auto ae = supertonic3ConfigSection(*root, "ae");
    if (!ae)
        return fail(ae.error());
    auto ttl = supertonic3ConfigSection(*root, "ttl");
    if (!ttl)
        return fail(ttl.error());
    Supertonic3Config config;
    const struct {
        const nlohmann::json* section;
        const char* key;
        std::int64_t* field;
    } fields[] = {{*ae, "sample_rate", &config.ae.sampleRate},
                  {*ae, "base_chunk_size", &config.ae.baseChunkSize},
                  {*ttl, "chunk_compress_factor", &config.ttl.chunkCompressFactor},
                  {*ttl, "latent_dim", &config.ttl.latentDim}};
    for (const auto& field : fields) {
        auto value = supertonic3ConfigInteger(*field.section, field.key);
        if (!value)
            return fail(value.error());
        *field.field = *value;
    }
    return config;
}

std::string Supertonic3Config::encode() const {
    const nlohmann::json json{
        {"ae", {{"sample_rate", ae.sampleRate}, {"base_chunk_size", ae.baseChunkSize}}},
        {"ttl",
         {{"chunk_compress_factor", ttl.chunkCompressFactor}, {"latent_dim", ttl.latentDim}}}};
    return dumpJson(json);
}

}  // namespace korvane::speech
