#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tamvero {

enum class FileOperation { Open, Create, Read, Write, Sync, Replace, Close, Remove };

// What went wrong: the system's error number, or one of our own reasons.
enum class FailureKind {
    System,          // `Error` holds the errno value
    InUse,           // locked by another reader or writer, or this run's own input
    NotRegularFile,  // a FIFO, socket or the like, where a file was expected
    LineTooLong,     // a line longer than the reader takes; `Line` holds its number
    Changed,         // the file was changed, truncated or replaced while it was read
    NotAPlaylist,    // not well-formed, or not its format; `Line`, `Column` and `Fault` say
    ReadOnly,        // an existing file that may not be written, left as it was
    Folder,          // a folder where a file was to be written
    CannotReserve,   // to be written in place, on a file system that cannot set space aside
    // An output that was not there when consent to replace was settled, and was by the time
    // it was to be written or put in place: made by another program, and left as it is.
    AppearedMeanwhile,
};

// Why a document is not a playlist of its format: the kind of fault, whose words take the
// names it is given in their order.
enum class DocumentFaultCode {
    None,
    NotPls,              // no [playlist] before its first key
    NotAsx,              // neither XML nor the [Reference] form
    HlsStream,           // an M3U of HLS's tags: a stream's segments or variants
    ReferencesTooLong,   // a [Reference] list longer than the MiB given
    WrongRoot,           // the format's title, the root element found, the one wanted
    OwnDeclarations,     // a document type declaration with declarations of its own
    EntityDeclaration,   // an entity declaration
    TooDeep,             // elements nest deeper than the number given
    TextTooLong,         // the element, and the MiB its text may hold
    CommentTooLong,      // a piece of markup longer than the MiB given, by what it is
    InstructionTooLong,  // (a processing instruction)
    DeclarationTooLong,
    ReferenceTooLong,
    MarkupTooLong,    // markup that is none of the others
    TagTooLong,       // a tag whose name was not read whole
    StartTagTooLong,  // the tag's name, and the MiB
    EndTagTooLong,    // the same of an end tag
    EndsOpen,         // the document ends with the element given still open
    Xml,              // not well-formed: expat's words for its error
};

// The first failure on one file: which file, what failed and why, as codes; the front ends
// word it.
struct FileFailure {
    std::string Path;
    FileOperation Operation = FileOperation::Open;
    FailureKind Kind = FailureKind::System;
    int Error = 0;
    std::uint64_t Line = 0;
    std::uint64_t Column = 0;  // from 1, where known
    // Of NotAPlaylist: what is wrong with the document, and the names its words take.
    DocumentFaultCode Fault = DocumentFaultCode::None;
    std::vector<std::string> FaultNames;
    bool Writing = false;  // the file was being written, not read
};

// The system's text for an errno value: the one piece of a failure's words that the core
// gives; the front ends word the rest.
std::string SystemReason(int error);

}  // namespace tamvero
