#include "app/about/support_details.h"

#include <gtest/gtest.h>

namespace korvane::app {
namespace {

Bundle bundleWith(platform::PlistDictionary info) { return Bundle{std::move(info)}; }

TEST(BundleVersionTest, EmDashForEveryMissingPiece) {
    struct Case {
        const char* name;
        Bundle bundle;
        std::string shortVersion;
        std::string build;
    };
    const Case cases[] = {
        {"both present",
         bundleWith({{"CFBundleShortVersionString", "1.4.2"}, {"CFBundleVersion", "812"}}), "1.4.2",
         "812"},
        {"no dictionary", Bundle{std::nullopt}, "\u2014", "\u2014"},
        {"keys missing", bundleWith({{"CFBundleName", "Korvane"}}), "\u2014", "\u2014"},
        {"values not texts",
         bundleWith({{"CFBundleShortVersionString", 14}, {"CFBundleVersion", true}}), "\u2014",
         "\u2014"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(bundleShortVersion(testCase.bundle), testCase.shortVersion) << testCase.name;
        EXPECT_EQ(bundleBuildVersion(testCase.bundle), testCase.build) << testCase.name;
    }
}

TEST(BundleVersionTest, MainBundleCarriesTheBuiltVersion) {
    EXPECT_NE(bundleShortVersion(Bundle::main()), "\u2014");
    EXPECT_NE(bundleBuildVersion(Bundle::main()), "\u2014");
}

platform::HostFacts laptop() {
    platform::HostFacts facts;
    facts.osName = "Debian GNU/Linux 12 (bookworm)";
    facts.kernelRelease = "6.1.0-18-amd64";
    facts.cpuName = "Intel(R) Core(TM) i7-1165G7";
    facts.machineModel = "ThinkPad X1 Carbon Gen 9";
    return facts;
}

TEST(SupportDetailsTest, FiveLinesInFixedEnglish) {
    const auto bundle =
        bundleWith({{"CFBundleShortVersionString", "1.4.2"}, {"CFBundleVersion", "812"}});
    const std::vector<SupportEngineUse> engines = {
        {"Cleanup", "Gemma 4 E2B", "this Mac"},
        {"Assist", "Claude", "Anthropic"},
    };
    EXPECT_EQ(supportDetails(bundle, laptop(), "Parakeet Ultra", engines, "de"),
              "Korvane 1.4.2 (812)\n"
              "Debian GNU/Linux 12 (bookworm) (6.1.0-18-amd64) \u00b7 Intel(R) Core(TM) i7-1165G7 "
              "\u00b7 ThinkPad X1 Carbon Gen 9\n"
              "Speech: Parakeet Ultra\n"
              "Cleanup: Gemma 4 E2B (this Mac) \u00b7 Assist: Claude (Anthropic)\n"
              "Interface: de");
}

TEST(SupportDetailsTest, UnknownMachineFactsReadAsQuestionMarks) {
    struct Case {
        const char* name;
        void (*change)(platform::HostFacts&);
        std::string line2;
    };
    const Case cases[] = {
        {"model unknown", [](platform::HostFacts& f) { f.machineModel = "Unknown"; },
         "Debian GNU/Linux 12 (bookworm) (6.1.0-18-amd64) \u00b7 Intel(R) Core(TM) i7-1165G7 "
         "\u00b7 ?"},
        {"processor unknown", [](platform::HostFacts& f) { f.cpuName.reset(); },
         "Debian GNU/Linux 12 (bookworm) (6.1.0-18-amd64) \u00b7 ? \u00b7 ThinkPad X1 Carbon Gen 9"},
        {"kernel unknown", [](platform::HostFacts& f) { f.kernelRelease.clear(); },
         "Debian GNU/Linux 12 (bookworm) (?) \u00b7 Intel(R) Core(TM) i7-1165G7 \u00b7 ThinkPad X1 "
         "Carbon Gen 9"},
    };
    for (const auto& testCase : cases) {
        auto facts = laptop();
        testCase.change(facts);
        const auto text = supportDetails(Bundle{std::nullopt}, facts, "Speech", {}, "en");
        const auto start = text.find('\n') + 1;
        EXPECT_EQ(text.substr(start, text.find('\n', start) - start), testCase.line2)
            << testCase.name;
        EXPECT_EQ(text.substr(0, text.find('\n')), "Korvane \u2014 (\u2014)") << testCase.name;
    }
}

TEST(SupportDetailsTest, MailLinkEncodesEverythingSoDetailsCannotAddFields) {
    const auto bundle =
        bundleWith({{"CFBundleShortVersionString", "1.4.2"}, {"CFBundleVersion", "812"}});
    // A model name from outside that tries to end the body and add a recipient.
    const std::string details = "Speech: a&cc=evil@example.com?x=1#frag\nline two";
    EXPECT_EQ(supportMailUrl("support@korvane.app", bundle, details),
              "mailto:support@korvane.app?subject=Korvane%201.4.2%20%28812%29"
              "&body=%0A%0A%0A%E2%80%94%0ASpeech%3A%20a%26cc%3Devil%40example.com%3Fx%3D1%23frag"
              "%0Aline%20two");
}

}  // namespace
}  // namespace korvane::app
