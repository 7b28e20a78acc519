#include "platform/ml/runtime/mil_lexer.h"

#include <fmt/core.h>

namespace korvane::platform::ml::runtime {

namespace {

bool isIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isIdentifierPart(char c) {
    return isIdentifierStart(c) || (c >= '0' && c <= '9') || c == '@';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

class Scanner {
public:
    Scanner(std::string_view source, std::string_view sourceName)
        : source_(source), sourceName_(sourceName) {}

    Result<std::vector<MilToken>> run() {
        std::vector<MilToken> tokens;
        while (true) {
            skipWhitespace();
            MilToken token;
            token.line = line_;
            token.column = column_;
            if (at_ >= source_.size()) {
                tokens.push_back(std::move(token));
                return tokens;
            }
            const char c = source_[at_];
            if (isIdentifierStart(c)) {
                token.kind = MilTokenKind::identifier;
                token.text = takeWhile(isIdentifierPart);
            } else if (isDigit(c) || ((c == '-' || c == '+') && at_ + 1 < source_.size() &&
                                      (isDigit(source_[at_ + 1]) || source_[at_ + 1] == '.' ||
                                       isIdentifierStart(source_[at_ + 1])))) {
                auto number = scanNumber(token);
                if (!number)
                    return fail(number.error());
            } else if (c == '.' && at_ + 1 < source_.size() && isDigit(source_[at_ + 1])) {
                auto number = scanNumber(token);
                if (!number)
                    return fail(number.error());
            } else if (c == '"') {
                auto text = scanString();
                if (!text)
                    return fail(text.error());
                token.kind = MilTokenKind::string;
                token.text = std::move(*text);
            } else if (c == '-' && at_ + 1 < source_.size() && source_[at_ + 1] == '>') {
                token.kind = MilTokenKind::punctuation;
                token.text = "->";
                advance(2);
            } else if (std::string_view("()[]{}<>,=;?").find(c) != std::string_view::npos) {
                token.kind = MilTokenKind::punctuation;
                token.text = std::string(1, c);
                advance(1);
            } else {
                const unsigned code = static_cast<unsigned char>(c);
                return fail(milSyntaxError(sourceName_, line_, column_,
                                           code >= 0x20 && code < 0x7f
                                               ? fmt::format("unexpected character '{}'", c)
                                               : fmt::format("unexpected byte 0x{:02x}", code)));
            }
            tokens.push_back(std::move(token));
        }
    }

private:
    void advance(std::size_t count) {
        for (std::size_t i = 0; i < count && at_ < source_.size(); ++i) {
            if (source_[at_] == '\n') {
                ++line_;
                column_ = 1;
            } else {
                ++column_;
            }
            ++at_;
        }
    }

    void skipWhitespace() {
        while (at_ < source_.size()) {
            const char c = source_[at_];
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != '\v')
                return;
            advance(1);
        }
    }

    template <class Predicate>
    std::string takeWhile(Predicate predicate) {
        const std::size_t start = at_;
        while (at_ < source_.size() && predicate(source_[at_]))
            advance(1);
        return std::string(source_.substr(start, at_ - start));
    }

    // Numbers keep their text; the parser converts them for the type they are read as.
    Result<void> scanNumber(MilToken& token) {
        const std::size_t start = at_;
        token.kind = MilTokenKind::integer;
        if (source_[at_] == '-' || source_[at_] == '+')
            advance(1);
        if (isIdentifierStart(source_[at_])) {
            // Only -inf / -nan (and their spellings) follow a sign.
            const std::string word = takeWhile(isIdentifierPart);
            if (word != "inf" && word != "nan" && word != "infinity" && word != "INF" &&
                word != "NAN" && word != "Infinity" && word != "NaN") {
                return fail(milSyntaxError(sourceName_, token.line, token.column,
                                           fmt::format("'{}' after a sign is not a number", word)));
            }
            token.kind = MilTokenKind::floating;
            token.text = std::string(source_.substr(start, at_ - start));
            return {};
        }
        const bool hex = source_.substr(at_, 2) == "0x" || source_.substr(at_, 2) == "0X";
        if (hex) {
            advance(2);
            takeWhile([](char c) { return isHexDigit(c); });
            if (at_ < source_.size() && source_[at_] == '.') {
                token.kind = MilTokenKind::floating;
                advance(1);
                takeWhile([](char c) { return isHexDigit(c); });
            }
            if (at_ < source_.size() && (source_[at_] == 'p' || source_[at_] == 'P')) {
                token.kind = MilTokenKind::floating;
                advance(1);
                if (at_ < source_.size() && (source_[at_] == '+' || source_[at_] == '-'))
                    advance(1);
                if (at_ >= source_.size() || !isDigit(source_[at_])) {
                    return fail(milSyntaxError(sourceName_, token.line, token.column,
                                               "a hexadecimal float has no exponent digits"));
                }
                takeWhile(isDigit);
            }
        } else {
            takeWhile(isDigit);
            if (at_ < source_.size() && source_[at_] == '.') {
                token.kind = MilTokenKind::floating;
                advance(1);
                takeWhile(isDigit);
            }
            if (at_ < source_.size() && (source_[at_] == 'e' || source_[at_] == 'E')) {
                token.kind = MilTokenKind::floating;
                advance(1);
                if (at_ < source_.size() && (source_[at_] == '+' || source_[at_] == '-'))
                    advance(1);
                if (at_ >= source_.size() || !isDigit(source_[at_])) {
                    return fail(milSyntaxError(sourceName_, token.line, token.column,
                                               "a number has no exponent digits"));
                }
                takeWhile(isDigit);
            }
        }
        // "12abc" is no number and no name: refuse it rather than split it silently.
        if (at_ < source_.size() && isIdentifierPart(source_[at_])) {
            return fail(
                milSyntaxError(sourceName_, line_, column_,
                               fmt::format("unexpected character '{}' in a number", source_[at_])));
        }
        token.text = std::string(source_.substr(start, at_ - start));
        return {};
    }

    Result<std::string> scanString() {
        const int line = line_;
        const int column = column_;
        advance(1);
        std::string text;
        while (true) {
            if (at_ >= source_.size()) {
                Error error = milSyntaxError(sourceName_, line, column, "unterminated string");
                error.code = std::string(kMilTruncatedError);
                return fail(std::move(error));
            }
            if (source_[at_] == '\n')
                return fail(milSyntaxError(sourceName_, line, column, "unterminated string"));
            const char c = source_[at_];
            if (c == '"') {
                advance(1);
                return text;
            }
            if (c == '\\') {
                if (at_ + 1 >= source_.size())
                    return fail(milSyntaxError(sourceName_, line, column, "unterminated string"));
                const char escaped = source_[at_ + 1];
                switch (escaped) {
                    case '"':
                    case '\\':
                        text.push_back(escaped);
                        break;
                    case 'n':
                        text.push_back('\n');
                        break;
                    case 't':
                        text.push_back('\t');
                        break;
                    case 'r':
                        text.push_back('\r');
                        break;
                    default:
                        return fail(milSyntaxError(sourceName_, line_, column_,
                                                   "unknown escape in a string"));
                }
                advance(2);
                continue;
            }
            text.push_back(c);
            advance(1);
        }
    }

    std::string_view source_;
    std::string_view sourceName_;
    std::size_t at_ = 0;
    int line_ = 1;
    int column_ = 1;
};

}  // namespace

Error milSyntaxError(std::string_view sourceName, int line, int column, std::string_view what) {
    return Error{std::string(kMilSyntaxError),
                 fmt::format("{} line {}, column {}: {}", sourceName, line, column, what)};
}

Result<std::vector<MilToken>> tokenizeMil(std::string_view source, std::string_view sourceName) {
    return Scanner(source, sourceName).run();
}

}  // namespace korvane::platform::ml::runtime
