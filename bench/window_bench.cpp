// Converts a 100,000-track M3U8 through the window's whole convert command, with the dialogs
// answered by code, beside its floor: the same conversion through the core alone, in the same
// blocks. Run under xvfb-run for the figures of a real X server.
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/tamvero_application.h"
#include "app/tform1.h"
#include "convert/files/block_size.h"
#include "dialog_answers.h"
#include "playlist_generator.h"
#include "run_failures.h"
#include "window_controls.h"

namespace {

using namespace tamvero;
using test::Find;

double Seconds(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e9; }

}  // namespace

int main(int argc, char** argv) {
    TamveroApplication application(argc, argv);
    const std::size_t tracks = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
    char folderName[] = "/tmp/tamvero-window-bench-XXXXXX";
    if (!::mkdtemp(folderName) || ::chdir(folderName) != 0) return 1;
    const std::string folder = folderName;
    const std::string input = folder + "/Library.m3u8";
    bench::WritePlaylist(input, tracks);

    // Each figure is the best of three rounds: Xvfb shares the two cores with us.
    constexpr int kRounds = 3;

    // The floor: the core alone.
    QElapsedTimer timer;
    double core = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        timer.start();
        RunObserver observer;
        if (bench::RunFailed(
                ConversionRun({input, folder + "/floor.wpl", bench::kMusicPrefix, true}, observer,
                              {.BlockSize = kLargeBlockSize})))
            return 1;
        core = std::min(core, Seconds(timer));
    }

    TForm1 form;
    Find<QLineEdit>(&form, "AbsPath")->setText(QString::fromLatin1(bench::kMusicPrefix));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    const QString output = QFile::decodeName(QByteArray::fromStdString(folder + "/Library.wpl"));
    // Timed from the save dialog's answer to the end of the command.
    QObject::connect(Find<QFileDialog>(&form, "Lagrefil"), &QDialog::finished,
                     [&] { timer.restart(); });
    // Each opening of either dialog is answered once it is up.
    test::AnswerEachOpening(Find<QFileDialog>(&form, "VelgeFiler"), [&](QWidget* dialog) {
        test::TypeAndAccept(dialog, QFile::decodeName(QByteArray::fromStdString(input)));
    });
    test::AnswerEachOpening(Find<QFileDialog>(&form, "Lagrefil"),
                            [&](QWidget* dialog) { test::TypeAndAccept(dialog, output); });
    double command = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        // No question about replacing them.
        ::unlink((folder + "/Library.wpl").c_str());
        ::unlink((folder + "/Library.m3u").c_str());
        QTest::mouseClick(Find<QPushButton>(&form, "Start"), Qt::LeftButton);
        command = std::min(command, Seconds(timer));
    }

    std::printf("window (%s): %zu tracks, count shown: %s\n",
                qPrintable(QGuiApplication::platformName()), tracks,
                qPrintable(Find<QLabel>(&form, "AntUt")->text()));
    std::printf("  convert command:  %.2f s\n", command);
    std::printf("  floor (the core): %.2f s\n", core);
    std::printf("  ratio:            %.2f\n", command / core);
    for (const char* name :
         {"/Library.m3u8", "/Library.wpl", "/Library.m3u", "/floor.wpl", "/floor.m3u"})
        ::unlink((folder + name).c_str());
    ::rmdir(folder.c_str());
    return 0;
}
