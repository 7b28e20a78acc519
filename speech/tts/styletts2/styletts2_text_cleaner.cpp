#include "speech/tts/styletts2/styletts2_text_cleaner.h"

#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech::StyleTTS2TextCleaner {

namespace {

// ; : , . ! ? ¡ ¿ — … " « » “ ” and the space.
constexpr std::string_view kPunctuation =
    ";:,.!?\u00A1\u00BF\u2014\u2026\"\u00AB\u00BB\u201C\u201D ";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// 109 code points; the apostrophe and U+0329 near the end make one symbol together.
constexpr std::string_view kLettersIPA =
    "\u0251\u0250\u0252\u00E6\u0253\u0299\u03B2\u0254\u0255\u00E7\u0257\u0256\u00F0\u02A4\u0259"
    "\u0258\u025A\u025B\u025C\u025D\u025E\u025F\u0284\u0261\u0260\u0262\u029B\u0266\u0267\u0127"
    "\u0265\u029C\u0268\u026A\u029D\u026D\u026C\u026B\u026E\u029F\u0271\u026F\u0270\u014B\u0273"
    "\u0272\u0274\u00F8\u0275\u0278\u03B8\u0153\u0276\u0298\u0279\u027A\u027E\u027B\u0280\u0281"
    "\u027D\u0282\u0283\u0288\u02A7\u0289\u028A\u028B\u2C71\u028C\u0263\u0264\u028D\u03C7\u028E"
    "\u028F\u0291\u0290\u0292\u0294\u02A1\u0295\u02A2\u01C0\u01C1\u01C2\u01C3\u02C8\u02CC\u02D0"
    "\u02D1\u02BC\u02B4\u02B0\u02B1\u02B2\u02B7\u02E0\u02E4\u02DE\u2193\u2191\u2192\u2197\u2198"
    "'\u0329'\u1D7B";

struct Tables {
    std::vector<std::string> punctuation;
    std::vector<std::string> symbols;
    std::unordered_map<std::string, std::int32_t> ids;
    std::set<std::string, std::less<>> set;
};

const Tables& tables() {
    static const Tables shared = [] {
        Tables made;
        const auto add = [&made](std::string_view group, std::vector<std::string>* also) {
            for (const std::string_view symbol : synthesis_text::characters(group)) {
                made.symbols.emplace_back(symbol);
                if (also)
                    also->emplace_back(symbol);
            }
        };
        made.symbols.emplace_back(pad);
        add(kPunctuation, &made.punctuation);
        add(kLetters, nullptr);
        add(kLettersIPA, nullptr);
        for (std::size_t id = 0; id < made.symbols.size(); ++id) {
            made.ids[made.symbols[id]] = static_cast<std::int32_t>(id);
            made.set.insert(made.symbols[id]);
        }
        return made;
    }();
    return shared;
}

}  // namespace

const std::vector<std::string>& symbols() {
    return tables().symbols;
}

const std::unordered_map<std::string, std::int32_t>& symbolToId() {
    return tables().ids;
}

const std::set<std::string, std::less<>>& symbolSet() {
    return tables().set;
}

const std::vector<std::string>& punctuation() {
    return tables().punctuation;
}

std::vector<std::int32_t> encode(std::string_view text, bool addPad) {
    const auto& ids = tables().ids;
    std::vector<std::int32_t> out;
    out.reserve(text.size() + 1);
    if (addPad)
        out.push_back(0);
    std::string key;
    for (const std::string_view character : synthesis_text::characters(text)) {
        key.assign(character);
        if (const auto found = ids.find(key); found != ids.end())
            out.push_back(found->second);
    }
    return out;
}

}  // namespace korvane::speech::StyleTTS2TextCleaner
