#include "speech/asr/merge/window_seam_reconciliation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace korvane::speech::WindowSeam {
namespace {

using ::testing::ElementsAre;
using Pieces = std::vector<std::string>;

TEST(WindowSeamPiecesTest, PunctuationTests) {
    struct Case {
        const char* piece;
        bool punctuationOnly;
        bool nonPunctuation;  // containsNonPunctuation of the piece as it stands
    };
    const Case cases[] = {
        {".", true, false},      {"\u2581.", true, true},  // the marker is not punctuation
        {" ,", true, true},      {"\u2581", false, true},  {"", false, false},
        {"a.", false, true},     {"\u2581 ", false, true}, {"\u00bf\u00a1", true, false},
        {"\u2019", true, false}, {"...", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isPunctuationOnlyPiece(c.piece), c.punctuationOnly) << c.piece;
        EXPECT_EQ(containsNonPunctuation(c.piece), c.nonPunctuation) << c.piece;
    }
}

TEST(WindowSeamPiecesTest, LastWordStartIsTheLastMarkedPieceAfterTheFirst) {
    EXPECT_EQ(lastWordStartIndex(Pieces{"\u2581a", "b", "\u2581c", "d"}), 2u);
    EXPECT_EQ(lastWordStartIndex(Pieces{"\u2581a", "b", " c"}), 2u);
    EXPECT_EQ(lastWordStartIndex(Pieces{"\u2581a", "b"}), std::nullopt);
    EXPECT_EQ(lastWordStartIndex(Pieces{"a", "b"}), std::nullopt);
    EXPECT_EQ(lastWordStartIndex(Pieces{}), std::nullopt);
}

TEST(WindowSeamPiecesTest, WordStarts) {
    struct Case {
        Pieces pieces;
        std::size_t index;
        bool start;
    };
    const Case cases[] = {
        {{"\u2581hello"}, 0, true},
        {{" hello"}, 0, true},
        {{"hello"}, 0, false},
        {{"\u2581"}, 0, true},  // a bare marker still opens a word
        {{"\u2581."}, 0, false},
        {{"\u2581'", "s"}, 0, true},
        {{"\u2581\u2019", "s"}, 0, true},
        {{"\u2581-", "\u2581x"}, 0, false},
        {{"\u2581-", "."}, 0, false},
        {{"\u2581'"}, 0, false},
        {{"\u2581hello"}, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isWordStart(c.pieces, c.index), c.start) << c.pieces[0] << " at " << c.index;
}

TEST(WindowSeamPiecesTest, WordEnds) {
    struct Case {
        Pieces pieces;
        std::size_t end;
    };
    const Case cases[] = {
        {{"\u2581don", "'", "t", "\u2581go"}, 3},
        {{"\u2581hello", ".", "\u2581world"}, 1},
        {{"\u2581a", "-", "\u2581b"}, 1},  // a joiner before a marked piece ends the word
        {{"\u2581a", "b", "c"}, 3},
        {{"\u2581a", "'"}, 1},
        {{"\u2581a", "", "b"}, 3},  // an unknown id's empty piece continues the word
        {{"\u2581well", "-", "known", "!"}, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordEnd(c.pieces, 0), c.end) << c.pieces[0] << c.pieces[1];
}

TEST(WindowSeamPiecesTest, NormalizedWords) {
    EXPECT_EQ(normalizedWord(Pieces{"\u2581Don", "\u2019", "t", ","}), "don't");
    EXPECT_EQ(normalizedWord(Pieces{"\u2581Well", "-", "Known", "!"}), "well-known");
    EXPECT_EQ(normalizedWord(Pieces{"\u2581\u00abÇA\u00bb"}), "ça");
    EXPECT_EQ(normalizedWord(Pieces{"\u2581", "."}), "");
    EXPECT_EQ(normalizedWord(Pieces{}), "");
}

TEST(WindowSeamPiecesTest, ExtractWordsStopsAtTheLimit) {
    const Pieces pieces{"\u2581the", "\u2581cat", "s", ".", "\u2581sat"};
    const std::vector<std::int64_t> frames{1, 2, 3, 4, 5};
    EXPECT_THAT(extractWords(pieces, frames, 5),
                ElementsAre(SeamWord{"the", 1}, SeamWord{"cats", 2}, SeamWord{"sat", 5}));
    // The limit cuts a word short; the word start may still look past it.
    EXPECT_THAT(extractWords(pieces, frames, 2),
                ElementsAre(SeamWord{"the", 1}, SeamWord{"cat", 2}));
    EXPECT_THAT(extractWords(pieces, std::vector<std::int64_t>{1}, 5),
                ElementsAre(SeamWord{"the", 1}));
    EXPECT_THAT(extractWords(Pieces{"\u2581", "\u2581a"}, std::vector<std::int64_t>{7, 8}, 2),
                ElementsAre(SeamWord{"", 7}, SeamWord{"a", 8}));
    EXPECT_THAT(extractWords(pieces, frames, -1), ::testing::IsEmpty());
}

TEST(WindowSeamPiecesTest, FirstWordPieces) {
    EXPECT_THAT(firstWordPieces(Pieces{"lo", "\u2581hel", "lo", "."}),
                ElementsAre("\u2581hel", "lo"));
    EXPECT_THAT(firstWordPieces(Pieces{"lo", "."}), ::testing::IsEmpty());
}

// A token list with pieces and global frames; ids come from one shared vocabulary so that equal
// pieces on both sides of the seam have equal ids.
struct Side {
    Pieces pieces;
    std::vector<std::int64_t> frames;
};

struct SeamCase {
    const char* name;
    Side previous;
    int k;
    Side current;
    Side suppressed;
    SeamDecision expected;
};

class ReconcileWindowSeamTest : public ::testing::Test {
protected:
    std::vector<std::int64_t> idsOf(const Pieces& pieces) {
        std::vector<std::int64_t> ids;
        for (const auto& piece : pieces)
            ids.push_back(
                vocabulary_.try_emplace(piece, static_cast<int>(vocabulary_.size())).first->second);
        return ids;
    }

    SeamDecision reconcile(const SeamCase& c) {
        const auto previousIds = idsOf(c.previous.pieces);
        const auto currentIds = idsOf(c.current.pieces);
        return reconcileWindowSeam({previousIds, c.previous.frames, c.k, currentIds,
                                    c.current.frames, c.current.pieces, c.previous.pieces,
                                    c.suppressed.pieces, c.suppressed.frames, 5, 10});
    }

    std::map<std::string, int> vocabulary_;
};

constexpr auto W = "\u2581";

std::string w(const char* text) {
    return std::string(W) + text;
}

TEST_F(ReconcileWindowSeamTest, DecidesWhichCopyOfTheBoundaryWordSurvives) {
    const SeamCase cases[] = {
        {"a cut word completed by the new window drops the previous copy",
         {{w("say"), w("hel")}, {10, 20}},
         1,
         {{w("hello"), w("world")}, {18, 30}},
         {},
         {1, 0}},
        {"a repeated word and its full stop go from the window",
         {{w("say"), w("hello"), "."}, {10, 20, 24}},
         1,
         {{w("hello"), ".", w("world")}, {21, 25, 28}},
         {},
         {0, 2}},
        {"a window that opens inside a word loses the fragment",
         {{w("say"), w("hel")}, {10, 20}},
         1,
         {{"llo", w("world")}, {22, 30}},
         {},
         {0, 1}},
        {"a copy 11 frames away is kept",
         {{w("say"), w("hello")}, {10, 20}},
         1,
         {{w("hello"), w("there")}, {31, 33}},
         {},
         {0, 0}},
        {"a copy 10 frames away is dropped",
         {{w("say"), w("hello")}, {10, 20}},
         1,
         {{w("hello"), w("there")}, {30, 33}},
         {},
         {0, 1}},
        {"a copy the suppressed tokens already spell is not dropped as the boundary word",
         {{w("say"), w("hello")}, {10, 20}},
         1,
         {{w("hello"), w("there")}, {30, 33}},
         {{w("hello")}, {20}},
         {0, 0}},
        {"a suppressed copy leaves the token repeat check to drop a close copy",
         {{w("say"), w("hello")}, {10, 20}},
         1,
         {{w("hello"), w("there")}, {22, 33}},
         {{w("hello")}, {20}},
         {0, 1}},
        {"earlier words heard again are skipped before the boundary word",
         {{w("the"), w("big"), w("dog")}, {5, 10, 20}},
         2,
         {{w("big"), w("dog"), w("ran")}, {11, 19, 30}},
         {},
         {0, 2}},
        {"a different word starting cleanly at the seam replaces the previous one",
         {{w("say"), w("hat")}, {10, 20}},
         1,
         {{w("cat"), w("sat")}, {19, 30}},
         {},
         {1, 0}},
        {"after a fragment a different word replaces only when the window starts earlier",
         {{w("say"), w("hat")}, {10, 20}},
         1,
         {{"s", w("cat"), w("sat")}, {19, 22, 30}},
         {},
         {1, 1}},
        {"after a fragment a later different word keeps the previous one",
         {{w("say"), w("hat")}, {10, 20}},
         1,
         {{"s", w("cat"), w("sat")}, {20, 22, 30}},
         {},
         {0, 1}},
        {"stray punctuation before the last word is skipped",
         {{w("say"), w("hi")}, {10, 20}},
         1,
         {{",", w("there")}, {15, 40}},
         {},
         {0, 1}},
        {"a window that does not reach past the previous end keeps the previous word",
         {{w("say"), w("hel")}, {10, 20}},
         1,
         {{w("hello")}, {18}},
         {},
         {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reconcile(c), c.expected) << c.name;
}

TEST_F(ReconcileWindowSeamTest, InputsOutsideTheGuardsDecideNothing) {
    const Side previous{{w("say"), w("hello")}, {10, 20}};
    const Side current{{w("hello"), w("there")}, {30, 33}};
    const SeamCase cases[] = {
        {"k at 0", previous, 0, current, {}, {}},
        {"k at n", previous, 2, current, {}, {}},
        {"fewer previous frames", {previous.pieces, {10}}, 1, current, {}, {}},
        {"fewer current frames", previous, 1, {current.pieces, {30}}, {}, {}},
        {"an empty window", previous, 1, {}, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reconcile(c), (SeamDecision{0, 0})) << c.name;
}

}  // namespace
}  // namespace korvane::speech::WindowSeam
