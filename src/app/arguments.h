#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <vector>

namespace tamvero {

// What the program's arguments ask for, as a desktop program reads them: --help or --version
// alone are printed, and the window is not shown; else the window converts the playlists
// named, and says which options it does not know. "--" ends the options.
struct Arguments {
    Q_DECLARE_TR_FUNCTIONS(Arguments)

  public:
    enum class Asked { Window, Help, Version };
    Asked What = Asked::Window;
    std::vector<std::string> Files;
    std::vector<std::string> Unknown;

    // The words of --help and --version.
    static QString HelpText();
    static QString VersionText();
    // The box's words for the options not known.
    QString UnknownText() const;
};

Arguments ReadArguments(int argc, char** argv);

// Writes the text to standard output; 0 when it was written whole, else 1.
int PrintToStandardOutput(const QString& text);

}  // namespace tamvero
