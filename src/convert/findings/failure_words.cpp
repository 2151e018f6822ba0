/*
 * Turns a file's failure into a FailureText: an English sentence whose "%1" to "%9" places hold
 * further FailureTexts, which English flattens by recursion. ReasonText picks the sentence for
 * each FailureKind and, for a document that is not a playlist, nests FaultText's sentence as its
 * last place. FaultText takes its sentence, and how many of the fault's names fill it, from
 * FaultRowOf. A leaf is a plain Value, such as a number from Number or a name that stands as it
 * is, and English returns it unchanged.
 */
#include "convert/findings/failure_words.h"

#include <cstddef>

#include "convert/files/line_reader.h"
#include "convert/findings/text_marks.h"

namespace tamvero {

namespace {

// A leaf. Text stays null, so English returns the value unchanged and fills no places in it: a
// "%1" inside a value is kept as written.
FailureText Value(std::string value) { return {.Value = std::move(value)}; }

// The number in plain decimal digits, with no grouping, as lines, columns and sizes are told.
FailureText Number(std::uint64_t number) { return Value(std::to_string(number)); }

// A sentence with its places, none by default. Only the pointer is kept, so the text must outlive
// the FailureText made from it.
FailureText Worded(const char* text, std::vector<FailureText> arguments = {}) {
    return {.Text = text, .Arguments = std::move(arguments)};
}

// The fault's text, and how many of its names it takes.
struct FaultRow {
    // The sentence, or null for a fault whose first name is its whole text.
    const char* Text;
    // How many of the fault's names become arguments, in order, as "%1", "%2" and so on.
    std::size_t Names;
};

FaultRow FaultRowOf(DocumentFaultCode code, const std::vector<std::string>& names) {
    switch (code) {
        case DocumentFaultCode::None:
        case DocumentFaultCode::Xml:
            break;
        case DocumentFaultCode::NotPls:
            return {
                TAMVERO_TEXT("Failures", "not a PLS playlist: it does not begin with [playlist]"),
                0};
        case DocumentFaultCode::NotAsx:
            return {TAMVERO_TEXT("Failures",
                                 "not an ASX playlist: it is neither XML nor a [Reference] list"),
                    0};
        case DocumentFaultCode::HlsStream:
            return {TAMVERO_TEXT("Failures", "an HLS stream playlist, not a list of tracks"), 0};
        case DocumentFaultCode::ReferencesTooLong:
            return {TAMVERO_TEXT("Failures", "the [Reference] list is longer than %1 MiB"), 1};
        case DocumentFaultCode::WrongRoot:
            // "an" before a format's name said with a vowel first: ASX, XSPF.
            if (!names.empty() && (names[0].starts_with('A') || names[0].starts_with('X')))
                return {TAMVERO_TEXT("Failures",
                                     "not an %1 playlist: its root element is <%2>, not <%3>"),
                        3};
            // Any other first name, or no names at all, takes "a". The emptiness check above keeps
            // names[0] from being read when there is none.
            return {
                TAMVERO_TEXT("Failures", "not a %1 playlist: its root element is <%2>, not <%3>"),
                3};
        case DocumentFaultCode::OwnDeclarations:
            return {TAMVERO_TEXT(
                        "Failures",
                        "a document type declaration with declarations of its own is not read"),
                    0};
        case DocumentFaultCode::EntityDeclaration:
            return {TAMVERO_TEXT("Failures", "an entity declaration is not read"), 0};
        case DocumentFaultCode::TooDeep:
            return {TAMVERO_TEXT("Failures", "elements nest more than %1 deep"), 1};
        case DocumentFaultCode::TextTooLong:
            return {TAMVERO_TEXT("Failures", "the text of <%1> is longer than %2 MiB"), 2};
        case DocumentFaultCode::CommentTooLong:
            return {TAMVERO_TEXT("Failures", "a comment is longer than %1 MiB"), 1};
        case DocumentFaultCode::InstructionTooLong:
            return {TAMVERO_TEXT("Failures", "a processing instruction is longer than %1 MiB"), 1};
        case DocumentFaultCode::DeclarationTooLong:
            return {TAMVERO_TEXT("Failures", "a declaration is longer than %1 MiB"), 1};
        case DocumentFaultCode::ReferenceTooLong:
            return {TAMVERO_TEXT("Failures", "a reference is longer than %1 MiB"), 1};
        case DocumentFaultCode::MarkupTooLong:
            return {TAMVERO_TEXT("Failures", "a piece of markup is longer than %1 MiB"), 1};
        case DocumentFaultCode::TagTooLong:
            return {TAMVERO_TEXT("Failures", "a tag is longer than %1 MiB"), 1};
        case DocumentFaultCode::StartTagTooLong:
            return {TAMVERO_TEXT("Failures", "the <%1> tag is longer than %2 MiB"), 2};
        case DocumentFaultCode::EndTagTooLong:
            return {TAMVERO_TEXT("Failures", "the </%1> tag is longer than %2 MiB"), 2};
        case DocumentFaultCode::EndsOpen:
            return {TAMVERO_TEXT("Failures",
                                 "the document ends before it is closed: <%1> is still open"),
                    1};
    }
    // Reached by None and Xml, and by any value outside the listed ones. With no text and one
    // name, FaultText gives back that name as a Value, or an empty one when none was given.
    return {nullptr, 1};
}

}  // namespace

std::string English(const FailureText& text) {
    if (!text.Text) return text.Value;
    std::string english;
    for (const char* at = text.Text; *at; ++at) {
        // A place number is 0 to 8 for "%1" to "%9". Any other byte gets Arguments.size() as a
        // mark of no place, so a "%" without a digit, or a place with no argument, such as "%3"
        // given two, is copied as written. Only one digit is read, so "%10" is argument 1 followed
        // by "0".
        const std::size_t place = at[0] == '%' && at[1] >= '1' && at[1] <= '9'
                                      ? static_cast<std::size_t>(at[1] - '1')
                                      : text.Arguments.size();
        if (place < text.Arguments.size()) {
            english += English(text.Arguments[place]);
            // Skips the digit, so that the loop's own step moves past the whole mark.
            ++at;
        } else {
            english += *at;
        }
    }
    return english;
}

FailureText ReasonText(const FileFailure& failure) {
    switch (failure.Kind) {
        // Falls out of the switch to the system's own text for the error, as does any kind not
        // listed.
        case FailureKind::System:
            break;
        case FailureKind::InUse:
            // Writing chooses the sentence: an output held by someone, or an input being written
            // by another program.
            return Worded(
                failure.Writing
                    ? TAMVERO_TEXT("Failures",
                                   "the file is in use by another conversion, or is "
                                   "this conversion's own input")
                    : TAMVERO_TEXT("Failures", "the file is being written by another program"));
        case FailureKind::NotRegularFile:
            return Worded(TAMVERO_TEXT("Failures", "not a regular file"));
        case FailureKind::LineTooLong:
            // The limit is given in MiB by shifting off 20 bits, which rounds down.
            return Worded(
                TAMVERO_TEXT("Failures", "line %1 is longer than %2 MiB: this is not a playlist"),
                {Number(failure.Line), Number(kLongestLine >> 20)});
        case FailureKind::Changed:
            return Worded(TAMVERO_TEXT(
                "Failures",
                "the file changed while it was read; convert it again once it is saved"));
        case FailureKind::CannotReserve:
            return Worded(TAMVERO_TEXT(
                "Failures",
                "its folder takes no new file, so it is written in place, and its file system "
                "cannot set aside the space first, so that a full disk could cut it short: "
                "nothing was written"));
        case FailureKind::NotAPlaylist: {
            FailureText fault = FaultText(failure.Fault, failure.FaultNames);
            // A column of 0 means none is known, and the shorter sentence leaves it out.
            if (failure.Column == 0)
                return Worded(TAMVERO_TEXT("Failures", "line %1: %2"),
                              {Number(failure.Line), std::move(fault)});
            return Worded(TAMVERO_TEXT("Failures", "line %1, column %2: %3"),
                          {Number(failure.Line), Number(failure.Column), std::move(fault)});
        }
        case FailureKind::ReadOnly:
            return Worded(TAMVERO_TEXT("Failures", "the file is read-only"));
        case FailureKind::AppearedMeanwhile:
            return Worded(TAMVERO_TEXT("Failures",
                                       "the file appeared while the conversion ran, and "
                                       "replacing it was never agreed to"));
        case FailureKind::Folder:
            return Worded(TAMVERO_TEXT("Failures", "it is a folder; the output must name a file"));
    }
    return Value(SystemReason(failure.Error));
}

// The fault's sentence, with its names as plain values in its places. A fault without a sentence
// of its own stands as its first name.
FailureText FaultText(DocumentFaultCode code, const std::vector<std::string>& names) {
    const FaultRow row = FaultRowOf(code, names);
    // A fault given fewer names than its words take says what it has.
    std::vector<FailureText> arguments;
    // Exactly row.Names arguments are made: names beyond them are dropped, and a missing one
    // becomes an empty value.
    for (std::size_t at = 0; at < row.Names; ++at)
        arguments.push_back(Value(at < names.size() ? names[at] : std::string()));
    // Safe to index here: a row without a text always takes one name, so there is one argument.
    if (!row.Text) return arguments.at(0);
    return Worded(row.Text, std::move(arguments));
}

}  // namespace tamvero
