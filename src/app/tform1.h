#pragma once

#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/controls.h"
#include "app/convert_command.h"
#include "app/held_input.h"

namespace tamvero {

// The main window: status rows for the files read and written, the prefix box, the track
// count, the maker's link and the two buttons. The convert command, with its dialogs, is a
// class of its own; the window shows what the command tells it.
//
// The controls bear Norwegian names, which tests and tools use to find them:
//   InnFilNavn   "input file name": the playlist being read, in the row "Reading:"
//   UtFilNavn    "output file name": the WPL document being written, in the row "Writing:"
//   UtFil2Panel  the row of the second output, the ISO-8859-1 copy, with its title UtFil2Title
//                and its path UtFil2Navn; shown only while a copy is written
//   AntUt        "number out": the count of tracks converted
//   AbsPath      the edit box of the absolute path (prefix) to remove
//   Start        "Convert file...", whose handler is KonverterFil ("convert file")
//   Avslutt      "Exit", whose handler is AvsluttProg ("end program")
//   VelgeFiler   "choose files": the open dialog; Lagrefil "save file": the save dialog, both
//                the convert command's
//   Label1, Label2, Label4, Label6, Label7, Panel1, Panel2, Panel5: the fixed texts and the
//                rows that hold them
// Tests reach the controls by these object names.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    TForm1();
    ~TForm1() override;

    // Sets the label's text and has its row drawn before returning.
    void ShowStatus(QLabel* label, const QString& text);

    // What the convert command shows: the rows cleared and the copy's row hidden, the two
    // files of a run, the side copy's row, the count.
    void ClearStatus();
    void ShowFiles(const QString& input, const QString& output);
    void ShowSideCopy(const QString& path);
    void ShowCount(const QString& count);
    // After a run: the document's row, or the side copy's, tells that its file was not written.
    void ShowNotWritten(bool sideCopy);
    // The prefix to remove: the settings' bytes as they were read while the box shows them, else
    // the box's text.
    std::string Prefix() const;
    // The prefix box's name, by which the findings tell what to change.
    QString PrefixBoxName() const { return AbsPath->accessibleName(); }

    // The folder settings as read; the convert command uses them directly, a test through
    // these.
    const std::string& InputFolder() const { return inputFolder_; }
    const std::string& OutputFolder() const { return outputFolder_; }
    const std::string& MusicFolder() const { return musicFolder_; }

    // Converts each playlist as if it had been chosen in the open dialog, one after another;
    // a cancelled save dialog ends the rest. For the program's arguments and dropped files.
    void ConvertFiles(const std::vector<std::string>& inputs);

    // For the length of a run: the user's input waits until the run has ended, but for Esc
    // and a click on "Exit", which end the program after the run and show at once that they
    // were heard.
    std::unique_ptr<HeldInput> HoldInput();

  public slots:
    // The convert command of "Convert file...".
    void KonverterFil();
    // "Exit": asks the application to end.
    void AvsluttProg();
    void OnWebLinkClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Drops on the prefix box.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TLabel* Label6;
    TLabel* Label7;
    TLink* WebLink;
    TPanel* Panel1;
    TLabel* Label1;
    TLabel* InnFilNavn;
    TButton* Start;
    TButton* Avslutt;
    TPanel* Panel2;
    TLabel* Label2;
    TLabel* UtFilNavn;
    TPanel* Panel5;
    TLabel* Label4;
    TLabel* AntUt;
    QLineEdit* AbsPath;
    TPanel* UtFil2Panel;
    TLabel* UtFil2Title;
    TLabel* UtFil2Navn;

    // The construction's steps, in order: the frame (flags, size, font, colours), the controls
    // in their places, their names for screen readers, then the commands wired to them.
    void SetUpFrame();
    void MakeControls();
    void NameControls();
    void ConnectControls();
    void OnCreate();
    void SetPrefix(std::string bytes);
    // The program ends once the run has: "Exit" shows, pressed down, that it was heard.
    void EndAfterRun();
    // The output rows' names for screen readers, as their files are being written.
    void NameOutputRows();

    std::string inputFolder_;
    std::string outputFolder_;
    std::string musicFolder_;
    // The bytes the prefix box was set from, the settings' or a dropped folder's, which its
    // text may not hold.
    std::string prefixSet_;
    bool centred_ = false;
    std::unique_ptr<ConvertCommand> command_;
};

}  // namespace tamvero
