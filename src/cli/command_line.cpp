#include "command_line.h"

#include <CLI/CLI.hpp>
#include <string_view>

#include "failure_text.h"
#include "messages.h"

namespace tamvero {

namespace {

constexpr const char* kFooter =
    "Each INPUT must hold \".m3u\". The output is named after it, with \"wpl\" after the \".\"\n"
    "of its first \".m3u\"; it must end in its first \".wpl\". An input whose path holds\n"
    "\".m3u8\" also gets an ISO-8859-1 copy beside the output, with the extension \".m3u\".\n"
    "An output replaces its file only once it is written whole; a failure leaves it as it was.\n"
    "An existing file is replaced only when you agree: on a terminal you are asked; without\n"
    "one, give --force or --no-clobber. An output named with -o counts as agreed.\n"
    "Exit status: 0 converted, 1 a file failed, 2 usage or name error, or a run refused\n"
    "(nothing of it written), 3 written, but --check did not find some of the tracks.";

// An argument that looks like a playlist's name but begins with "-", which makes it an option.
std::optional<std::string> NameTakenForAnOption(const CLI::App& app, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--") break;
        if (argument.size() < 2 || argument.front() != '-') continue;
        const bool named = argument.find(".m3u") != std::string_view::npos ||
                           argument.find(".wpl") != std::string_view::npos;
        std::string option(argument.substr(0, argument.find('=')));
        if (named && !app.get_option_no_throw(option)) return std::string(argument);
    }
    return std::nullopt;
}

int UsageError(const std::string& message) {
    Complain(message);
    return kUsageError;
}

// Help and version go to standard output, which may fail as well.
int Print(const std::string& text) {
    StandardOutput out;
    out.Write(text);
    return out.Failed() ? kFileFailed : kConverted;
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, ConverterOptions& options) {
    CLI::App app{"Converts M3U and M3U8 playlists into WPL playlists.", "tamvero-convert"};
    app.footer(kFooter);
    std::string separator;
    std::string output;
    bool force = false, noClobber = false;
    auto* prefixOption =
        app.add_option("-p,--prefix", options.prefix, "remove PREFIX from the start of each line")
            ->type_name("PREFIX");
    app.add_option("-r,--replace-prefix", options.newPrefix,
                   "put NEW where PREFIX was removed (a root the player wants)")
        ->type_name("NEW")
        ->needs(prefixOption);
    app.add_option("--separator", separator,
                   "write every folder separator of an entry as / or as \\ (streams excepted)")
        ->type_name("/|\\")
        ->check(CLI::IsMember({"/", "\\"}));
    app.add_flag("--decode-uris", options.decodeUris,
                 "read file: URIs as the paths they name, before the prefix is removed");
    app.add_flag("--rebase", options.rebase,
                 "rewrite relative entries to name the same files from the output's folder");
    app.add_flag("--check", options.check,
                 "after writing, report the tracks whose files are not where the entries say");
    app.add_flag("-q,--quiet", options.quiet, "print only warnings and errors");
    auto* outputOption =
        app.add_option("-o,--output", output, "write the WPL playlist to OUTPUT (one INPUT only)")
            ->type_name("OUTPUT");
    app.add_option("-d,--folder", options.folder, "write the WPL playlists into FOLDER")
        ->type_name("FOLDER")
        ->excludes(outputOption);
    auto* forceOption =
        app.add_flag("-f,--force", force, "replace existing outputs without asking");
    app.add_flag("-n,--no-clobber", noClobber,
                 "never replace a file: pass over a playlist whose output exists")
        ->excludes(forceOption);
    app.add_flag("--no-copy", options.noCopy, "write no ISO-8859-1 copy of an M3U8 playlist");
    app.add_flag("--no-sync", options.noSync,
                 "do not wait for the outputs to reach the disk (a crash may then lose them)");
    app.add_option("INPUT", options.inputs, "M3U or M3U8 playlist to convert")->required();
    app.set_version_flag("--version", TAMVERO_VERSION);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return Print(app.help());
    } catch (const CLI::CallForVersion&) {
        return Print(std::string(TAMVERO_VERSION) + "\n");
    } catch (const CLI::ParseError& e) {
        std::string message = e.what();
        if (std::optional<std::string> name = NameTakenForAnOption(app, argc, argv))
            message += "\n" + Quoted(*name) + " was taken for an option: use -- before names " +
                       "that begin with -, as in: tamvero-convert -- " + ShownName(*name);
        return UsageError(message + "\nRun with --help for more information.");
    }
    if (outputOption->count() > 0) options.output = output;
    options.separator = separator.empty() ? '\0' : separator.front();
    options.replace = force       ? ReplacePolicy::Force
                      : noClobber ? ReplacePolicy::Keep
                                  : ReplacePolicy::Ask;
    return std::nullopt;
}

}  // namespace tamvero
