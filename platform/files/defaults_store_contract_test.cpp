// The user-defaults store's contract, over the sim and over the JSON files of the Linux store.

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/files/defaults_store.h"
#include "platform/linux/files/defaults/defaults_store_json.h"
#include "platform/linux/files/defaults/plist_json.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace defaults_store_contract {

using namespace std::chrono_literals;

struct SimBackend {
    static constexpr const char* kName = "Sim";
    DefaultsStore& port() { return store; }
    // Another program's preferences, as they are before the store is asked for them.
    void putForeignDomain(const std::string& name, const PlistDictionary& values) {
        store.setForeignDomain(name, values);
    }

    DefaultsStoreSim store;
};

struct JsonBackend {
    static constexpr const char* kName = "Json";
    JsonBackend() {
        DefaultsStoreJsonOptions options;
        options.folder = temp.path() / "Korvane";
        options.foreignFolder = temp.path() / "preferences";
        store = std::make_unique<DefaultsStoreJson>(scheduler, options);
    }
    DefaultsStore& port() { return *store; }
    void putForeignDomain(const std::string& name, const PlistDictionary& values) {
        ASSERT_TRUE(writeFileAtomically(temp.path() / "preferences" / (name + ".json"),
                                        encodeDefaultsJson(values))
                        .ok());
    }

    testing::TempFolder temp;
    ManualScheduler scheduler;
    std::unique_ptr<DefaultsStoreJson> store;
};

template <class Backend>
using DefaultsStoreContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, JsonBackend>;
TYPED_TEST_SUITE(DefaultsStoreContractTest, Backends, testing::BackendNames);

TYPED_TEST(DefaultsStoreContractTest, EveryKindReadsBackAsSet) {
    const PlistDictionary values = {
        {"flag", true},
        {"integer.max", std::numeric_limits<std::int64_t>::max()},
        {"number.whole", 2.0},
        {"number.tenth", 0.1},
        {"text", "Grüße ✓ \"q\" \\ \n"},
        {"data", PlistData{0, 0x7f, 0xff}},
        {"date", PlistDate(1'767'225'600'123'456'789ns)},
        {"array", PlistArray{1, 1.0, "1", PlistArray{}}},
        {"dictionary", PlistDictionary{{"$date", "not a date"}, {"inner", PlistDictionary{}}}},
    };
    DefaultsDomain& domain = this->port().standard();
    EXPECT_EQ(domain.name(), kStandardDefaultsDomain);
    for (const auto& [key, value] : values)
        domain.set(key, value);
    EXPECT_EQ(domain.snapshot(), values);
    std::vector<std::string> keys;
    for (const auto& entry : values)
        keys.push_back(entry.first);
    EXPECT_EQ(domain.keys(), keys) << "sorted";
    EXPECT_EQ(domain.get("text"), values.at("text"));
    EXPECT_EQ(domain.integerFor("integer.max"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(domain.get("number.whole")->kind(), PlistKind::Number) << "2.0 stays a number";
    EXPECT_EQ(domain.numberFor("number.whole"), 2.0);
    EXPECT_EQ(domain.integerFor("number.whole"), std::nullopt);
    EXPECT_EQ(domain.get("missing"), std::nullopt);
    EXPECT_TRUE(domain.flush().ok());
}

TYPED_TEST(DefaultsStoreContractTest, ChangesReplaceAndRemoveKeys) {
    DefaultsDomain& domain = this->port().standard();
    EXPECT_TRUE(domain.flush().ok()) << "nothing pending";
    domain.set("a", 1);
    domain.set("b", "two");
    domain.set("a", "one");
    domain.remove("b");
    domain.remove("never-set");
    EXPECT_EQ(domain.snapshot(), (PlistDictionary{{"a", "one"}}));
    EXPECT_TRUE(domain.flush().ok());
    EXPECT_EQ(domain.snapshot(), (PlistDictionary{{"a", "one"}}));
}

TYPED_TEST(DefaultsStoreContractTest, ForeignDomainsAreReadAsTheyAreAndEmptyWhenAbsent) {
    this->backend().putForeignDomain("org.example.Screenshots",
                                     {{"location", "~/Screenshots"}, {"show-thumbnail", false}});
    const auto present = this->port().foreignDomain("org.example.Screenshots");
    EXPECT_EQ(present->name(), "org.example.Screenshots");
    EXPECT_EQ(present->textFor("location"), "~/Screenshots");
    EXPECT_EQ(present->boolFor("show-thumbnail"), false);

    const auto absent = this->port().foreignDomain("org.example.Absent");
    EXPECT_EQ(absent->name(), "org.example.Absent");
    EXPECT_TRUE(absent->snapshot().empty());
    EXPECT_TRUE(this->port().foreignDomain("../Korvane/app.korvane.Korvane")->keys().empty());
}

TYPED_TEST(DefaultsStoreContractTest, TheProgramsOwnDomainReadsAsForeignWithUnsavedChanges) {
    this->port().standard().set("a", 1);
    const auto own = this->port().foreignDomain(kStandardDefaultsDomain);
    EXPECT_EQ(own->integerFor("a"), 1);
    // A snapshot: later changes do not reach it.
    this->port().standard().set("a", 2);
    EXPECT_EQ(own->integerFor("a"), 1);
}

}  // namespace defaults_store_contract
}  // namespace korvane::platform
