#include "assistant/templates/assistant_template_editing.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(AssistantTemplateEditing, ANameOfWhiteSpaceAndLineBreaksCannotBeSaved) {
    struct Case {
        const char* name;
        bool canSave;
    };
    const Case cases[] = {
        {"", false},           {"   ", false},
        {" \n\t\r\n ", false}, {"\u00a0\u2028", false},
        {"x", true},           {"  Java interviews  ", true},
    };
    for (const Case& c : cases) {
        AssistantTemplate draft;
        draft.name = c.name;
        EXPECT_EQ(canSaveAssistantTemplate(draft), c.canSave) << c.name;
    }
}

TEST(AssistantTemplateEditing, SaveTrimsTheNameAloneAndKeepsTheId) {
    AssistantTemplate draft;
    draft.id = Uuid::random();
    draft.name = "  Java interviews\n";
    draft.scenario = AssistantScenario::interview;
    draft.role = "  Senior developer ";
    draft.attendees = " Ann (PM) ";
    draft.context = "\nBe brief.\n";
    draft.defaultLabel = " Interviews ";
    const AssistantTemplate saved = assistantTemplateToSave(draft);
    AssistantTemplate expected = draft;
    expected.name = "Java interviews";
    EXPECT_EQ(saved, expected);
}

TEST(AssistantTemplateEditing, TheHeadingSaysWhetherTheTemplateIsNew) {
    EXPECT_EQ(assistantTemplateEditorHeading(true), "New Template");
    EXPECT_EQ(assistantTemplateEditorHeading(false), "Edit Template");
}

}  // namespace
}  // namespace korvane
