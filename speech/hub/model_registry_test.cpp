#include "speech/hub/model_registry.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "core/testing/log_capture.h"

namespace korvane::speech {
namespace {

class ModelRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMinimumLogLevel(LogLevel::Debug);
        devNull_ = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        AppLogger::setConsoleDescriptorsForTest(devNull_, devNull_);
    }
    void TearDown() override {
        AppLogger::setConsoleDescriptorsForTest(-1, -1);
        ::close(devNull_);
        setMinimumLogLevel(LogLevel::Info);
    }

    korvane::testing::LogCapture logs_;
    int devNull_ = -1;
};

TEST_F(ModelRegistryTest, BaseUrlPrefersOverrideThenRegistryThenModelRegistryVariable) {
    struct Case {
        std::map<std::string, std::string, std::less<>> variables;
        std::string expected;
    };
    const Case cases[] = {
        {{}, std::string(ModelRegistry::publicHubUrl)},
        {{{"MODEL_REGISTRY_URL", "https://models.example"}}, "https://models.example"},
        {{{"REGISTRY_URL", "http://mirror.local:8080/hub"},
          {"MODEL_REGISTRY_URL", "https://models.example"}},
         "http://mirror.local:8080/hub"},
    };
    for (const auto& c : cases) {
        ModelRegistry registry(fixedEnvironment(c.variables));
        EXPECT_EQ(registry.baseURL(), c.expected);
        registry.setBaseURL("https://override.example");
        EXPECT_EQ(registry.baseURL(), "https://override.example");
    }
    EXPECT_FALSE(ModelRegistry::publicHubUrl.ends_with("/"));
    EXPECT_TRUE(ModelRegistry::publicHubUrl.starts_with("https://"));
}

TEST_F(ModelRegistryTest, EnvironmentIsReadOnEveryCallUntilOverridden) {
    std::string current = "https://first.example";
    ModelRegistry registry([&current](std::string_view name) -> std::optional<std::string> {
        if (name == "REGISTRY_URL")
            return current;
        return std::nullopt;
    });
    EXPECT_EQ(registry.baseURL(), "https://first.example");
    current = "https://second.example";
    EXPECT_EQ(registry.baseURL(), "https://second.example");
}

TEST_F(ModelRegistryTest, LongestMatchingRepositoryKeyWins) {
    ModelRegistry registry(fixedEnvironment({}));
    registry.setRepoOverrides({{"Tamberforge", "Mirror"},
                               {"Tamberforge/kokoro-82m-coreml", "Fork/kokoro"},
                               {"Tamberforge/kokoro", "Wrong/prefix"}});
    struct Case {
        const char* id;
        const char* expected;
    };
    const Case cases[] = {
        {"Tamberforge/kokoro-82m-coreml", "Fork/kokoro"},
        {"Tamberforge/kokoro-82m-coreml/ANE", "Fork/kokoro/ANE"},
        {"Tamberforge/silero-vad-coreml", "Mirror/silero-vad-coreml"},
        {"Tamberforge", "Mirror"},
        {"TamberforgeLabs/silero-vad-coreml", "TamberforgeLabs/silero-vad-coreml"},
        {"Other/kokoro-82m-coreml", "Other/kokoro-82m-coreml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(registry.resolveRepoID(c.id), c.expected) << c.id;
}

TEST_F(ModelRegistryTest, RevisionOverridesReplaceTheDefault) {
    ModelRegistry registry(fixedEnvironment({}));
    const std::string pinned = "df2625ac79a7ac6b65ad868fee6d80f320da4232";
    EXPECT_EQ(registry.resolveRevision("Tamberforge/speaker-diarization-coreml", pinned), pinned);
    registry.setRevisionOverrides(
        {{"Tamberforge/speaker-diarization-coreml", "main"}, {"Tamberforge/ls-eend-coreml", "v2"}});
    EXPECT_EQ(registry.resolveRevision("Tamberforge/speaker-diarization-coreml", pinned), "main");
    EXPECT_EQ(registry.resolveRevision("Tamberforge/ls-eend-coreml/optimized/ami", "main"), "v2");
    EXPECT_EQ(registry.resolveRevision("Tamberforge/ls-eend-coremlx", "main"), "main");
}

TEST_F(ModelRegistryTest, AddressFormsJoinBaseIdAndPathVerbatim) {
    ModelRegistry registry(fixedEnvironment({{"REGISTRY_URL", "http://127.0.0.1:9000"}}));
    registry.setRepoOverrides({{"Tamberforge/pocket-tts-coreml", "Fork/pocket"}});
    EXPECT_EQ(
        registry.resolveURL("Tamberforge/pocket-tts-coreml", "constants_bin/a.bin", "main").value(),
        "http://127.0.0.1:9000/Fork/pocket/resolve/main/constants_bin/a.bin");
    EXPECT_EQ(registry.apiModelsURL("Tamberforge/kokoro-82m-coreml", "tree/main/ANE").value(),
              "http://127.0.0.1:9000/api/models/Tamberforge/kokoro-82m-coreml/tree/main/ANE");
    EXPECT_EQ(registry.apiDatasetsURL("Tamberforge/pocket-tts-coreml", "tree/main").value(),
              "http://127.0.0.1:9000/api/datasets/Tamberforge/pocket-tts-coreml/tree/main");
    EXPECT_EQ(registry.datasetFileURL("Tamberforge/voices", "en/alba.wav").value(),
              "http://127.0.0.1:9000/datasets/Tamberforge/voices/resolve/main/en/alba.wav");
    EXPECT_EQ(registry.datasetResolveBase("Tamberforge/voices"),
              "http://127.0.0.1:9000/datasets/Tamberforge/voices/resolve/main");
}

TEST_F(ModelRegistryTest, TextThatIsNoAddressFailsWithTheWholeText) {
    ModelRegistry registry(fixedEnvironment({}));
    registry.setBaseURL("https://hub.example");
    const char* badPaths[] = {"my file.bin", "a\"b", "caf\xC3\xA9.bin", "100%.bin", "a<b>"};
    for (const char* path : badPaths) {
        const auto result = registry.datasetFileURL("Tamberforge/voices", path);
        ASSERT_FALSE(result.ok()) << path;
        const std::string text =
            std::string("https://hub.example/datasets/Tamberforge/voices/resolve/main/") + path;
        EXPECT_EQ(result.error().text, text);
        EXPECT_EQ(result.error().description(), "Invalid URL construction: " + text);
    }
    EXPECT_TRUE(registry.resolveURL("Tamberforge/x", "a%20b.bin", "main").ok());
    EXPECT_FALSE(registry.resolveURL("Tamberforge/x", "a.bin", "my branch").ok());
}

struct ProxyCase {
    const char* value;
    std::optional<std::pair<std::string, int>> expected;
};

TEST_F(ModelRegistryTest, ProxyAddressNeedsHostAndPort) {
    const ProxyCase cases[] = {
        {"http://proxy.example:3128", std::pair<std::string, int>{"proxy.example", 3128}},
        {"https://10.0.0.1:8443/", std::pair<std::string, int>{"10.0.0.1", 8443}},
        {"socks5://user:secret@proxy.example:1080",
         std::pair<std::string, int>{"proxy.example", 1080}},
        {"http://[::1]:3128", std::pair<std::string, int>{"::1", 3128}},
        {"http://proxy.example", std::nullopt},
        {"http://proxy.example:", std::nullopt},
        {"proxy.example:3128", std::nullopt},
        {"http://:3128", std::nullopt},
        {"http://proxy.example:70000", std::nullopt},
        {"http://proxy.example:0", std::nullopt},
        {"http://proxy.example:31x8", std::nullopt},
        {"http://proxy example:3128", std::nullopt},
        {"", std::nullopt},
    };
    ModelRegistry registry(fixedEnvironment({}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto settings = registry.proxySettings(c.value, ProxyScheme::http);
        ASSERT_EQ(settings.has_value(), c.expected.has_value());
        if (!settings)
            continue;
        EXPECT_EQ(settings->host, c.expected->first);
        EXPECT_EQ(settings->port, c.expected->second);
        EXPECT_EQ(settings->scheme, ProxyScheme::http);
    }
}

TEST_F(ModelRegistryTest, InvalidProxyIsReportedAndTheOtherSchemeStillApplies) {
    ModelRegistry registry(fixedEnvironment(
        {{"https_proxy", "http://secure.example:8443"}, {"http_proxy", "http://plain.example"}}));
    const auto configuration = registry.proxyConfiguration();
    ASSERT_TRUE(configuration.has_value());
    EXPECT_EQ(configuration->https, (ProxySettings{ProxyScheme::https, "secure.example", 8443}));
    EXPECT_EQ(configuration->http, std::nullopt);

    ASSERT_EQ(logs_.lines().size(), 2u);
    EXPECT_EQ(logs_.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(logs_.lines()[0].message, "Configured HTTPS proxy: secure.example:8443");
    EXPECT_EQ(logs_.lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(logs_.lines()[1].message, "Invalid HTTP proxy URL: http://plain.example");
    EXPECT_EQ(logs_.lines()[1].category, "ModelRegistry");
}

TEST_F(ModelRegistryTest, ProxyConfigurationReadsOnlyLowerCaseVariables) {
    EXPECT_EQ(ModelRegistry(fixedEnvironment({})).proxyConfiguration(), std::nullopt);
    EXPECT_EQ(ModelRegistry(fixedEnvironment({{"HTTPS_PROXY", "http://p.example:1"},
                                              {"HTTP_PROXY", "http://p.example:2"}}))
                  .proxyConfiguration(),
              std::nullopt);
    EXPECT_EQ(ModelRegistry(fixedEnvironment({{"http_proxy", "nonsense"}})).proxyConfiguration(),
              std::nullopt);
}

TEST_F(ModelRegistryTest, CredentialsInAProxyAddressNeverReachTheLog) {
    const char* values[] = {
        "http://alice:hunter2@proxy.example",       // no port: rejected and logged
        "http://alice:hun/ter2@proxy.example",      // a "/" inside the password
        "alice:hunter2@proxy.example",              // no scheme
        "http://alice:hunter2@proxy example:3128",  // unparsable
        "http://alice:hunter2@proxy.example:3128",  // accepted: only host and port logged
    };
    ModelRegistry registry(fixedEnvironment({}));
    for (const char* value : values)
        registry.proxySettings(value, ProxyScheme::https);
    ASSERT_EQ(logs_.lines().size(), std::size(values));
    for (const auto& line : logs_.lines()) {
        EXPECT_EQ(line.message.find("hunter2"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("hun/ter2"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("alice"), std::string::npos) << line.message;
    }
    EXPECT_EQ(logs_.lines()[0].message, "Invalid HTTPS proxy URL: http://<redacted>@proxy.example");
    EXPECT_EQ(logs_.lines()[4].message, "Configured HTTPS proxy: proxy.example:3128");
}

TEST_F(ModelRegistryTest, OverrideTablesCanBeReplacedWhileDownloadsReadThem) {
    ModelRegistry registry(fixedEnvironment({}));
    // Many long keys so that a torn read would walk freed nodes and strings.
    auto table = [](const std::string& target) {
        OverrideTable t;
        for (int i = 0; i < 32; ++i) {
            t.emplace("Tamberforge/unused-repository-with-a-long-name-" + std::to_string(i),
                      target + "/" + std::to_string(i));
        }
        t.emplace("Tamberforge", target);
        return t;
    };
    const OverrideTable first = table("MirrorA");
    const OverrideTable second = table("MirrorB");
    registry.setRepoOverrides(first);
    registry.setRevisionOverrides(first);

    std::atomic<bool> stop{false};
    std::atomic<int> unexpected{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 2; ++r) {
        readers.emplace_back([&] {
            while (!stop) {
                const auto id = registry.resolveRepoID("Tamberforge/silero-vad-coreml");
                const auto revision = registry.resolveRevision("Tamberforge/x", "main");
                if (id != "MirrorA/silero-vad-coreml" && id != "MirrorB/silero-vad-coreml") {
                    ++unexpected;
                }
                if (revision != "MirrorA" && revision != "MirrorB")
                    ++unexpected;
            }
        });
    }
    for (int i = 0; i < 500; ++i) {
        registry.setRepoOverrides(i % 2 ? first : second);
        registry.setRevisionOverrides(i % 2 ? first : second);
        registry.setBaseURL(i % 2 ? "https://a.example" : "https://b.example");
    }
    stop = true;
    for (auto& reader : readers)
        reader.join();
    EXPECT_EQ(unexpected.load(), 0);
}

}  // namespace
}  // namespace korvane::speech
