#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "app/arguments.h"
#include "app/ending_signals.h"
#include "app/tamvero_application.h"
#include "app/tform1.h"
#include "app/translations.h"

int main(int argc, char** argv) {
    // Help and version without a window, and without a display to show one on.
    if (const tamvero::Arguments asked = tamvero::ReadArguments(argc, argv);
        asked.What != tamvero::Arguments::Asked::Window) {
        QCoreApplication core(argc, argv);
        tamvero::InstallTranslations();
        return tamvero::PrintToStandardOutput(asked.What == tamvero::Arguments::Asked::Help
                                                  ? tamvero::Arguments::HelpText()
                                                  : tamvero::Arguments::VersionText());
    }
    tamvero::TamveroApplication application(argc, argv);
    tamvero::EndingSignals endingSignals;
    tamvero::TForm1 Form1;
    Form1.show();
    // Playlists named on the command line (a file manager's "Open with"), as bytes: Qt has
    // taken its own options out of argv.
    const tamvero::Arguments handed = tamvero::ReadArguments(argc, argv);
    QTimer::singleShot(0, &Form1, [&Form1, handed] {
        if (!handed.Unknown.empty()) {
            QMessageBox::warning(&Form1, tamvero::ApplicationTitle(), handed.UnknownText());
            Form1.activateWindow();
        }
        if (!handed.Files.empty()) Form1.ConvertFiles(handed.Files);
    });
    return application.exec();
}
