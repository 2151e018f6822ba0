#include "convert/files/line_reader.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "convert/files/locked_open.h"
#include "convert/text/byte_scan.h"
#include "convert/text/text_scan.h"

namespace tamvero {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

// The line-end rule: a line's text stops at LF, which ends it; at CR, which ends it when LF
// follows and is dropped otherwise; and at byte 26, which ends the text. For a vector of bytes
// or a single one. Every one of them is also a byte that keeps a text from being plain.
template <typename Bytes>
auto LineStopBytes(Bytes bytes) {
    return (bytes == kLineFeed) | (bytes == kCarriageReturn) | (bytes == kEndOfText);
}

std::size_t NextLineStop(const char* bytes, std::size_t from, std::size_t size) {
    return FindFirstByte(bytes, from, size, [](auto found) { return LineStopBytes(found); });
}

// Where the line that begins the bytes stops, and what its text holds, from one pass.
struct LineInBlock {
    std::size_t Stop;  // the first byte of LineStopBytes, or the size
    bool Ascii;        // no byte before it is from 0x80
    bool Plain;        // nor any other of NotPlainBytes
};

LineInBlock FindLineInBlock(const char* bytes, std::size_t size) {
    std::size_t from = 0;
    bool ascii = true, plain = true;
#ifdef TAMVERO_BYTE_VECTORS
    using namespace byte_scan;
    if (size >= 16) {
        // Of sixteen bytes, those before `ignored` left out: true, with `at` set, at a stop.
        // The stops are bytes that no plain text holds, so one test passes over nearly every
        // sixteen bytes of it.
        std::size_t at = 0;
        auto stopsIn = [&](Vector block, std::uint32_t ignored) {
            const std::uint32_t unusual = Mask(NotPlainBytes(block)) & ~ignored;
            if (unusual == 0) return false;
            const std::uint32_t hits = Mask(LineStopBytes(block)) & ~ignored;
            const std::uint32_t before = (hits ? (hits & (0u - hits)) - 1 : 0xFFFFu) & ~ignored;
            if (unusual & before) plain = false;
            if (Mask(block) & before) ascii = false;
            if (hits == 0) return false;
            at = static_cast<std::size_t>(__builtin_ctz(hits));
            return true;
        };
        for (; size - from >= 16; from += 16)
            if (stopsIn(Load(bytes + from), 0)) return {from + at, ascii, plain};
        if (from == size) return {size, ascii, plain};
        // The last few bytes: the last sixteen of the text, those seen already left out.
        const std::size_t start = size - 16;
        if (stopsIn(Load(bytes + start), (1u << (from - start)) - 1))
            return {start + at, ascii, plain};
        return {size, ascii, plain};
    }
#endif
    for (; from < size; ++from) {
        const unsigned char byte = static_cast<unsigned char>(bytes[from]);
        if (LineStopBytes(byte)) break;
        if (byte >= 0x80) ascii = false;
        if (NotPlainBytes(byte)) plain = false;
    }
    return {from, ascii, plain};
}

}  // namespace

LineReader::LineReader(FileCalls& calls, std::size_t blockSize)
    : calls_(calls), blockSize_(std::max<std::size_t>(blockSize, 1)), block_(blockSize_) {}

LineReader::~LineReader() { CloseFile(); }

void LineReader::Fail(FileOperation operation, int error, FailureKind kind) {
    if (!failure_)
        failure_ = FileFailure{.Path = path_,
                               .Operation = operation,
                               .Kind = kind,
                               .Error = error,
                               .Line = linesRead_};
}

void LineReader::OpenForReading(const std::string& path) {
    if (fd_ >= 0) return;
    path_ = path;
    LockedFile file = OpenLocked(calls_, path, O_RDONLY, LOCK_SH | LOCK_NB,
                                 [](mode_t mode) { return S_ISREG(mode); });
    if (file.Fd < 0) {
        Fail(FileOperation::Open, file.Error, file.Kind);
        return;
    }
    fd_ = file.Fd;
    opened_ = file.Info;
}

void LineReader::CheckUnchanged() {
    if (fd_ < 0 || failure_) return;
    auto same = [](const timespec& one, const timespec& other) {
        return one.tv_sec == other.tv_sec && one.tv_nsec == other.tv_nsec;
    };
    struct stat now {
    }, named{};
    if (calls_.Stat(fd_, &now) != 0) {
        Fail(FileOperation::Read, errno);
        return;
    }
    // As GNU tar tells "file changed as we read it"; a name that leads elsewhere, or nowhere,
    // was replaced.
    const bool renamed = calls_.StatPath(path_.c_str(), &named) != 0 ||
                         named.st_dev != opened_.st_dev || named.st_ino != opened_.st_ino;
    if (renamed || now.st_size != opened_.st_size || !same(now.st_mtim, opened_.st_mtim) ||
        !same(now.st_ctim, opened_.st_ctim))
        Fail(FileOperation::Read, 0, FailureKind::Changed);
}

void LineReader::HonourByteOrderMark() { markPending_ = true; }

bool LineReader::NextBlock() {
    valid_ = 0;
    position_ = 0;
    if (fd_ < 0 || exhausted_) return false;
    if (decoder_) return NextDecodedBlock();
    const ssize_t count = ReadRaw(block_.data(), blockSize_);
    if (count <= 0) {
        exhausted_ = count == 0;
        return false;
    }
    valid_ = static_cast<std::size_t>(count);
    return true;
}

ssize_t LineReader::ReadRaw(char* into, std::size_t size) {
    const ssize_t count = calls_.Read(fd_, into, size);
    if (count < 0) {
        // A failed read ends the data for now, but the next byte asks the file again.
        Fail(FileOperation::Read, errno);
    } else {
        rawRead_ += static_cast<std::size_t>(count);
    }
    return count;
}

// The next block of a UTF-16 file, as UTF-8: one read per block, as for any file, and a
// further one only when a block held no whole character (a single byte, say).
bool LineReader::NextDecodedBlock() {
    while (valid_ == 0) {
        if (!rawLeft_.empty()) {
            valid_ = decoder_->Decode(rawLeft_, block_.data());
            rawLeft_.clear();
            continue;
        }
        if (rawEnded_) {
            exhausted_ = true;
            return false;
        }
        const ssize_t count = ReadRaw(raw_.data(), blockSize_);
        if (count < 0) return false;
        if (count == 0) {
            rawEnded_ = true;
            valid_ = decoder_->Finish(block_.data());
        } else {
            valid_ = decoder_->Decode(
                std::string_view(raw_.data(), static_cast<std::size_t>(count)), block_.data());
        }
    }
    return true;
}

// AtEnd where the next byte is not simply in the block.
bool LineReader::AtEndFurther() {
    if (fd_ < 0) return true;
    if (markPending_) TakeByteOrderMark();
    if (!markStart_.empty() || emptyLinesDue_ > 0) return false;
    if (position_ < valid_) return block_[position_] == kEndOfText;
    if (!NextBlock()) return true;
    return block_[0] == kEndOfText;
}

// Appends the line's text up to its end, or up to `limit` bytes without looking at the byte
// after them.
void LineReader::Collect(std::string& text, std::size_t limit) {
    std::size_t appended = 0;
    for (;;) {
        if (position_ == valid_ && !NextBlock()) return;
        const std::size_t stop = NextLineStop(block_.data(), position_, valid_);
        const std::size_t take = std::min(stop - position_, limit - appended);
        text.append(block_.data() + position_, take);
        appended += take;
        position_ += take;
        if (appended == limit) return;
        if (stop == valid_) continue;
        if (block_[stop] != kCarriageReturn) {
            // LF, or the end of the text
            if (block_[stop] == kLineFeed && lineEnds_ == LineEnds::Unknown)
                lineEnds_ = LineEnds::LineFeed;
            return;
        }
        if (lineEnds_ == LineEnds::CarriageReturn) return;  // the skip takes it
        if (lineEnds_ == LineEnds::Unknown) {
            DecideAtCarriageReturn();
            return;
        }
        if (position_ + 1 < valid_) {
            if (block_[position_ + 1] == kLineFeed) return;
            ++position_;  // a CR that does not begin CR LF is dropped
            NoteStrayCarriageReturn();
            continue;
        }
        // The CR is the last byte of the block: its partner, if any, is in the next one.
        ++position_;
        if (NextBlock() && block_[0] == kLineFeed) return;
        NoteStrayCarriageReturn();
        if (valid_ == 0) return;
    }
}

// The file's first line end is a CR, at the position: it and the CRs right after it are taken,
// and the byte after them tells how the file ends its lines. LF: as LF does, the CRs before it
// dropped. Anything else, or nothing: CR ends a line, and each further CR an empty one.
void LineReader::DecideAtCarriageReturn() {
    std::uint64_t run = 0;
    do {
        ++run;
        ++position_;
    } while ((position_ < valid_ || NextBlock()) && block_[position_] == kCarriageReturn);
    if (position_ < valid_ && block_[position_] == kLineFeed) {
        lineEnds_ = LineEnds::LineFeed;
        if (run > 1) NoteStrayCarriageReturn();
        return;
    }
    lineEnds_ = LineEnds::CarriageReturn;
    endTaken_ = true;
    emptyLinesDue_ = run - 1;
}

void LineReader::NoteStrayCarriageReturn() {
    if (lastStrayLine_ == linesRead_) return;
    lastStrayLine_ = linesRead_;
    if (strayLines_++ == 0) firstStrayLine_ = linesRead_;
}

// Passes over what is left of the line and its end, if it has one.
void LineReader::SkipLineEnd() {
    lastEndedByLineEnd_ = true;
    if (endTaken_) {
        endTaken_ = false;
        return;
    }
    // The usual case: the collection stopped at the line end, in the same block.
    if (position_ < valid_ && block_[position_] == kLineFeed) {
        ++position_;
        if (lineEnds_ == LineEnds::Unknown) lineEnds_ = LineEnds::LineFeed;
        return;
    }
    if (position_ + 1 < valid_ && block_[position_] == kCarriageReturn &&
        block_[position_ + 1] == kLineFeed) {
        position_ += 2;
        if (lineEnds_ == LineEnds::Unknown) lineEnds_ = LineEnds::LineFeed;
        return;
    }
    for (;;) {
        if (position_ == valid_ && !NextBlock()) break;
        position_ = NextLineStop(block_.data(), position_, valid_);
        if (position_ == valid_) continue;
        const char stop = block_[position_];
        if (stop == kEndOfText) break;
        if (stop == kCarriageReturn && lineEnds_ == LineEnds::Unknown) {
            DecideAtCarriageReturn();
            if (endTaken_) {
                endTaken_ = false;
                return;
            }
            continue;  // at the LF that ends the line
        }
        ++position_;
        if (stop == kLineFeed) {
            if (lineEnds_ == LineEnds::Unknown) lineEnds_ = LineEnds::LineFeed;
            return;
        }
        // A CR ends the line of a classic Mac file, with an LF right after it; in any other it
        // is dropped or begins CR LF.
        if (lineEnds_ == LineEnds::CarriageReturn) {
            if ((position_ < valid_ || NextBlock()) && block_[position_] == kLineFeed) ++position_;
            return;
        }
    }
    lastEndedByLineEnd_ = false;  // the text or the data ended the line
}

std::optional<LineReader::EarlyEnd> LineReader::EndedEarly() {
    if (fd_ < 0 || position_ >= valid_ || block_[position_] != kEndOfText) return std::nullopt;
    struct stat info {};
    if (calls_.Stat(fd_, &info) != 0) return std::nullopt;
    // The file's bytes up to and including the mark.
    std::uint64_t through;
    if (!decoder_) {
        through = rawRead_ - (valid_ - position_) + 1;
    } else {
        // Decoded text after the mark stands for two bytes of the file a character, four for a
        // pair; the decoder may hold a few more.
        std::uint64_t pending = decoder_->HeldBytes();
        for (std::size_t at = position_ + 1; at < valid_; ++at) {
            unsigned char byte = static_cast<unsigned char>(block_[at]);
            if ((byte & 0xC0) != 0x80) pending += byte >= 0xF0 ? 4 : 2;
        }
        through = rawRead_ - pending;
    }
    const std::uint64_t size = static_cast<std::uint64_t>(info.st_size);
    if (size <= through) return std::nullopt;
    return EarlyEnd{.Line = lastEndedByLineEnd_ ? linesRead_ + 1 : linesRead_,
                    .BytesAfter = size - through};
}

void LineReader::TakeByteOrderMark() {
    markPending_ = false;
    static constexpr std::string_view kUtf8 = "\xEF\xBB\xBF", kLittle = "\xFF\xFE",
                                      kBig = "\xFE\xFF";
    std::string head;
    for (;;) {
        if (position_ == valid_ && !NextBlock()) break;
        std::string longer = head + block_[position_];
        auto begins = [&](std::string_view mark) {
            return mark.substr(0, longer.size()) == longer;
        };
        if (!begins(kUtf8) && !begins(kLittle) && !begins(kBig)) break;
        head = std::move(longer);
        ++position_;
        if (head == kUtf8 || head == kLittle || head == kBig) break;
    }
    hadMark_ = head == kUtf8 || head == kLittle || head == kBig;
    if (head == kLittle || head == kBig) {
        decoder_.emplace(head == kBig);
        raw_.resize(blockSize_);
        block_.resize(Utf16Decoder::MostOutput(blockSize_));
        rawLeft_.assign(block_.data() + position_, valid_ - position_);
        valid_ = position_ = 0;
    } else if (head != kUtf8) {
        // Bytes taken that did not make a whole mark are ordinary text after all.
        markStart_ = std::move(head);
    }
}

void LineReader::Settle() {
    settled_ = fd_ >= 0 && !markPending_ && markStart_.empty() && emptyLinesDue_ == 0 &&
               lineEnds_ != LineEnds::Unknown;
}

void LineReader::ReadLine(std::string& text, std::size_t limit) {
    text.clear();
    if (fd_ < 0) return;
    if (markPending_) TakeByteOrderMark();
    ++linesRead_;
    if (emptyLinesDue_ > 0) {
        --emptyLinesDue_;
        lastEndedByLineEnd_ = true;
        Settle();
        return;
    }
    if (!markStart_.empty()) {
        text.assign(markStart_);
        markStart_.clear();
    }
    Collect(text, limit - text.size());
    if (limit > kLongestLine && text.size() > kLongestLine) {
        // Not a playlist: reading ends here, and the line is not kept.
        Fail(FileOperation::Read, 0, FailureKind::LineTooLong);
        text.clear();
        text.shrink_to_fit();
        exhausted_ = true;
        valid_ = position_ = 0;
        return;
    }
    SkipLineEnd();
    Settle();
}

std::string LineReader::ReadShortLine() {
    std::string text;
    ReadLine(text, kShortLineLimit);
    return text;
}

std::string_view LineReader::ReadFullLineView(std::string& storage, std::optional<TextScan>& scan) {
    scan.reset();
    if (NextByteInBlock()) {
        const char* start = block_.data() + position_;
        const LineInBlock line = FindLineInBlock(start, valid_ - position_);
        const std::size_t stop = position_ + line.Stop;
        // A line ended by LF or CR LF in this block, with no other CR and no mark before it; in
        // a classic Mac file, also by a CR that is not the block's last byte.
        std::size_t next = 0;
        if (stop < valid_ && block_[stop] == kLineFeed)
            next = stop + 1;
        else if (valid_ - stop >= 2 && block_[stop] == kCarriageReturn &&
                 block_[stop + 1] == kLineFeed)
            next = stop + 2;
        else if (valid_ - stop >= 2 && lineEnds_ == LineEnds::CarriageReturn &&
                 block_[stop] == kCarriageReturn)
            next = stop + 1;
        if (next) {
            ++linesRead_;
            lastEndedByLineEnd_ = true;
            position_ = next;
            if (line.Ascii) scan = TextScan{.Ascii = true, .Utf8 = true, .Plain = line.Plain};
            return std::string_view(start, line.Stop);
        }
    }
    ReadLine(storage, kLongestLine + 1);
    return storage;
}

std::size_t LineReader::ReadBytesInto(char* into, std::size_t size) {
    if (fd_ < 0 || exhausted_ || failure_) return 0;
    const ssize_t count = ReadRaw(into, size);
    exhausted_ = count == 0;
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

void LineReader::CloseFile() {
    if (fd_ < 0) return;
    if (calls_.Close(fd_) != 0) Fail(FileOperation::Close, errno);
    fd_ = -1;
    valid_ = position_ = 0;
    markStart_.clear();
    settled_ = false;
}

}  // namespace tamvero
