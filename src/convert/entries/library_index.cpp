#include "convert/entries/library_index.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "convert/files/folder_walk.h"
#include "convert/text/case_fold.h"
#include "convert/text/text_encoding.h"

namespace tamvero {

namespace {

std::uint32_t FoldedDigest(std::string_view name, std::string& work) {
    work.clear();
    AppendCaseFolded(name, work);
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(work));
}

bool EqualFolded(std::string_view a, std::string_view b, std::string& workA, std::string& workB) {
    if (a == b) return true;
    workA.clear();
    workB.clear();
    AppendCaseFolded(a, workA);
    AppendCaseFolded(b, workB);
    return workA == workB;
}

// An entry's names, last first, "/" and "\" both separators, "." and empty names left out.
std::vector<std::string_view> NamesLastFirst(std::string_view path) {
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const std::size_t at = path.find_last_of("/\\");
        const std::string_view name = at == std::string_view::npos ? path : path.substr(at + 1);
        if (!name.empty() && name != ".") names.push_back(name);
        path = at == std::string_view::npos ? std::string_view() : path.substr(0, at);
    }
    return names;
}

// How well a file's folders match an entry's: the number of the entry's last folders that match
// without regard to case, then of those that match exactly.
struct Score {
    std::size_t Folded = 0;
    std::size_t Exact = 0;
    auto operator<=>(const Score&) const = default;
};

}  // namespace

// Keeps what the walk finds, as it goes.
class IndexBuilder : public FolderVisitor {
  public:
    explicit IndexBuilder(LibraryIndex& index) : index_(index) {}

    void Root(const std::string& path) {
        open_.assign(1, Add<LibraryIndex::Folder>(index_.folders_, LibraryIndex::kNoFolder, path));
    }
    void FolderEntered(std::string_view name) override {
        open_.push_back(Add<LibraryIndex::Folder>(index_.folders_, open_.back(), name));
    }
    void FolderLeft() override { open_.pop_back(); }
    void FileFound(std::string_view name) override {
        Add<LibraryIndex::File>(index_.files_, open_.back(), name);
    }
    void Skipped(const FileFailure& failure) override { index_.skipped_.push_back(failure); }

  private:
    // A folder or file named `name` in the folder `parent`, kept; gives its number.
    template <typename Item>
    std::uint32_t Add(std::vector<Item>& items, std::uint32_t parent, std::string_view name) {
        // Offsets of 32 bits: a library's names are far from 4 GiB.
        if (index_.names_.size() + name.size() > UINT32_MAX || items.size() >= UINT32_MAX)
            throw std::length_error("library too large");
        items.push_back({parent, static_cast<std::uint32_t>(index_.names_.size()),
                         static_cast<std::uint32_t>(name.size())});
        index_.names_.append(name);
        return static_cast<std::uint32_t>(items.size() - 1);
    }

    LibraryIndex& index_;
    std::vector<std::uint32_t> open_;  // the folders the walk is in
};

LibraryIndex LibraryIndex::Read(const std::vector<std::string>& folders,
                                std::optional<FileFailure>& failure, FileCalls& calls) {
    LibraryIndex index;
    index.calls_ = &calls;
    IndexBuilder builder(index);
    FolderWalk walk(calls);
    for (const std::string& folder : folders) {
        builder.Root(folder);
        if (const int error = walk.Walk(folder, builder); error != 0) {
            failure = FileFailure{.Path = folder, .Operation = FileOperation::Open, .Error = error};
            return {};
        }
    }
    // Files of one name in the order found (their names were kept in that order), so that
    // ties are told in the walk's order; sorted in place, with no buffer beside them.
    std::sort(index.files_.begin(), index.files_.end(), [&index](const File& a, const File& b) {
        const auto order = index.Name(a) <=> index.Name(b);
        return order != 0 ? order < 0 : a.Name < b.Name;
    });
    index.folded_.reserve(index.files_.size());
    std::string work;
    for (std::uint32_t file = 0; file < index.files_.size(); ++file)
        index.folded_.push_back({FoldedDigest(index.Name(index.files_[file]), work), file});
    std::sort(index.folded_.begin(), index.folded_.end(),
              [](const FoldedName& a, const FoldedName& b) {
                  return a.Digest != b.Digest ? a.Digest < b.Digest : a.File < b.File;
              });
    return index;
}

std::string LibraryIndex::PathOf(const File& file) const {
    std::vector<std::string_view> names{Name(file)};
    for (std::uint32_t folder = file.Folder; folder != kNoFolder; folder = folders_[folder].Parent)
        names.push_back(Name(folders_[folder]));
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty() && path.back() != '/') path += '/';
        path.append(*name);
    }
    return path;
}

bool LibraryIndex::SameFile(const File& a, const File& b) const {
    struct stat first {};
    struct stat second {};
    return calls_->StatPath(PathOf(a).c_str(), &first) == 0 &&
           calls_->StatPath(PathOf(b).c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

LibraryMatch LibraryIndex::Find(std::string_view entry) const {
    const std::vector<std::string_view> names = NamesLastFirst(entry);
    if (names.empty()) return {};
    // An entry that is no UTF-8 is also its Windows-1252 text, name for name: the code page
    // leaves the separators and "." as they are.
    const std::string text = IsValidUtf8(entry) ? std::string() : Windows1252ToUtf8(entry);
    const std::vector<std::string_view> texts = NamesLastFirst(text);
    std::string workA, workB;
    auto exactly = [&](std::string_view name, std::size_t at) {
        return name == names[at] || (at < texts.size() && name == texts[at]);
    };
    auto folded = [&](std::string_view name, std::size_t at) {
        return EqualFolded(name, names[at], workA, workB) ||
               (at < texts.size() && EqualFolded(name, texts[at], workA, workB));
    };
    // The files of the entry's name: as its bytes, else as its text; else either without
    // regard to case.
    std::vector<const File*> candidates;
    auto named = [&](std::string_view wanted) {
        const auto first = std::lower_bound(
            files_.begin(), files_.end(), wanted,
            [this](const File& file, std::string_view name) { return Name(file) < name; });
        for (auto file = first; file != files_.end() && Name(*file) == wanted; ++file)
            candidates.push_back(&*file);
    };
    auto namedFolded = [&](std::string_view wanted) {
        const std::uint32_t digest = FoldedDigest(wanted, workA);
        const auto begin = std::lower_bound(
            folded_.begin(), folded_.end(), digest,
            [](const FoldedName& name, std::uint32_t value) { return name.Digest < value; });
        for (auto name = begin; name != folded_.end() && name->Digest == digest; ++name)
            if (EqualFolded(Name(files_[name->File]), wanted, workA, workB))
                candidates.push_back(&files_[name->File]);
    };
    named(names.front());
    if (candidates.empty() && !texts.empty()) named(texts.front());
    if (candidates.empty()) namedFolded(names.front());
    if (candidates.empty() && !texts.empty()) namedFolded(texts.front());
    const File* best = nullptr;
    const File* tied = nullptr;
    Score bestScore;
    for (const File* file : candidates) {
        Score score;
        bool exact = true;
        std::size_t at = 1;
        // The folders given are where the library begins: their own paths are not the entry's.
        for (std::uint32_t folder = file->Folder;
             folder != kNoFolder && folders_[folder].Parent != kNoFolder && at < names.size();
             folder = folders_[folder].Parent, ++at) {
            const std::string_view name = Name(folders_[folder]);
            exact = exact && exactly(name, at);
            if (!folded(name, at)) break;
            ++score.Folded;
            if (exact) ++score.Exact;
        }
        if (!best || score > bestScore) {
            best = file;
            tied = nullptr;
            bestScore = score;
        } else if (score == bestScore && !tied && !SameFile(*file, *best)) {
            tied = file;
        }
    }
    if (!best) return {};
    if (tied)
        return {.Kind = LibraryMatchKind::Ambiguous, .Path = PathOf(*best), .Other = PathOf(*tied)};
    return {.Kind = LibraryMatchKind::Found, .Path = PathOf(*best)};
}

}  // namespace tamvero
