/*
 * Works out the rules' derived fields once: the prefix as Windows-1252, both folders absolute, and
 * whether they differ.
 */
#include "convert/entries/entry_rules.h"

#include <sys/stat.h>

#include "convert/entries/entry_paths.h"
#include "convert/text/text_encoding.h"

namespace tamvero {

void SettleEntryRules(EntryRules& rules, std::string_view inputPath, std::string_view documentPath,
                      std::string_view workingFolder, FileCalls& calls) {
    const std::string& prefix = rules.Prefix;
    rules.WindowsPrefix.clear();
    // Only a non-ASCII, valid UTF-8 prefix gets a Windows-1252 form; one the code page cannot hold
    // leaves none.
    if (AsciiPrefixLength(prefix) != prefix.size() && IsValidUtf8(prefix) &&
        !Utf8ToWindows1252(prefix, rules.WindowsPrefix))
        rules.WindowsPrefix.clear();
    rules.InputFolder = AbsoluteFolder(inputPath, workingFolder);
    rules.DocumentFolder = AbsoluteFolder(documentPath, workingFolder);
    // The name "x" stays "x" only where both folder names are the same.
    rules.FoldersDiffer = Rebased("x", rules.InputFolder, rules.DocumentFolder) != "x";
    struct stat input {};
    struct stat document {};
    // Where either cannot be stat'ed, the names decide.
    if (calls.StatPath(rules.InputFolder.c_str(), &input) == 0 &&
        calls.StatPath(rules.DocumentFolder.c_str(), &document) == 0)
        rules.OtherFolder = input.st_dev != document.st_dev || input.st_ino != document.st_ino;
    else
        rules.OtherFolder = rules.FoldersDiffer;
}

}  // namespace tamvero
