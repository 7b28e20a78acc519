#include "settings/assistant/assistant_scenario.h"

#include "core/localized.h"

namespace korvane {

std::string assistantScenarioTitle(AssistantScenario scenario) {
    switch (scenario) {
        case AssistantScenario::general:
            return localized("AssistantScenario", "General Help");
        case AssistantScenario::interview:
            return localized("AssistantScenario", "Job Interview");
        case AssistantScenario::meeting:
            return localized("AssistantScenario", "Work Meeting");
        case AssistantScenario::salesCall:
            return localized("AssistantScenario", "Sales Call");
        case AssistantScenario::customerSupport:
            return localized("AssistantScenario", "Customer Support");
        case AssistantScenario::exam:
            return localized("AssistantScenario", "Exam or Certification");
        case AssistantScenario::presentation:
            return localized("AssistantScenario", "Presentation Q&A");
    }
    return {};
}

std::string_view assistantScenarioSymbolName(AssistantScenario scenario) {
    switch (scenario) {
        case AssistantScenario::general:
            return "bubble.left.and.bubble.right";
        case AssistantScenario::interview:
            return "briefcase";
        case AssistantScenario::meeting:
            return "person.3";
        case AssistantScenario::salesCall:
            return "chart.line.uptrend.xyaxis";
        case AssistantScenario::customerSupport:
            return "lifepreserver";
        case AssistantScenario::exam:
            return "graduationcap";
        case AssistantScenario::presentation:
            return "rectangle.inset.filled.and.person.filled";
    }
    return {};
}

std::optional<std::string_view> assistantScenarioGuidance(AssistantScenario scenario) {
    switch (scenario) {
        case AssistantScenario::general:
            return std::nullopt;
        case AssistantScenario::interview:
            return "The conversation is a job interview and the user is the candidate. Phrase "
                   "answers exactly as the candidate should deliver them: first person, confident, "
                   "grounded in concrete experience. For technical questions, lead with the "
                   "correct "
                   "answer, then the reasoning the user can repeat out loud. For behavioral "
                   "questions, suggest a brief, specific example shaped as situation \u2192 action "
                   "\u2192 result.";
        case AssistantScenario::meeting:
            return "The conversation is a work meeting. Keep answers actionable and structured: "
                   "the "
                   "user's position or answer first, then the key reasons or steps. Call out "
                   "decisions, owners, and deadlines when they come up.";
        case AssistantScenario::salesCall:
            return "The conversation is a sales call and the user is the seller. Help the user "
                   "move "
                   "the deal forward: answer objections directly, tie capabilities to the needs "
                   "the "
                   "customer has actually stated, and end with a concrete next step the user can "
                   "propose.";
        case AssistantScenario::customerSupport:
            return "The conversation is a customer-support call and the user is the support agent. "
                   "Diagnose before prescribing: name the likely cause based on what the customer "
                   "described, then give clear numbered steps the user can walk the customer "
                   "through. Keep the tone calm and empathetic.";
        case AssistantScenario::exam:
            return "The conversation is an exam or certification interview. Give the precise, "
                   "complete answer a top student would: the correct result first, then the "
                   "definitions, steps, or reasoning that justify it.";
        case AssistantScenario::presentation:
            return "The user is presenting and taking audience questions. Help them answer clearly "
                   "and briefly, credit good questions, and bridge back to the presentation's key "
                   "message.";
    }
    return std::nullopt;
}

}  // namespace korvane
