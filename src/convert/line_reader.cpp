#include "line_reader.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "byte_scan.h"
#include "locked_open.h"

namespace tamvero {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';

const char* Find(const char* from, const char* to, char byte) {
    return static_cast<const char*>(std::memchr(from, byte, static_cast<std::size_t>(to - from)));
}

// The first LF or end-of-text mark in [from, to), or `to`.
const char* FindStop(const char* from, const char* to) {
    const char* lineFeed = Find(from, to, kLineFeed);
    const char* limit = lineFeed ? lineFeed : to;
    const char* endOfText = Find(from, limit, kEndOfText);
    return endOfText ? endOfText : limit;
}

}  // namespace

LineReader::LineReader(FileCalls& calls, std::size_t blockSize)
    : calls_(calls), blockSize_(std::max<std::size_t>(blockSize, 1)), block_(blockSize_) {}

LineReader::~LineReader() { CloseFile(); }

void LineReader::Fail(FileOperation operation, int error, FailureKind kind) {
    if (!failure_) failure_ = FileFailure{path_, operation, kind, error, linesRead_, false};
}

void LineReader::OpenForReading(const std::string& path) {
    if (fd_ >= 0) return;
    path_ = path;
    LockedFile file = OpenLocked(calls_, path, O_RDONLY, LOCK_SH | LOCK_NB,
                                 [](mode_t mode) { return S_ISREG(mode); });
    if (file.fd < 0) {
        Fail(FileOperation::Open, file.error, file.kind);
        return;
    }
    fd_ = file.fd;
    opened_ = file.info;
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
    const ssize_t count = ReadRaw(block_.data());
    if (count <= 0) {
        exhausted_ = count == 0;
        return false;
    }
    valid_ = static_cast<std::size_t>(count);
    NoteLineEnds(block_.data(), valid_);
    return true;
}

ssize_t LineReader::ReadRaw(char* into) {
    const ssize_t count = calls_.Read(fd_, into, blockSize_);
    if (count < 0) {
        // A failed read ends the data for now, but the next byte asks the file again.
        Fail(FileOperation::Read, errno);
    } else {
        rawRead_ += static_cast<std::size_t>(count);
    }
    return count;
}

void LineReader::NoteLineEnds(const char* bytes, std::size_t count) {
    // Once a line feed is seen, carriage returns no longer tell anything.
    if (sawLineFeed_) return;
    sawLineFeed_ = std::memchr(bytes, kLineFeed, count) != nullptr;
    if (!sawCarriageReturn_) sawCarriageReturn_ = std::memchr(bytes, kCarriageReturn, count);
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
        const ssize_t count = ReadRaw(raw_.data());
        if (count < 0) return false;
        if (count == 0) {
            rawEnded_ = true;
            valid_ = decoder_->Finish(block_.data());
        } else {
            valid_ = decoder_->Decode(
                std::string_view(raw_.data(), static_cast<std::size_t>(count)), block_.data());
        }
    }
    NoteLineEnds(block_.data(), valid_);
    return true;
}

// AtEnd where the next byte is not simply in the block.
bool LineReader::AtEndFurther() {
    if (fd_ < 0) return true;
    if (markPending_) TakeByteOrderMark();
    if (!markStart_.empty()) return false;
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
        const char* start = block_.data() + position_;
        const char* end = block_.data() + valid_;
        const char* stop = FindStop(start, end);
        const char* carriageReturn = Find(start, stop, kCarriageReturn);
        const char* runEnd = carriageReturn ? carriageReturn : stop;
        std::size_t take = std::min(static_cast<std::size_t>(runEnd - start), limit - appended);
        text.append(start, take);
        appended += take;
        position_ += take;
        if (appended == limit) return;
        if (carriageReturn) {
            if (position_ + 1 < valid_) {
                if (block_[position_ + 1] == kLineFeed) return;
                ++position_;  // a CR that does not begin CR LF is dropped
                continue;
            }
            // The CR is the last byte of the block: its partner, if any, is in the next one.
            ++position_;
            if (!NextBlock()) return;
            if (block_[0] == kLineFeed) return;
            continue;
        }
        if (stop != end) return;
    }
}

void LineReader::SkipLineEnd() {
    lastEndedByLineFeed_ = true;
    // The usual case: the collection stopped at the line end, in the same block.
    if (position_ < valid_ && block_[position_] == kLineFeed) {
        ++position_;
        return;
    }
    if (position_ + 1 < valid_ && block_[position_] == kCarriageReturn &&
        block_[position_ + 1] == kLineFeed) {
        position_ += 2;
        return;
    }
    for (;;) {
        if (position_ == valid_ && !NextBlock()) break;
        const char* start = block_.data() + position_;
        const char* end = block_.data() + valid_;
        const char* stop = FindStop(start, end);
        position_ = static_cast<std::size_t>(stop - block_.data());
        if (stop == end) continue;
        if (*stop == kLineFeed) {
            ++position_;
            return;
        }
        break;
    }
    lastEndedByLineFeed_ = false;  // the text or the data ended the line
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
    return EarlyEnd{lastEndedByLineFeed_ ? linesRead_ + 1 : linesRead_, size - through};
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

void LineReader::ReadLine(std::string& text, std::size_t limit) {
    text.clear();
    if (fd_ < 0) return;
    if (markPending_) TakeByteOrderMark();
    ++linesRead_;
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
}

std::string LineReader::ReadShortLine() {
    std::string text;
    ReadLine(text, kShortLineLimit);
    return text;
}

std::string LineReader::ReadFullLine() {
    std::string text;
    ReadLine(text, kLongestLine + 1);
    return text;
}

void LineReader::ReadFullLineInto(std::string& line) { ReadLine(line, kLongestLine + 1); }

std::string_view LineReader::ReadFullLineView(std::string& storage, LineTraits& traits) {
    if (fd_ >= 0 && !markPending_ && markStart_.empty() && position_ < valid_) {
        const char* start = block_.data() + position_;
        const char* end = block_.data() + valid_;
        const LineStop found = FindLineStop(start, static_cast<std::size_t>(end - start));
        const char* stop = start + found.at;
        // A line ended by LF or CR LF in this block, with no other CR and no mark before it.
        const char* next = nullptr;
        if (stop != end && *stop == kLineFeed)
            next = stop + 1;
        else if (end - stop >= 2 && stop[0] == kCarriageReturn && stop[1] == kLineFeed)
            next = stop + 2;
        if (next) {
            ++linesRead_;
            lastEndedByLineFeed_ = true;
            position_ = static_cast<std::size_t>(next - block_.data());
            traits = {found.ascii, found.plain};
            return std::string_view(start, found.at);
        }
    }
    traits = {};
    ReadFullLineInto(storage);
    return storage;
}

void LineReader::CloseFile() {
    if (fd_ < 0) return;
    if (calls_.Close(fd_) != 0) Fail(FileOperation::Close, errno);
    fd_ = -1;
    valid_ = position_ = 0;
    markStart_.clear();
}

}  // namespace tamvero
