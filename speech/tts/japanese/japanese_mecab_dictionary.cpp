#include "speech/tts/japanese/japanese_mecab_dictionary.h"

#include <fmt/core.h>

#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/japanese/mapped_dictionary_file.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"

namespace korvane::speech {

namespace fs = std::filesystem;
using Bytes = std::span<const std::uint8_t>;

namespace {

constexpr std::size_t kMecabCategorySlotBytes = 32;
constexpr std::size_t kMecabUnitBytes = 8;
constexpr std::size_t kMecabTokenBytes = 16;

std::uint32_t mecabU32(Bytes bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t mecabU16(Bytes bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

Error mecabInvalid(std::string text) {
    return KokoroAneError::modelNotLoaded(text).toError();
}

// The bytes as UTF-8, invalid sequences replaced.
std::string mecabText(Bytes bytes) {
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string text;
    for (const char32_t scalar : synthesis_text::scalars(raw))
        text += synthesis_text::utf8(scalar);
    return text;
}

struct MecabDictionaryHeader {
    std::size_t dartsBytes = 0;
    std::size_t tokenBytes = 0;
    std::size_t featureBytes = 0;
    std::uint32_t leftSize = 0;
    std::uint32_t rightSize = 0;
};

Result<MecabDictionaryHeader> checkMecabDictionary(std::string_view name, Bytes bytes) {
    if (bytes.size() < JapaneseMecabDictionary::kHeaderBytes)
        return fail(mecabInvalid(fmt::format("MeCab dictionary {} is truncated", name)));
    const std::uint32_t version = mecabU32(bytes, 4);
    if (version != JapaneseMecabDictionary::kDictionaryVersion) {
        return fail(
            mecabInvalid(fmt::format("MeCab dictionary {} has version {}, expected {}", name,
                                     version, JapaneseMecabDictionary::kDictionaryVersion)));
    }
    const std::uint32_t entries = mecabU32(bytes, 12);
    MecabDictionaryHeader header{mecabU32(bytes, 24), mecabU32(bytes, 28), mecabU32(bytes, 32),
                                 mecabU32(bytes, 16), mecabU32(bytes, 20)};
    if (entries == 0 || header.leftSize == 0 || header.rightSize == 0 || header.dartsBytes == 0 ||
        header.tokenBytes == 0 || header.featureBytes == 0 ||
        header.dartsBytes % kMecabUnitBytes != 0 || header.tokenBytes % kMecabTokenBytes != 0)
        return fail(mecabInvalid(fmt::format("MeCab dictionary {} has an empty section", name)));
    // Summed in 64 bits: three 32-bit sizes may not wrap around to the file's size.
    const std::uint64_t expected = std::uint64_t{JapaneseMecabDictionary::kHeaderBytes} +
                                   header.dartsBytes + header.tokenBytes + header.featureBytes;
    if (expected != bytes.size()) {
        return fail(mecabInvalid(fmt::format("MeCab dictionary {} is {} bytes, header implies {}",
                                             name, bytes.size(), expected)));
    }
    return header;
}

Result<std::uint32_t> checkMecabCharTable(Bytes bytes) {
    if (bytes.size() < 4)
        return fail(mecabInvalid("MeCab char.bin is truncated"));
    const std::uint32_t categories = mecabU32(bytes, 0);
    const std::uint64_t expected = std::uint64_t{kMecabCategorySlotBytes} * categories + 4 +
                                   4 * std::uint64_t{JapaneseMecabDictionary::kCharMapEntries};
    if (categories == 0 || expected != bytes.size()) {
        return fail(mecabInvalid(fmt::format("MeCab char.bin is {} bytes with {} categories",
                                             bytes.size(), categories)));
    }
    return categories;
}

Result<std::pair<std::uint32_t, std::uint32_t>> checkMecabMatrix(Bytes bytes) {
    if (bytes.size() < 4)
        return fail(mecabInvalid("MeCab matrix.bin is truncated"));
    const std::uint32_t left = mecabU16(bytes, 0);
    const std::uint32_t right = mecabU16(bytes, 2);
    if (left == 0 || right == 0 || 4 + 2 * std::uint64_t{left} * right != bytes.size()) {
        return fail(mecabInvalid(fmt::format("MeCab matrix.bin is {} bytes for {}\u00D7{} contexts",
                                             bytes.size(), left, right)));
    }
    return std::pair{left, right};
}

Result<std::shared_ptr<const MappedDictionaryFile>> openMecabFile(const fs::path& file) {
    return MappedDictionaryFile::open(file);
}

}  // namespace

std::int32_t JapaneseMecabDictionary::Lexicon::base(std::size_t unit) const {
    return static_cast<std::int32_t>(mecabU32(data_, kHeaderBytes + kMecabUnitBytes * unit));
}

std::uint32_t JapaneseMecabDictionary::Lexicon::check(std::size_t unit) const {
    return mecabU32(data_, kHeaderBytes + kMecabUnitBytes * unit + 4);
}

std::vector<JapaneseMecabDictionary::Lexicon::Match>
JapaneseMecabDictionary::Lexicon::commonPrefixSearch(Bytes bytes, std::size_t start) const {
    std::vector<Match> matches;
    if (dartsUnits_ == 0 || start > bytes.size())
        return matches;
    const auto units = static_cast<std::int64_t>(dartsUnits_);
    std::int64_t node = base(0);
    const auto recordTerminal = [&](std::size_t length) {
        const auto unit = static_cast<std::size_t>(node);
        if (check(unit) == static_cast<std::uint64_t>(node) && base(unit) < 0)
            matches.push_back({static_cast<std::uint32_t>(-std::int64_t{base(unit)} - 1), length});
    };
    for (std::size_t i = start; i < bytes.size(); ++i) {
        // A node outside the array (a damaged trie) ends the walk before anything is read.
        if (node < 0 || node >= units)
            return matches;
        recordTerminal(i - start);
        const std::int64_t next = node + bytes[i] + 1;
        if (next >= units)
            return matches;
        if (check(static_cast<std::size_t>(next)) != static_cast<std::uint64_t>(node))
            return matches;
        node = base(static_cast<std::size_t>(next));
    }
    if (node >= 0 && node < units)
        recordTerminal(bytes.size() - start);
    return matches;
}

std::vector<JapaneseMecabDictionary::Entry> JapaneseMecabDictionary::Lexicon::lookup(
    Bytes bytes, std::size_t start) const {
    std::vector<Entry> entries;
    for (const Match& match : commonPrefixSearch(bytes, start)) {
        const std::size_t first = match.value >> 8;
        for (std::size_t j = 0; j < (match.value & 0xFF); ++j) {
            const std::size_t index = first + j;
            if (index >= tokenCount_)
                continue;
            const std::size_t at = tokensOffset_ + kMecabTokenBytes * index;
            entries.push_back({static_cast<std::int64_t>(match.length), mecabU16(data_, at),
                               mecabU16(data_, at + 2),
                               static_cast<std::int16_t>(mecabU16(data_, at + 6)),
                               mecabU32(data_, at + 8)});
        }
    }
    return entries;
}

std::vector<JapaneseMecabDictionary::Entry> JapaneseMecabDictionary::Lexicon::exactLookup(
    std::string_view key) const {
    const Bytes bytes(reinterpret_cast<const std::uint8_t*>(key.data()), key.size());
    std::vector<Entry> entries = lookup(bytes, 0);
    std::erase_if(entries, [&](const Entry& entry) {
        return entry.byteLength != static_cast<std::int64_t>(key.size());
    });
    return entries;
}

std::array<std::string, 3> JapaneseMecabDictionary::Lexicon::features(std::int64_t offset) const {
    std::array<std::string, 3> fields;
    if (offset < 0 || static_cast<std::uint64_t>(offset) >= featuresLength_)
        return fields;
    const Bytes section = data_.subspan(featuresOffset_, featuresLength_);
    Bytes text = section.subspan(static_cast<std::size_t>(offset));
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == 0) {
            text = text.first(i);
            break;
        }
    }
    const std::string decoded = mecabText(text);
    std::size_t field = 0, begin = 0;
    while (field < fields.size()) {
        const std::size_t comma = decoded.find(',', begin);
        const std::string piece =
            decoded.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
        fields[field++] = piece == "*" ? std::string() : piece;
        if (comma == std::string::npos)
            break;
        begin = comma + 1;
    }
    return fields;
}

Result<std::shared_ptr<const JapaneseMecabDictionary>> JapaneseMecabDictionary::load(
    const fs::path& directory) {
    auto dictionary = std::make_shared<JapaneseMecabDictionary>();
    for (Lexicon* lexicon : {&dictionary->system_, &dictionary->unknown_}) {
        const std::string name(lexicon == &dictionary->system_ ? "sys.dic" : "unk.dic");
        auto file = openMecabFile(directory / name);
        if (!file)
            return fail(file.error());
        const Bytes bytes = (*file)->bytes();
        auto header = checkMecabDictionary(name, bytes);
        if (!header)
            return fail(header.error());
        lexicon->file_ = std::move(*file);
        lexicon->data_ = bytes;
        lexicon->dartsUnits_ = header->dartsBytes / kMecabUnitBytes;
        lexicon->tokensOffset_ = kHeaderBytes + header->dartsBytes;
        lexicon->tokenCount_ = header->tokenBytes / kMecabTokenBytes;
        lexicon->featuresOffset_ = lexicon->tokensOffset_ + header->tokenBytes;
        lexicon->featuresLength_ = header->featureBytes;
        lexicon->leftSize_ = header->leftSize;
        lexicon->rightSize_ = header->rightSize;
    }

    auto charFile = openMecabFile(directory / "char.bin");
    if (!charFile)
        return fail(charFile.error());
    const Bytes chars = (*charFile)->bytes();
    auto categories = checkMecabCharTable(chars);
    if (!categories)
        return fail(categories.error());
    for (std::uint32_t i = 0; i < *categories; ++i) {
        Bytes slot = chars.subspan(4 + kMecabCategorySlotBytes * i, kMecabCategorySlotBytes);
        for (std::size_t k = 0; k < slot.size(); ++k) {
            if (slot[k] == 0) {
                slot = slot.first(k);
                break;
            }
        }
        dictionary->categoryNames_.push_back(mecabText(slot));
    }
    dictionary->charFile_ = std::move(*charFile);
    dictionary->charMapOffset_ = 4 + kMecabCategorySlotBytes * *categories;

    auto matrixFile = openMecabFile(directory / "matrix.bin");
    if (!matrixFile)
        return fail(matrixFile.error());
    auto sizes = checkMecabMatrix((*matrixFile)->bytes());
    if (!sizes)
        return fail(sizes.error());
    dictionary->matrixFile_ = std::move(*matrixFile);
    dictionary->leftSize_ = sizes->first;
    dictionary->rightSize_ = sizes->second;
    for (const Lexicon* lexicon : {&dictionary->system_, &dictionary->unknown_}) {
        if (lexicon->leftSize_ != dictionary->leftSize_ ||
            lexicon->rightSize_ != dictionary->rightSize_) {
            return fail(mecabInvalid(fmt::format(
                "MeCab dictionary contexts {}\u00D7{} do not match matrix.bin {}\u00D7{}",
                lexicon->leftSize_, lexicon->rightSize_, dictionary->leftSize_,
                dictionary->rightSize_)));
        }
    }
    return std::shared_ptr<const JapaneseMecabDictionary>(std::move(dictionary));
}

Result<void> JapaneseMecabDictionary::validateAsset(std::string_view name, const fs::path& file) {
    auto mapped = openMecabFile(file);
    if (!mapped)
        return fail(mapped.error());
    const Bytes bytes = (*mapped)->bytes();
    if (name == "sys.dic" || name == "unk.dic") {
        if (auto checked = checkMecabDictionary(name, bytes); !checked)
            return fail(checked.error());
        return {};
    }
    if (name == "char.bin") {
        if (auto checked = checkMecabCharTable(bytes); !checked)
            return fail(checked.error());
        return {};
    }
    if (name == "matrix.bin") {
        if (auto checked = checkMecabMatrix(bytes); !checked)
            return fail(checked.error());
        return {};
    }
    if (bytes.empty())
        return fail(mecabInvalid(fmt::format("Japanese G2P asset {} is empty", name)));
    return {};
}

JapaneseMecabDictionary::CharInfo JapaneseMecabDictionary::charInfo(char32_t scalar) const {
    const std::size_t index = scalar < 0xFFFF ? scalar : 0;
    const std::uint32_t word = mecabU32(charFile_->bytes(), charMapOffset_ + 4 * index);
    return {word & 0x3FFFF, (word >> 18) & 0xFF, (word >> 26) & 0xF, ((word >> 30) & 1) != 0,
            ((word >> 31) & 1) != 0};
}

std::optional<std::int16_t> JapaneseMecabDictionary::connectionCost(std::int64_t left,
                                                                    std::int64_t right) const {
    if (left < 0 || right < 0 || left >= leftSize_ || right >= rightSize_)
        return std::nullopt;
    const auto at = 4 + 2 * static_cast<std::size_t>(left + std::int64_t{leftSize_} * right);
    return static_cast<std::int16_t>(mecabU16(matrixFile_->bytes(), at));
}

}  // namespace korvane::speech
