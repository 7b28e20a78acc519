#pragma once

// The stored form of the screenshot shelf, the file "shelf.json": one JSON array of records in
// shelf order, each an object with "id" (upper-case UUID text), "date" (ISO 8601 in UTC with whole
// seconds, "2025-01-02T03:04:05Z"), "mode" (its raw text), "pixelWidth", "pixelHeight" and
// "revision" (integers), "scale" (a number), "fileName" (text) and "savedPath" (text, left out
// without a saved copy; null reads as none). Every other key is required and has no default;
// unknown keys are ignored.
//
// A record that does not read is left out on its own: the others still read, so one damaged
// entry never empties the shelf, and the store sets the file aside before it writes again. A
// `fileName` that could leave the record's folder ("/", "..", NUL, or empty) does not read. Pure
// functions, any thread.

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "capture/screenshots/shelf/screenshot_record.h"
#include "core/result.h"

namespace korvane {

struct DecodedShelfFile {
    std::vector<ScreenshotRecord> records;  // those that read, in file order
    std::size_t unreadable = 0;             // records left out
};

nlohmann::json encodeScreenshotRecord(const ScreenshotRecord& record);
// An error (code "record") names the first key that does not read.
Result<ScreenshotRecord> decodeScreenshotRecord(const nlohmann::json& object);

std::string encodeShelfFile(const std::vector<ScreenshotRecord>& records);
// An error when the text is no JSON array; records that do not read are counted, not fatal.
Result<DecodedShelfFile> decodeShelfFile(std::string_view text);

// Whether `fileName` names a file inside the record's own folder.
bool isPlainScreenshotFileName(std::string_view fileName);

}  // namespace korvane
