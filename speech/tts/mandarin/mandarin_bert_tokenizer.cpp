#include "speech/tts/mandarin/mandarin_bert_tokenizer.h"

#include "core/files/atomic_file.h"

namespace korvane::speech {

std::string MandarinBertTokenizer::LoadError::description() const {
    return "BERT vocab is missing required special token '" + token + "'";
}

Error MandarinBertTokenizer::LoadError::toError() const {
    return Error{"mandarin-bert.missing-special-token", description()};
}

Result<MandarinBertTokenizer> MandarinBertTokenizer::fromVocab(
    std::unordered_map<std::string, std::int32_t> vocab) {
    MandarinBertTokenizer tokenizer;
    struct Special {
        const char* token;
        std::int32_t* id;
    };
    for (const Special special :
         {Special{"[CLS]", &tokenizer.clsId}, Special{"[SEP]", &tokenizer.sepId},
          Special{"[PAD]", &tokenizer.padId}, Special{"[UNK]", &tokenizer.unkId}}) {
        const auto found = vocab.find(special.token);
        if (found == vocab.end())
            return fail(LoadError{special.token}.toError());
        *special.id = found->second;
    }
    tokenizer.vocab = std::move(vocab);
    return tokenizer;
}

Result<MandarinBertTokenizer> MandarinBertTokenizer::parse(std::string_view vocabText) {
    std::unordered_map<std::string, std::int32_t> vocab;
    std::int32_t number = 0;
    std::size_t start = 0;
    while (start <= vocabText.size()) {
        const std::size_t end = std::min(vocabText.find('\n', start), vocabText.size());
        std::string_view line = vocabText.substr(start, end - start);
        const bool last = end == vocabText.size();
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (last && line.empty())
            break;
        vocab[std::string(line)] = number++;
    }
    return fromVocab(std::move(vocab));
}

Result<MandarinBertTokenizer> MandarinBertTokenizer::load(const std::filesystem::path& file) {
    auto bytes = readFile(file, kMaximumFileBytes);
    if (!bytes)
        return fail(bytes.error());
    return parse(*bytes);
}

MandarinBertTokenizer::Encoded MandarinBertTokenizer::encode(
    const std::vector<std::string>& characters, std::size_t maxLength) const {
    Encoded encoded;
    const std::size_t kept = std::min(characters.size(), maxLength >= 2 ? maxLength - 2 : 0);
    encoded.inputIds.push_back(clsId);
    for (std::size_t i = 0; i < kept; ++i) {
        encoded.tokenPositionForChar.push_back(encoded.inputIds.size());
        const auto found = vocab.find(characters[i]);
        encoded.inputIds.push_back(found != vocab.end() ? found->second : unkId);
    }
    encoded.inputIds.push_back(sepId);
    encoded.attentionMask.assign(encoded.inputIds.size(), 1);
    while (encoded.inputIds.size() < maxLength) {
        encoded.inputIds.push_back(padId);
        encoded.attentionMask.push_back(0);
    }
    encoded.tokenTypeIds.assign(encoded.inputIds.size(), 0);
    return encoded;
}

}  // namespace korvane::speech
