#include "app/view_registry/view_registry.h"

#include <gtest/gtest.h>

namespace korvane::app {
namespace {

ViewEntry entry(std::string name, QString source = QStringLiteral("qrc:/View.qml")) {
    return ViewEntry{std::move(name), QUrl(source), {}, {}};
}

TEST(ViewRegistryTest, FindsRegisteredViewsByName) {
    ViewRegistry registry;
    ASSERT_TRUE(registry.add(entry("IslandHome")));
    ASSERT_TRUE(registry.add(entry("island_home-2")));

    ASSERT_NE(registry.find("IslandHome"), nullptr);
    EXPECT_EQ(registry.find("IslandHome")->source, QUrl("qrc:/View.qml"));
    EXPECT_EQ(registry.find("Missing"), nullptr);
    EXPECT_EQ(registry.entries().size(), 2u);
}

TEST(ViewRegistryTest, RejectsEntriesThatCannotBeCheckedOrSaved) {
    struct Case {
        ViewEntry entry;
        const char* code;
    };
    const Case cases[] = {
        {entry("Taken"), "duplicate-view"},
        {entry(""), "invalid-view-name"},
        // The name becomes a screenshot file name: nothing that leaves the output folder.
        {entry("../escape"), "invalid-view-name"},
        {entry("sub/dir"), "invalid-view-name"},
        {entry("with space"), "invalid-view-name"},
        {entry("NoSource", QString()), "missing-view-source"},
    };
    ViewRegistry registry;
    ASSERT_TRUE(registry.add(entry("Taken")));
    for (const auto& testCase : cases) {
        auto added = registry.add(testCase.entry);
        ASSERT_FALSE(added) << testCase.entry.name;
        EXPECT_EQ(added.error().code, testCase.code) << testCase.entry.name;
    }
    EXPECT_EQ(registry.entries().size(), 1u);
}

}  // namespace
}  // namespace korvane::app
