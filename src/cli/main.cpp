// tamvero-convert: the window's conversion for scripts and batch work.
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "batch_check.h"
#include "conversion_run.h"
#include "failure_text.h"
#include "playlist_names.h"
#include "temporary_files.h"
#include "text_transforms.h"

namespace {

using namespace tamvero;

constexpr int kConverted = 0;
constexpr int kFileFailed = 1;
constexpr int kUsageError = 2;
constexpr int kTracksMissing = 3;
// How many of the tracks not found are named.
constexpr std::size_t kMissingShown = 10;
// Not bound by the window's blocks: 64 KiB, 256 KiB and 1 MiB measured alike, 256 KiB a little
// ahead.
constexpr std::size_t kBlockSize = 256 * 1024;

void Complain(const std::string& message) {
    std::string line = "tamvero-convert: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Standard output, which may go away (a closed pipe): the first failure is kept.
class Output {
  public:
    void Say(const std::string& line) {
        if (error_ != 0) return;
        std::string text = line + "\n";
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
            std::fflush(stdout) != 0) {
            error_ = errno != 0 ? errno : EIO;
            Complain("cannot write to standard output: " + SystemReason(error_));
        }
    }
    bool Failed() const { return error_ != 0; }

  private:
    int error_ = 0;
};

void Warn(const std::string& input, const std::string& message) {
    Complain("warning: " + ShownName(input) + ": " + message);
}

// The entries whose files are not where the playlist says, resolved as players resolve them.
class TrackCheck {
  public:
    explicit TrackCheck(std::string_view documentPath) : folder_(FolderPart(documentPath)) {}

    void Check(std::string_view entry) {
        std::string path =
            entry.front() == kPathSeparator ? std::string(entry) : folder_ + std::string(entry);
        struct stat info {};
        // A name that holds a NUL byte names no file.
        bool missing = path.find('\0') != std::string::npos ||
                       (::stat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR));
        if (!missing) return;
        if (shown_.size() < kMissingShown) shown_.push_back(std::move(path));
        ++missing_;
    }
    std::uint64_t Missing() const { return missing_; }
    const std::vector<std::string>& Shown() const { return shown_; }

  private:
    std::string folder_;
    std::vector<std::string> shown_;
    std::uint64_t missing_ = 0;
};

class PrintingObserver : public RunObserver {
  public:
    PrintingObserver(Output& output, const RunParameters& run, bool quiet, TrackCheck* check)
        : output_(output), run_(run), quiet_(quiet), check_(check) {}
    void SideCopyNamed(const std::string& path) override {
        if (!quiet_) output_.Say("Writing: " + ShownName(path));
    }
    void EntryFound(std::string_view entry) override {
        if (check_) check_->Check(entry);
    }
    void Findings(const RunFindings& findings) override {
        const std::string& input = run_.InputPath;
        if (findings.unprefixedEntries > 0)
            Warn(input, Counted(findings.unprefixedEntries,
                                "entry does not begin with the prefix and keeps its path",
                                "entries do not begin with the prefix and keep their path") +
                            " (first on line " + std::to_string(findings.firstUnprefixedLine) +
                            ")");
        if (findings.lossyLines > 0)
            Warn(input, Counted(findings.lossyLines, "line", "lines") +
                            " of the ISO-8859-1 copy lost characters it cannot hold, written "
                            "as \"?\" (first on line " +
                            std::to_string(findings.firstLossyLine) + ")");
        if (findings.endOfTextLine > 0)
            Warn(input, "the text ends at byte 26 on line " +
                            std::to_string(findings.endOfTextLine) + "; the " +
                            Counted(findings.bytesIgnored, "byte", "bytes") +
                            " after it were ignored");
        if (findings.carriageReturnsOnly)
            Warn(input,
                 "the file ends its lines with carriage returns alone (a classic Mac file); "
                 "its lines ran together");
    }
    void TrackConverted(std::int32_t count) override { count_ = count; }
    void FileFailed(const FileFailure& failure) override {
        failed_ = true;
        Complain(ShownName(failure.path) + ": cannot " + OperationName(failure.operation) + ": " +
                 FailureReason(failure));
    }
    void OutputNotWritten(const UnwrittenOutput& output) override {
        failed_ = true;
        Complain(ShownName(output.path) + " " + UnwrittenText(output));
        if (output.path == run_.OutputPath) documentWritten_ = false;
    }
    std::int32_t Count() const { return count_; }
    bool Failed() const { return failed_; }
    bool DocumentWritten() const { return documentWritten_; }

  private:
    static std::string Counted(std::uint64_t count, const char* one, const char* more) {
        return std::to_string(count) + " " + (count == 1 ? one : more);
    }

    Output& output_;
    const RunParameters& run_;
    bool quiet_;
    TrackCheck* check_;
    std::int32_t count_ = 0;
    bool failed_ = false;
    bool documentWritten_ = true;
};

int UsageError(const std::string& message) {
    Complain(message);
    return kUsageError;
}

std::string Quoted(const std::string& path) { return "'" + ShownName(path) + "'"; }

// Ends on SIGINT, SIGTERM or SIGHUP as the signal would, but without leaving a new file behind.
void RemoveTemporariesAndEnd(int signal) {
    RemoveTemporaries();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void HandleSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndEnd;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&action.sa_mask, signal);
    }
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    // A closed standard output is reported like any other failed file, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
}

int Convert(int argc, char** argv) {
    CLI::App app{"Converts M3U and M3U8 playlists into WPL playlists.", "tamvero-convert"};
    app.footer(
        "Each INPUT must hold \".m3u\". The output is named after it, with \"wpl\" after the "
        "\".\"\n"
        "of its first \".m3u\"; it must end in its first \".wpl\". An input whose path holds\n"
        "\".m3u8\" also gets an ISO-8859-1 copy beside the output, with the extension \".m3u\".\n"
        "An output replaces its file only once it is written whole; a failure leaves it as it "
        "was.\n"
        "Exit status: 0 converted, 1 a file failed, 2 usage or name error (nothing written),\n"
        "3 written, but --check did not find some of the tracks.");
    std::string prefix;
    std::string output;
    std::string folder;
    std::string newPrefix;
    std::string separator = "/";
    bool noSync = false;
    bool quiet = false;
    bool check = false;
    std::vector<std::string> inputs;
    auto* prefixOption =
        app.add_option("-p,--prefix", prefix, "remove PREFIX from the start of each line")
            ->type_name("PREFIX");
    app.add_option("-r,--replace-prefix", newPrefix,
                   "put NEW where PREFIX was removed (a root the player wants)")
        ->type_name("NEW")
        ->needs(prefixOption);
    app.add_option("--separator", separator,
                   "write the folder separator of entries as / (as they are) or \\")
        ->type_name("/|\\")
        ->check(CLI::IsMember({"/", "\\"}));
    app.add_flag("--check", check,
                 "after writing, report the tracks whose files are not where the entries say");
    app.add_flag("-q,--quiet", quiet, "print only warnings and errors");
    auto* outputOption =
        app.add_option("-o,--output", output, "write the WPL playlist to OUTPUT (one INPUT only)")
            ->type_name("OUTPUT");
    app.add_option("-d,--folder", folder, "write the WPL playlists into FOLDER")
        ->type_name("FOLDER")
        ->excludes(outputOption);
    app.add_flag("--no-sync", noSync,
                 "do not wait for the outputs to reach the disk (a crash may then lose them)");
    app.add_option("INPUT", inputs, "M3U or M3U8 playlist to convert")->required();
    app.set_version_flag("--version", TAMVERO_VERSION);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return UsageError(std::string(e.what()) + "\nRun with --help for more information.");
    }

    const bool haveOutput = outputOption->count() > 0;
    if (haveOutput && inputs.size() != 1) return UsageError("-o takes one INPUT only");

    // Every name is checked before anything is written.
    std::vector<RunParameters> runs;
    for (const std::string& input : inputs) {
        struct stat info {};
        if (::stat(input.c_str(), &info) != 0)
            return UsageError(Quoted(input) + ": cannot open: " + SystemReason(errno));
        if (!S_ISREG(info.st_mode)) return UsageError(Quoted(input) + ": not a regular file");
        RunParameters run;
        run.InputPath = input;
        run.Prefix = prefix;
        run.NewPrefix = newPrefix;
        run.Separator = separator.front();
        if (haveOutput) {
            run.OutputPath = output;
        } else if (!folder.empty()) {
            run.OutputPath = folder;
            if (folder.back() != kPathSeparator) run.OutputPath += kPathSeparator;
            run.OutputPath += ProposedDocumentName(input);
        } else {
            run.OutputPath = std::string(FolderPart(input)) + ProposedDocumentName(input);
        }
        const ConversionNames names = CheckConversionNames(input, run.OutputPath);
        switch (names.verdict) {
            case NamesVerdict::InputNamesNoPlaylist:
                return UsageError(Quoted(input) + ": an input's path must hold \".m3u\"");
            case NamesVerdict::OutputNotEndingInFirstWpl:
                return UsageError(Quoted(run.OutputPath) +
                                  ": an output's path must end in its first \".wpl\"");
            case NamesVerdict::Convert:
                break;
        }
        run.WantSideCopy = names.wantSideCopy;
        runs.push_back(std::move(run));
    }
    if (std::optional<BatchConflict> conflict = FindBatchConflict(runs))
        return UsageError(
            Quoted(conflict->written) +
            (conflict->read ? " is an input of this batch" : " would be written twice") +
            (conflict->written == conflict->other ? std::string()
                                                  : " (as " + Quoted(conflict->other) + ")") +
            ": nothing was written");

    Output out;
    const FileAccess access{&SystemFileCalls(), kBlockSize, !noSync};
    int status = kConverted;
    for (const RunParameters& run : runs) {
        // A standard output that went away stops the batch after the conversion under way.
        if (out.Failed()) break;
        if (!quiet) {
            out.Say("Reading: " + ShownName(run.InputPath));
            out.Say("Writing: " + ShownName(run.OutputPath));
        }
        std::optional<TrackCheck> tracks;
        if (check) tracks.emplace(run.OutputPath);
        PrintingObserver observer(out, run, quiet, tracks ? &*tracks : nullptr);
        ConversionRun(run, observer, access);
        if (observer.DocumentWritten() && !quiet)
            out.Say("Tracks converted: " + CountText(observer.Count()));
        if (observer.Failed()) status = kFileFailed;
        if (tracks && observer.DocumentWritten() && tracks->Missing() > 0) {
            Complain(ShownName(run.OutputPath) + ": " + std::to_string(tracks->Missing()) +
                     (tracks->Missing() == 1 ? " track was" : " tracks were") + " not found:");
            for (const std::string& path : tracks->Shown()) Complain("  " + ShownName(path));
            if (tracks->Missing() > tracks->Shown().size())
                Complain("  and " + std::to_string(tracks->Missing() - tracks->Shown().size()) +
                         " more");
            if (status == kConverted) status = kTracksMissing;
        }
    }
    return out.Failed() ? kFileFailed : status;
}

}  // namespace

int main(int argc, char** argv) {
    HandleSignals();
    try {
        return Convert(argc, argv);
    } catch (const std::exception& e) {
        // Nothing unexpected ends the program unexplained; what was not committed is gone.
        Complain(std::string("unexpected failure: ") + e.what());
        return kFileFailed;
    }
}
