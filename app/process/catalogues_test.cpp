// Every committed catalogue against the texts of the sources: each text translated, with the
// values, plural forms and rich-text tags of its English text, and the catalogue up to date with
// the sources (an `update_translations` run would change nothing in it). The English catalogue is
// the one the build collects from the sources (cmake/KorvaneCatalogues.cmake).

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/messagepattern.h>
#include <unicode/plurrule.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/process/app_language.h"

namespace korvane::app {
namespace {

struct Message {
    std::string context;
    std::string source;
    std::string translation;
    bool finished = false;
    bool vanished = false;  // kept by lupdate for a text the sources no longer have

    std::string where() const { return context + ": \"" + source + "\""; }
};

struct Catalogue {
    std::string language;
    std::vector<Message> messages;
};

// A catalogue as Qt Linguist writes it: <TS language=...>, <context><name>, <message> with its
// <source> and <translation type="unfinished|vanished|obsolete">.
std::optional<Catalogue> readCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Catalogue catalogue;
    QXmlStreamReader xml(&file);
    std::string context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language =
                xml.attributes().value(QLatin1String("language")).toString().toStdString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText().toStdString();
        } else if (name == QLatin1String("message")) {
            message = Message{.context = context};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText().toStdString();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.vanished =
                type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            message.translation = xml.readElementText().toStdString();
            message.finished = type.isEmpty() && !message.translation.empty();
            catalogue.messages.push_back(message);
        }
    }
    if (xml.hasError())
        return std::nullopt;
    return catalogue;
}

// Whether `text` is in ICU's message syntax (a count's forms): it holds "{name, plural, ...".
bool isMessage(const std::string& text) {
    static const QRegularExpression choice(
        QStringLiteral(R"(\{\s*\w+\s*,\s*(plural|selectordinal|select)\s*,)"));
    return choice.match(QString::fromStdString(text)).hasMatch();
}

std::unique_ptr<icu::MessagePattern> parsedMessage(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    auto pattern =
        std::make_unique<icu::MessagePattern>(icu::UnicodeString::fromUTF8(text), &where, status);
    return U_FAILURE(status) ? nullptr : std::move(pattern);
}

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// A message's values with how each is used, "count/plural", "file/none": a translation keeps
// them all.
std::set<std::string> messageValues(const icu::MessagePattern& pattern) {
    std::set<std::string> values;
    for (int32_t i = 0; i + 1 < pattern.countParts(); ++i) {
        const auto& part = pattern.getPart(i);
        const auto& name = pattern.getPart(i + 1);
        if (part.getType() == UMSGPAT_PART_TYPE_ARG_START &&
            name.getType() == UMSGPAT_PART_TYPE_ARG_NAME)
            values.insert(utf8(pattern.getSubstring(name)) + "/" +
                          std::to_string(static_cast<int>(part.getArgType())));
    }
    return values;
}

// The forms of each count of a message, by the count's name: each form's keyword ("one",
// "=0") and text.
std::map<std::string, std::vector<std::pair<std::string, std::string>>> messageForms(
    const icu::MessagePattern& pattern) {
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> forms;
    const icu::UnicodeString text = pattern.getPatternString();
    for (int32_t i = 0; i + 1 < pattern.countParts(); ++i) {
        const auto& start = pattern.getPart(i);
        if (start.getType() != UMSGPAT_PART_TYPE_ARG_START ||
            (start.getArgType() != UMSGPAT_ARG_TYPE_PLURAL &&
             start.getArgType() != UMSGPAT_ARG_TYPE_SELECTORDINAL))
            continue;
        const std::string name = utf8(pattern.getSubstring(pattern.getPart(i + 1)));
        const int32_t limit = pattern.getLimitPartIndex(i);
        for (int32_t j = i + 2; j < limit; ++j) {
            const auto& selector = pattern.getPart(j);
            if (selector.getType() != UMSGPAT_PART_TYPE_ARG_SELECTOR)
                continue;
            const int32_t messageStart =
                j + 1 < limit && pattern.getPart(j + 1).getType() == UMSGPAT_PART_TYPE_ARG_INT
                    ? j + 2
                    : j + 1;
            const int32_t messageLimit = pattern.getLimitPartIndex(messageStart);
            const int32_t from = pattern.getPart(messageStart).getLimit();
            const int32_t to = pattern.getPart(messageLimit).getIndex();
            forms[name].emplace_back(utf8(pattern.getSubstring(selector)),
                                     utf8(text.tempSubStringBetween(from, to)));
            j = messageLimit;
        }
        i = limit;
    }
    return forms;
}

// The values a plain text takes, sorted: fmt's "{}" and "{0}", and Qt's "%1" and "%n"
// (with their "L" for the locale's digits).
std::vector<std::string> plainValues(const std::string& text) {
    static const QRegularExpression value(QStringLiteral(R"(\{\d*\}|%L?\d+|%n)"));
    std::vector<std::string> values;
    auto found = value.globalMatch(QString::fromStdString(text));
    while (found.hasNext())
        values.push_back(found.next().captured().toStdString());
    std::sort(values.begin(), values.end());
    return values;
}

// The rich-text tags of a text, sorted, a link with its address: "<b>", "</b>", "<a href=...>".
std::vector<std::string> tagsOf(const std::string& text) {
    static const QRegularExpression tag(QStringLiteral(R"(</?[a-zA-Z][^<>]*>)"));
    std::vector<std::string> tags;
    auto found = tag.globalMatch(QString::fromStdString(text));
    while (found.hasNext())
        tags.push_back(found.next().captured().toStdString());
    std::sort(tags.begin(), tags.end());
    return tags;
}

// The keywords of `language`'s plural rules ("one", "few", "many", "other" for Polish), and
// whether each of them holds a single number only (Polish "one" is 1, Ukrainian "one" 1, 21,
// 31, ...): a form may leave its "#" out only then.
struct PluralKeywords {
    std::set<std::string> all;
    std::set<std::string> single;
};

PluralKeywords pluralKeywords(const std::string& language) {
    PluralKeywords keywords;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale(language.c_str()), status));
    if (U_FAILURE(status) || !rules)
        return keywords;
    const std::unique_ptr<icu::StringEnumeration> names(rules->getKeywords(status));
    for (const char* name = names ? names->next(nullptr, status) : nullptr; name;
         name = names->next(nullptr, status))
        keywords.all.insert(name);
    // The whole counts up to 1000 that each keyword takes: a rule of one number takes one.
    std::map<std::string, int> counts;
    for (int n = 0; n <= 1000; ++n)
        ++counts[utf8(rules->select(static_cast<int32_t>(n)))];
    for (const auto& [keyword, taken] : counts) {
        if (taken == 1)
            keywords.single.insert(keyword);
    }
    return keywords;
}

// What is wrong with one translated message; empty when nothing is.
std::vector<std::string> faultsOf(const Message& message, const PluralKeywords& keywords) {
    std::vector<std::string> faults;
    if (tagsOf(message.translation) != tagsOf(message.source))
        faults.push_back("its rich-text tags differ from the English text's");
    if (!isMessage(message.source)) {
        if (plainValues(message.translation) != plainValues(message.source))
            faults.push_back("its {} or % values differ from the English text's");
        return faults;
    }
    const auto source = parsedMessage(message.source);
    const auto translation = parsedMessage(message.translation);
    if (!translation) {
        faults.push_back("ICU cannot read it");
        return faults;
    }
    if (!source || messageValues(*translation) != messageValues(*source))
        faults.push_back("its named values differ from the English text's");
    const auto englishForms = source ? messageForms(*source) : decltype(messageForms(*source)){};
    for (const auto& [count, forms] : messageForms(*translation)) {
        std::set<std::string> given;
        for (const auto& [keyword, text] : forms) {
            given.insert(keyword);
            if (keyword.front() != '=' && !keywords.all.contains(keyword))
                faults.push_back("\"" + keyword + "\" is no plural form of its language");
        }
        for (const std::string& keyword : keywords.all) {
            if (!given.contains(keyword))
                faults.push_back("the \"" + keyword + "\" form of {" + count + "} is missing");
        }
        // The count shows in every form where English shows it, but in a form of one number.
        const auto english = englishForms.find(count);
        const bool englishShowsIt =
            english != englishForms.end() &&
            std::all_of(english->second.begin(), english->second.end(), [](const auto& form) {
                return form.second.find('#') != std::string::npos;
            });
        for (const auto& [keyword, text] : forms) {
            if (englishShowsIt && text.find('#') == std::string::npos &&
                !keywords.single.contains(keyword) && keyword.front() != '=')
                faults.push_back("its \"" + keyword + "\" form leaves out the count");
        }
    }
    return faults;
}

std::string listed(const std::vector<std::string>& lines, std::size_t most = 40) {
    std::string text;
    for (std::size_t i = 0; i < std::min(lines.size(), most); ++i)
        text += "\n  " + lines[i];
    if (lines.size() > most)
        text += "\n  ... and " + std::to_string(lines.size() - most) + " more";
    return text;
}

// The catalogue file's code of an offered language: "pt-BR" is korvane_pt_BR.ts.
std::string fileCode(std::string code) {
    std::replace(code.begin(), code.end(), '-', '_');
    return code;
}

class CataloguesTest : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        english = readCatalogue(QStringLiteral(KORVANE_ENGLISH_CATALOGUE));
    }
    static inline std::optional<Catalogue> english;
};

TEST_P(CataloguesTest, EveryTextIsTranslatedWithItsValuesFormsAndTagsAndTheCatalogueIsCurrent) {
    ASSERT_TRUE(english) << "the English catalogue cannot be read: " KORVANE_ENGLISH_CATALOGUE;
    const std::string code = fileCode(GetParam());
    const QString path = QStringLiteral(KORVANE_SOURCE_DIR "/resources/translations/korvane_") +
                         QString::fromStdString(code) + QStringLiteral(".ts");
    const auto catalogue = readCatalogue(path);
    ASSERT_TRUE(catalogue) << path.toStdString() << " is missing or is no catalogue";
    EXPECT_EQ(catalogue->language, code) << "the catalogue names another language";

    std::set<std::pair<std::string, std::string>> sources;
    for (const Message& message : english->messages)
        sources.emplace(message.context, message.source);
    const PluralKeywords keywords = pluralKeywords(code);
    ASSERT_FALSE(keywords.all.empty()) << "ICU has no plural rules for " << code;

    std::vector<std::string> unfinished, faulty, vanished;
    std::set<std::pair<std::string, std::string>> kept;
    for (const Message& message : catalogue->messages) {
        if (message.vanished || !sources.contains({message.context, message.source})) {
            vanished.push_back(message.where());
            continue;
        }
        kept.emplace(message.context, message.source);
        if (!message.finished) {
            unfinished.push_back(message.where());
            continue;
        }
        for (const std::string& fault : faultsOf(message, keywords))
            faulty.push_back(message.where() + ": " + fault);
    }
    std::vector<std::string> missing;
    for (const Message& message : english->messages) {
        if (!kept.contains({message.context, message.source}))
            missing.push_back(message.where());
    }
    EXPECT_TRUE(faulty.empty()) << faulty.size()
                                << " translations do not fit their texts:" << listed(faulty);
    EXPECT_TRUE(missing.empty() && vanished.empty())
        << "the catalogue is older than the sources (run the update_translations target): "
        << missing.size() << " texts are not in it, " << vanished.size()
        << " it holds are no longer the program's:" << listed(missing, 20) << listed(vanished, 20);
    EXPECT_TRUE(unfinished.empty())
        << unfinished.size() << " texts are not translated yet:" << listed(unfinished, 20);
}

std::vector<std::string> offeredTranslations() {
    std::vector<std::string> codes;
    for (const AppLanguage& language : AppLanguage::all()) {
        if (!language.code.empty() && language.code != "en")
            codes.push_back(language.code);
    }
    return codes;
}

INSTANTIATE_TEST_SUITE_P(Language, CataloguesTest, ::testing::ValuesIn(offeredTranslations()),
                         [](const auto& info) { return fileCode(info.param); });

// The checks themselves, on texts whose faults are known.
TEST(CatalogueChecksTest, FindTheFaultsOfATranslation) {
    struct Case {
        const char* language;
        const char* source;
        const char* translation;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"de", "Korvane {} is ready to install.", "Korvane {} ist bereit.", {}},
        {"de",
         "Korvane {} is ready to install.",
         "Korvane ist bereit.",
         {"its {} or % values differ from the English text's"}},
        {"de", "Remove %1", "%1 entfernen", {}},
        {"de", "Remove %1", "Entfernen", {"its {} or % values differ from the English text's"}},
        {"de", "Press <b>Ctrl</b>", "Drücken Sie <b>Strg</b>", {}},
        {"de",
         "Press <b>Ctrl</b>",
         "Drücken Sie Strg",
         {"its rich-text tags differ from the English text's"}},
        {"pl",
         "{count, plural, one {# word} other {# words}}",
         "{count, plural, one {# słowo} few {# słowa} many {# słów} other {# słowa}}",
         {}},
        {"pl",
         "{count, plural, one {# word} other {# words}}",
         "{count, plural, one {# słowo} other {# słowa}}",
         {"the \"few\" form of {count} is missing", "the \"many\" form of {count} is missing"}},
        // Polish "one" is 1 alone, so its form may say the count in words; Ukrainian's is not.
        {"pl",
         "{count, plural, one {# word} other {# words}}",
         "{count, plural, one {jedno słowo} few {# słowa} many {# słów} other {# słowa}}",
         {}},
        {"uk",
         "{count, plural, one {# word} other {# words}}",
         "{count, plural, one {одне слово} few {# слова} many {# слів} other {# слова}}",
         {"its \"one\" form leaves out the count"}},
        {"ja", "{count, plural, one {# word} other {# words}}", "{count, plural, other {#語}}", {}},
        {"ja",
         "{count, plural, one {# word} other {# words}}",
         "{count, plural, one {#語} other {#語}}",
         {"\"one\" is no plural form of its language"}},
        {"de",
         "{count, plural, one {# word} other {# words}}",
         "{anzahl, plural, one {# Wort} "
         "other {# Wörter}}",
         {"its named values differ from the English text's"}},
        {"de",
         "{count, plural, one {# word} other {# words}}",
         "{count, plural, one {# Wort}",
         {"ICU cannot read it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.translation);
        const Message message{
            .context = "Test", .source = c.source, .translation = c.translation, .finished = true};
        EXPECT_EQ(faultsOf(message, pluralKeywords(c.language)), c.faults);
    }
}

}  // namespace
}  // namespace korvane::app
