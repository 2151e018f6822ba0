/*
 * Lowers the names of an ASX document's tags in place as pieces of it pass, one character at a
 * time, through a state machine. The state is kept between calls to Fold, so a tag or comment
 * split across pieces goes on where it stopped. Fold chooses what to feed Step: every byte, or in
 * UTF-16 the one byte of each unit whose other byte is zero. Step lowers characters only in the
 * Open, Name and EndName states.
 */
#include "convert/formats/asx_name_fold.h"

#include <string_view>

namespace tamvero {

namespace {

// '/' is here so that "<br/>" ends its name before the slash.
bool EndsName(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>';
}

// Only 'A' to 'Z' change, so bytes above 0x7F of any 8-bit encoding pass untouched.
void Lower(char& c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

constexpr std::string_view kCdata = "[CDATA[";

}  // namespace

void AsxNameFold::Fold(char* bytes, std::size_t size) {
    if (units_ == Units::Bytes) {
        for (std::size_t at = 0; at < size; ++at) Step(bytes[at]);
        return;
    }
    // The index of a unit's low byte: first in little-endian, second in big-endian; "A\0"
    // little-endian folds bytes[0] because bytes[1] is zero.
    const std::size_t ascii = units_ == Units::Utf16Little ? 0 : 1;
    for (std::size_t at = 0; at + 1 < size; at += 2) {
        if (bytes[at + 1 - ascii] == '\0') {
            Step(bytes[at + ascii]);
        } else {
            // A local copy, so the unit is never written, yet it still moves the states, ending a
            // name for instance.
            char other = '\x80';  // no ASCII character: none that the states look for
            Step(other);
        }
    }
}

void AsxNameFold::Step(char& c) {
    switch (state_) {
        case State::Text:
            if (c == '<') state_ = State::Open;
            break;
        case State::Open:
            if (c == '/') {
                state_ = State::EndName;
            } else if (c == '!') {
                state_ = State::Bang;
            } else if (c == '?') {
                seen_ = 0;
                state_ = State::Instruction;
            } else {
                Lower(c);
                // For "<>", '>' returns to Text at once; for "< " the state becomes Tag.
                state_ = EndsName(c) ? State::Tag : State::Name;
                if (c == '>') state_ = State::Text;
            }
            break;
        case State::Name:
            if (!EndsName(c)) {
                Lower(c);
                break;
            }
            state_ = State::Tag;
            // The character that ended the name is handled as Tag's, so "<a>" returns to Text on
            // its '>'.
            [[fallthrough]];
        case State::Tag:
            if (c == '"' || c == '\'') {
                quote_ = c;
                state_ = State::Quoted;
            } else if (c == '>') {
                state_ = State::Text;
            }
            break;
        case State::Quoted:
            if (c == quote_) state_ = State::Tag;
            break;
        case State::EndName:
            // Everything up to '>' is folded, spaces included.
            if (c == '>')
                state_ = State::Text;
            else
                Lower(c);
            break;
        case State::Bang:
            if (c == '-') {
                state_ = State::BangDash;
            } else if (c == kCdata[0]) {
                seen_ = 1;
                state_ = State::CdataOpen;
            } else {
                depth_ = 0;
                quote_ = 0;
                state_ = c == '>' ? State::Text : State::Declaration;
            }
            break;
        case State::BangDash:
            seen_ = 0;
            depth_ = 0;
            quote_ = 0;
            state_ = c == '-' ? State::Comment : State::Declaration;
            break;
        case State::CdataOpen:
            // The keyword is matched case-sensitively; a mismatch turns the rest into a
            // declaration.
            if (c != kCdata[seen_]) {
                depth_ = 0;
                quote_ = 0;
                state_ = State::Declaration;
            } else if (++seen_ == kCdata.size()) {
                seen_ = 0;
                state_ = State::Cdata;
            }
            break;
        case State::Comment:
            // seen_ counts the dashes just before, and is tested before it is updated: "-->"
            // reaches '>' with 2.
            if (c == '>' && seen_ >= 2) state_ = State::Text;
            seen_ = c == '-' ? seen_ + 1 : 0;
            break;
        case State::Cdata:
            if (c == '>' && seen_ >= 2) state_ = State::Text;
            seen_ = c == ']' ? seen_ + 1 : 0;
            break;
        case State::Instruction:
            // seen_ is 1 only right after '?', so only "?>" ends the instruction.
            if (c == '>' && seen_ == 1) state_ = State::Text;
            seen_ = c == '?' ? 1 : 0;
            break;
        case State::Declaration:
            if (quote_ != 0) {
                if (c == quote_) quote_ = 0;
            } else if (c == '"' || c == '\'') {
                quote_ = c;
            } else if (c == '[') {
                ++depth_;
            } else if (c == ']' && depth_ > 0) {
                --depth_;
            } else if (c == '>' && depth_ == 0) {
                state_ = State::Text;
            }
            break;
    }
}

}  // namespace tamvero
