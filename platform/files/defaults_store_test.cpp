#include "platform/files/defaults_store.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/files/defaults_snapshot.h"

namespace korvane::platform {
namespace {

using namespace std::chrono_literals;

TEST(DefaultsReaderTest, TypedGettersAnswerOnlyForTheirOwnKind) {
    const DefaultsSnapshot domain("test", {
                                              {"flag", true},
                                              {"integer", 7},
                                              {"number", 2.5},
                                              {"text", "hello"},
                                              {"data", PlistData{1, 2}},
                                              {"date", PlistDate(1000s)},
                                              {"array", PlistArray{1, "x"}},
                                              {"dictionary", PlistDictionary{{"k", 1}}},
                                          });
    struct Getter {
        std::string_view kind;
        std::function<bool(std::string_view)> answers;
    };
    const Getter getters[] = {
        {"flag", [&](auto key) { return domain.boolFor(key).has_value(); }},
        {"integer", [&](auto key) { return domain.integerFor(key).has_value(); }},
        {"number", [&](auto key) { return domain.numberFor(key).has_value(); }},
        {"text", [&](auto key) { return domain.textFor(key).has_value(); }},
        {"data", [&](auto key) { return domain.dataFor(key).has_value(); }},
        {"date", [&](auto key) { return domain.dateFor(key).has_value(); }},
        {"array", [&](auto key) { return domain.arrayFor(key).has_value(); }},
        {"dictionary", [&](auto key) { return domain.dictionaryFor(key).has_value(); }},
    };
    for (const auto& getter : getters) {
        for (const auto& key : domain.keys()) {
            // A number reader also takes an integer; nothing else crosses kinds.
            const bool expected =
                key == getter.kind || (getter.kind == "number" && key == "integer");
            EXPECT_EQ(getter.answers(key), expected) << getter.kind << "For(\"" << key << "\")";
        }
        EXPECT_FALSE(getter.answers("missing")) << getter.kind;
    }
}

TEST(DefaultsReaderTest, TypedGettersReturnTheStoredValues) {
    const DefaultsSnapshot domain("test", {{"integer", -7}, {"number", 2.5}, {"text", "hello"}});
    EXPECT_EQ(domain.integerFor("integer"), -7);
    EXPECT_EQ(domain.numberFor("integer"), -7.0);
    EXPECT_EQ(domain.numberFor("number"), 2.5);
    EXPECT_EQ(domain.textFor("text"), "hello");
}

}  // namespace
}  // namespace korvane::platform
