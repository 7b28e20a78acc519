#pragma once

// ClipboardServiceSim: a ClipboardService for tests that records every call, in order, as a line
// in `calls` ("start", "use <id> pastePlainText", ...) and answers what the test sets, at once.

#include <string>
#include <vector>

#include "tools/clipboard/clipboard_service.h"

namespace korvane::testing {

class ClipboardServiceSim final : public ClipboardService {
public:
    void start() override { calls.push_back("start"); }
    void use(Uuid clip, ClipUse how, std::function<void(ClipUseOutcome)> done) override {
        static constexpr const char* kUses[] = {"paste", "pastePlainText", "copy"};
        calls.push_back("use " + clip.toString() + " " + kUses[static_cast<int>(how)]);
        done(useOutcome);
    }
    void copyText(Uuid clip, std::function<void(ClipTextCopy)> done) override {
        calls.push_back("copyText " + clip.toString());
        done({recognisedText, recognisedText.has_value() && textCopies});
    }
    void open(Uuid clip) override { calls.push_back("open " + clip.toString()); }

    std::vector<std::string> calls;
    ClipUseOutcome useOutcome = ClipUseOutcome::pasted;
    std::optional<std::string> recognisedText;
    // Whether the clipboard takes the recognised text.
    bool textCopies = true;
};

}  // namespace korvane::testing
