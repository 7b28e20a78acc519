#include "assistant/views/answers/answer_inline_markup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

#include "assistant/sessions/search/assistant_search_match.h"

namespace korvane {
namespace {

enum class Style { bold, italic, code, strike };

struct Token {
    enum class Kind { text, opening, closing, delimiter, lineBreak, codeSpan };

    Kind kind = Kind::text;
    // What the answer wrote: shown as it is when the mark finds no partner.
    std::string source;
    // The Markdown mark ("**", "_") or the tag's name ("b", "strong").
    std::string mark;
    Style style = Style::bold;
    // A delimiter's sides: whether it may open (text follows) or close (text precedes).
    bool opens = false;
    bool closes = false;
    bool matched = false;
    // Whether a matched token opens its pair.
    bool opensPair = false;
};

Token tokenOf(Token::Kind kind, std::string source, std::string mark = {},
              Style style = Style::bold) {
    Token token;
    token.kind = kind;
    token.source = std::move(source);
    token.mark = std::move(mark);
    token.style = style;
    return token;
}

struct TagName {
    const char* name;
    Style style;
};

constexpr std::array<TagName, 5> kTags = {{
    {"b", Style::bold},
    {"strong", Style::bold},
    {"i", Style::italic},
    {"em", Style::italic},
    {"code", Style::code},
}};

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isWordCharacter(char c) {
    // Bytes of multi-byte UTF-8 characters count as letters: "_" inside "naïve_name" is no mark.
    return std::isalnum(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80);
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The tag at the start of `text` when it is one of the emphasis tags, <br> or their closings.
std::optional<Token> tagAt(std::string_view text) {
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos || end > 10)
        return std::nullopt;
    const std::string source(text.substr(0, end + 1));
    std::string inside = lowered(text.substr(1, end - 1));
    inside.erase(std::remove(inside.begin(), inside.end(), ' '), inside.end());
    if (inside == "br" || inside == "br/")
        return tokenOf(Token::Kind::lineBreak, source, "br");
    const bool closing = inside.starts_with('/');
    const std::string name = closing ? inside.substr(1) : inside;
    for (const TagName& tag : kTags) {
        if (name == tag.name)
            return tokenOf(closing ? Token::Kind::closing : Token::Kind::opening, source, name,
                           tag.style);
    }
    return std::nullopt;
}

std::vector<Token> tokensOf(std::string_view text) {
    std::vector<Token> tokens;
    const auto addText = [&tokens](std::string_view fragment) {
        if (tokens.empty() || tokens.back().kind != Token::Kind::text)
            tokens.push_back(tokenOf(Token::Kind::text, ""));
        tokens.back().source += fragment;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            tokens.push_back(tokenOf(Token::Kind::lineBreak, "\n"));
            ++i;
        } else if (c == '`') {
            const std::size_t end = text.find('`', i + 1);
            if (end == std::string_view::npos || end == i + 1) {
                addText(text.substr(i, 1));
                ++i;
                continue;
            }
            tokens.push_back(
                tokenOf(Token::Kind::codeSpan, std::string(text.substr(i + 1, end - i - 1))));
            i = end + 1;
        } else if (c == '<') {
            if (std::optional<Token> tag = tagAt(text.substr(i))) {
                i += tag->source.size();
                tokens.push_back(std::move(*tag));
            } else {
                addText("<");
                ++i;
            }
        } else if (c == '~' && i + 1 < text.size() && text[i + 1] == '~' &&
                   (i + 2 >= text.size() || text[i + 2] != '~') && (i == 0 || text[i - 1] != '~')) {
            Token mark = tokenOf(Token::Kind::delimiter, "~~", "~~", Style::strike);
            mark.opens = i + 2 < text.size() && !isSpace(text[i + 2]);
            mark.closes = i > 0 && !isSpace(text[i - 1]);
            tokens.push_back(std::move(mark));
            i += 2;
        } else if (c == '*' || c == '_') {
            std::size_t run = 1;
            while (i + run < text.size() && text[i + run] == c)
                ++run;
            if (run > 3) {
                addText(text.substr(i, run));
                i += run;
                continue;
            }
            const char before = i > 0 ? text[i - 1] : ' ';
            const char after = i + run < text.size() ? text[i + run] : ' ';
            // "***" is a bold and an italic mark at once: it opens bold first and closes italic
            // first, so that the pairs nest.
            const bool closesOnly = isSpace(after) && !isSpace(before);
            const std::vector<std::size_t> lengths = run != 3     ? std::vector<std::size_t>{run}
                                                     : closesOnly ? std::vector<std::size_t>{1, 2}
                                                                  : std::vector<std::size_t>{2, 1};
            for (const std::size_t length : lengths) {
                Token mark =
                    tokenOf(Token::Kind::delimiter, std::string(length, c), std::string(length, c),
                            length == 2 ? Style::bold : Style::italic);
                mark.opens = !isSpace(after);
                mark.closes = !isSpace(before);
                if (c == '_') {
                    mark.opens = mark.opens && !isWordCharacter(before);
                    mark.closes = mark.closes && !isWordCharacter(after);
                }
                tokens.push_back(std::move(mark));
            }
            i += run;
        } else {
            addText(text.substr(i, 1));
            ++i;
        }
    }
    return tokens;
}

// Pairs each closing mark with the latest opening one of its kind; marks opened in between are
// left as written, so that the pairs nest.
void matchPairs(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        const bool isMark =
            token.kind == Token::Kind::delimiter || token.kind == Token::Kind::closing;
        if (isMark && (token.kind == Token::Kind::closing || token.closes)) {
            const auto partner = std::find_if(open.rbegin(), open.rend(), [&](std::size_t at) {
                return tokens[at].mark == token.mark && (tokens[at].kind == Token::Kind::opening) ==
                                                            (token.kind == Token::Kind::closing);
            });
            if (partner != open.rend()) {
                tokens[*partner].matched = true;
                tokens[*partner].opensPair = true;
                token.matched = true;
                open.erase(std::next(partner).base(), open.end());
                continue;
            }
        }
        if (token.kind == Token::Kind::opening ||
            (token.kind == Token::Kind::delimiter && token.opens))
            open.push_back(i);
    }
}

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string answerRichText(std::string_view text, std::string_view monospaceFamily) {
    return answerRichText(text, monospaceFamily, {}, {});
}

std::string answerRichText(std::string_view text, std::string_view monospaceFamily,
                           std::string_view highlightTerm, std::string_view markOpening) {
    std::vector<Token> tokens = tokensOf(text);
    matchPairs(tokens);
    const std::string codeOpening =
        "<span style=\"font-family:'" + escaped(monospaceFamily) + "'\">";

    // The shown text as pieces: the view's own tags, and the answer's characters (`plain`) that
    // a search can mark.
    struct Piece {
        std::string tag;
        std::string plain;
    };
    std::vector<Piece> pieces;
    std::string plain;
    const auto addTag = [&](std::string tag, std::string_view shown = {}) {
        pieces.push_back({std::move(tag), std::string(shown)});
        plain += shown;
    };
    const auto addText = [&](std::string_view fragment) {
        pieces.push_back({{}, std::string(fragment)});
        plain += fragment;
    };
    for (const Token& token : tokens) {
        switch (token.kind) {
            case Token::Kind::text:
                addText(token.source);
                continue;
            case Token::Kind::lineBreak:
                addTag("<br>", "\n");
                continue;
            case Token::Kind::codeSpan:
                addTag(codeOpening);
                addText(token.source);
                addTag("</span>");
                continue;
            case Token::Kind::opening:
            case Token::Kind::closing:
            case Token::Kind::delimiter:
                break;
        }
        if (!token.matched) {
            addText(token.source);
            continue;
        }
        switch (token.style) {
            case Style::bold:
                addTag(token.opensPair ? "<b>" : "</b>");
                break;
            case Style::italic:
                addTag(token.opensPair ? "<i>" : "</i>");
                break;
            case Style::strike:
                addTag(token.opensPair ? "<s>" : "</s>");
                break;
            case Style::code:
                addTag(token.opensPair ? codeOpening : "</span>");
                break;
        }
    }

    const std::vector<TextRange> marks = highlightTerm.empty() || markOpening.empty()
                                             ? std::vector<TextRange>{}
                                             : searchMatchRanges(plain, highlightTerm);
    std::string out;
    // Rich text folds runs of spaces into one; the answer's own (an indented line, two spaces
    // after a full stop) are kept as no-break spaces.
    bool afterSpace = true;
    bool marking = false;
    std::size_t offset = 0;
    auto nextMark = marks.begin();
    for (const Piece& piece : pieces) {
        if (marking && offset == nextMark->end()) {
            out += "</span>";
            marking = false;
            ++nextMark;
        }
        if (!piece.tag.empty()) {
            // A mark never straddles the view's own tags: it closes before one and opens again
            // after it, so that the tags still nest.
            if (marking)
                out += "</span>";
            out += piece.tag;
            if (marking)
                out += markOpening;
            if (piece.tag == "<br>")
                afterSpace = true;
        }
        for (std::size_t i = 0; i < piece.plain.size(); ++i, ++offset) {
            if (marking && offset == nextMark->end()) {
                out += "</span>";
                marking = false;
                ++nextMark;
            }
            if (!marking && nextMark != marks.end() && offset == nextMark->offset) {
                out += markOpening;
                marking = true;
            }
            if (!piece.tag.empty())
                continue;
            const char c = piece.plain[i];
            if (c == ' ' && afterSpace) {
                out += "&nbsp;";
                continue;
            }
            afterSpace = c == ' ';
            out += escaped(std::string_view(&c, 1));
        }
    }
    if (marking)
        out += "</span>";
    return out;
}

}  // namespace korvane
