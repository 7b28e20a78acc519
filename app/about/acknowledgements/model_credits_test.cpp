#include "app/about/acknowledgements/model_credits.h"

#include <gtest/gtest.h>

#include "dictation/polish_models/polish_model.h"
#include "dictation/speech_models/asr_model.h"

namespace korvane::app {
namespace {

// Every catalogue entry is credited in catalogue order, and a language model shows the version
// of its installed copy only: the record is found by the model's id, not by its place.
TEST(ModelCredits, ListEveryCatalogueModelWithTheInstalledCopysVersion) {
    const std::vector<PolishModel>& catalogue = PolishModel::all();
    ASSERT_GE(catalogue.size(), 2u);
    InstalledModelRecords installed;
    installed[catalogue[1].id].revision = "0123456789abcdef0123456789abcdef01234567";
    installed["no-such-model"].revision = "fedcba9876543210fedcba9876543210fedcba98";

    const std::vector<PolishModelCredit> credits = polishModelCredits(installed);
    ASSERT_EQ(credits.size(), catalogue.size());
    for (std::size_t i = 0; i < credits.size(); ++i) {
        SCOPED_TRACE(catalogue[i].id);
        EXPECT_EQ(credits[i].name, catalogue[i].name);
        EXPECT_EQ(credits[i].license, catalogue[i].license);
        if (i == 1)
            EXPECT_EQ(credits[i].installedRevision, installed[catalogue[1].id].revision);
        else
            EXPECT_EQ(credits[i].installedRevision, std::nullopt);
    }

    const std::vector<SpeechModelCredit> speech = speechModelCredits();
    ASSERT_EQ(speech.size(), ASRModel::all().size());
    for (std::size_t i = 0; i < speech.size(); ++i) {
        EXPECT_EQ(speech[i].name, ASRModel::all()[i].name);
        EXPECT_EQ(speech[i].license, ASRModel::all()[i].license);
    }

    // The sheet shows the installed one's short revision beside its credit.
    const auto sections = acknowledgementSections(speech, credits);
    bool versionShown = false;
    for (const AcknowledgementSection& section : sections)
        for (const AcknowledgementRow& row : section.rows)
            if (row.name == catalogue[1].name)
                versionShown = row.detail.find("0123456") != std::string::npos;
    EXPECT_TRUE(versionShown);
}

}  // namespace
}  // namespace korvane::app
