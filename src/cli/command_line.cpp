/*
 * Parses the converter's command line with CLI11 into ConverterOptions. Options are bound either
 * to local strings and flags or straight to the options' fields. After parsing, the locals are
 * checked for clashing pairs and turned into the options' enums. Help and version are printed to
 * standard output. A parse error is printed with a hint when a playlist-like argument was taken
 * for an option. The result is an exit status when the program is to end now, or nothing when
 * conversion goes on.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <string_view>

#include "cli/failure_text.h"
#include "cli/format_lists.h"
#include "cli/messages.h"

namespace tamvero {

namespace {

// The help's closing text after its first lines.
constexpr const char* kFooter =
    "in any case), or that of --from; a path that holds \".m3u\" anywhere is an M3U playlist.\n"
    "The output is written in the format of --to (wpl unless given) and named after the input,\n"
    "with the format's extension after the \".\" of its first \".m3u\", or of its extension;\n"
    "a WPL output must end in its first \".wpl\" (in any case). An M3U input whose path holds\n"
    "\".m3u8\" also gets an ISO-8859-1 copy beside a WPL output, with the extension \".m3u\".\n"
    "An output replaces its file only once it is written whole; a failure leaves it as it was.\n"
    "An existing file is replaced only when you agree: on a terminal you are asked; without\n"
    "one, give --force or --no-clobber. An output named with -o counts as agreed, unless\n"
    "--no-clobber is given.\n"
    "Exit status: 0 converted, 1 a file failed (or was not a playlist of its format), 2 usage\n"
    "or name error, or a run refused or declined (nothing of it written), 3 written, but\n"
    "--check did not find some of the tracks.";

// The help's closing text: its first lines, of the formats, from the format table.
std::string Footer() {
    // Lists the written and read-only formats and every extension, so the help follows the format
    // table; kFooter continues the sentence this part leaves open after "compared".
    return std::string("Formats: ")
        .append(Listed(FormatNames(FormatsListed::Written), "and"))
        .append(" are read and written; ")
        .append(Listed(FormatNames(FormatsListed::ReadOnly), "and"))
        .append(" are read.\nAn INPUT's format is its extension's (")
        .append(Joined(FormatExtensions(FormatsListed::All, "."), ", "))
        .append(", compared\n")
        .append(kFooter);
}

// The program's description, whose formats come from the format table.
std::string Description() {
    return std::string("Converts playlists between ")
        .append(Listed(FormatTitles(FormatsListed::Written), "and"))
        .append(", and from ")
        .append(Listed(FormatTitles(FormatsListed::ReadOnly), "and"))
        .append("; into WPL\nunless told otherwise.");
}

// An argument that looks like a playlist's name but begins with "-", which makes it an option.
std::optional<std::string> NameTakenForAnOption(const CLI::App& app, int argc, char** argv) {
    // Argument 0 is the program's name; scanning stops at "--", after which every argument is a
    // name.
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--") break;
        if (argument.size() < 2 || argument.front() != '-') continue;
        const bool named =
            argument.find(".m3u") != std::string_view::npos || FormatOfPath(argument).has_value();
        // Only the part before any "=" is looked up, so "--x.m3u=1" is tested as "--x.m3u". For
        // example, "-mix.m3u" holds ".m3u" and names no option, so it is returned.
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
    // A failed write turns the status into kFileFailed instead of kConverted.
    StandardOutput out;
    out.Write(text);
    return out.Failed() ? kFileFailed : kConverted;
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, ConverterOptions& options) {
    CLI::App app{Description(), "tamvero-convert"};
    app.footer(Footer());
    // "to" starts as "wpl", so a run without --to still names a format; "separator" and "from"
    // stay empty when not given, which is how their absence is told after parsing.
    std::string separator, from, to = "wpl";
    std::string output;
    bool force = false, noClobber = false, relative = false, absolute = false;
    auto* prefixOption = app.add_option("-p,--prefix", options.run.Prefix,
                                        "remove PREFIX from the start of each line")
                             ->type_name("PREFIX");
    // needs(prefixOption) makes -r without -p a parse error.
    app.add_option("-r,--replace-prefix", options.run.NewPrefix,
                   "put NEW where PREFIX was removed (a root the player wants)")
        ->type_name("NEW")
        ->needs(prefixOption);
    app.add_option("--separator", separator,
                   "write every folder separator of an entry as / or as \\ (streams excepted)")
        ->type_name("/|\\")
        ->check(CLI::IsMember({"/", "\\"}));
    app.add_flag("--decode-uris", options.run.DecodeUris,
                 "read file: URIs as the paths they name, before the prefix is removed");
    app.add_flag("--rebase", options.run.Rebase,
                 "rewrite relative entries to name the same files from the output's folder");
    // One FOLDER per occurrence and no extra arguments, so each folder needs its own --relink.
    app.add_option("--relink", options.relink,
                   "look for each track whose file is missing under FOLDER (any number of times), "
                   "by its file name and its last folders")
        ->type_name("FOLDER")
        ->type_size(1)
        ->allow_extra_args(false);
    app.add_flag("--relative", relative,
                 "write every absolute entry relative to the output's folder (one on another "
                 "Windows drive or share excepted)");
    app.add_flag("--absolute", absolute,
                 "write every relative entry absolute, resolved against the input's folder");
    app.add_flag("--check", options.check,
                 "after writing, report the tracks whose files are not where the entries say");
    app.add_flag("-q,--quiet", options.quiet, "print only warnings and errors");
    // A format name is accepted in any case.
    app.add_option("--from", from, "read every INPUT as FORMAT, whatever its name says")
        ->type_name("FORMAT")
        ->check(CLI::IsMember(FormatNames(FormatsListed::All), CLI::ignore_case));
    app.add_option("--to", to, "write the outputs in FORMAT (wpl unless given)")
        ->type_name("FORMAT")
        ->check(CLI::IsMember(FormatNames(FormatsListed::Written), CLI::ignore_case));
    auto* outputOption =
        app.add_option("-o,--output", output, "write the output to OUTPUT (one INPUT only)")
            ->type_name("OUTPUT");
    // excludes(outputOption) makes -d together with -o a parse error.
    app.add_option("-d,--folder", options.folder, "write the outputs into FOLDER")
        ->type_name("FOLDER")
        ->excludes(outputOption);
    app.add_flag("-f,--force", force, "replace existing outputs without asking");
    app.add_flag("-n,--no-clobber", noClobber,
                 "never replace a file, not even one named with -o: pass over a playlist whose "
                 "output exists");
    app.add_flag("--no-copy", options.noCopy,
                 "write no ISO-8859-1 copy of an M3U8 playlist converted to WPL");
    app.add_flag("--no-sync", options.noSync,
                 "do not wait for the outputs to reach the disk (a crash may then lose them)");
    // A command line with no INPUT is a parse error.
    app.add_option("INPUT", options.inputs, "playlist to convert")->required();
    app.set_version_flag("--version", TAMVERO_VERSION);

    // CLI11 reports help and version as exceptions thrown from parse. They are caught before the
    // general ParseError, from which they derive.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return Print(app.help());
    } catch (const CLI::CallForVersion&) {
        return Print(std::string(TAMVERO_VERSION) + "\n");
    } catch (const CLI::ParseError& e) {
        std::string message = e.what();
        // The hint is added only when such an argument exists; the argument list is scanned again,
        // not the error's text.
        if (std::optional<std::string> name = NameTakenForAnOption(app, argc, argv))
            message += "\n" + Quoted(*name) + " was taken for an option: use -- before names " +
                       "that begin with -, as in: tamvero-convert -- " + ShownName(*name);
        return UsageError(message + "\nRun with --help for more information.");
    }
    // CLI11 does not check these pairs, so each clash is refused here with kUsageError before the
    // locals are turned into options.
    if (force && noClobber)
        return UsageError(
            "-f and -n cannot be given together: -f replaces existing files, -n keeps every "
            "one\nRun with --help for more information.");
    if (relative && absolute)
        return UsageError(
            "--relative and --absolute cannot be given together: --relative writes absolute "
            "entries relative, --absolute relative ones absolute\nRun with --help for more "
            "information.");
    if (absolute && options.run.Rebase)
        return UsageError(
            "--absolute and --rebase cannot be given together: --absolute writes every relative "
            "entry absolute, --rebase keeps them relative for the output's folder\nRun with "
            "--help for more information.");
    // count() tells an empty OUTPUT given with -o from no -o: options.output is set only when -o
    // appeared.
    if (outputOption->count() > 0) options.output = output;
    // "\0" means no --separator; IsMember has already limited the value to "/" or "\", one
    // character.
    options.run.Separator = separator.empty() ? '\0' : separator.front();
    // Both flags together were refused above; with neither flag, entries stay as written.
    options.run.Paths = relative   ? PathStyle::Relative
                        : absolute ? PathStyle::Absolute
                                   : PathStyle::AsWritten;
    if (!from.empty()) options.from = FormatNamed(from);
    // value_or keeps WPL when FormatNamed returns nothing.
    options.to = FormatNamed(to).value_or(PlaylistFormat::Wpl);
    // force and noClobber are never both true here; with neither given, the user is asked.
    options.replace = force       ? ReplacePolicy::Force
                      : noClobber ? ReplacePolicy::Keep
                                  : ReplacePolicy::Ask;
    // Parsing succeeded, and the caller goes on to convert.
    return std::nullopt;
}

}  // namespace tamvero
