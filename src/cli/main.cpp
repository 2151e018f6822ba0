// tamvero-convert: the window's conversion for scripts and batch work.
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "conversion_run.h"
#include "playlist_names.h"
#include "text_transforms.h"

namespace {

using namespace tamvero;

constexpr int kConverted = 0;
constexpr int kFileFailed = 1;
constexpr int kUsageError = 2;
// Not bound by the window's blocks: large blocks keep the system calls out of the way.
constexpr std::size_t kBlockSize = 64 * 1024;

class PrintingObserver : public RunObserver {
  public:
    void SideCopyNamed(const std::string& path) override {
        std::cout << "Writing: " << path << '\n';
    }
    void TrackConverted(std::int32_t count) override { count_ = count; }
    void FileFailed(const FileFailure& failure) override {
        failed_ = true;
        const char* what = failure.operation == FileOperation::Open && failure.writing
                               ? "create"
                               : OperationName(failure.operation);
        std::cerr << "tamvero-convert: " << failure.path << ": cannot " << what << ": "
                  << failure.reason << '\n';
    }
    std::int32_t Count() const { return count_; }
    bool Failed() const { return failed_; }

  private:
    std::int32_t count_ = 0;
    bool failed_ = false;
};

int UsageError(const std::string& message) {
    std::cerr << "tamvero-convert: " << message << '\n';
    return kUsageError;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Converts M3U and M3U8 playlists into WPL playlists.", "tamvero-convert"};
    app.footer(
        "Each INPUT must hold \".m3u\". The output is named after it, with \"wpl\" after the "
        "\".\"\n"
        "of its first \".m3u\"; it must end in its first \".wpl\". An input whose path holds\n"
        "\".m3u8\" also gets an ISO-8859-1 copy beside the output, with the extension \".m3u\".\n"
        "Exit status: 0 converted, 1 a file failed, 2 usage or name error (nothing written).");
    std::string prefix;
    std::string output;
    std::string folder;
    std::vector<std::string> inputs;
    app.add_option("-p,--prefix", prefix, "remove PREFIX from the start of each line")
        ->type_name("PREFIX");
    auto* outputOption =
        app.add_option("-o,--output", output, "write the WPL playlist to OUTPUT (one INPUT only)")
            ->type_name("OUTPUT");
    app.add_option("-d,--folder", folder, "write the WPL playlists into FOLDER")
        ->type_name("FOLDER")
        ->excludes(outputOption);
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
        if (::stat(input.c_str(), &info) != 0) return UsageError(Quoted(input) + ": no such file");
        if (!S_ISREG(info.st_mode)) return UsageError(Quoted(input) + ": not a regular file");
        if (!NamesPlaylist(input))
            return UsageError(Quoted(input) + ": an input's path must hold \".m3u\"");
        RunParameters run;
        run.InputPath = input;
        run.Prefix = prefix;
        run.WantSideCopy = WantsSideCopy(input);
        if (haveOutput) {
            run.OutputPath = output;
        } else if (!folder.empty()) {
            run.OutputPath = folder;
            if (folder.back() != kPathSeparator) run.OutputPath += kPathSeparator;
            run.OutputPath += ProposedDocumentName(input);
        } else {
            run.OutputPath = std::string(FolderPart(input)) + ProposedDocumentName(input);
        }
        if (!EndsInFirstWpl(run.OutputPath))
            return UsageError(Quoted(run.OutputPath) +
                              ": an output's path must end in its first \".wpl\"");
        runs.push_back(std::move(run));
    }

    int status = kConverted;
    for (const RunParameters& run : runs) {
        std::cout << "Reading: " << run.InputPath << '\n' << "Writing: " << run.OutputPath << '\n';
        PrintingObserver observer;
        ConversionRun(run, observer, FileAccess{&SystemFileCalls(), kBlockSize});
        std::cout << "Tracks converted: " << CountText(observer.Count()) << '\n';
        if (observer.Failed()) status = kFileFailed;
    }
    std::cout.flush();
    return std::cout.fail() ? kFileFailed : status;
}
