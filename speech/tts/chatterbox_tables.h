#pragma once

// ChatterboxTables: the multilingual Chatterbox back end's four embedding tables (text and speech
// tokens, text and speech positions) and its built-in voice (conditioning embedding, prompt
// tokens with their mel features, speaker embedding), loaded from safetensors files, and the
// dimension check the back end runs on the pair before building a model bundle. Loads stop at the
// first failing tensor; their errors are those of SafetensorsFile. Plain values, read-only once
// loaded; the functions are safe from any thread.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/result.h"
#include "speech/tts/chatterbox_table.h"

namespace korvane::speech {

struct ChatterboxTables {
    using Table = ChatterboxTable;

    // The Nano model's text and speech embedding tables ("text_emb", "speech_emb"); it has no
    // position tables. Its bundle reads and checks them itself.
    struct Nano {
        Table textEmb;
        Table speechEmb;

        bool operator==(const Nano&) const = default;
    };

    struct Voice {
        Table condEmb;
        std::vector<std::int32_t> promptTokens;
        Table promptFeat;
        std::vector<float> embedding;

        // Reads "t3_cond_emb", "prompt_feat", "prompt_token" (I32) and "embedding", in this
        // order.
        static Result<Voice> load(const std::filesystem::path& file);

        bool operator==(const Voice&) const = default;
    };

    Table textEmb;
    Table speechEmb;
    Table textPos;
    Table speechPos;

    // Reads "text_emb", "speech_emb", "text_pos_emb" and "speech_pos_emb", in this order.
    static Result<ChatterboxTables> load(const std::filesystem::path& file);

    // Every table 1024 wide with at least 2454 text, 8194 speech, 256 text-position and 1024
    // speech-position rows ("tables dimensions mismatch"); then a 1024-wide conditioning
    // embedding, 80-wide prompt features with at most 1000 rows and two rows per prompt token,
    // and a 192-value speaker embedding ("voice dimensions mismatch"). `width` is the row width
    // of the model's embeddings (1024; smaller only for the tiny models of tests).
    static Result<void> validateDimensions(const ChatterboxTables& tables, const Voice& voice,
                                           std::int64_t width = 1024);

    bool operator==(const ChatterboxTables&) const = default;
};

}  // namespace korvane::speech
