#include "platform/ml/runtime/mil_lexer.h"

#include <gtest/gtest.h>

namespace korvane::platform::ml::runtime {
namespace {

struct TokenCase {
    const char* text;
    MilTokenKind kind;
    const char* expected;
};

TEST(MilLexerTest, ReadsEachTokenForm) {
    const TokenCase cases[] = {
        {"var_2_to_fp16", MilTokenKind::identifier, "var_2_to_fp16"},
        {"a@b", MilTokenKind::identifier, "a@b"},
        {"42", MilTokenKind::integer, "42"},
        {"-3", MilTokenKind::integer, "-3"},
        {"0x1F", MilTokenKind::integer, "0x1F"},
        {"0x1p+1", MilTokenKind::floating, "0x1p+1"},
        {"-0x1.8p-3", MilTokenKind::floating, "-0x1.8p-3"},
        {"1.5e-3", MilTokenKind::floating, "1.5e-3"},
        {"1.0", MilTokenKind::floating, "1.0"},
        {"-inf", MilTokenKind::floating, "-inf"},
        {R"("a \"quoted\" \\ path")", MilTokenKind::string, R"(a "quoted" \ path)"},
        {"->", MilTokenKind::punctuation, "->"},
        {"?", MilTokenKind::punctuation, "?"},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto tokens = tokenizeMil(c.text);
        ASSERT_TRUE(tokens.ok()) << tokens.error().message;
        ASSERT_EQ(tokens->size(), 2u);
        EXPECT_EQ((*tokens)[0].kind, c.kind);
        EXPECT_EQ((*tokens)[0].text, c.expected);
        EXPECT_EQ((*tokens)[1].kind, MilTokenKind::end);
    }
}

TEST(MilLexerTest, KeepsLinesAndColumnsAcrossWhitespace) {
    auto tokens = tokenizeMil("program(1.0)\n  {\n\tfunc");
    ASSERT_TRUE(tokens.ok());
    const MilToken& brace = (*tokens)[4];
    EXPECT_TRUE(brace.isPunctuation("{"));
    EXPECT_EQ(brace.line, 2);
    EXPECT_EQ(brace.column, 3);
    const MilToken& func = (*tokens)[5];
    EXPECT_TRUE(func.isIdentifier("func"));
    EXPECT_EQ(func.line, 3);
    EXPECT_EQ(func.column, 2);
}

TEST(MilLexerTest, RejectsMalformedTokensWithTheirPlace) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"a = $b", "line 1, column 5: unexpected character '$'"},
        {"x\n  \"open\nx", "line 2, column 3: unterminated string"},
        {"\"bad \\q escape\"", "unknown escape"},
        {"12abc", "unexpected character 'a' in a number"},
        {"-foo", "'foo' after a sign is not a number"},
        {"0x1p", "no exponent digits"},
        {"1e+", "no exponent digits"},
        {"a\x01", "unexpected byte 0x01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto tokens = tokenizeMil(c.text);
        ASSERT_FALSE(tokens.ok());
        EXPECT_EQ(tokens.error().code, kMilSyntaxError);
        EXPECT_NE(tokens.error().message.find(c.message), std::string::npos)
            << tokens.error().message;
        EXPECT_EQ(tokens.error().message.rfind("model.mil line ", 0), 0u);
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
