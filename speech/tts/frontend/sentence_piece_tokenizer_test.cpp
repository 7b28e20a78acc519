// The SentencePiece model reader and the Viterbi tokenizer over models built byte by byte.

#include "speech/tts/frontend/sentence_piece_tokenizer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace korvane::speech {
namespace {

using SentencePieceProto::ParseError;
using SentencePieceProto::Piece;
using Bytes = std::vector<std::uint8_t>;

void putVarint(Bytes& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

void putDelimited(Bytes& out, std::uint64_t field, const Bytes& payload) {
    putVarint(out, field << 3 | 2);
    putVarint(out, payload.size());
    out.insert(out.end(), payload.begin(), payload.end());
}

Bytes pieceMessage(const std::string& text, float score) {
    Bytes message;
    putDelimited(message, 1, Bytes(text.begin(), text.end()));
    message.push_back(2 << 3 | 5);
    std::uint8_t raw[4];
    std::memcpy(raw, &score, 4);
    message.insert(message.end(), raw, raw + 4);
    // The piece type (normal), which the reader drops.
    message.push_back(3 << 3);
    message.push_back(1);
    return message;
}

// A model file: a trainer setting to skip, then the pieces.
Bytes model(const std::vector<Piece>& pieces) {
    Bytes out;
    putDelimited(out, 2, Bytes{0x08, 0x01});
    for (const Piece& piece : pieces)
        putDelimited(out, 1, pieceMessage(piece.piece, piece.score));
    out.push_back(3 << 3);  // a top-level varint field
    out.push_back(7);
    return out;
}

SentencePieceTokenizer tokenizer(const std::vector<Piece>& pieces) {
    return SentencePieceTokenizer::create(model(pieces)).value();
}

TEST(SentencePieceProtoTest, ReadsPiecesWithTheirDefaults) {
    EXPECT_TRUE(SentencePieceProto::parse({}).value().empty());
    EXPECT_EQ(SentencePieceProto::parse(model({{"\u2581he", -1.5f}, {"<s>", 0}})).value(),
              (std::vector<Piece>{{"\u2581he", -1.5f}, {"<s>", 0}}));
    // No text, no score; a score sent as a varint is skipped; a repeated field replaces.
    Bytes message;
    message.push_back(2 << 3);
    message.push_back(5);
    putDelimited(message, 1, Bytes{'a'});
    putDelimited(message, 1, Bytes{'b'});
    Bytes file;
    putDelimited(file, 1, Bytes{});
    putDelimited(file, 1, message);
    EXPECT_EQ(SentencePieceProto::parse(file).value(), (std::vector<Piece>{{"", 0}, {"b", 0}}));
}

TEST(SentencePieceProtoTest, RefusesMalformedFiles) {
    const Bytes good = model({{"abc", -1}});
    Bytes truncated(good.begin(), good.end() - 5);
    Bytes hugeLength{0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    Bytes longVarint{0x08, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
    Bytes badText;
    putDelimited(badText, 1, Bytes{0x0A, 0x02, 0xC3, 0x28});
    Bytes nestedGroup;
    putDelimited(nestedGroup, 1, Bytes{1 << 3 | 4});
    const struct {
        const char* name;
        Bytes bytes;
        ParseError error;
    } cases[] = {
        {"start group", {1 << 3 | 3}, ParseError::invalidData},
        {"end group inside a piece", nestedGroup, ParseError::invalidData},
        {"reserved wire type", {1 << 3 | 6}, ParseError::invalidData},
        {"cut inside a piece", truncated, ParseError::unexpectedEnd},
        {"a length past any end", hugeLength, ParseError::unexpectedEnd},
        {"a varint cut short", {0x08, 0x80}, ParseError::unexpectedEnd},
        {"an eleven-byte varint", longVarint, ParseError::invalidData},
        {"a fixed field cut short", {1 << 3 | 1, 0, 0}, ParseError::unexpectedEnd},
        {"text that is not UTF-8", badText, ParseError::invalidUtf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = SentencePieceProto::parse(c.bytes);
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error(), c.error);
        EXPECT_FALSE(SentencePieceTokenizer::create(c.bytes).ok());
    }
}

TEST(SentencePieceTokenizerTest, PicksTheBestScoringSplit) {
    const auto t = tokenizer({{"\u2581he", -1}, {"\u2581h", -2}, {"e", -2}, {"llo", -1}});
    EXPECT_EQ(t.tokenize("hello"), (std::vector<int>{0, 3}));
    EXPECT_TRUE(t.tokenize("").empty());
    EXPECT_TRUE(t.encode("").empty());
    EXPECT_EQ(t.maxPieceLength(), 3u);
    EXPECT_EQ(t.unknownScore(), -12.0f);
    // Blanks become the word marker, and nothing else is prepared.
    EXPECT_EQ(t.tokenize("he he"), (std::vector<int>{0, 0}));
}

TEST(SentencePieceTokenizerTest, UncoveredScalarsFallBackToTheirBytesOrVanish) {
    const auto both = tokenizer({{"a", -1}, {"<0xC3>", -5}, {"<0xA9>", -5}});
    EXPECT_EQ(both.encode("a\u00E9a"), (std::vector<int>{0, 1, 2, 0}));
    const auto half = tokenizer({{"a", -1}, {"<0xC3>", -5}});
    EXPECT_EQ(half.encode("a\u00E9a"), (std::vector<int>{0, 0}));
    EXPECT_EQ(half.byteId(0xC3), 1);
    EXPECT_EQ(half.byteId(0xA9), std::nullopt);
    // A model without pieces encodes everything to nothing.
    EXPECT_TRUE(tokenizer({}).encode("anything").empty());
}

TEST(SentencePieceTokenizerTest, ScoresSetTheUnknownStepAndControlPiecesMatchLiterally) {
    EXPECT_EQ(tokenizer({{"a", 3}, {"b", 0.5f}}).unknownScore(), -10.0f);
    EXPECT_EQ(tokenizer({{"a", -25.5f}, {"b", -1}}).unknownScore(), -35.5f);
    const auto t = tokenizer({{"<s>", 0}, {"<", -1}, {"s", -1}, {">", -1}});
    EXPECT_EQ(t.encode("<s>"), (std::vector<int>{0}));
}

TEST(SentencePieceTokenizerTest, EquivalentTextsAreOneKeyAndTheLaterIdWins) {
    // "é" precomposed and as e with a combining acute.
    const auto t = tokenizer({{"\u00E9", -1}, {"x", -1}, {"e\u0301", -1}});
    EXPECT_EQ(t.pieceId("\u00E9"), 2);
    EXPECT_EQ(t.pieceId("e\u0301"), 2);
    EXPECT_EQ(t.encode("x\u00E9"), (std::vector<int>{1, 2}));
    // Ties keep the earlier candidate: the longer piece, found first.
    const auto tie = tokenizer({{"ab", -2}, {"a", -1}, {"b", -1}});
    EXPECT_EQ(tie.encode("ab"), (std::vector<int>{0}));
}

}  // namespace
}  // namespace korvane::speech
