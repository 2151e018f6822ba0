#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <optional>
#include <string>
#include <vector>

#include "convert/entries/library_index.h"
#include "convert/run/conversion_plan.h"
#include "convert/run/conversion_run.h"

namespace tamvero {

class SaveDialog;
class TForm1;

// The convert command: its two dialogs, the name tests, the run it drives as the run's
// observer, and the run's failures, outputs left unwritten and findings, which it reports at
// the end. The window shows what it is told.
class ConvertCommand : public RunObserver {
    Q_DECLARE_TR_FUNCTIONS(ConvertCommand)

  public:
    explicit ConvertCommand(TForm1& window);

    // "Convert file...": the open dialog, then the rest of the command.
    void Run();
    // Converts each playlist handed to the window (arguments, drops, "Open with") as if it had
    // been chosen in the open dialog, one after another, its path made whole against the folder
    // the window was started in; one that is not there or fails the name test gets a box that
    // says why. A cancelled save dialog ends the rest.
    void ConvertFiles(const std::vector<std::string>& inputs);

    // From the first dialog to the end of the run.
    bool Busy() const { return commandRunning_; }
    // A run holds the window's thread; the program is to end after it.
    bool Converting() const { return converting_; }
    void QuitAfterRun() { quitAfterRun_ = true; }

  private:
    void SideCopyNamed(const std::string& path) override;
    void TrackConverted(std::int32_t count) override;
    // What the user agreed to of the files there before the run: the document's file, which
    // the save dialog asked about, and the side copy's, unless kept (`KeptCopy` names it then).
    struct Consent {
        bool DocumentThere = false;
        bool CopyThere = false;
        std::string KeptCopy;
    };

    // The command from its second step, for a chosen input; false when the user cancelled.
    bool ConvertChosen(const std::string& input);
    // Its steps, in order. The save dialog, its name proposed and tested; false when cancelled.
    bool ChooseOutput(const std::string& input, PlaylistFormat from, std::string& output);
    // Asks before the side copy's file is replaced; kept, the plan wants no side copy.
    Consent AskConsent(const std::string& output, ConversionPlan& plan);
    // The music folder of the settings, read afresh; none, with why in `unread`, where it
    // cannot be (the conversion goes on without it) or where there is none.
    std::optional<LibraryIndex> ReadLibrary(QString& unread) const;
    // The run, which holds the window's thread, the count drawn as it goes.
    RunResult RunShowingCount(const RunParameters& parameters);
    // The rows' ends, the failures and the findings.
    void Report(const std::string& input, const RunResult& result, const std::string& keptCopy,
                const QString& musicFolderUnread);
    // The count of tracks on the window, at most once a screen frame while the run goes on.
    void DrawCount();
    // The path, made whole against the folder the window was started in when it is relative.
    std::string Whole(const std::string& path) const;
    // True when the user agrees that the side copy there is replaced.
    bool MayReplaceCopy(const std::string& path);
    // A handed file that can be converted; for any other, a box says why.
    bool Convertible(const std::string& path);
    void ReportFailures(const RunResult& result);
    // What the run found, in a box of its own; none when it found nothing. `keptCopy` names the
    // side copy the user chose to keep, if any; `musicFolderUnread` tells why the music folder
    // was not looked in, if it was not.
    void ReportFindings(const std::string& input, const RunResult& result,
                        const std::string& keptCopy, const QString& musicFolderUnread);

    TForm1& window_;
    // The folder the window was started in, ending in "/"; empty, with why, where it cannot be
    // named.
    std::string startFolder_;
    int startFolderError_ = 0;
    QFileDialog* VelgeFiler;  // the open dialog
    SaveDialog* Lagrefil;     // the save dialog
    // While a run holds the window's thread: events other than input are let through once a
    // screen frame, with the count.
    bool converting_ = false;
    bool commandRunning_ = false;
    bool quitAfterRun_ = false;
    // Drawing the count at each track would cost most of a run's time: it is drawn when a
    // frame has passed since it was last drawn, and once at the end.
    std::int32_t count_ = 0;
    std::int32_t countDrawn_ = 0;
    qint64 frameNanoseconds_ = 0;
    QElapsedTimer sinceCountDrawn_;
};

}  // namespace tamvero
