#include "dictation/history/transcription_record.h"

#include "core/time/iso8601.h"
#include "core/json/json.h"

namespace korvane {

std::string encodeHistoryJson(const std::vector<TranscriptionRecord>& records) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& record : records) {
        nlohmann::json object{{"id", record.id.toString()},
                              {"text", record.text},
                              {"date", formatIso8601(record.date)},
                              {"duration", record.duration},
                              {"modelName", record.modelName}};
        if (record.rawText)
            object["rawText"] = *record.rawText;
        if (record.pinned)
            object["pinned"] = *record.pinned;
        array.push_back(std::move(object));
    }
    return dumpJson(array);
}

Result<std::vector<TranscriptionRecord>> decodeHistoryJson(std::string_view text) {
    auto json = parseJson(text);
    if (!json)
        return fail(json.error());
    if (!json->is_array())
        return fail("invalid-history", "The dictation history is not a list.");
    std::vector<TranscriptionRecord> records;
    records.reserve(json->size());
    for (const auto& object : *json) {
        auto id = jsonGet<Uuid>(object, "id");
        auto recordText = jsonGet<std::string>(object, "text");
        auto date = jsonGet<WallTime>(object, "date");
        auto duration = jsonGet<double>(object, "duration");
        auto modelName = jsonGet<std::string>(object, "modelName");
        if (!id || !recordText || !date || !duration || !modelName) {
            return fail("invalid-history",
                        "A dictation in the history lacks its id, text, date, duration or model.");
        }
        // The optional keys may be missing or null, but not of another kind.
        std::optional<std::string> rawText;
        std::optional<bool> pinned;
        if (object.contains("rawText") && !object["rawText"].is_null()) {
            rawText = jsonGet<std::string>(object, "rawText");
            if (!rawText)
                return fail("invalid-history", "A dictation's raw text is not text.");
        }
        if (object.contains("pinned") && !object["pinned"].is_null()) {
            pinned = jsonGet<bool>(object, "pinned");
            if (!pinned)
                return fail("invalid-history", "A dictation's pin is not a flag.");
        }
        records.push_back({*id, std::move(*recordText), std::move(rawText), *date, *duration,
                           std::move(*modelName), pinned});
    }
    return records;
}

}  // namespace korvane
