#include "speech/asr/decode/token_record.h"

#include <algorithm>

namespace korvane::speech {

namespace {

template <class Field>
auto column(const std::vector<TokenRecord>& records, Field field) {
    std::vector<std::remove_cvref_t<decltype(records.front().*field)>> values;
    values.reserve(records.size());
    for (const TokenRecord& record : records)
        values.push_back(record.*field);
    return values;
}

}  // namespace

void sortTokenRecordsByFrame(std::vector<TokenRecord>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const TokenRecord& a, const TokenRecord& b) { return a.frame < b.frame; });
}

std::vector<std::int64_t> tokenRecordTokenIds(const std::vector<TokenRecord>& records) {
    return column(records, &TokenRecord::token);
}

std::vector<std::int64_t> tokenRecordFrames(const std::vector<TokenRecord>& records) {
    return column(records, &TokenRecord::frame);
}

std::vector<float> tokenRecordConfidences(const std::vector<TokenRecord>& records) {
    return column(records, &TokenRecord::confidence);
}

std::vector<std::int64_t> tokenRecordDurations(const std::vector<TokenRecord>& records) {
    return column(records, &TokenRecord::duration);
}

}  // namespace korvane::speech
