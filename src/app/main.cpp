#include <QTimer>
#include <string>
#include <vector>

#include "app/ending_signals.h"
#include "app/tamvero_application.h"
#include "app/tform1.h"

int main(int argc, char** argv) {
    tamvero::TamveroApplication application(argc, argv);
    tamvero::EndingSignals endingSignals;
    tamvero::TForm1 Form1;
    Form1.show();
    // Playlists named on the command line (a file manager's "Open with"), as bytes: Qt has
    // taken its own options out of argv.
    std::vector<std::string> files(argv + 1, argv + argc);
    if (!files.empty())
        QTimer::singleShot(0, &Form1, [&Form1, files] { Form1.ConvertFiles(files); });
    return application.exec();
}
