/*
 * Reads the command line into an Arguments record and makes the texts the program prints or shows
 * for it. ReadArguments walks argv once: words not starting with "-", and every word after "--",
 * are files; --help or --version set What; anything else is kept as unknown. The text functions
 * turn that record into words, which PrintToStandardOutput writes in the locale's encoding.
 */
#include "app/arguments.h"

#include <QFile>
#include <QStringList>
#include <cstdio>
#include <string_view>

namespace tamvero {

Arguments ReadArguments(int argc, char** argv) {
    Arguments read;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // An empty argument counts as a file, while a lone "-" falls through to Unknown.
        if (!options || argument.empty() || argument.front() != '-') {
            read.Files.emplace_back(argument);
        } else if (argument == "--") {
            options = false;
        } else if (argument == "--help" || argument == "--version") {
            // The first of the two asked wins.
            if (read.What == Arguments::Asked::Window)
                read.What =
                    argument == "--help" ? Arguments::Asked::Help : Arguments::Asked::Version;
        } else {
            read.Unknown.emplace_back(argument);
        }
    }
    return read;
}

// The manual's place fills %1 after translation, so translations keep the placeholder.
QString Arguments::HelpText() {
    return tr("Usage: tamvero [FILE]...\n"
              "Converts playlists in a window. Each FILE is converted as if it had been chosen in\n"
              "the open dialog, one after another.\n"
              "\n"
              "  --help     show this help and end\n"
              "  --version  show the version and end\n"
              "  --         take every argument after it as a FILE, also one that begins with "
              "\"-\"\n"
              "\n"
              "The manual: %1, and man tamvero.\n")
        .arg(QStringLiteral(TAMVERO_MANUAL));
}

QString Arguments::VersionText() {
    return QStringLiteral("tamvero %1\n").arg(QStringLiteral(TAMVERO_VERSION));
}

QString Arguments::UnknownText() const {
    QStringList lines;
    for (const std::string& option : Unknown)
        lines << tr("%1: unknown option").arg(QFile::decodeName(QByteArray::fromStdString(option)));
    // The unknown options come one per line, then a blank line and the hint.
    return lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
           tr("Tamvero takes the playlists to convert, and --help and --version.");
}

int PrintToStandardOutput(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()),
                                     stdout) == static_cast<std::size_t>(bytes.size());
    // A short write or a failed flush both give 1.
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace tamvero
