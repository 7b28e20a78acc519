#include "assistant/views/claude/remote_model_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "assistant/claude/claude_code_config.h"

namespace korvane {
namespace {

RemoteModel server(std::string host, std::int64_t port = 11434) {
    RemoteModel model;
    model.id = Uuid::random();
    model.name = "llama3.1";
    model.host = std::move(host);
    model.port = port;
    return model;
}

TEST(RemoteModelFormTest, PortAndContextTextsAsSaveReadsThem) {
    constexpr const char* kLargestContext = "9223372036854775807";
    struct Case {
        const char* port;
        const char* context;
        std::int64_t storedPort;
        std::optional<std::int64_t> storedContext;
    };
    const Case cases[] = {
        {.port = "11434", .context = "8192", .storedPort = 11434, .storedContext = 8192},
        {.port = "+8080", .context = "  8192\t", .storedPort = 8080, .storedContext = 8192},
        {.port = "", .context = "+8192", .storedPort = 0, .storedContext = 8192},
        // A leading space reads as no number: the port is 0 (kept as written).
        {.port = " 11434", .context = "8 192", .storedPort = 0, .storedContext = std::nullopt},
        {.port = "99999999999999999999",
         .context = "8k",
         .storedPort = 0,
         .storedContext = std::nullopt},
        {.port = "-1", .context = "0", .storedPort = -1, .storedContext = std::nullopt},
        // As many digits as the Context Window field holds: the largest is stored, the next
        // reads as none.
        {.port = "1",
         .context = kLargestContext,
         .storedPort = 1,
         .storedContext = std::numeric_limits<std::int64_t>::max()},
        {.port = "1",
         .context = "9223372036854775808",
         .storedPort = 1,
         .storedContext = std::nullopt},
        {.port = "abc", .context = "-5", .storedPort = 0, .storedContext = std::nullopt},
    };
    EXPECT_EQ(std::string_view(kLargestContext).size(), std::size_t{kLongestContextText})
        << "the Context Window field holds the largest number stored";
    for (const Case& c : cases) {
        const RemoteModel edited = editedRemoteModel(server("http://localhost"), c.port, c.context);
        EXPECT_EQ(edited.port, c.storedPort) << "port " << c.port;
        EXPECT_EQ(edited.contextWindow, c.storedContext) << "context " << c.context;
    }

    RemoteModel claude = server("");
    claude.kind = RemoteModelKind::claudeCode;
    claude.port = 7;
    EXPECT_EQ(editedRemoteModel(claude, "1", "1").contextWindow, std::nullopt);
    claude.claude = ClaudeCodeConfig{}.toJson();
    const RemoteModel withSettings = editedRemoteModel(claude, "1", "1");
    EXPECT_EQ(withSettings.contextWindow, 1'000'000);
    EXPECT_EQ(withSettings.port, 7) << "a Claude Code engine keeps its port";
}

TEST(RemoteModelFormTest, OnlyAPortFrom1To65535IsUsable) {
    const std::pair<const char*, bool> cases[] = {
        {"1", true},      {"65535", true},
        {"+8080", true},  {"0", false},
        {"65536", false}, {"-80", false},
        {"80a", false},   {"", false},
        {" 80", false},   {"99999999999999999999", false},
    };
    for (const auto& [text, usable] : cases)
        EXPECT_EQ(remoteModelPortTextIsUsable(RemoteModelKind::openAICompatible, text), usable)
            << text;
    EXPECT_TRUE(remoteModelPortTextIsUsable(RemoteModelKind::claudeCode, "0"))
        << "a Claude Code engine has no Port field";
}

// A number outside the rule is refused, never read as no context window: "0" and a number past
// 64 bits had been saved as Detect Automatically.
TEST(RemoteModelFormTest, AContextWindowIsEmptyOrAWholeNumberOfTokensFrom1) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {" \t", true},
        {"1", true},
        {"  8192\t", true},
        {"+8192", true},
        {"9223372036854775807", true},
        {"0", false},
        {"00", false},
        {"-5", false},
        {"8k", false},
        {"8 192", false},
        {"9223372036854775808", false},
        {"9999999999999999999", false},
    };
    for (const auto& [text, usable] : cases)
        EXPECT_EQ(remoteModelContextTextIsUsable(RemoteModelKind::openAICompatible, text), usable)
            << '"' << text << '"';
    EXPECT_TRUE(remoteModelContextTextIsUsable(RemoteModelKind::claudeCode, "0"))
        << "a Claude Code engine has no Context Window field";
}

TEST(RemoteModelFormTest, ProvidersFillTheAddressAndReplaceOnlyTheirOwnExampleName) {
    RemoteModelForm form{server("http://localhost"), "11434", ""};
    form.model.name = "";
    const auto preset = [](const char* name) { return *RemoteModelTemplate::named(name); };

    applyRemoteModelTemplate(form, preset("Ollama"));
    EXPECT_EQ(form.model.name, "llama3.1");
    EXPECT_EQ(form.portText, "11434");
    // Still the previous example: the next provider's replaces it (LM Studio has none).
    applyRemoteModelTemplate(form, preset("LM Studio"));
    EXPECT_EQ(form.model.name, "");
    EXPECT_EQ(form.portText, "1234");

    form.model.name = "my-model";
    applyRemoteModelTemplate(form, preset("OpenAI"));
    EXPECT_EQ(form.model.name, "my-model") << "a name the user typed survives";
    EXPECT_EQ(form.portText, "443");

    applyRemoteModelTemplate(form, preset("Claude Code CLI"));
    EXPECT_EQ(form.model.kind, RemoteModelKind::claudeCode);
    EXPECT_TRUE(ClaudeCodeConfig::of(form.model)) << "a default configuration";
    EXPECT_EQ(form.model.host, "");
    EXPECT_EQ(form.portText, "0");
    EXPECT_EQ(form.model.name, "my-model");

    applyRemoteModelTemplate(form, preset("Ollama"));
    EXPECT_EQ(form.model.kind, RemoteModelKind::openAICompatible);
    EXPECT_FALSE(form.model.claude) << "the configuration goes with the kind";
}

TEST(RemoteModelFormTest, ThePrivacyNoteSaysWhereTheTextGoes) {
    using Tone = RemoteModelPrivacyNote::Tone;
    const ClaudeCodeRoute none;
    EXPECT_FALSE(remoteModelPrivacyNote(server("http://localhost"), none));
    EXPECT_FALSE(remoteModelPrivacyNote(server("127.0.0.1"), none));
    EXPECT_FALSE(remoteModelPrivacyNote(server("http://[::1]"), none));
    EXPECT_FALSE(remoteModelPrivacyNote(server(""), none)) << "no usable address, no note";

    const auto secure = remoteModelPrivacyNote(server("https://api.openai.com", 443), none);
    ASSERT_TRUE(secure);
    EXPECT_EQ(secure->tone, Tone::leaves);
    EXPECT_EQ(secure->symbol, "wifi");
    // An address of this computer on the local network still counts as elsewhere.
    const auto plain = remoteModelPrivacyNote(server("http://192.168.1.20"), none);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->tone, Tone::unencrypted);
    EXPECT_EQ(plain->symbol, "lock.open.fill");
    EXPECT_NE(plain->text.find("unencrypted"), std::string::npos);

    RemoteModel claude = server("");
    claude.kind = RemoteModelKind::claudeCode;
    ClaudeCodeConfig config;
    config.folder = "/home/ada/src/korvane ";
    claude.claude = config.toJson();
    const auto anthropic = remoteModelPrivacyNote(claude, ClaudeCodeRoute{});
    ASSERT_TRUE(anthropic);
    EXPECT_EQ(anthropic->tone, Tone::leaves);
    EXPECT_EQ(anthropic->text.find("Your conversation and the files"), 0u);
    const auto bedrock = remoteModelPrivacyNote(
        claude, ClaudeCodeRoute{EngineDestination::server("Amazon Bedrock"), std::nullopt});
    ASSERT_TRUE(bedrock);
    EXPECT_NE(bedrock->text.find("\u201Ckorvane\u201D, go to Amazon Bedrock."), std::string::npos)
        << bedrock->text;
    const auto here = remoteModelPrivacyNote(
        claude, ClaudeCodeRoute{EngineDestination::thisMac(), "localhost:4000"});
    ASSERT_TRUE(here);
    EXPECT_EQ(here->tone, Tone::quiet);
    EXPECT_EQ(here->symbol, "desktopcomputer");
    EXPECT_NE(here->text.find("localhost:4000"), std::string::npos);

    EXPECT_EQ(remoteModelSheetHeight(RemoteModelKind::openAICompatible, true), 580);
    EXPECT_EQ(remoteModelSheetHeight(RemoteModelKind::openAICompatible, false), 500);
    EXPECT_EQ(remoteModelSheetHeight(RemoteModelKind::claudeCode, true), 640);
    EXPECT_EQ(remoteModelSheetHeight(RemoteModelKind::claudeCode, false), 560);
}

}  // namespace
}  // namespace korvane
