#include "tools/mirrored_notification_text.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(MirroredNotificationTextTest, MarkupBecomesPlainText) {
    struct Case {
        const char* markup;
        const char* text;
    } cases[] = {
        {"<b>Ana</b> &amp; <i>Ben</i>", "Ana & Ben"},
        {"<a href=\"https://example.org\">the link</a>", "the link"},
        {"<img src=\"file:///etc/passwd\" alt=\"x\"/>seen", "seen"},
        {"1 &lt; 2 &gt; 0 &quot;q&quot; &apos;a&apos; &#65;&#x42;", "1 < 2 > 0 \"q\" 'a' AB"},
        {"line<br/>next", "line\nnext"},
        {"&bogus; &#0; &#xD800; & alone", "&bogus; &#0; &#xD800; & alone"},
        {"cut <b unclosed", "cut "},
        {"plain text", "plain text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(notificationPlainText(c.markup), c.text) << c.markup;
}

TEST(MirroredNotificationTextTest, TextsAreTidiedAndAHugeBodyIsCutAtACharacter) {
    const auto notification =
        mirroredNotification("id", "  Mail\n App ", "Lunch\t at  noon", "  one  \n\n\t two\n");
    EXPECT_EQ(notification.appName, "Mail App");
    EXPECT_EQ(notification.title, "Lunch at noon");
    EXPECT_EQ(notification.body, "one\ntwo");
    // Every line break of Unicode ends a line: CR, a CR LF pair, vertical tab, form feed, NEL,
    // the line and the paragraph separators.
    EXPECT_EQ(mirroredNotification("id", "A", "T", "a\rb\r\nc\vd\fe\u0085f\u2028g\u2029 h ").body,
              "a\nb\nc\nd\ne\nf\ng\nh");

    std::string huge;
    while (huge.size() < 1'000'000)
        huge += "é";
    const auto big = mirroredNotification("big", "A", "T", huge);
    EXPECT_LE(big.body.size(), kMirroredBodyLimit);
    EXPECT_EQ(big.body.size() % 2, 0u) << "a character was cut in two";
}

}  // namespace
}  // namespace korvane
