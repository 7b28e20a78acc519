#include "assistant/privacy/privacy_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace korvane {
namespace {

using Use = PrivacyReport::EngineUse;

RemoteModel openAIModel(std::string name, std::string host, std::int64_t port = 443) {
    RemoteModel model;
    model.id = Uuid::random();
    model.name = std::move(name);
    model.host = std::move(host);
    model.port = port;
    return model;
}

RemoteModel claudeModel(std::string name, std::optional<std::string> folder) {
    RemoteModel model;
    model.id = Uuid::random();
    model.name = std::move(name);
    model.kind = RemoteModelKind::claudeCode;
    if (folder)
        model.claude = nlohmann::json{{"folder", *folder}};
    return model;
}

std::string engineID(const RemoteModel& model) {
    return "remote:" + model.id.toString();
}

// Every slot on the built-in model, every slot in use.
PrivacyInputs localInputs() {
    PrivacyInputs inputs;
    inputs.builtinModelName = "Gemma 4";
    inputs.cleanupOn = true;
    inputs.translateSelectionOn = true;
    return inputs;
}

const Use& engineOf(const PrivacyReport& report, EngineSlot slot) {
    return report.engines.at(static_cast<std::size_t>(slot));
}

TEST(PrivacyDestinationTest, AnOpenAICompatibleServerIsNamedByProviderHostOrAddress) {
    const struct {
        RemoteModel model;
        EngineDestination expected;
    } cases[] = {
        {openAIModel("a", "https://API.OPENAI.COM"), EngineDestination::server("OpenAI")},
        {openAIModel("a", "api.together.xyz"), EngineDestination::server("Together AI")},
        {openAIModel("a", "https://openrouter.ai/api"), EngineDestination::server("OpenRouter")},
        {openAIModel("a", "https://LLM.Example.COM/v1"),
         EngineDestination::server("llm.example.com")},
        {openAIModel("a", "http://localhost", 11434), EngineDestination::thisMac()},
        {openAIModel("a", "127.0.0.1", 1234), EngineDestination::thisMac()},
        {openAIModel("a", "http://[::1]:8080"), EngineDestination::thisMac()},
        {openAIModel("a", "http://0.0.0.0", 8080), EngineDestination::server("0.0.0.0")},
        {openAIModel("a", "", 11434), EngineDestination::server(":11434")},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(privacyDestination(item.model, EngineDestination::anthropic()), item.expected)
            << item.model.host;
    }
    EXPECT_EQ(
        privacyDestination(claudeModel("c", "/p"), EngineDestination::server("Amazon Bedrock")),
        EngineDestination::server("Amazon Bedrock"));
}

TEST(PrivacyReportTest, EveryLocalEngineKeepsTextOnThisComputer) {
    const PrivacyReport report(localInputs());
    ASSERT_EQ(report.engines.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const Use& use = report.engines[i];
        EXPECT_EQ(use.slot, kAllEngineSlots[i]);
        EXPECT_EQ(use.engineName, "Gemma 4");
        EXPECT_EQ(use.destination, EngineDestination::thisMac());
        EXPECT_FALSE(use.claudeFolder || use.localServer || use.missing);
    }
    EXPECT_EQ(report.summary("en"), "AI runs on this computer too.");
    EXPECT_TRUE(report.enginesLeavingMac().empty());
}

TEST(PrivacyReportTest, EachSlotsEngineIsResolvedFromItsId) {
    const RemoteModel cloud = openAIModel("GPT", "https://api.openai.com");
    const RemoteModel ollama = openAIModel("Llama", "http://localhost", 11434);
    const RemoteModel claude = claudeModel("Claude", "/home/ana/Notes/");
    PrivacyInputs inputs = localInputs();
    inputs.remoteModels = {cloud, ollama, claude};
    inputs.claudeCodeRoutes[claude.id] = {EngineDestination::thisMac(), "127.0.0.1:4000"};
    inputs.engineIDs = {
        {EngineSlot::cleanup, engineID(cloud)},
        {EngineSlot::translation, "remote:" + Uuid::random().toString()},  // deleted
        {EngineSlot::assist, engineID(ollama)},
        {EngineSlot::meetingNotes, engineID(claude)},
        {EngineSlot::chat, "remote:not-a-uuid"},
    };
    const PrivacyReport report(inputs);

    EXPECT_EQ(engineOf(report, EngineSlot::cleanup),
              (Use{EngineSlot::cleanup, "GPT", EngineDestination::server("OpenAI"), true,
                   std::nullopt, std::nullopt, false}));
    EXPECT_EQ(engineOf(report, EngineSlot::translation),
              (Use{EngineSlot::translation, "\u2014", EngineDestination::thisMac(), true,
                   std::nullopt, std::nullopt, true}));
    EXPECT_EQ(engineOf(report, EngineSlot::assist),
              (Use{EngineSlot::assist, "Llama", EngineDestination::thisMac(), true, std::nullopt,
                   "localhost:11434", false}));
    EXPECT_EQ(engineOf(report, EngineSlot::meetingNotes),
              (Use{EngineSlot::meetingNotes, "Claude", EngineDestination::thisMac(), true, "Notes",
                   "127.0.0.1:4000", false}));
    EXPECT_EQ(engineOf(report, EngineSlot::chat).engineName, "Gemma 4")
        << "a malformed id is the built-in engine";
    EXPECT_EQ(report.summary("en"), "Text for Cleanup goes to OpenAI.");
}

TEST(PrivacyReportTest, AClaudeCodeEngineGoesWhereItsRouteSays) {
    const RemoteModel withFolder = claudeModel("Claude", "/work/project");
    const RemoteModel withoutConfig = claudeModel("Bare", std::nullopt);
    PrivacyInputs inputs = localInputs();
    inputs.remoteModels = {withFolder, withoutConfig};
    inputs.claudeCodeRoutes[withFolder.id] = {EngineDestination::server("gateway.example.com"),
                                              "gateway.example.com"};
    inputs.engineIDs = {{EngineSlot::chat, engineID(withFolder)},
                        {EngineSlot::assist, engineID(withoutConfig)}};
    const PrivacyReport report(inputs);

    const Use& chat = engineOf(report, EngineSlot::chat);
    EXPECT_EQ(chat.destination, EngineDestination::server("gateway.example.com"));
    EXPECT_EQ(chat.claudeFolder, "project");
    EXPECT_EQ(chat.localServer, std::nullopt) << "a server off this computer is no local server";
    const Use& assist = engineOf(report, EngineSlot::assist);
    EXPECT_EQ(assist.destination, EngineDestination::anthropic()) << "no route: Anthropic";
    EXPECT_EQ(assist.claudeFolder, "") << "no configuration: a Claude engine without a folder";
    EXPECT_TRUE(report.claudeCodeInUse);
    EXPECT_TRUE(report.claudeCodeConnectorCheck);
    EXPECT_EQ(report.summary("en"), "Text for Assist and Chat leaves this computer.");
}

TEST(PrivacyReportTest, SlotsAreInUseByTheirSwitches) {
    const struct {
        void (*set)(PrivacyInputs&);
        bool cleanup;
        bool translation;
    } cases[] = {
        {[](PrivacyInputs&) {}, false, false},
        {[](PrivacyInputs& i) { i.cleanupOn = true; }, true, false},
        {[](PrivacyInputs& i) { i.correctSelectionOn = true; }, true, false},
        {[](PrivacyInputs& i) { i.editSelectionOn = true; }, true, false},
        {[](PrivacyInputs& i) { i.translateDictationOn = true; }, false, true},
        {[](PrivacyInputs& i) { i.translateSelectionOn = true; }, false, true},
    };
    for (const auto& item : cases) {
        PrivacyInputs inputs;
        item.set(inputs);
        EXPECT_EQ(engineSlotInUse(EngineSlot::cleanup, inputs), item.cleanup);
        EXPECT_EQ(engineSlotInUse(EngineSlot::translation, inputs), item.translation);
        for (EngineSlot slot : {EngineSlot::assist, EngineSlot::meetingNotes, EngineSlot::chat})
            EXPECT_TRUE(engineSlotInUse(slot, inputs));
    }
}

TEST(PrivacyReportTest, TheSummaryNamesOneRecipientOrSaysTheTextLeaves) {
    const RemoteModel openAI = openAIModel("GPT", "https://api.openai.com");
    const RemoteModel mistral = openAIModel("Mistral", "https://api.mistral.ai");
    PrivacyInputs inputs = localInputs();
    inputs.remoteModels = {openAI, mistral};
    inputs.engineIDs = {{EngineSlot::cleanup, engineID(openAI)},
                        {EngineSlot::chat, engineID(openAI)}};
    EXPECT_EQ(PrivacyReport(inputs).summary("en"), "Text for Cleanup and Chat goes to OpenAI.");

    inputs.cleanupOn = false;
    EXPECT_EQ(PrivacyReport(inputs).summary("en"), "Text for Chat goes to OpenAI.")
        << "a slot out of use sends nothing";

    inputs.cleanupOn = true;
    inputs.engineIDs[EngineSlot::assist] = engineID(mistral);
    EXPECT_EQ(PrivacyReport(inputs).summary("en_GB"),
              "Text for Cleanup, Assist and Chat leaves this computer.");
}

TEST(PrivacyReportTest, RecipientsOfNamesAndSessionsAreTheOutsideEnginesNamedOnce) {
    const RemoteModel openAI = openAIModel("GPT", "https://api.openai.com");
    const RemoteModel groq = openAIModel("Groq", "https://api.groq.com/openai");
    const RemoteModel claude = claudeModel("Claude", "/p");
    PrivacyInputs inputs = localInputs();
    inputs.remoteModels = {openAI, groq, claude};
    inputs.engineIDs = {{EngineSlot::cleanup, engineID(groq)},
                        {EngineSlot::assist, engineID(openAI)},
                        {EngineSlot::meetingNotes, engineID(claude)},
                        {EngineSlot::chat, engineID(openAI)}};
    inputs.calendarOn = true;
    inputs.sessionsSaved = true;

    PrivacyReport report(inputs);
    EXPECT_TRUE(report.attendeeNameRecipients.empty()) << "names stay unless sending is on";
    EXPECT_EQ(report.sessionTitleRecipients, (std::vector<std::string>{"OpenAI", "Anthropic"}));

    inputs.attendeeNamesToRemote = true;
    EXPECT_EQ(PrivacyReport(inputs).attendeeNameRecipients,
              (std::vector<std::string>{"OpenAI", "Anthropic"}));
    inputs.calendarOn = false;
    EXPECT_TRUE(PrivacyReport(inputs).attendeeNameRecipients.empty());
    inputs.sessionsSaved = false;
    EXPECT_TRUE(PrivacyReport(inputs).sessionTitleRecipients.empty());

    // A deleted engine never receives anything.
    inputs.calendarOn = true;
    inputs.sessionsSaved = true;
    inputs.remoteModels = {groq};
    report = PrivacyReport(inputs);
    EXPECT_TRUE(report.attendeeNameRecipients.empty());
    EXPECT_TRUE(report.sessionTitleRecipients.empty());
    EXPECT_EQ(report.summary("en"), "Text for Cleanup goes to Groq.");
}

TEST(PrivacyReportTest, ClaudeCodeFlagsFollowTheSlotsItServes) {
    const RemoteModel claude = claudeModel("Claude", "/p");
    PrivacyInputs inputs;
    inputs.remoteModels = {claude};
    inputs.engineIDs = {{EngineSlot::translation, engineID(claude)}};
    PrivacyReport report(inputs);
    EXPECT_FALSE(report.claudeCodeInUse) << "translation is off";
    EXPECT_FALSE(report.claudeCodeConnectorCheck);

    inputs.translateDictationOn = true;
    report = PrivacyReport(inputs);
    EXPECT_TRUE(report.claudeCodeInUse);
    EXPECT_FALSE(report.claudeCodeConnectorCheck)
        << "only the assistant's slots ask for connectors";

    inputs.engineIDs = {{EngineSlot::meetingNotes, engineID(claude)}};
    EXPECT_TRUE(PrivacyReport(inputs).claudeCodeConnectorCheck);
}

TEST(PrivacyReportTest, TheSwitchesAreCopied) {
    PrivacyInputs inputs;
    inputs.weatherOn = inputs.coverArtOn = inputs.downloadsOn = inputs.remindersOn = true;
    PrivacyReport report(inputs);
    EXPECT_TRUE(report.weatherOn && report.coverArtOn && report.downloadsOn && report.remindersOn);
    EXPECT_FALSE(report.lyricsOn || report.automaticUpdateChecks || report.appNotificationsOn ||
                 report.wallpaperOwnPicturesOn);
    PrivacyInputs others;
    others.lyricsOn = others.automaticUpdateChecks = others.appNotificationsOn =
        others.wallpaperOwnPicturesOn = true;
    report = PrivacyReport(others);
    EXPECT_TRUE(report.lyricsOn && report.automaticUpdateChecks && report.appNotificationsOn &&
                report.wallpaperOwnPicturesOn);
    EXPECT_FALSE(report.weatherOn || report.coverArtOn || report.downloadsOn || report.remindersOn);
}

TEST(EngineDestinationTest, ShortNamesKeepHostsOutOfTheSupportDetails) {
    EXPECT_EQ(EngineDestination::thisMac().shortName(), "this computer");
    EXPECT_EQ(EngineDestination::anthropic().shortName(), "Anthropic");
    for (const char* known : {"OpenAI", "Together AI", "xAI", "Amazon Bedrock", "Google Vertex AI",
                              "Microsoft Foundry"})
        EXPECT_EQ(EngineDestination::server(known).shortName(), known);
    for (const char* other : {"llm.example.com", "http://", "openai", "10.0.0.5:8080"})
        EXPECT_EQ(EngineDestination::server(other).shortName(), "remote server") << other;
    EXPECT_EQ(EngineDestination::thisMac().recipientName(), std::nullopt);
    EXPECT_EQ(EngineDestination::server("x").recipientName(), "x");
    EXPECT_EQ(engineSlotSentence(EngineSlot::chat, "Anthropic"),
              "What you write in Chat, and any pictures you add, go to Anthropic.");
}

}  // namespace
}  // namespace korvane
