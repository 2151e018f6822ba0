#pragma once

#include <cstddef>

namespace tamvero {

// Folds the names of an ASX document's tags to lower case as its bytes stream past, so that the
// parser, which holds names exact, reads them as Windows Media Player does: without regard to
// case, end tags too. Attribute values, text, comments, CDATA sections, processing instructions
// and declarations are left as they are; a tag may be split between two pieces. Only ASCII
// letters are folded: the bytes that stand for themselves in every 8-bit encoding the reader
// takes, or, in UTF-16, the units of one byte beside a zero byte.
class AsxNameFold {
  public:
    enum class Units : unsigned char { Bytes, Utf16Little, Utf16Big };
    explicit AsxNameFold(Units units = Units::Bytes) : units_(units) {}

    // UTF-16 is folded in whole units: every piece but the last holds an even number of bytes.
    void Fold(char* bytes, std::size_t size);

  private:
    // Takes one character: an ASCII one, folded in place where it is a name's, or another.
    void Step(char& c);

    Units units_;
    enum class State : unsigned char {
        Text,
        Open,       // after "<"
        Name,       // a start tag's name
        Tag,        // a start tag after its name
        Quoted,     // an attribute's value, within `quote_`
        EndName,    // an end tag
        Bang,       // after "<!"
        BangDash,   // after "<!-"
        CdataOpen,  // within "<![CDATA["
        Comment,
        Cdata,
        Instruction,
        Declaration,
    };
    State state_ = State::Text;
    char quote_ = 0;
    // Of "<![CDATA[": how much was seen; of a comment's or section's end: the "-" or "]" before.
    std::size_t seen_ = 0;
    // Of a declaration: the depth within "[", and its quote.
    std::size_t depth_ = 0;
};

}  // namespace tamvero
