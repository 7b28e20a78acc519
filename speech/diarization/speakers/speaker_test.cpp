// Speaker records: the bounded history, the main embedding's updates, merging, the sendable
// copy and the JSON form.

#include "speech/diarization/speakers/speaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "speech/diarization/speakers/speaker_json.h"

namespace korvane::speech {
namespace {

std::vector<float> axis(std::size_t index, std::size_t size = 4) {
    std::vector<float> values(size, 0.0f);
    values[index] = 1.0f;
    return values;
}

WallTime at(int seconds) {
    return WallTime{} + std::chrono::seconds(1'700'000'000 + seconds);
}

RawEmbedding entry(std::size_t index, int seconds, std::size_t size = 4) {
    return RawEmbedding::make(Uuid::random(), axis(index, size), at(seconds));
}

TEST(SpeakerTest, MakingFillsWhatIsAbsentAndNormalises) {
    const Speaker speaker = Speaker::make(std::nullopt, std::nullopt, {{3.0f, 4.0f}}, 2.5f);
    EXPECT_TRUE(Uuid::parse(speaker.id()));
    EXPECT_EQ(speaker.name, speaker.id());
    EXPECT_FLOAT_EQ(speaker.currentEmbedding[0], 0.6f);
    EXPECT_FLOAT_EQ(speaker.currentEmbedding[1], 0.8f);
    EXPECT_EQ(speaker.updateCount, 1);
    EXPECT_TRUE(speaker.rawEmbeddings.empty());
    EXPECT_EQ(speaker.createdAt, speaker.updatedAt);
    // Equal ids are the same speaker, whatever else differs.
    EXPECT_EQ(Speaker::make("7", "A", axis(0), 1), Speaker::make("7", "B", axis(1), 9));
}

TEST(SpeakerTest, AFullHistoryDropsItsEarliestInsertedEntry) {
    Speaker speaker = Speaker::make("1", std::nullopt, axis(0), 1);
    for (int i = 0; i < 50; ++i)
        speaker.addRawEmbedding(entry(0, 100 - i));
    const Uuid first = speaker.rawEmbeddings.front().segmentId;
    const RawEmbedding newest = entry(1, 0);
    speaker.addRawEmbedding(newest);
    ASSERT_EQ(speaker.rawEmbeddings.size(), 50u);
    EXPECT_NE(speaker.rawEmbeddings.front().segmentId, first);
    EXPECT_EQ(speaker.rawEmbeddings.back(), newest);
}

TEST(SpeakerTest, UnusableEmbeddingsChangeNothing) {
    Speaker speaker = Speaker::make("1", std::nullopt, axis(0), 1, at(0), at(0));
    speaker.addRawEmbedding(RawEmbedding::make(Uuid::random(), std::vector<float>(4, 0), at(5)));
    speaker.updateMainEmbedding(3, std::vector<float>(4, 0), Uuid::random(), 0.9f);
    speaker.updateMainEmbedding(3, {{NAN, 1, 0, 0}}, Uuid::random(), 0.9f);
    EXPECT_TRUE(speaker.rawEmbeddings.empty());
    EXPECT_EQ(speaker.updatedAt, at(0));
    EXPECT_EQ(speaker.duration, 1);
    EXPECT_EQ(speaker.updateCount, 1);
}

TEST(SpeakerTest, TheFirstUpdateOfAnEmptyHistoryGivesItsOwnEmbedding) {
    Speaker speaker = Speaker::make("1", std::nullopt, axis(0), 1);
    speaker.updateMainEmbedding(2, {{0, 2, 0, 0}}, Uuid::random(), 0.9f);
    EXPECT_EQ(speaker.currentEmbedding, axis(1));
    EXPECT_EQ(speaker.updateCount, 2);
    EXPECT_EQ(speaker.rawEmbeddings.size(), 1u);
    EXPECT_EQ(speaker.duration, 3);

    // The second keeps 90 % of the recomputed mean of (e1, e2) and takes 10 % of e2.
    speaker.updateMainEmbedding(1, axis(2), Uuid::random(), 0.9f);
    const float mean = 1 / std::sqrt(2.0f);
    const float b1 = 0.9f * mean, b2 = 0.9f * mean + 0.1f;
    const float length = std::sqrt(b1 * b1 + b2 * b2);
    EXPECT_NEAR(speaker.currentEmbedding[1], b1 / length, 1e-6f);
    EXPECT_NEAR(speaker.currentEmbedding[2], b2 / length, 1e-6f);
}

TEST(SpeakerTest, TheMainEmbeddingAveragesOnlyEntriesAsLongAsTheFirst) {
    Speaker speaker = Speaker::make("1", std::nullopt, axis(0, 256), 1);
    speaker.rawEmbeddings = {entry(0, 0, 256), entry(5, 1, 128), entry(1, 2, 256)};
    speaker.recalculateMainEmbedding();
    ASSERT_EQ(speaker.currentEmbedding.size(), 256u);
    EXPECT_NEAR(speaker.currentEmbedding[0], 1 / std::sqrt(2.0f), 1e-6f);
    EXPECT_NEAR(speaker.currentEmbedding[1], 1 / std::sqrt(2.0f), 1e-6f);
    EXPECT_EQ(speaker.currentEmbedding[5], 0.0f);
}

TEST(SpeakerTest, RemovingAnUnknownSegmentChangesNothing) {
    Speaker speaker = Speaker::make("1", std::nullopt, axis(0), 1, at(0), at(0));
    speaker.rawEmbeddings = {entry(1, 0), entry(2, 1)};
    EXPECT_EQ(speaker.removeRawEmbedding(Uuid::random()), std::nullopt);
    EXPECT_EQ(speaker.updatedAt, at(0));
    const RawEmbedding second = speaker.rawEmbeddings[1];
    EXPECT_EQ(speaker.removeRawEmbedding(second.segmentId), second);
    EXPECT_EQ(speaker.currentEmbedding, axis(1));
}

TEST(SpeakerTest, MergingKeepsTheFiftyNewestOnlyWhenTheHistoriesPassFifty) {
    struct Case {
        int own;
        int other;
        bool sorted;
    };
    for (const Case c : {Case{30, 30, true}, Case{20, 30, false}}) {
        Speaker speaker = Speaker::make("1", "Ann", axis(0), 2);
        speaker.isPermanent = true;
        Speaker other = Speaker::make("2", "Bob", axis(1), 3);
        other.updateCount = 4;
        for (int i = 0; i < c.own; ++i)
            speaker.rawEmbeddings.push_back(entry(0, i * 2));
        for (int i = 0; i < c.other; ++i)
            other.rawEmbeddings.push_back(entry(1, i * 2 + 1));
        const Uuid ownFirst = speaker.rawEmbeddings.front().segmentId;
        speaker.merge(other, std::nullopt);
        ASSERT_EQ(speaker.rawEmbeddings.size(), 50u);
        EXPECT_EQ(speaker.name, "Ann");
        EXPECT_EQ(speaker.updateCount, 5);
        EXPECT_EQ(speaker.duration, 5);
        EXPECT_TRUE(speaker.isPermanent);
        const bool newestFirst = std::is_sorted(
            speaker.rawEmbeddings.begin(), speaker.rawEmbeddings.end(),
            [](const RawEmbedding& a, const RawEmbedding& b) { return a.timestamp > b.timestamp; });
        EXPECT_EQ(newestFirst, c.sorted);
        EXPECT_EQ(speaker.rawEmbeddings.front().segmentId == ownFirst, !c.sorted);
    }
    Speaker named = Speaker::make("1", "Ann", axis(0), 2);
    named.merge(Speaker::make("2", "Bob", axis(1), 3), "Cleo");
    EXPECT_EQ(named.name, "Cleo");
}

TEST(SpeakerTest, SendableIdsAreTheNumberOrANonNegativeHash) {
    EXPECT_EQ(Speaker::make("12", std::nullopt, axis(0), 1).toSendable().id, 12);
    EXPECT_EQ(Speaker::make("-3", std::nullopt, axis(0), 1).toSendable().id, -3);
    EXPECT_EQ(Speaker::make("-9223372036854775808", std::nullopt, axis(0), 1).toSendable().id,
              std::numeric_limits<std::int64_t>::min());
    for (const char* text : {"3F2504E0-4F89-11D3-9A0C-0305E82C3301", "9223372036854775808", "1.5",
                             "+-1", ""}) {
        SCOPED_TRACE(text);
        const auto sendable = Speaker::make(text, std::nullopt, axis(0), 1).toSendable();
        EXPECT_GE(sendable.id, 0);
        EXPECT_EQ(sendable.id, Speaker::make(text, std::nullopt, axis(1), 2).toSendable().id);
    }
    SendableSpeaker unnamed;
    unnamed.id = 4;
    EXPECT_EQ(unnamed.displayName(), "Speaker #4");
    unnamed.name = "Ann";
    EXPECT_EQ(unnamed.displayName(), "Ann");
}

TEST(SpeakerJsonTest, KeysKeepTheirOrderAndTheValuesReadBackAsStored) {
    Speaker speaker = Speaker::make("5", "Speaker 5", axis(0), 1.5f, at(0), at(7), true);
    // Decoding takes values as they are: an unnormalised embedding stays so.
    speaker.currentEmbedding = {2, 0, 0, 0};
    speaker.rawEmbeddings = {entry(1, 3)};
    speaker.updateCount = 9;
    const auto written = speakerToJson(speaker);
    ASSERT_TRUE(written) << written.error().message;
    const nlohmann::ordered_json& json = *written;
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "currentEmbedding", "duration",
                                              "createdAt", "updatedAt", "updateCount",
                                              "rawEmbeddings", "isPermanent"}));
    auto decoded = speakerFromJson(nlohmann::json::parse(json.dump()));
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_EQ(decoded->id(), "5");
    EXPECT_EQ(decoded->currentEmbedding, speaker.currentEmbedding);
    EXPECT_EQ(decoded->updatedAt, at(7));
    EXPECT_EQ(decoded->updateCount, 9);
    EXPECT_TRUE(decoded->isPermanent);
    EXPECT_EQ(decoded->rawEmbeddings, speaker.rawEmbeddings);

    for (const char* key : {"isPermanent", "createdAt", "rawEmbeddings"}) {
        auto missing = nlohmann::json::parse(json.dump());
        missing.erase(key);
        EXPECT_FALSE(speakerFromJson(missing)) << key;
    }
    auto badEntry = nlohmann::json::parse(json.dump());
    badEntry["rawEmbeddings"][0].erase("timestamp");
    EXPECT_FALSE(speakerFromJson(badEntry));
}

TEST(SpeakerJsonTest, NumbersBeyondFloatRangeAreRefusedAndNoneIsWrittenAsNull) {
    Speaker speaker = Speaker::make("5", "Speaker 5", axis(0), 1.5f, at(0), at(7), false);
    speaker.rawEmbeddings = {entry(1, 3)};
    const std::string text = speakerToJson(speaker).value().dump();

    // 4.4e50 would read as an infinity, written back as null; the largest float and a value too
    // small for one (read as 0) still read, and back as they read.
    const struct {
        const char* name;
        nlohmann::json::json_pointer at;
        double value;
        bool reads;
    } cases[] = {
        {"embedding", nlohmann::json::json_pointer("/currentEmbedding/1"), 4.4e50, false},
        {"negative embedding", nlohmann::json::json_pointer("/currentEmbedding/0"), -4.4e50, false},
        {"raw embedding", nlohmann::json::json_pointer("/rawEmbeddings/0/embedding/2"), 1e39,
         false},
        {"duration", nlohmann::json::json_pointer("/duration"), 4.4e50, false},
        {"largest float", nlohmann::json::json_pointer("/currentEmbedding/1"),
         std::numeric_limits<float>::max(), true},
        {"below float range", nlohmann::json::json_pointer("/rawEmbeddings/0/embedding/2"), 1e-50,
         true},
    };
    for (const auto& c : cases) {
        auto json = nlohmann::json::parse(text);
        json[c.at] = c.value;
        const auto read = speakerFromJson(json);
        ASSERT_EQ(read.ok(), c.reads) << c.name;
        if (!read) {
            EXPECT_EQ(read.error().code, "speaker.json") << c.name;
            continue;
        }
        const auto again = speakerToJson(*read);
        ASSERT_TRUE(again) << c.name;
        const auto reread = speakerFromJson(nlohmann::json::parse(again->dump()));
        ASSERT_TRUE(reread) << c.name;
        EXPECT_EQ(reread->currentEmbedding, read->currentEmbedding) << c.name;
        EXPECT_EQ(reread->rawEmbeddings, read->rawEmbeddings) << c.name;
    }

    // A speaker that came to hold an infinity or NaN is not written at all.
    for (const float bad :
         {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        Speaker held = speaker;
        held.currentEmbedding[2] = bad;
        EXPECT_FALSE(speakerToJson(held));
        held = speaker;
        held.rawEmbeddings[0].embedding[0] = bad;
        EXPECT_FALSE(speakerToJson(held));
        held = speaker;
        held.duration = bad;
        EXPECT_FALSE(speakerToJson(held));
    }
}

}  // namespace
}  // namespace korvane::speech
