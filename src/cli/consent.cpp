/*
 * Decides, before anything is written, whether each run may replace files already at its outputs.
 * ConsentForRun gets the existing outputs from OutputsToConsentTo and marks on the run which
 * outputs it may put over a file. Then, by the replace policy, it lets the run go, passes it over
 * or refuses it, or asks about each file through AskToReplace once CanAsk allows. Each question
 * reads one line of standard input, so with several files the answers are read in order.
 */
#include "cli/consent.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "cli/failure_text.h"
#include "cli/messages.h"
#include "convert/entries/playlist_names.h"

namespace tamvero {

namespace {

// Only a file is replaced: a device is written to, and anything else fails as the output.
bool IsExistingFile(const std::string& path) {
    // stat follows symbolic links, so a link to a regular file counts; a missing path, a folder or
    // a device gives false.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Strips whitespace from both ends, so " yes \t" becomes "yes" and an answer of only spaces
// becomes empty.
std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    return text.substr(start);
}

}  // namespace

std::vector<std::string> OutputsToConsentTo(const RunParameters& run, bool documentNamed) {
    std::vector<std::string> existing;
    // With -o and no -n the document needs no question, but the side copy is still looked for.
    if (!documentNamed && IsExistingFile(run.OutputPath)) existing.push_back(run.OutputPath);
    if (run.WantSideCopy) {
        std::string sideCopy = SideCopyPath(run.OutputPath);
        if (IsExistingFile(sideCopy)) existing.push_back(std::move(sideCopy));
    }
    return existing;
}

// Both must be terminals: the question is written to standard error and the answer read from
// standard input.
bool CanAsk() { return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDERR_FILENO) == 1; }

bool AskToReplace(const std::string& path) {
    const std::string question =
        "tamvero-convert: " + ShownName(path) + " already exists. Replace it? [y/N] ";
    // Flushed at once so the question shows before getchar waits for the answer.
    std::fwrite(question.data(), 1, question.size(), stderr);
    std::fflush(stderr);
    std::string answer;
    // Reads up to the newline and lowercases each byte, so "Y\n" gives "y"; end of input stops
    // with what was read so far.
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
        answer += static_cast<char>(std::tolower(c));
    // An answer that never came (end of input) is no.
    answer = Trimmed(std::move(answer));
    // Anything else, an empty line included, is a refusal.
    return answer == "y" || answer == "yes";
}

RunConsent ConsentForRun(RunParameters& run, const ConverterOptions& options) {
    // Force goes at once, without looking for existing files or asking.
    if (options.replace == ReplacePolicy::Force) return RunConsent::Go;
    // A document named with -o is consent to replace it, unless -n keeps every file.
    const bool documentNamed = options.output && options.replace != ReplacePolicy::Keep;
    const std::vector<std::string> existing = OutputsToConsentTo(run, documentNamed);
    // Consent covers the files there now: one that appears later is not replaced.
    auto asked = [&](const std::string& path) {
        return std::find(existing.begin(), existing.end(), path) != existing.end();
    };
    // Both flags are set before any early return, so a passed-over or refused run carries them
    // too.
    run.MayReplaceDocument = documentNamed || asked(run.OutputPath);
    run.MayReplaceSideCopy = run.WantSideCopy && asked(SideCopyPath(run.OutputPath));
    // Nothing exists at either output: no message, and the run goes.
    if (existing.empty()) return RunConsent::Go;
    const std::string input = Quoted(run.InputPath);
    // Only the first existing output is named in the message, even when both exist.
    if (options.replace == ReplacePolicy::Keep) {
        Complain(Quoted(existing.front()) + " already exists: " + input +
                 " was passed over (--no-clobber)");
        return RunConsent::PassedOver;
    }
    if (!CanAsk()) {
        Complain(Quoted(existing.front()) +
                 " already exists; --force replaces it, --no-clobber keeps it: " + input +
                 " was not converted");
        return RunConsent::Refused;
    }
    // Each file is asked in turn; the first no ends the run's questions, and later files are not
    // asked.
    for (const std::string& path : existing) {
        if (!AskToReplace(path)) {
            Complain(input + " was not converted: nothing was written");
            return RunConsent::Refused;
        }
    }
    return RunConsent::Go;
}

}  // namespace tamvero
