// The convert command of the main window: dialogs, name tests, status rows and the run.
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include "playlist_names.h"
#include "text_transforms.h"
#include "tform1.h"

namespace tamvero {

namespace {

QString Display(std::string_view bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// Opens the dialog in the folder part of `initialName`, with the rest in its name field.
// Gives the whole chosen path, or nothing when the user cancels.
bool ChooseFile(QFileDialog* dialog, const std::string& initialName, std::string& chosen) {
    std::string_view folder = FolderPart(initialName);
    if (!folder.empty()) dialog->setDirectory(Display(folder));
    dialog->selectFile(Display(FileNamePart(initialName)));
    const int answer = dialog->exec();
    // Take the keyboard back from the closed dialog, also where no window manager hands it on.
    dialog->parentWidget()->activateWindow();
    if (answer != QDialog::Accepted) return false;
    const QStringList files = dialog->selectedFiles();
    if (files.isEmpty()) return false;
    chosen = QFile::encodeName(files.first()).toStdString();
    return true;
}

QString Problem(const FileFailure& failure) {
    QString what;
    switch (failure.operation) {
        case FileOperation::Open:
            what = !failure.writing ? QStringLiteral("could not be opened")
                                    : QStringLiteral("could not be created");
            break;
        case FileOperation::Read:
            what = QStringLiteral("could not be read to its end");
            break;
        case FileOperation::Write:
        case FileOperation::Close:
            what = QStringLiteral("could not be written completely");
            break;
    }
    return Display(failure.path) + QStringLiteral("\n    ") + what + QStringLiteral(": ") +
           QString::fromLocal8Bit(failure.reason.c_str()) + QStringLiteral(".");
}

}  // namespace

void TForm1::KonverterFil() {
    std::string input;
    if (!ChooseFile(VelgeFiler, inputFolder_ + "*.m3u*", input)) return;

    ShowStatus(InnFilNavn, QString());
    ShowStatus(UtFilNavn, QString());
    ShowStatus(AntUt, QString());
    UtFil2Panel->hide();
    ShowStatus(UtFil2Title, QString());
    ShowStatus(UtFil2Navn, QString());

    if (!NamesPlaylist(input)) return;
    std::string output;
    if (!ChooseFile(Lagrefil, outputFolder_ + ProposedDocumentName(input), output)) return;
    if (!EndsInFirstWpl(output)) return;
    const bool wantSideCopy = WantsSideCopy(input);

    ShowStatus(InnFilNavn, Display(input));
    ShowStatus(UtFilNavn, Display(output));

    failures_.clear();
    RunParameters parameters{input, output, QFile::encodeName(AbsPath->text()).toStdString(),
                             wantSideCopy};
    ConversionRun(parameters, *this);

    // A failed file must not look like a finished conversion.
    if (!failures_.empty()) {
        QStringList problems;
        for (const FileFailure& failure : failures_) problems << Problem(failure);
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("The playlist was not converted completely.\n\n") +
                                 problems.join(QStringLiteral("\n\n")));
        activateWindow();
        failures_.clear();
    }
}

void TForm1::SideCopyNamed(const std::string& path) {
    UtFil2Panel->show();
    ShowStatus(UtFil2Title, QStringLiteral("Writing:"));
    ShowStatus(UtFil2Navn, Display(path));
}

void TForm1::TrackConverted(std::int32_t count) {
    ShowStatus(AntUt, QString::fromStdString(CountText(count)));
}

void TForm1::FileFailed(const FileFailure& failure) { failures_.push_back(failure); }

}  // namespace tamvero
