#include "assistant/views/answers/answer_inline_markup.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

constexpr const char* kMono = "JetBrains Mono";

TEST(AnswerInlineMarkupTest, ShowsTheAnswersEmphasisAndEscapesEverythingElse) {
    struct Case {
        const char* name;
        const char* answer;
        const char* rich;
    };
    const Case cases[] = {
        {"plain text", "Ship it on Friday.", "Ship it on Friday."},
        {"Markdown bold", "The release moves to **Thursday**.",
         "The release moves to <b>Thursday</b>."},
        {"the answer's own bold tag", "The release moves to <b>Thursday</b>.",
         "The release moves to <b>Thursday</b>."},
        {"strong and em tags, any case", "<STRONG>Do</STRONG> it <em>now</em>",
         "<b>Do</b> it <i>now</i>"},
        {"italics with stars and underscores", "*really* and _truly_",
         "<i>really</i> and <i>truly</i>"},
        {"underscores inside words are no marks", "call snake_case_name here",
         "call snake_case_name here"},
        {"a bullet's star is no mark", "* one\n* two", "* one<br>* two"},
        {"code in the monospaced family, its content escaped", "Run `a<b> && c`",
         "Run <span style=\"font-family:'JetBrains Mono'\">a&lt;b&gt; &amp;&amp; c</span>"},
        {"a code tag", "<code>x</code>", "<span style=\"font-family:'JetBrains Mono'\">x</span>"},
        {"runs of spaces are kept", "  indented  twice", "&nbsp;&nbsp;indented &nbsp;twice"},
        {"line breaks", "one\ntwo<br/>three", "one<br>two<br>three"},
        {"bold and italic at once", "***now***", "<b><i>now</i></b>"},
        {"nested marks", "**bold *and italic***", "<b>bold <i>and italic</i></b>"},
        {"an unmatched mark stays as written", "2 ** 3 and <b>open", "2 ** 3 and &lt;b&gt;open"},
        {"crossed marks: the inner one stays as written", "**a *b** c*", "<b>a *b</b> c*"},
        {"other tags are text", "<img src=x onerror=alert(1)> <a href=\"u\">link</a>",
         "&lt;img src=x onerror=alert(1)&gt; &lt;a href=&quot;u&quot;&gt;link&lt;/a&gt;"},
        {"a tag with attributes is text", "<b class=\"x\">hi</b>",
         "&lt;b class=&quot;x&quot;&gt;hi&lt;/b&gt;"},
        {"entities are shown as written", "AT&amp;T &lt;3", "AT&amp;amp;T &amp;lt;3"},
        {"a lone backtick", "it`s", "it`s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answerRichText(c.answer, kMono), c.rich) << c.name;
}

// Whatever the answer holds, the only tags in the rich text are the ones the markup writes.
TEST(AnswerInlineMarkupTest, OnlyItsOwnTagsReachTheView) {
    const char* answers[] = {
        "<script>x</script>",
        "<<b>>",
        "<b><i>x</b></i>",
        "<font color=red>x</font>",
        "<span>x</span>",
        "**<img src=a>**",
        "</b>",
        "<br><br/><BR />",
        "`<a href=x>`",
    };
    const std::string allowed[] = {
        "<b>",    "</b>", "<i>", "</i>", "<br>", "<span style=\"font-family:'JetBrains Mono'\">",
        "</span>"};
    for (const char* answer : answers) {
        const std::string rich = answerRichText(answer, kMono);
        for (std::size_t at = rich.find('<'); at != std::string::npos;
             at = rich.find('<', at + 1)) {
            const bool known = std::any_of(
                std::begin(allowed), std::end(allowed),
                [&](const std::string& tag) { return rich.compare(at, tag.size(), tag) == 0; });
            EXPECT_TRUE(known) << answer << " gave " << rich;
        }
    }
}

TEST(AnswerInlineMarkupTest, StrikesThroughAndMarksTheSearchTermInTheShownText) {
    constexpr const char* kMark = "<span class=\"m\">";
    const struct {
        const char* name;
        const char* answer;
        const char* term;
        const char* rich;
    } cases[] = {
        {"strikethrough", "was ~~Monday~~ now", "", "was <s>Monday</s> now"},
        {"a lone or tripled tilde stays", "~~~x and ~~ y", "", "~~~x and ~~ y"},
        {"no term marks nothing", "plan the plan", "", "plan the plan"},
        {"every match, whatever the case", "Plan the PLAN", "plan",
         "<span class=\"m\">Plan</span> the <span class=\"m\">PLAN</span>"},
        {"markup marks do not count and the mark does not straddle a tag", "re**view** it",
         "review", "<span class=\"m\">re</span><b><span class=\"m\">view</span></b> it"},
        {"across a line break", "one\ntwo", "e\nt",
         "on<span class=\"m\">e</span><br><span class=\"m\">t</span>wo"},
        {"escaped characters are marked whole", "a<b & c", "<b &",
         "a<span class=\"m\">&lt;b &amp;</span> c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answerRichText(c.answer, kMono, c.term, kMark), c.rich) << c.name;

    std::string many;
    for (int i = 0; i < 60; ++i)
        many += "x ";
    const std::string rich = answerRichText(many, kMono, "x", kMark);
    std::size_t marks = 0;
    for (std::size_t at = rich.find(kMark); at != std::string::npos; at = rich.find(kMark, at + 1))
        ++marks;
    EXPECT_EQ(marks, 48u);
}

}  // namespace
}  // namespace korvane
