/*
 * Checks the English wording of the reasons a document is not read as a playlist. Each row of the
 * table feeds a DocumentFaultCode and its names to FaultText, renders the result with English, and
 * compares it with the expected sentence. The names fill the wording in order; for WrongRoot they
 * are the format, the root element found and the root element expected. A second test checks that
 * ReasonText puts the failure's line, and its column when one is set, before that same wording.
 */
#include "convert/findings/failure_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"

namespace tamvero {
namespace {

// Why a document is no playlist, in the converter's words: the readers give the code and its
// names, and this is where the wording lives.
struct FaultWordsCase {
    const char* name;
    DocumentFaultCode fault;
    std::vector<std::string> names;
    std::string english;
};

// Lets gtest report a failing row by its name rather than by the bytes of the whole struct.
void PrintTo(const FaultWordsCase& row, std::ostream* out) { *out << row.name; }

// Codes whose wording has nothing to fill in take an empty names list. The two WrongRoot rows with
// WPL and XSPF show that the article before the format follows how its name is said: "a WPL" but
// "an XSPF".
const FaultWordsCase kFaultWords[] = {
    {"NotPls",
     DocumentFaultCode::NotPls,
     {},
     "not a PLS playlist: it does not begin with [playlist]"},
    {"NotAsx",
     DocumentFaultCode::NotAsx,
     {},
     "not an ASX playlist: it is neither XML nor a [Reference] list"},
    {"HlsStream", DocumentFaultCode::HlsStream, {}, "an HLS stream playlist, not a list of tracks"},
    {"ReferencesTooLong",
     DocumentFaultCode::ReferencesTooLong,
     {"4"},
     "the [Reference] list is longer than 4 MiB"},
    {"WrongRootOfAFormatSaidWithAConsonant",
     DocumentFaultCode::WrongRoot,
     {"WPL", "playlist", "smil"},
     "not a WPL playlist: its root element is <playlist>, not <smil>"},
    {"WrongRootOfAFormatSaidWithAVowel",
     DocumentFaultCode::WrongRoot,
     {"XSPF", "smil", "playlist"},
     "not an XSPF playlist: its root element is <smil>, not <playlist>"},
    {"WrongRootOfAsx",
     DocumentFaultCode::WrongRoot,
     {"ASX", "smil", "asx"},
     "not an ASX playlist: its root element is <smil>, not <asx>"},
    {"OwnDeclarations",
     DocumentFaultCode::OwnDeclarations,
     {},
     "a document type declaration with declarations of its own is not read"},
    {"TooDeep", DocumentFaultCode::TooDeep, {"256"}, "elements nest more than 256 deep"},
    {"TextTooLong",
     DocumentFaultCode::TextTooLong,
     {"title", "4"},
     "the text of <title> is longer than 4 MiB"},
    {"CommentTooLong", DocumentFaultCode::CommentTooLong, {"4"}, "a comment is longer than 4 MiB"},
    {"StartTagTooLong",
     DocumentFaultCode::StartTagTooLong,
     {"media", "4"},
     "the <media> tag is longer than 4 MiB"},
    {"EndsOpen",
     DocumentFaultCode::EndsOpen,
     {"track"},
     "the document ends before it is closed: <track> is still open"},
    // expat's own words, as they are.
    {"XmlSaysExpatsWords", DocumentFaultCode::Xml, {"mismatched tag"}, "mismatched tag"},
};

struct FaultWordsTest : ::testing::TestWithParam<FaultWordsCase> {};

TEST_P(FaultWordsTest, SayWhyTheDocumentIsNoPlaylist) {
    const FaultWordsCase& row = GetParam();
    // FaultText takes the code and the names as given, and English turns that text into the
    // sentence compared here.
    EXPECT_EQ(English(FaultText(row.fault, row.names)), row.english);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultWordsTest, ::testing::ValuesIn(kFaultWords),
                         test::CaseName());

// The fault comes after where in the document it is: its line, and its column where known.
TEST(ReasonWords, SayTheLineAndTheColumnFirst) {
    FileFailure failure{
        .Kind = FailureKind::NotAPlaylist, .Line = 3, .Fault = DocumentFaultCode::HlsStream};
    EXPECT_EQ(English(ReasonText(failure)), "line 3: an HLS stream playlist, not a list of tracks");
    failure.Fault = DocumentFaultCode::StartTagTooLong;
    failure.FaultNames = {"media", "4"};
    // Once Column is set, ", column 1" follows the line number, and the fault's own wording still
    // comes last.
    failure.Column = 1;
    EXPECT_EQ(English(ReasonText(failure)),
              "line 3, column 1: the <media> tag is longer than 4 MiB");
}

}  // namespace
}  // namespace tamvero
