/*
 * Drives the conversion window end to end under Qt Test. Each test writes a settings file and
 * playlists into a fresh temporary folder, starts TForm1, and answers its file dialogs and message
 * boxes from the event loop through the AnswerWhen helpers. ReadFindings keeps closing every
 * findings box and records its text, so a run's notes can be compared once it is over. init makes
 * in/ and out/ and arms that reader. cleanup forgets waiting answers before the window and folders
 * go. main gives the run a home folder of its own, so a test can see what the program leaves
 * there.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QAccessible>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <climits>
#include <filesystem>
#include <linux/capability.h>
#include <memory>
#include <optional>

#include "app/tamvero_application.h"
#include "app/tform1.h"
#include "dialog_answers.h"
#include "temp_folder.h"
#include "window_controls.h"
#include "wpl_document.h"

using tamvero::TForm1;
using tamvero::test::AnswerWhen;
using tamvero::test::AnswerWhenModal;
using tamvero::test::Cancel;
using tamvero::test::ExpectedDocument;
using tamvero::test::Find;
using tamvero::test::NameField;
using tamvero::test::ReadFile;
using tamvero::test::TempFolder;
using tamvero::test::TypeAndAccept;
using tamvero::test::WriteFile;

namespace {

// Decodes bytes as Qt decodes local file names, so a path built here compares equal to the text
// the window's labels and dialogs show for it.
QString Q(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

// The user's language is Norwegian Bokmål; else the window speaks English.
bool Bokmal() { return QLocale().uiLanguages().value(0).startsWith(QStringLiteral("nb")); }

// A box that warns or asks; the box of a run's findings only informs.
bool IsMessageBox(QWidget* modal) {
    // The two kinds of box are both QMessageBox, so the icon tells them apart. Questions such as
    // the side copy's Yes/No, and failure warnings, carry Warning.
    auto* box = qobject_cast<QMessageBox*>(modal);
    return box && box->icon() == QMessageBox::Warning;
}

// ReadFindings takes only boxes with the Information icon. Warnings and questions are left to each
// test's own answers, which would otherwise race it.
bool IsFindingsBox(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    return box && box->icon() == QMessageBox::Information;
}

// The window's _NET_WM_NAME, read from the X server as a window manager reads it.
QString XTitle(QWidget* window) {
    QTest::qWait(100);  // the title reaches the server with the window's first requests
    QProcess xprop;
    // xprop prints one line of the form NAME(TYPE) = "value". Only that value is wanted.
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("_NET_WM_NAME")});
    // Waits for xprop to exit, up to Qt's default timeout, so its output is complete before it is
    // read.
    xprop.waitForFinished();
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype quote = line.indexOf(QLatin1Char('"'));
    // Keeps what follows the first quote and drops the last character, the closing quote. For the
    // line _NET_WM_NAME(UTF8_STRING) = " Tamvero" it gives " Tamvero", its leading space kept,
    // since trimmed() only touched the ends of the line. With no quote at all, such as an unset
    // property, the whole line comes back, and the comparison shows it.
    return quote < 0 ? line : line.mid(quote + 1, line.size() - quote - 2);
}

// Root writes into a read-only folder and reads a closed one by its powers to override
// permissions: this thread, the window's, gives them up while it lasts, and takes them back
// after.
class WithoutPermissionOverride {
  public:
    // Reads the calling thread's capabilities into saved_, drops the two override bits and applies
    // the lowered set. lowered_ holds only when both system calls succeed, so the destructor
    // restores only a change that was made.
    WithoutPermissionOverride() {
        lowered_ = ::syscall(SYS_capget, &header_, saved_) == 0;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        // Both capabilities are numbered below 32, so they sit in the first data word. Only the
        // effective set loses them, and the permitted set keeps them, which is what lets the
        // destructor raise them again.
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        lowered_ = lowered_ && ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    // Restores the exact set read at construction, so tests that skip or fail early still leave
    // the thread as they found it.
    ~WithoutPermissionOverride() {
        if (lowered_) ::syscall(SYS_capset, &header_, saved_);
    }
    // Copying is deleted, since a copy would restore the saved set a second time, at a moment of
    // its own.
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

  private:
    // Version 3 of the interface uses two data words, hence the arrays of two. A pid of 0 names
    // the calling thread, the window's.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it. A slot
// ending in _data fills the rows that the slot of the same name reads through QFETCH, one run per
// row.
class TestConvertCommand : public QObject {
    Q_OBJECT

  private:
    // The temporary folder holding in/, out/ and the settings file, made anew by init for every
    // test.
    std::unique_ptr<TempFolder> folder_;
    // Made from folder_'s path and reset before folder_ in cleanup. The relative "Tamvero.ini"
    // that StartWindow writes is the file the window reads.
    std::unique_ptr<tamvero::test::WorkingFolder> working_;
    // Reset in cleanup before the folders, so the window and its dialogs never outlive the files
    // and folders they name.
    std::unique_ptr<TForm1> form_;
    // Absolute paths of in/ and out/ kept as bytes in std::string: names in them need not be
    // UTF-8, and Q turns them into the QString the window shows.
    std::string in_, out_;
    QStringList findings_;  // the texts of the findings boxes shown, each closed with Enter

    // Closes each findings box as a user would, once it is read, until the test ends.
    void ReadFindings() {
        // AnswerWhen answers a single box, so the answer re-arms the wait from inside itself.
        // Until ForgetAnswers, a reader always waits for the next findings box, and none is left
        // blocking a run.
        AnswerWhen(IsFindingsBox, [this](QWidget* box) {
            findings_ << static_cast<QMessageBox*>(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
            // Without this new wait, a second findings box in the same test would stay open and
            // hold the event loop.
            ReadFindings();
        });
    }

    // A window in a fresh folder whose settings name its in/ and out/ folders, and the music
    // folder where one is given.
    TForm1* StartWindow(const std::string& inputFolder = {}, const std::string& musicFolder = {}) {
        // Written lines are a comment, then the input folder, the output folder, the prefix "/m/"
        // and, when given, the music folder. An input folder with no final "/" is written as it
        // is, which initialNames relies on.
        WriteFile("Tamvero.ini", "; test settings\n" +
                                     (inputFolder.empty() ? in_ + "/" : inputFolder) + "\n" + out_ +
                                     "/\n/m/\n" + (musicFolder.empty() ? "" : musicFolder + "\n"));
        // The settings file is written before the window is made, an order every test here keeps.
        form_ = std::make_unique<TForm1>();
        form_->show();
        // A window that never becomes exposed gives nullptr, which the callers' QVERIFY reports as
        // a failure.
        if (!QTest::qWaitForWindowExposed(form_.get())) return nullptr;
        return form_.get();
    }

    // Clicks "Convert file..." and answers the open dialog with `input` (or cancels it when
    // empty); `save` answers the save dialog.
    void Convert(const std::string& input, std::function<void(QWidget*)> save = {}) {
        // Both answers are armed before the click. The dialogs are modal, so the click returns
        // only once the run is over, and the answers act from inside its nested loop. Results can
        // be checked right after Convert returns.
        AnswerWhenModal(Find<QFileDialog>(form_.get(), "VelgeFiler"), [input](QWidget* dialog) {
            if (input.empty())
                Cancel(dialog);
            else
                TypeAndAccept(dialog, Q(input));
        });
        // An empty `save` arms nothing, for runs that end before a save dialog would open.
        if (save) AnswerWhenModal(Find<QFileDialog>(form_.get(), "Lagrefil"), save);
        QTest::mouseClick(Find<QPushButton>(form_.get(), "Start"), Qt::LeftButton);
    }

    // Only regular files directly in out/ count, so a folder such as the dir.wpl that nameTests
    // makes is left out.
    std::vector<std::string> OutputFiles() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(out_))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        // Sorted, so a comparison does not depend on the order the directory lists its entries in.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The state a run leaves when it stops after an input was chosen: every label of the rows
    // empty and the side-copy row hidden.
    void ExpectClearedRows() {
        QCOMPARE(Find<QLabel>(form_.get(), "InnFilNavn")->text(), QString());
        QCOMPARE(Find<QLabel>(form_.get(), "UtFilNavn")->text(), QString());
        QCOMPARE(Find<QLabel>(form_.get(), "AntUt")->text(), QString());
        QCOMPARE(Find<QLabel>(form_.get(), "UtFil2Title")->text(), QString());
        QCOMPARE(Find<QLabel>(form_.get(), "UtFil2Navn")->text(), QString());
        QVERIFY(Find<QFrame>(form_.get(), "UtFil2Panel")->isHidden());
    }

  private slots:
    // A new temporary folder for each test, so no file of one test reaches another.
    void init() {
        folder_ = std::make_unique<TempFolder>();
        working_ = std::make_unique<tamvero::test::WorkingFolder>(folder_->Path());
        in_ = *folder_ / "in";
        out_ = *folder_ / "out";
        QCOMPARE(::mkdir(in_.c_str(), 0755), 0);
        QCOMPARE(::mkdir(out_.c_str(), 0755), 0);
        // Armed before any window exists, so every findings box the test brings up lands in
        // findings_ and is closed.
        ReadFindings();
    }
    void cleanup() {
        // Forgotten first, so waits still polling stop before the window and the test's captured
        // locals they refer to are gone.
        tamvero::test::ForgetAnswers();
        findings_.clear();
        form_.reset();
        working_.reset();
        folder_.reset();
    }

    // A cancelled open dialog returns before anything is cleared: the label text and the panel set
    // up beforehand must survive the click.
    void cancelInTheOpenDialogChangesNothing() {
        QVERIFY(StartWindow());
        form_->ShowStatus(Find<QLabel>(form_.get(), "InnFilNavn"), QStringLiteral("before"));
        Find<QFrame>(form_.get(), "UtFil2Panel")->show();
        Convert({});
        // The label keeps "before" and the panel stays shown, so a cancel here clears nothing.
        QCOMPARE(Find<QLabel>(form_.get(), "InnFilNavn")->text(), QStringLiteral("before"));
        QVERIFY(Find<QFrame>(form_.get(), "UtFil2Panel")->isVisible());
        QVERIFY(OutputFiles().empty());
    }

    // A cancel in the save dialog comes after the input was taken, so the rows are already cleared
    // though nothing is written.
    void cancelInTheSaveDialogLeavesTheRowsCleared() {
        QVERIFY(StartWindow());
        WriteFile(in_ + "/a.m3u8", "/m/t.mp3\n");
        form_->ShowStatus(Find<QLabel>(form_.get(), "InnFilNavn"), QStringLiteral("before"));
        Find<QFrame>(form_.get(), "UtFil2Panel")->show();
        Convert(in_ + "/a.m3u8", Cancel);
        ExpectClearedRows();
        QVERIFY(OutputFiles().empty());
    }

    void initialNames_data() {
        QTest::addColumn<bool>("withSeparator");
        QTest::newRow("folder with final /") << true;
        QTest::newRow("folder without final / is joined directly") << false;
    }

    void initialNames() {
        QFETCH(bool, withSeparator);
        // A row without the final "/" hands the setting to the open dialog joined straight to the
        // pattern.
        QVERIFY(StartWindow(withSeparator ? in_ + "/" : in_));
        WriteFile(in_ + "/a.m3u", "x\n");
        QString openFolder, openName, saveFolder, saveName;
        // The save dialog of this first run is only looked at and cancelled, so nothing is
        // written.
        Convert(in_ + "/a.m3u", [&](QWidget* dialog) {
            saveFolder = static_cast<QFileDialog*>(dialog)->directory().absolutePath();
            saveName = NameField(dialog);
            Cancel(dialog);
        });
        // Seen again on the next opening: the open dialog as it was first set up.
        AnswerWhenModal(Find<QFileDialog>(form_.get(), "VelgeFiler"), [&](QWidget* dialog) {
            // The open dialog's folder and name field here are as the first opening set them up.
            openFolder = static_cast<QFileDialog*>(dialog)->directory().absolutePath();
            openName = NameField(dialog);
            Cancel(dialog);
        });
        // A second click opens the open dialog again.
        QTest::mouseClick(Find<QPushButton>(form_.get(), "Start"), Qt::LeftButton);
        // With the final "/" the dialog opens in in/ with "*.m3u*". Without it the text joins the
        // pattern, so in_ + "*.m3u*" opens the parent folder with the name "in*.m3u*".
        QCOMPARE(openFolder, Q(withSeparator ? in_ : folder_->Path()));
        QCOMPARE(openName, withSeparator ? QStringLiteral("*.m3u*") : QStringLiteral("in*.m3u*"));
        // The save dialog proposes the input's name before ".m3u", with ".wpl", in the output
        // folder: a.m3u gives a.wpl in out/.
        QCOMPARE(saveFolder, Q(out_));
        QCOMPARE(saveName, QStringLiteral("a.wpl"));
    }

    void nameTests_data() {
        QTest::addColumn<QString>("input");     // inside in/
        QTest::addColumn<QString>("typed");     // into the save dialog; empty: the proposal
        QTest::addColumn<QString>("proposal");  // empty: the save dialog does not open
        QTest::addColumn<QString>("document");  // inside out/; empty: nothing converted
        QTest::addColumn<bool>("sideCopy");
        // One data row. An empty proposal expects no save dialog, and an empty document expects
        // nothing converted.
        auto row = [](const char* name, const char* input, const char* typed, const char* proposal,
                      const char* document, bool sideCopy) {
            QTest::newRow(name) << QString::fromUtf8(input) << QString::fromUtf8(typed)
                                << QString::fromUtf8(proposal) << QString::fromUtf8(document)
                                << sideCopy;
        };
        row("m3u", "a.m3u", "", "a.wpl", "a.wpl", false);
        row("m3u8", "b.m3u8", "", "b.wpl", "b.wpl", true);
        // The name is cut at the first ".m3u", giving c.wpl. The ".m3u8" in the path also brings
        // the side copy.
        row(".m3u twice is cut at the first", "c.m3u.m3u8", "", "c.wpl", "c.wpl", true);
        // ".m3u8" in a folder's name is enough to ask for the side copy of a plain .m3u.
        row(".m3u8 folder wants a side copy", "x.m3u8/d.m3u", "", "d.wpl", "d.wpl", true);
        // ".m3u" appears only in the folder's name. The proposal is the bare "wpl", and accepting
        // it converts nothing.
        row(".m3u only in a folder name", "list.m3u/plain", "", "wpl", "", false);
        // The input's extension is compared exactly: "e.M3U" is refused before any save dialog
        // opens.
        row("capital M3U fails", "e.M3U", "", "", "", false);
        // These four rows type a refused name into the save dialog. Each is refused as typed, so
        // nothing is written.
        row("capital WPL fails", "f.m3u", "f.WPL", "f.wpl", "", false);
        row("save name without extension fails", "g.m3u", "g", "g.wpl", "", false);
        row(".wpl twice fails", "h.m3u", "h.wpl.wpl", "h.wpl", "", false);
        row(".wpl in a folder name fails", "i.m3u", "dir.wpl/i.wpl", "i.wpl", "", false);
        // Inside in/, the path is 200 + 1 + 80 + 5 = 286 bytes, past 255 before in/'s own path is
        // counted. The whole path must still be used.
        const std::string folder(200, 'd'), name(80, 'n');
        QTest::newRow("path longer than 255 bytes is used whole")
            << QString::fromStdString(folder + "/" + name + ".m3u8") << QString()
            << QString::fromStdString(name + ".wpl") << QString::fromStdString(name + ".wpl")
            << true;
        // UTF-8 names outside ASCII, carried into the proposal and the document unchanged.
        row("non-ASCII names", "Bl\u00e5 \u00f8l.m3u8", "", "Bl\u00e5 \u00f8l.wpl",
            "Bl\u00e5 \u00f8l.wpl", true);
    }

    void nameTests() {
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QFETCH(QString, proposal);
        QFETCH(QString, document);
        QFETCH(bool, sideCopy);
        QVERIFY(StartWindow());
        // QFile::encodeName gives the bytes the file system gets, so the file written here is the
        // one the window reads and shows.
        std::string inputPath = in_ + "/" + QFile::encodeName(input).toStdString();
        std::filesystem::create_directories(std::filesystem::path(inputPath).parent_path());
        // dir.wpl exists as a folder in out/. The typed "dir.wpl/i.wpl" names a real folder, and
        // the refusal comes from the name's two ".wpl".
        std::filesystem::create_directories(out_ + "/dir.wpl");
        WriteFile(inputPath, "#EXTM3U\n/m/t.mp3\n");
        QString proposed;
        bool saveShown = false;
        Convert(inputPath, [&](QWidget* dialog) {
            saveShown = true;
            proposed = NameField(dialog);
            // An empty `typed` accepts the proposal as it stands.
            TypeAndAccept(dialog, typed.isEmpty() ? proposed : typed);
        });
        // A row with an empty proposal expects no save dialog at all, and then the proposal read
        // is empty too.
        QCOMPARE(saveShown, !proposal.isEmpty());
        QCOMPARE(proposed, proposal);
        if (document.isEmpty()) {
            ExpectClearedRows();
            QVERIFY(OutputFiles().empty());
            return;
        }
        std::string documentPath = out_ + "/" + QFile::encodeName(document).toStdString();
        // The whole paths: a long one shows cut in the middle.
        QCOMPARE(Find<QLabel>(form_.get(), "InnFilNavn")->accessibleDescription(), Q(inputPath));
        QCOMPARE(Find<QLabel>(form_.get(), "UtFilNavn")->accessibleDescription(), Q(documentPath));
        QCOMPARE(Find<QLabel>(form_.get(), "AntUt")->text(), QStringLiteral("1"));
        QCOMPARE(Find<QFrame>(form_.get(), "UtFil2Panel")->isVisible(), sideCopy);
        QVERIFY(QFile::exists(Q(documentPath)));
        // The side copy is the document's path with its last three bytes "wpl" replaced by "m3u":
        // out/b.wpl gives out/b.m3u.
        std::string sideCopyPath = documentPath.substr(0, documentPath.size() - 3) + "m3u";
        QCOMPARE(QFile::exists(Q(sideCopyPath)), sideCopy);
        if (sideCopy) {
            // The side-copy row's title after a written copy.
            QCOMPARE(Find<QLabel>(form_.get(), "UtFil2Title")->text(), QStringLiteral("Writing:"));
            QCOMPARE(Find<QLabel>(form_.get(), "UtFil2Navn")->accessibleDescription(),
                     Q(sideCopyPath));
        }
    }

    void dialogsListEveryFormat() {
        QVERIFY(StartWindow());
        WriteFile(in_ + "/a.m3u", "x\n");
        QStringList open, save;
        QString preselected;
        // Only the save dialog's lists are read here. It is cancelled, so nothing is written.
        Convert(in_ + "/a.m3u", [&](QWidget* dialog) {
            save = static_cast<QFileDialog*>(dialog)->nameFilters();
            preselected = static_cast<QFileDialog*>(dialog)->selectedNameFilter();
            Cancel(dialog);
        });
        // Read after the run from the dialog object the window keeps, so its filters are available
        // without showing it again.
        open = Find<QFileDialog>(form_.get(), "VelgeFiler")->nameFilters();
        QCOMPARE(
            open,
            (QStringList{
                QStringLiteral("M3U Playlist (*.m3u*)"), QStringLiteral("WPL Playlist (*.wpl)"),
                QStringLiteral("ZPL Playlist (*.zpl)"), QStringLiteral("XSPF Playlist (*.xspf)"),
                QStringLiteral("PLS Playlist (*.pls)"),
                QStringLiteral("ASX Playlist (*.asx *.wax *.wvx *.wmx)"),
                QStringLiteral("All playlists (*.m3u* *.wpl *.zpl *.xspf *.pls *.asx "
                               "*.wax *.wvx *.wmx)"),
                QStringLiteral("All files (*)")}));
        // Five output formats, with M3U and M3U8 apart. ZPL and ASX, though listed for opening,
        // have no pair here.
        QCOMPARE(save, (QStringList{QStringLiteral("M3U Playlist (*.m3u)"),
                                    QStringLiteral("M3U8 Playlist (*.m3u8)"),
                                    QStringLiteral("WPL Playlist (*.wpl)"),
                                    QStringLiteral("XSPF Playlist (*.xspf)"),
                                    QStringLiteral("PLS Playlist (*.pls)")}));
        // For an M3U input the WPL pair comes preselected.
        QCOMPARE(preselected, QStringLiteral("WPL Playlist (*.wpl)"));
    }

    // Out of Windows Media Player and the like: into M3U8, through the dialogs or by a drop.
    void otherFormatsConvertToM3u8_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("dropped");
        // Its second entry holds an escaped ampersand. The XSPF below also percent-escapes its
        // spaces, and both must come out as "b & c.mp3".
        const QByteArray wpl =
            "<?wpl version=\"1.0\"?>\n<smil><head><title>Mix</title></head>"
            "<body><seq><media src=\"/m/a.mp3\"/>"
            "<media src=\"/m/b &amp; c.mp3\"/></seq></body></smil>\n";
        const QByteArray xspf =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\"><trackList>"
            "<track><location>file:///m/a.mp3</location></track>"
            "<track><location>file:///m/b%20&amp;%20c.mp3</location></track>"
            "</trackList></playlist>\n";
        QTest::newRow("WPL through the dialogs") << QStringLiteral("Mix.wpl") << wpl << false;
        QTest::newRow("XSPF through the dialogs") << QStringLiteral("Mix.xspf") << xspf << false;
        // The capital ".WPL" is accepted, where a capital ".M3U" is refused, as
        // handedFilesAreMadeWholeOrRefusedWithAReason shows.
        QTest::newRow("WPL dropped, named in capitals") << QStringLiteral("Mix.WPL") << wpl << true;
        QTest::newRow("XSPF dropped") << QStringLiteral("Mix.xspf") << xspf << true;
    }

    void otherFormatsConvertToM3u8() {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        QFETCH(bool, dropped);
        QVERIFY(StartWindow());
        const std::string input = in_ + "/" + QFile::encodeName(name).toStdString();
        WriteFile(input, text.toStdString());
        QString proposed, preselected;
        // Records the proposal and the preselected pair, then accepts the proposal unchanged.
        auto save = [&](QWidget* dialog) {
            proposed = NameField(dialog);
            preselected = static_cast<QFileDialog*>(dialog)->selectedNameFilter();
            TypeAndAccept(dialog, proposed);
        };
        if (dropped) {
            // A drop opens no open dialog, so only the save dialog is answered. The answer is
            // armed for each opening, since the dropped file may be converted after the drop event
            // returns.
            tamvero::test::AnswerEachOpening(Find<QFileDialog>(form_.get(), "Lagrefil"), save);
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(Q(input))});
            // The enter event must be accepted first, as in a real drag. Otherwise the window
            // would refuse the drop that follows.
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(form_.get(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form_.get(), &drop);
            QVERIFY(drop.isAccepted());
        } else {
            // The file types a user picks it by: its own, or every playlist.
            AnswerWhenModal(Find<QFileDialog>(form_.get(), "VelgeFiler"), [&](QWidget* dialog) {
                // Entry 6 of the open dialog's list is "All playlists (...)", the seventh shown in
                // dialogsListEveryFormat. A WPL is picked through it, and an XSPF through its own
                // pair.
                tamvero::test::ChooseFilter(
                    dialog, name.endsWith(QStringLiteral(".xspf"))
                                ? QStringLiteral("XSPF Playlist (*.xspf)")
                                : static_cast<QFileDialog*>(dialog)->nameFilters().at(6));
                TypeAndAccept(dialog, Q(input));
            });
            AnswerWhenModal(Find<QFileDialog>(form_.get(), "Lagrefil"), save);
            QTest::mouseClick(Find<QPushButton>(form_.get(), "Start"), Qt::LeftButton);
        }
        // Polls, since a dropped file's conversion may end only after the drop event has returned.
        QTRY_COMPARE(OutputFiles(), std::vector<std::string>{"Mix.m3u8"});
        QCOMPARE(proposed, QStringLiteral("Mix.m3u8"));
        // An input of another format than M3U proposes an M3U8 and preselects its pair.
        QCOMPARE(preselected, QStringLiteral("M3U8 Playlist (*.m3u8)"));
        // The prefix "/m/" taken off, as from an M3U playlist.
        const std::string written = ReadFile(out_ + "/Mix.m3u8");
        // Lines end in CRLF: "#EXTM3U" first, then each entry with "/m/" removed and entities
        // decoded.
        QVERIFY2(written.starts_with("#EXTM3U\r\n"), written.c_str());
        QVERIFY2(written.find("\r\na.mp3\r\n") != std::string::npos, written.c_str());
        QVERIFY2(written.ends_with("\r\nb & c.mp3\r\n"), written.c_str());
        QCOMPARE(Find<QLabel>(form_.get(), "UtFilNavn")->text(), Q(out_ + "/Mix.m3u8"));
        QCOMPARE(Find<QLabel>(form_.get(), "AntUt")->text(), QStringLiteral("2"));
        // An M3U8 output has no side copy, so its row stays hidden.
        QVERIFY(Find<QFrame>(form_.get(), "UtFil2Panel")->isHidden());
    }

    // Another pair than the one preselected: the format chosen, its extension put after a name
    // typed without one; an M3U playlist's WPL name is tested as typed, as it always was.
    void chosenPairIsTheOutputsFormat_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");  // empty: nothing
        QTest::addColumn<QString>("begins");
        // The XSPF pair chosen with "Out" typed: its extension is put after the name, giving
        // Out.xspf.
        QTest::newRow("XSPF, no extension typed")
            << QStringLiteral("a.m3u") << QStringLiteral("XSPF Playlist (*.xspf)")
            << QStringLiteral("Out") << QStringLiteral("Out.xspf") << QStringLiteral("<?xml");
        // An extension typed in capitals that matches the pair is kept as typed, not doubled.
        QTest::newRow("PLS, in capitals")
            << QStringLiteral("a.m3u") << QStringLiteral("PLS Playlist (*.pls)")
            << QStringLiteral("Out.PLS") << QStringLiteral("Out.PLS")
            << QStringLiteral("[playlist]");
        // The M3U8 pair after an M3U input, "Out" typed, gives Out.m3u8 beginning with "#EXTM3U".
        QTest::newRow("M3U8 from M3U, no extension typed")
            << QStringLiteral("a.m3u") << QStringLiteral("M3U8 Playlist (*.m3u8)")
            << QStringLiteral("Out") << QStringLiteral("Out.m3u8") << QStringLiteral("#EXTM3U");
        // From an M3U input a WPL name is checked as typed, so "Out" with no ".wpl" is refused and
        // nothing is written.
        QTest::newRow("WPL without extension fails")
            << QStringLiteral("a.m3u") << QStringLiteral("WPL Playlist (*.wpl)")
            << QStringLiteral("Out") << QString() << QString();
        // An M3U playlist's WPL name is tested as typed; another format's, as the converter
        // tests it.
        QTest::newRow("WPL from XSPF, no extension typed")
            << QStringLiteral("a.xspf") << QStringLiteral("WPL Playlist (*.wpl)")
            << QStringLiteral("Out") << QStringLiteral("Out.wpl") << QStringLiteral("<?wpl");
        QTest::newRow("WPL from XSPF, in capitals")
            << QStringLiteral("a.xspf") << QStringLiteral("WPL Playlist (*.wpl)")
            << QStringLiteral("Out.WPL") << QStringLiteral("Out.WPL") << QStringLiteral("<?wpl");
    }

    void chosenPairIsTheOutputsFormat() {
        QFETCH(QString, input);
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, begins);
        QVERIFY(StartWindow());
        WriteFile(in_ + "/a.m3u", "/m/a.mp3\n");
        WriteFile(in_ + "/a.xspf",
                  "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\"><trackList><track>"
                  "<location>a.mp3</location></track></trackList></playlist>");
        // Picks the pair first, then types the name, as a user who changes the format would.
        auto save = [&](QWidget* dialog) {
            tamvero::test::ChooseFilter(dialog, filter);
            TypeAndAccept(dialog, typed);
        };
        // Another format than M3U handed, as the open dialog's own filter would list it.
        if (input.endsWith(QStringLiteral(".m3u"))) {
            // An .m3u is picked through the open dialog as a user picks one.
            Convert(in_ + "/" + input.toStdString(), save);
        } else {
            AnswerWhenModal(Find<QFileDialog>(form_.get(), "Lagrefil"), save);
            // An .xspf is handed straight to ConvertFiles, and the results are checked as soon as
            // the call returns.
            form_->ConvertFiles({in_ + "/" + input.toStdString()});
        }
        if (written.isEmpty()) {
            // The WPL row without an extension: the out/ folder stays empty.
            QVERIFY(OutputFiles().empty());
            return;
        }
        QCOMPARE(OutputFiles(), std::vector<std::string>{written.toStdString()});
        // Only the first bytes are checked, enough to tell the format: "<?xml", "[playlist]",
        // "#EXTM3U" or "<?wpl".
        QVERIFY(ReadFile(out_ + "/" + written.toStdString()).starts_with(begins.toStdString()));
        QCOMPARE(Find<QLabel>(form_.get(), "UtFilNavn")->text(), Q(out_ + "/") + written);
    }

    void wholeConversionUsesTheEditedPrefix() {
        QVERIFY(StartWindow());
        // The box shows the third setting StartWindow wrote.
        QCOMPARE(Find<QLineEdit>(form_.get(), "AbsPath")->text(), QStringLiteral("/m/"));
        WriteFile(in_ + "/Mix.m3u", "#EXTM3U\r\n/home/me/a & b.mp3\r\n/m/c.mp3\r\n");
        Find<QLineEdit>(form_.get(), "AbsPath")->setFocus();
        Find<QLineEdit>(form_.get(), "AbsPath")->selectAll();
        // The box's whole text is selected, so the keys replace it and the box holds exactly
        // "/home/me/".
        QTest::keyClicks(Find<QLineEdit>(form_.get(), "AbsPath"), QStringLiteral("/home/me/"));
        Convert(in_ + "/Mix.m3u",
                [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); });
        // "a & b.mp3" loses the edited prefix and is escaped in the document. "/m/c.mp3" no longer
        // matches and keeps its whole path.
        QCOMPARE(ReadFile(out_ + "/Mix.wpl"),
                 ExpectedDocument("Mix", {"a &amp; b.mp3", "/m/c.mp3"}));
        QCOMPARE(Find<QLabel>(form_.get(), "AntUt")->text(), QStringLiteral("2"));
        // The input is .m3u, so no side copy is shown.
        QVERIFY(Find<QFrame>(form_.get(), "UtFil2Panel")->isHidden());
    }

    void prefixSetByAnAssistiveToolIsUsed() {
        QVERIFY(StartWindow());
        WriteFile(in_ + "/Mix.m3u", "/home/me/a.mp3\r\n/m/c.mp3\r\n");
        // As a screen reader's EditableText sets it: no keystroke, the box not "modified".
        QAccessibleInterface* box =
            QAccessible::queryAccessibleInterface(Find<QLineEdit>(form_.get(), "AbsPath"));
        // Fails the test where no accessible interface exists for the box, before setText is
        // called on it.
        QVERIFY(box);
        // Sets the text only through the accessibility interface. The run must still pick it up,
        // as the expected document shows.
        box->setText(QAccessible::Value, QStringLiteral("/home/me/"));
        QCOMPARE(Find<QLineEdit>(form_.get(), "AbsPath")->text(), QStringLiteral("/home/me/"));
        Convert(in_ + "/Mix.m3u",
                [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); });
        // "/home/me/" is removed from the first entry. The second keeps its whole path.
        QCOMPARE(ReadFile(out_ + "/Mix.wpl"), ExpectedDocument("Mix", {"a.mp3", "/m/c.mp3"}));
    }

    void sideCopyRowStaysUntilANewInputIsChosen() {
        QVERIFY(StartWindow());
        WriteFile(in_ + "/a.m3u8", "/m/t.mp3\n");
        WriteFile(in_ + "/b.m3u", "/m/t.mp3\n");
        auto accept = [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); };
        // An .m3u8 input leaves the side-copy row shown after its run.
        Convert(in_ + "/a.m3u8", accept);
        QVERIFY(Find<QFrame>(form_.get(), "UtFil2Panel")->isVisible());
        // A cancelled open dialog is no new input: the row and the copy's name from a.m3u8's run
        // stay.
        Convert({});
        QVERIFY(Find<QFrame>(form_.get(), "UtFil2Panel")->isVisible());
        QCOMPARE(Find<QLabel>(form_.get(), "UtFil2Navn")->text(), Q(out_ + "/a.m3u"));
        // b.m3u is a new input without a side copy, so the row goes and the count shows its single
        // entry.
        Convert(in_ + "/b.m3u", accept);
        QVERIFY(Find<QFrame>(form_.get(), "UtFil2Panel")->isHidden());
        QCOMPARE(Find<QLabel>(form_.get(), "AntUt")->text(), QStringLiteral("1"));
    }

    // A name that is not UTF-8, handed as bytes: the proposal taken as it is keeps them, for
    // the document and its copy.
    void proposalKeepsBytesThatAreNotUtf8() {
        // The file's name is bytes that are not UTF-8.
        QVERIFY(StartWindow());
        WriteFile(in_ + "/\xe9t\xe9.m3u8", "/m/t.mp3\n");
        // Enter in the name field, as it is: the keyboard types no byte that is not UTF-8.
        AnswerWhenModal(Find<QFileDialog>(form_.get(), "Lagrefil"), [](QWidget* dialog) {
            // Enter accepts the name field as the dialog filled it, so the proposal's bytes stay
            // as they are.
            QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")),
                            Qt::Key_Return);
        });
        // Handed as bytes to ConvertFiles, with no open dialog to type into.
        form_->ConvertFiles({in_ + "/\xe9t\xe9.m3u8"});
        // The document and its side copy both keep the input's name bytes.
        QCOMPARE(OutputFiles(), (std::vector<std::string>{"\xe9t\xe9.m3u", "\xe9t\xe9.wpl"}));
    }

    void inputWithoutEntriesLeavesTheCountEmpty() {
        QVERIFY(StartWindow());
        // A header and no entries at all.
        WriteFile(in_ + "/empty.m3u", "#EXTM3U\n");
        Convert(in_ + "/empty.m3u",
                [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); });
        // With no entries the count stays empty rather than showing 0, and the document holds
        // none.
        QCOMPARE(Find<QLabel>(form_.get(), "AntUt")->text(), QString());
        QCOMPARE(ReadFile(out_ + "/empty.wpl"), ExpectedDocument("empty", {}));
    }

    void chosenFilterIsPreselectedOnlyWhenConfirmed_data() {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("next");
        QTest::newRow("confirmed") << true << QStringLiteral("All files (*)");
        QTest::newRow("cancelled") << false << QStringLiteral("M3U Playlist (*.m3u*)");
    }

    void chosenFilterIsPreselectedOnlyWhenConfirmed() {
        QFETCH(bool, confirmed);
        QFETCH(QString, next);
        QVERIFY(StartWindow());
        WriteFile(in_ + "/a.m3u", "x\n");
        auto* open = Find<QFileDialog>(form_.get(), "VelgeFiler");
        AnswerWhenModal(open, [&](QWidget* dialog) {
            // Sets the filter on the dialog object directly. Only a dialog that is then accepted
            // should keep it for the next opening.
            open->selectNameFilter(QStringLiteral("All files (*)"));
            if (confirmed)
                TypeAndAccept(dialog, Q(in_ + "/a.m3u"));
            else
                Cancel(dialog);
        });
        // A confirmed input leads on to the save dialog, which is cancelled, so nothing is
        // written.
        if (confirmed) AnswerWhenModal(Find<QFileDialog>(form_.get(), "Lagrefil"), Cancel);
        QTest::mouseClick(Find<QPushButton>(form_.get(), "Start"), Qt::LeftButton);
        QString filter;
        // The second opening reports its preselected filter: "All files (*)" after a confirm, the
        // M3U one after a cancel.
        AnswerWhenModal(open, [&](QWidget* dialog) {
            filter = open->selectedNameFilter();
            Cancel(dialog);
        });
        QTest::mouseClick(Find<QPushButton>(form_.get(), "Start"), Qt::LeftButton);
        QCOMPARE(filter, next);
    }

    void sideCopyThatExistsIsAskedFor_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }

    void sideCopyThatExistsIsAskedFor() {
        QFETCH(bool, replace);
        QVERIFY(StartWindow());
        WriteFile(in_ + "/Mix.m3u8", "/m/a.mp3\n");
        // The user's own file takes the side copy's name.
        WriteFile(out_ + "/Mix.m3u", "the user's own playlist\n");
        QString caption, text;
        QStringList buttons;
        // The question is awaited from inside the save answer, once the save dialog is up. It
        // comes only after the name is accepted.
        Convert(in_ + "/Mix.m3u8", [&](QWidget* dialog) {
            AnswerWhen(IsMessageBox, [&](QWidget* widget) {
                auto* box = static_cast<QMessageBox*>(widget);
                caption = box->windowTitle();
                text = box->text();
                for (QAbstractButton* button : box->buttons()) buttons << button->text();
                // Yes replaces the user's file with the new copy. No keeps it, and the run writes
                // only the WPL.
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            TypeAndAccept(dialog, NameField(dialog));
        });
        // The window's title, with its leading space.
        QCOMPARE(caption, QStringLiteral(" Tamvero"));
        QCOMPARE(text, QStringLiteral("The ISO-8859-1 copy Mix.m3u already exists. Replace it?\n\n"
                                      "No writes the WPL playlist and keeps the copy as it is."));
        // Sorted, since the order in which the box lays out its buttons is not what is tested. The
        // "&" marks each button's mnemonic letter.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}));
        QCOMPARE(OutputFiles(), (std::vector<std::string>{"Mix.m3u", "Mix.wpl"}));
        QCOMPARE(ReadFile(out_ + "/Mix.wpl"), ExpectedDocument("Mix", {"a.mp3"}));
        QCOMPARE(Find<QLabel>(form_.get(), "AntUt")->text(), QStringLiteral("1"));
        // Label2 is the document row's title: "Writing:" either way, since the WPL is written.
        QCOMPARE(Find<QLabel>(form_.get(), "Label2")->text(), QStringLiteral("Writing:"));
        QVERIFY(Find<QFrame>(form_.get(), "UtFil2Panel")->isVisible());
        QCOMPARE(Find<QLabel>(form_.get(), "UtFil2Navn")->text(), Q(out_ + "/Mix.m3u"));
        if (replace) {
            // The copy replaced: the entry with "/m/" removed and a CRLF line end.
            QCOMPARE(ReadFile(out_ + "/Mix.m3u"), std::string("a.mp3\r\n"));
            QCOMPARE(Find<QLabel>(form_.get(), "UtFil2Title")->text(), QStringLiteral("Writing:"));
            // Gives a findings box time to appear, so its absence is not checked too early.
            QTest::qWait(200);
            QVERIFY(findings_.isEmpty());
        } else {
            QCOMPARE(ReadFile(out_ + "/Mix.m3u"), std::string("the user's own playlist\n"));
            QCOMPARE(Find<QLabel>(form_.get(), "UtFil2Title")->text(),
                     QStringLiteral("Not written:"));
            // A kept copy is a finding, which ReadFindings closes and records. QTRY waits for it.
            QTRY_COMPARE(findings_.size(), 1);
            QCOMPARE(findings_[0], QStringLiteral("Mix.m3u8 was converted, with these notes:\n\n"
                                                  "The ISO-8859-1 copy Mix.m3u was not written: "
                                                  "the existing file is kept as it is."));
        }
    }

    void noToTheCopysQuestionLetsTheBatchGoOn() {
        QVERIFY(StartWindow());
        WriteFile(in_ + "/a.m3u8", "/m/a.mp3\n");
        WriteFile(in_ + "/b.m3u", "/m/b.mp3\n");
        WriteFile(out_ + "/a.m3u", "the user's own playlist\n");
        int questions = 0;
        // A single answer, for a.m3u8's copy question: b.m3u has no side copy and should ask
        // nothing.
        AnswerWhen(IsMessageBox, [&](QWidget* box) {
            ++questions;
            static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
        });
        // The batch opens the save dialog once per file, so it is answered at each opening.
        tamvero::test::AnswerEachOpening(
            Find<QFileDialog>(form_.get(), "Lagrefil"),
            [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); });
        // Two files handed at once, converted one after the other in this order.
        form_->ConvertFiles({in_ + "/a.m3u8", in_ + "/b.m3u"});
        QCOMPARE(questions, 1);
        // No keeps the user's a.m3u, yet a.wpl is written and the batch goes on to b.wpl.
        QCOMPARE(OutputFiles(), (std::vector<std::string>{"a.m3u", "a.wpl", "b.wpl"}));
        QCOMPARE(ReadFile(out_ + "/a.m3u"), std::string("the user's own playlist\n"));
        QCOMPARE(ReadFile(out_ + "/a.wpl"), ExpectedDocument("a", {"a.mp3"}));
        QCOMPARE(ReadFile(out_ + "/b.wpl"), ExpectedDocument("b", {"b.mp3"}));
        // Only a's run has a finding: the copy it kept.
        QTRY_COMPARE(findings_.size(), 1);
        QVERIFY2(findings_[0].startsWith(QStringLiteral("a.m3u8 was converted")),
                 qPrintable(findings_[0]));
        // The window shows the last input of the batch, whose .m3u has no side copy.
        QCOMPARE(Find<QLabel>(form_.get(), "InnFilNavn")->text(), Q(in_ + "/b.m3u"));
        QVERIFY(Find<QFrame>(form_.get(), "UtFil2Panel")->isHidden());
    }

    void prefixBytesFromTheSettingsReachTheRunUnchanged() {
        // A Latin-1 settings file: its prefix is no UTF-8, and must still match byte for byte.
        WriteFile("Tamvero.ini", in_ + "/\n" + out_ + "/\n/m\xE9/\n");
        // These settings have no comment line: the input folder, output folder and the Latin-1
        // prefix, with no music folder.
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // Both entries begin with the prefix's exact bytes.
        WriteFile(in_ + "/Latin.m3u", "/m\xE9/a.mp3\n/m\xE9/b.mp3\n");
        auto accept = [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); };
        Convert(in_ + "/Latin.m3u", accept);
        // The prefix matched byte for byte and was removed from both entries.
        QCOMPARE(ReadFile(out_ + "/Latin.wpl"), ExpectedDocument("Latin", {"a.mp3", "b.mp3"}));
        // Once the user edits the box, its text is what counts.
        Find<QLineEdit>(form_.get(), "AbsPath")->setFocus();
        // From here on the box's text, "/none/", is used instead of the bytes from the settings.
        Find<QLineEdit>(form_.get(), "AbsPath")->selectAll();
        QTest::keyClicks(Find<QLineEdit>(form_.get(), "AbsPath"), QStringLiteral("/none/"));
        // This run brings up a box with a Yes button, and Yes lets it go on.
        AnswerWhen(IsMessageBox, [](QWidget* box) {
            static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
        });
        Convert(in_ + "/Latin.m3u", accept);
        // The entries keep their whole path. Their byte 0xE9, not UTF-8, is read as Windows-1252
        // and written as the UTF-8 pair 0xC3 0xA9.
        QCOMPARE(ReadFile(out_ + "/Latin.wpl"),
                 ExpectedDocument("Latin", {"/m\xC3\xA9/a.mp3", "/m\xC3\xA9/b.mp3"}));
    }

    void nothingIsKeptBetweenRuns() {
        // What Qt keeps for its file dialogs elsewhere: the last folder visited.
        const std::string home = qgetenv("HOME").toStdString();
        // The file where Qt keeps its file dialogs' state. A lastVisited of in/ would open the
        // dialog there if that state were used.
        const std::string kept = "[FileDialog]\nlastVisited=file://" + in_ + "\n";
        std::filesystem::create_directories(home + "/.config");
        WriteFile(home + "/.config/QtProject.conf", kept);
        // An inputFolder of "\n" adds a second empty line. The input and output folders are both
        // empty, and out_ and "/m/" each move one setting down.
        QVERIFY(StartWindow(std::string("\n")));  // no folder of our own
        WriteFile(in_ + "/a.m3u", "x\n");
        QString openedIn;
        AnswerWhenModal(Find<QFileDialog>(form_.get(), "VelgeFiler"), [&](QWidget* dialog) {
            openedIn = static_cast<QFileDialog*>(dialog)->directory().absolutePath();
            // The open dialog is answered with in/'s file, so the open dialog's own folder is what
            // gets recorded.
            TypeAndAccept(dialog, Q(in_ + "/a.m3u"));
        });
        AnswerWhenModal(Find<QFileDialog>(form_.get(), "Lagrefil"),
                        [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); });
        QTest::mouseClick(Find<QPushButton>(form_.get(), "Start"), Qt::LeftButton);
        // With no output folder, the document was saved under the relative name a.wpl in the
        // current folder.
        QVERIFY(QFile::exists(QStringLiteral("a.wpl")));
        form_.reset();  // the dialogs are destroyed as at the end of the program
        // The open dialog did not take in/ from QtProject.conf.
        QVERIFY2(openedIn != Q(in_), qPrintable(openedIn));
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home))
            if (!entry.is_directory()) files.push_back(entry.path().string());
        // Only the planted file is in the home folder, its content unchanged: neither the program
        // nor Qt's dialogs saved state there.
        QCOMPARE(files, std::vector<std::string>{home + "/.config/QtProject.conf"});
        QCOMPARE(ReadFile(home + "/.config/QtProject.conf"), kept);
    }

    // Run under Xvfb with the xcb platform (a test of its own in ctest): the titles as the window
    // manager reads them.
    void titlesAsTheWindowManagerReadsThem() {
        // The _NET_WM_NAME property exists only on X, so other platforms skip.
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X server: run under xvfb-run with QT_QPA_PLATFORM=xcb");
        QVERIFY(StartWindow());
        WriteFile(in_ + "/Mix.m3u8", "/m/a.mp3\n");
        // The document and its copy both exist already, so Qt's replace question and the copy's
        // question both come up.
        WriteFile(out_ + "/Mix.wpl", "old\n");
        WriteFile(out_ + "/Mix.m3u", "old\n");
        // The main window's title first, then each dialog's and box's as it opens.
        QStringList titles{XTitle(form_.get())};
        AnswerWhenModal(Find<QFileDialog>(form_.get(), "VelgeFiler"), [&](QWidget* dialog) {
            titles << XTitle(dialog);
            TypeAndAccept(dialog, Q(in_ + "/Mix.m3u8"));
        });
        AnswerWhenModal(Find<QFileDialog>(form_.get(), "Lagrefil"), [&](QWidget* dialog) {
            titles << XTitle(dialog);
            // Qt's own question before the document is replaced, then ours for the side copy.
            AnswerWhen(IsMessageBox, [&](QWidget* box) {
                titles << XTitle(box);
                // Armed inside the first answer and told apart by not being the first box. The
                // first may still be the active modal window when polling starts.
                AnswerWhen(
                    [box](QWidget* other) { return IsMessageBox(other) && other != box; },
                    [&](QWidget* question) {
                        titles << XTitle(question);
                        static_cast<QMessageBox*>(question)->button(QMessageBox::No)->click();
                    });
                // Yes to Qt's replace question. The inner answer then meets the copy's question
                // and says No.
                static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
            });
            TypeAndAccept(dialog, NameField(dialog));
        });
        QTest::mouseClick(Find<QPushButton>(form_.get(), "Start"), Qt::LeftButton);
        // The main window and the copy's question share " Tamvero". Qt's replace question takes
        // the save dialog's title, so that title shows twice.
        QCOMPARE(
            titles,
            (QStringList{QStringLiteral(" Tamvero"), QStringLiteral("Choose playlist to convert"),
                         QStringLiteral("Choose playlist to create"),
                         QStringLiteral("Choose playlist to create"), QStringLiteral(" Tamvero")}));
    }

    void droppedPlaylistsAreConvertedOneAfterAnother() {
        QVERIFY(StartWindow());
        WriteFile(in_ + "/a.m3u", "/m/a.mp3\n");
        WriteFile(in_ + "/b.m3u8", "/m/b.mp3\n");
        QMimeData data;
        // The https URL in the middle is no local file and is passed over. a.m3u and b.m3u8 are
        // converted in drop order.
        data.setUrls({QUrl::fromLocalFile(Q(in_ + "/a.m3u")),
                      QUrl(QStringLiteral("https://x.org/c.m3u")),
                      QUrl::fromLocalFile(Q(in_ + "/b.m3u8"))});
        QStringList proposals;
        auto accept = [&](QWidget* dialog) {
            proposals << NameField(dialog);
            TypeAndAccept(dialog, NameField(dialog));
        };
        // One save dialog per local file, each accepted as proposed.
        tamvero::test::AnswerEachOpening(Find<QFileDialog>(form_.get(), "Lagrefil"), accept);
        // Anything else that asks or warns would be left unanswered: it fails the test instead.
        QString unexpected;
        AnswerWhen(IsMessageBox, [&](QWidget* box) {
            unexpected = static_cast<QMessageBox*>(box)->text();
            // reject closes the box so the run does not wait on it. The recorded text then fails
            // the test.
            static_cast<QMessageBox*>(box)->reject();
        });
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &drop);
        // b.m3u8 also gets its side copy, b.m3u.
        QTRY_COMPARE(OutputFiles(), (std::vector<std::string>{"a.wpl", "b.m3u", "b.wpl"}));
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
        // The proposals come in drop order, one for each local file.
        QCOMPARE(proposals, (QStringList{QStringLiteral("a.wpl"), QStringLiteral("b.wpl")}));
        QCOMPARE(ReadFile(out_ + "/b.wpl"), ExpectedDocument("b", {"b.mp3"}));
        QCOMPARE(Find<QLabel>(form_.get(), "InnFilNavn")->text(),
                 Q(in_ + "/b.m3u8"));  // the last one shows

        // A cancelled save dialog ends the rest; a URL that is no local file is not taken.
        QMimeData remote;
        // A drop holding only a remote URL has nothing to convert.
        remote.setUrls({QUrl(QStringLiteral("https://x.org/c.m3u"))});
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &remote, Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &refused);
        QVERIFY(!refused.isAccepted());
        // Drops the first batch's save answer, which AnswerEachOpening keeps for every later
        // opening until the next ForgetAnswers.
        tamvero::test::ForgetAnswers();
        int saveDialogs = 0;
        tamvero::test::AnswerEachOpening(Find<QFileDialog>(form_.get(), "Lagrefil"),
                                         [&](QWidget* dialog) {
                                             ++saveDialogs;
                                             Cancel(dialog);
                                         });
        // b.m3u8 comes first, and its cancelled save dialog ends the batch, so a.m3u never opens
        // one.
        form_->ConvertFiles({in_ + "/b.m3u8", in_ + "/a.m3u"});
        // Time enough for a second save dialog that should never come.
        QTest::qWait(200);
        QCOMPARE(saveDialogs, 1);
    }

    void findingsAreToldInABoxOfTheirOwn() {
        QVERIFY(StartWindow());
        WriteFile(in_ + "/Mix.m3u8",
                  "#EXTM3U\n/home/me/a.mp3\n/m/\xE6\x97\xA5\xE6\x9C\xAC \xE2\x99\xAB.mp3\n"
                  "/m/b.mp3\n/m/b.mp3\n");
        Convert(in_ + "/Mix.m3u8",
                [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); });
        // All four entries are counted, the repeated one included.
        QCOMPARE(Find<QLabel>(form_.get(), "AntUt")->text(), QStringLiteral("4"));
        QTRY_COMPARE(findings_.size(), 1);
        // Three notes, in this order: the prefix, the copy's lost characters, then the repeat,
        // each with its line.
        QCOMPARE(findings_[0],
                 QStringLiteral("Mix.m3u8 was converted, with these notes:\n\n"
                                "1 entry does not begin with the path to remove, so it keeps its "
                                "whole path. If the path is mistyped, correct it in \"Remove "
                                "absolute path from start if found\" and convert again; the "
                                "third setting in Tamvero.ini is the path the box shows at "
                                "start.\nOn line 2: /home/me/a.mp3\n\n"
                                "1 line of the ISO-8859-1 copy (.m3u) lost characters it cannot "
                                "hold, written there as \"?\".\nOn line 3: /m/\u65E5\u672C "
                                "\u266B.mp3\n\n"
                                "1 entry repeats an earlier one; it is kept, as players keep "
                                "them.\nOn line 5: /m/b.mp3"));
        // The findings box was answered and closed by ReadFindings.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // A run that found nothing looks as it always has: no box.
        WriteFile(in_ + "/Plain.m3u8", "#EXTM3U\n/m/a.mp3\n/m/b.mp3\n");
        Convert(in_ + "/Plain.m3u8",
                [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); });
        QCOMPARE(Find<QLabel>(form_.get(), "AntUt")->text(), QStringLiteral("2"));
        // Gives a findings box that should not come time to appear before the count is checked.
        QTest::qWait(200);
        QCOMPARE(findings_.size(), 1);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Converts `input` and gives the findings box's text and the width of its text, answering
    // the box with Enter.
    QString ReadFindingsBox(const std::string& input, int& textWidth, QFontMetrics& font) {
        tamvero::test::ForgetAnswers();  // the box is read here
        QString text;
        AnswerWhen(IsFindingsBox, [&](QWidget* box) {
            // "qt_msgbox_label" is the object name QMessageBox gives its text label. Its contents
            // width is the room each line of text must fit.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            textWidth = label->contentsRect().width();
            font = label->fontMetrics();
            text = static_cast<QMessageBox*>(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        Convert(input, [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); });
        // An empty text tells the caller that no box came within qWaitFor's default of five
        // seconds.
        if (!QTest::qWaitFor([&] { return !text.isEmpty(); })) return {};
        return text;
    }

    // Types the prefix into its box, as the user does.
    void TypePrefix(const QString& prefix) {
        auto* box = Find<QLineEdit>(form_.get(), "AbsPath");
        box->setFocus();
        box->selectAll();
        // Delete empties the selected box first, so TypePrefix of an empty text leaves an empty
        // box. Typing nothing would leave the old text.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, prefix);
    }

    // What holds of every findings box, in either language: no word of the converter's, and
    // each paragraph's line of its first entry within the box's text width.
    static void ExpectWindowsWords(const QString& text, int textWidth, const QFontMetrics& font) {
        // No command name or option syntax of the converter may reach the user.
        QVERIFY2(!text.contains(QStringLiteral("tamvero-convert")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("--")), qPrintable(text));
        // The first line of a paragraph may wrap. The lines after it name an entry and must fit
        // the label's width in its font.
        for (const QString& paragraph : text.split(QStringLiteral("\n\n")))
            for (const QString& place : paragraph.split(u'\n').mid(1))
                QVERIFY2(font.horizontalAdvance(place) <= textWidth, qPrintable(place));
    }

    // Nine findings, in the window's words: the one whose paths the prefix changed first, each
    // once, each with its first entry beside its line, in English or Norwegian Bokmål.
    void findingsAreToldInTheWindowsWords() {
        QVERIFY(StartWindow());
        const std::string music = "/home/me/Music";
        const std::string longEntry = "/media/usb/" + std::string(100, 'a') + "/b.mp3";
        // Line by line: 2 matches the prefix, 3 is blanks, 4 lies outside the prefix, 5 is
        // relative, 6 a file: address, 7 repeats 2, 8 holds a CR, 9 characters ISO-8859-1 lacks,
        // and 10 is cut by Ctrl+Z, leaving "junk" and the LF, 5 bytes.
        WriteFile(in_ + "/Mix.m3u8", "#EXTM3U\n" + music + "/Pop/a.mp3\n  \n" + longEntry +
                                         "\nRock/c.mp3\nfile://" + music + "/d.mp3\n" + music +
                                         "/Pop/a.mp3\n" + music + "/e\r.mp3\n" + music +
                                         "/\xE2\x99\xAB.mp3\n" + music + "/f.mp3\x1Ajunk\n");
        TypePrefix(Q(music));  // without its final "/"
        int textWidth = 0;
        QFontMetrics font(QApplication::font());
        const QString text = ReadFindingsBox(in_ + "/Mix.m3u8", textWidth, font);
        ExpectWindowsWords(text, textWidth, font);
        QStringList paragraphs = text.split(QStringLiteral("\n\n"));
        paragraphs.removeFirst();  // "Mix.m3u8 was converted, with these notes:"
        // Nine findings remain once the heading is removed.
        QCOMPARE(paragraphs.size(), 9);
        // The first tells what to change in the prefix box, and where.
        const QString box = Find<QLineEdit>(form_.get(), "AbsPath")->accessibleName();
        // The first finding names the box as assistive tools hear it.
        QVERIFY2(paragraphs[0].contains(box), qPrintable(paragraphs[0]));
        QVERIFY2(paragraphs[0].endsWith(QStringLiteral(" 2: /home/me/Music/Pop/a.mp3")),
                 qPrintable(paragraphs[0]));
        // The blank entry of line 3 is told once.
        static const QRegularExpression lineThree(QStringLiteral("(^|\\s)3$"));
        QCOMPARE(paragraphs.filter(lineThree).size(), 1);
        // The long entry is cut in its middle: its start and its file name show.
        const QStringList cut = paragraphs.filter(QStringLiteral("/media/usb/"));
        QCOMPARE(cut.size(), 1);
        // The long entry shows a "…" in its middle and still ends with its file name.
        QVERIFY2(cut[0].contains(u'\u2026') && cut[0].endsWith(QStringLiteral("/b.mp3")),
                 qPrintable(cut[0]));
        // In Bokmål only the absence of the English word is checked, since its wording is not
        // compared.
        if (Bokmal()) {
            QVERIFY2(!text.contains(QStringLiteral("entr")), qPrintable(text));
            return;
        }
        const QString ini = QStringLiteral(
            "the third setting in Tamvero.ini is the path the box "
            "shows at start.");
        QCOMPARE(paragraphs[0],
                 QStringLiteral("5 entries begin with a folder separator once the path is "
                                "removed, which makes them absolute: the path to remove does not "
                                "end with one. End the path in \"Remove absolute path from start "
                                "if found\" with the separator the entries use, such as \"/\", and "
                                "convert again; ") +
                     ini + QStringLiteral("\nFirst on line 2: /home/me/Music/Pop/a.mp3"));
        QVERIFY2(paragraphs[1].startsWith(
                     QStringLiteral("2 entries do not begin with the path to remove, so they "
                                    "keep their whole path. If the path is mistyped, correct it "
                                    "in \"Remove absolute path from start if found\" and convert "
                                    "again; ") +
                     ini + QStringLiteral("\nFirst on line 4: /media/usb/aaa")),
                 qPrintable(paragraphs[1]));
        // The remaining seven in their fixed order: copy, end mark, CR, file: address, relative,
        // blank, repeat.
        QCOMPARE(paragraphs.mid(2),
                 (QStringList{
                     QStringLiteral("1 line of the ISO-8859-1 copy (.m3u) lost characters it "
                                    "cannot hold, written there as \"?\".\nOn line 9: "
                                    "/home/me/Music/\u266B.mp3"),
                     QStringLiteral("The playlist ends early, on line 10, at an end-of-file mark "
                                    "(the character Ctrl+Z of old DOS files); the 5 bytes after "
                                    "it were left out."),
                     QStringLiteral("1 line holds a hidden line-end character (carriage return) "
                                    "within it, which was left out.\nOn line 8"),
                     QStringLiteral("1 entry is a file: address, kept as written.\nOn line 6: "
                                    "file:///home/me/Music/d.mp3"),
                     QStringLiteral("1 relative entry names its file from the original "
                                    "playlist's folder, but the new playlist is saved in another. "
                                    "Save the new playlist in the same folder as the original, so "
                                    "that they name the same files.\nOn line 5: Rock/c.mp3"),
                     QStringLiteral("1 entry is only spaces or tabs, and names no file.\nOn line "
                                    "3"),
                     QStringLiteral("1 entry repeats an earlier one; it is kept, as players keep "
                                    "them.\nOn line 7: /home/me/Music/Pop/a.mp3")}));
    }

    // An empty prefix leaves absolute paths absolute: the window says so, and how to change it.
    // The entry shows as the run read it, here in the Windows code page.
    void emptyPrefixIsTold() {
        QVERIFY(StartWindow());
        // The first entry's byte 0xF6 makes it no UTF-8, so it is read as Windows-1252. rel/b.mp3
        // is relative, and the third line is absolute in UTF-8.
        WriteFile(in_ + "/Abs.m3u", "/home/me/Bj\xF6rk/a.mp3\nrel/b.mp3\n/home/me/Music/c.mp3\n");
        // An empty prefix: TypePrefix's Delete empties the box and no key follows.
        TypePrefix(QString());
        int textWidth = 0;
        QFontMetrics font(QApplication::font());
        const QString text = ReadFindingsBox(in_ + "/Abs.m3u", textWidth, font);
        ExpectWindowsWords(text, textWidth, font);
        // The byte is written as its UTF-8 pair, and the absolute entries keep their paths.
        QCOMPARE(ReadFile(out_ + "/Abs.wpl"),
                 ExpectedDocument(
                     "Abs", {"/home/me/Bj\xC3\xB6rk/a.mp3", "rel/b.mp3", "/home/me/Music/c.mp3"}));
        QStringList paragraphs = text.split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 3);  // the absolute ones, then the relative one elsewhere
        const QString box = Find<QLineEdit>(form_.get(), "AbsPath")->accessibleName();
        // paragraphs[0] is the heading here, since nothing was removed, so the absolute entries'
        // paragraph is the second.
        QVERIFY2(paragraphs[1].contains(box), qPrintable(paragraphs[1]));
        QVERIFY2(paragraphs[1].endsWith(QStringLiteral(" 1: /home/me/Bj\u00F6rk/a.mp3")),
                 qPrintable(paragraphs[1]));
        if (!Bokmal())
            QCOMPARE(paragraphs[1],
                     QStringLiteral("2 entries keep their absolute path, as no path to remove is "
                                    "given. To make them relative, type the folder they begin "
                                    "with in \"Remove absolute path from start if found\" and "
                                    "convert again; the third setting in Tamvero.ini is the path "
                                    "the box shows at start.\nFirst on line 1: "
                                    "/home/me/Bj\u00F6rk/a.mp3"));
    }

    // What the prefix leaves of an entry is told: a separator first, though the prefix ends with
    // one, and nothing at all, written as the prefix's folder rather than as an empty entry.
    void whatThePrefixLeavesIsTold() {
        QVERIFY(StartWindow());
        // "/m//e.mp3" leaves "/e.mp3" once the prefix is removed, and "/m/" leaves nothing at all.
        WriteFile(in_ + "/Left.m3u", "/m/a.mp3\n/m//e.mp3\n/m/\n");
        TypePrefix(QStringLiteral("/m/"));
        int textWidth = 0;
        QFontMetrics font(QApplication::font());
        const QString text = ReadFindingsBox(in_ + "/Left.m3u", textWidth, font);
        ExpectWindowsWords(text, textWidth, font);
        // What is left is written as it is: the leading "/" kept, and nothing written as "./".
        QCOMPARE(ReadFile(out_ + "/Left.wpl"), ExpectedDocument("Left", {"a.mp3", "/e.mp3", "./"}));
        QStringList paragraphs = text.split(QStringLiteral("\n\n"));
        paragraphs.removeFirst();
        QCOMPARE(paragraphs.size(), 2);
        QVERIFY2(paragraphs[0].endsWith(QStringLiteral(" 2: /m//e.mp3")),
                 qPrintable(paragraphs[0]));
        QVERIFY2(paragraphs[1].endsWith(QStringLiteral(" 3: /m/")), qPrintable(paragraphs[1]));
        if (!Bokmal())
            QCOMPARE(
                paragraphs,
                (QStringList{QStringLiteral("1 entry still begins with a folder separator "
                                            "once the path is removed, which makes it "
                                            "absolute: it holds a doubled separator.\nOn "
                                            "line 2: /m//e.mp3"),
                             QStringLiteral("1 entry is the path to remove alone, and names "
                                            "its folder, not a track; it is written as "
                                            "\".\" or \"./\", that folder.\nOn line 3: /m/")}));
    }

    // Tracks of another machine, looked for in the music folder of the settings ("Music", from
    // the start folder): the one found is written as the file found, the prefix removed from
    // it; the others keep their paths, and the box tells of each.
    void missingTracksAreFoundAgainInTheMusicFolder() {
        QVERIFY(StartWindow({}, "Music"));
        const std::string music = *folder_ / "Music";
        const std::string found = music + "/Bj\xC3\xB6rk/Debut/01 Human Behaviour.mp3";
        // x.mp3 exists under both Pop and Rock, so a lookup by that name is ambiguous. The first
        // entry's file exists once.
        for (const std::string& track : {found, music + "/Pop/x.mp3", music + "/Rock/x.mp3"}) {
            std::filesystem::create_directories(std::filesystem::path(track).parent_path());
            WriteFile(track, "");
        }
        // Paths of another machine with backslash separators. None of them exists here, so each
        // entry is looked for in the music folder.
        const std::string phone = "C:\\Users\\Me\\Music\\";
        WriteFile(in_ + "/Phone.m3u8", phone + "Bj\xC3\xB6rk\\Debut\\01 Human Behaviour.mp3\n" +
                                           phone + "Jazz\\x.mp3\n" + phone + "gone.mp3\n");
        // Saved beside the music folder, the prefix is the folder they share.
        TypePrefix(Q(folder_->Path() + "/"));
        // The document lies beside Music, in folder_, so a file found is written relative to it
        // once the typed prefix is removed.
        const std::string document = *folder_ / "Phone.wpl";
        auto save = [&](QWidget* dialog) { TypeAndAccept(dialog, Q(document)); };
        Convert(in_ + "/Phone.m3u8", save);
        // The file found is written with the prefix removed. The ambiguous entry and the missing
        // one keep their paths.
        QCOMPARE(ReadFile(document),
                 ExpectedDocument("Phone", {"Music/Bj\xC3\xB6rk/Debut/01 Human Behaviour.mp3",
                                            phone + "Jazz\\x.mp3", phone + "gone.mp3"}));
        QTRY_COMPARE(findings_.size(), 1);
        QStringList paragraphs = findings_[0].split(QStringLiteral("\n\n"));
        // Of the five paragraphs, the heading comes first, then the entries that lack the prefix,
        // then the music folder's three.
        QCOMPARE(paragraphs.size(), 5);  // the heading, the unprefixed, then the music folder's
        QCOMPARE(paragraphs[2].section(u'\n', 0, 0),
                 QStringLiteral("1 entry named no file and was found again in the music folder."));
        QVERIFY2(paragraphs[2].section(u'\n', 1).startsWith(QStringLiteral("On line 1: C:\\")),
                 qPrintable(paragraphs[2]));
        QCOMPARE(paragraphs[3], QStringLiteral("1 entry names no file, and no file of its name is "
                                               "in the music folder: it keeps its path.\nOn line "
                                               "3: C:\\Users\\Me\\Music\\gone.mp3"));
        // The ambiguous one, and two files it may name, each on a line of its own.
        const QStringList ambiguous = paragraphs[4].split(u'\n');
        // The finding's own line, the entry's line, and one line for each of the two files it may
        // name.
        QCOMPARE(ambiguous.size(), 4);
        QCOMPARE(ambiguous[1], QStringLiteral("On line 2: C:\\Users\\Me\\Music\\Jazz\\x.mp3"));
        QVERIFY2(ambiguous[2].startsWith(QStringLiteral("It may be /")) &&
                     ambiguous[2].endsWith(QStringLiteral("/Music/Pop/x.mp3")),
                 qPrintable(ambiguous[2]));
        QVERIFY2(ambiguous[3].startsWith(QStringLiteral("or /")) &&
                     ambiguous[3].endsWith(QStringLiteral("/Music/Rock/x.mp3")),
                 qPrintable(ambiguous[3]));
        // Read afresh for each conversion: one of the two files that matched is gone.
        QVERIFY(std::filesystem::remove(music + "/Rock/x.mp3"));
        const std::string again = *folder_ / "Again.wpl";
        Convert(in_ + "/Phone.m3u8", [&](QWidget* dialog) { TypeAndAccept(dialog, Q(again)); });
        // With Rock/x.mp3 gone, the Jazz entry has the one match Music/Pop/x.mp3, so the folder is
        // read anew on each run.
        QCOMPARE(ReadFile(again),
                 ExpectedDocument("Again", {"Music/Bj\xC3\xB6rk/Debut/01 Human Behaviour.mp3",
                                            "Music/Pop/x.mp3", phone + "gone.mp3"}));
    }

    // A folder within the music folder that cannot be read is passed over, and named with its
    // reason.
    void foldersPassedOverInTheMusicFolderAreNamed() {
        QVERIFY(StartWindow({}, "Music"));
        const std::string locked = *folder_ / "Music/Locked";
        std::filesystem::create_directories(locked);
        WriteFile(*folder_ / "Music/a.mp3", "");
        WriteFile(in_ + "/Old.m3u8", "/gone/a.mp3\n");
        // Mode 0 lets no one list the folder once the permission overrides are dropped.
        QCOMPARE(::chmod(locked.c_str(), 0), 0);
        {
            WithoutPermissionOverride asAUser;
            // A probe first: if the folder still opens, this user gets past permissions anyway,
            // and the test skips after restoring the mode.
            const int opened = ::open(locked.c_str(), O_RDONLY | O_DIRECTORY);
            if (opened < 0)
                Convert(in_ + "/Old.m3u8",
                        [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); });
            else
                ::close(opened);
            QCOMPARE(::chmod(locked.c_str(), 0755), 0);  // for the temporary folder's removal
            if (opened >= 0) QSKIP("this user may read a folder without permissions");
        }
        // The locked folder is passed over. a.mp3, found at the top of Music, is written with its
        // absolute path, which "/m/" does not shorten.
        QCOMPARE(ReadFile(out_ + "/Old.wpl"), ExpectedDocument("Old", {*folder_ / "Music/a.mp3"}));
        QTRY_COMPARE(findings_.size(), 1);
        // The finding names the folder on its own line, and the reason indented beneath it.
        QVERIFY2(findings_[0].contains(QStringLiteral("\n\nThese folders of the music folder could "
                                                      "not be read, and the tracks in them were "
                                                      "not looked for:\n") +
                                       Q(locked) +
                                       QStringLiteral("\n    could not be opened: Permission "
                                                      "denied.\n\n")),
                 qPrintable(findings_[0]));
    }

    // A music folder that cannot be opened is told, and the playlist converted without it.
    void unreadableMusicFolderIsToldAndConvertedWithout() {
        // A relative music folder that does not exist. The message names it joined to the start
        // folder, final "/" included.
        QVERIFY(StartWindow({}, "Nowhere/"));
        WriteFile(in_ + "/Gone.m3u8", "/m/a.mp3\n");
        Convert(in_ + "/Gone.m3u8",
                [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); });
        // The playlist is converted anyway, the prefix removed as usual.
        QCOMPARE(ReadFile(out_ + "/Gone.wpl"), ExpectedDocument("Gone", {"a.mp3"}));
        QTRY_COMPARE(findings_.size(), 1);
        QCOMPARE(findings_[0],
                 QStringLiteral("Gone.m3u8 was converted, with these notes:\n\nThe music folder ") +
                     Q(folder_->Path() + "/Nowhere/") +
                     QStringLiteral(", the fourth setting in Tamvero.ini, could not be opened: No "
                                    "such file or directory. Tracks that are missing were not "
                                    "looked for."));
    }

    void relativeSettingsFolderIsTakenFromTheStartFolder() {
        // A relative input folder is taken from the start folder.
        QVERIFY(StartWindow("in/"));  // as a Tamvero.ini in the home folder may say "Music/"
        WriteFile(in_ + "/Rel.m3u", "/m/a.mp3\n");
        // The bare name typed in the open dialog opens in/Rel.m3u, and the output lands in out/.
        Convert("Rel.m3u", [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); });
        QCOMPARE(Find<QLabel>(form_.get(), "InnFilNavn")->text(), Q(in_ + "/Rel.m3u"));
        QCOMPARE(Find<QLabel>(form_.get(), "UtFilNavn")->text(), Q(out_ + "/Rel.wpl"));
    }

    void handedFilesAreMadeWholeOrRefusedWithAReason() {
        QVERIFY(StartWindow());
        WriteFile(in_ + "/Rel.m3u", "/m/a.mp3\n");
        WriteFile(in_ + "/ROAD.M3U", "/m/a.mp3\n");
        // Handed as the file manager or a shell hands them: relative to the start folder.
        const std::string relative = in_.substr(folder_->Path().size() + 1);
        QStringList boxes;
        auto read = [&](QWidget* box) {
            boxes << static_cast<QMessageBox*>(box)->text();
            static_cast<QMessageBox*>(box)->accept();
        };
        // One answer for each of the two boxes, the second once the first is gone.
        AnswerWhen(IsMessageBox, [&](QWidget* box) {
            // Held weakly: the next box may take the first one's address once it is gone.
            QPointer<QWidget> first(box);
            // The second box is told apart by not being the first. The weak pointer turns null
            // once the first is gone, so an address reused by the second cannot be mistaken for
            // it.
            AnswerWhen(
                [first](QWidget* other) { return IsMessageBox(other) && other != first.data(); },
                read);
            // The first box is read only after the second wait is armed, so the second box cannot
            // come up unanswered.
            read(box);
        });
        int saveDialogs = 0;
        tamvero::test::AnswerEachOpening(Find<QFileDialog>(form_.get(), "Lagrefil"),
                                         [&](QWidget* dialog) {
                                             ++saveDialogs;
                                             TypeAndAccept(dialog, NameField(dialog));
                                         });
        // Paths relative to the start folder: "relative" is "in". The missing file and the capital
        // ".M3U" are each refused in a box, and only Rel.m3u reaches a save dialog.
        form_->ConvertFiles(
            {relative + "/missing.m3u8", relative + "/ROAD.M3U", relative + "/Rel.m3u"});
        QTRY_COMPARE(OutputFiles(), (std::vector<std::string>{"Rel.wpl"}));
        QCOMPARE(saveDialogs, 1);  // none for the two refused
        QCOMPARE(boxes, (QStringList{QStringLiteral("missing.m3u8: No such file or directory"),
                                     QStringLiteral("ROAD.M3U: the name must hold .m3u, compared "
                                                    "exactly, or end in one of .wpl, .zpl, .xspf, "
                                                    ".pls, .asx, .wax, .wvx, .wmx")}));
        // The window shows the one input converted, made whole from the start folder.
        QCOMPARE(Find<QLabel>(form_.get(), "InnFilNavn")->text(), Q(in_ + "/Rel.m3u"));
    }

    // An M3U long enough to last many screen frames; gives its count of tracks.
    static int WriteLongPlaylist(const std::string& path) {
        // 300000 lines of about 120 bytes, some 35 MB: a run that lasts many screen frames.
        const int tracks = 300000;
        std::string input;
        const std::string album = "/m/" + std::string(100, 'a') + "/track ";
        for (int i = 0; i < tracks; ++i) input += album + std::to_string(i) + ".mp3\n";
        WriteFile(path, input);
        return tracks;
    }

    // Ends the event loop with 99 should a test's run never end it.
    static std::unique_ptr<QTimer> EndLoopAfterAMinute() {
        // exit(99) makes the exec in the calling test return 99 rather than 0, which its QCOMPARE
        // then reports. The timer stops when the returned pointer goes at the end of the test.
        auto failsafe = std::make_unique<QTimer>();
        failsafe->setSingleShot(true);
        QObject::connect(failsafe.get(), &QTimer::timeout, [] { QCoreApplication::exit(99); });
        failsafe->start(60000);
        return failsafe;
    }

    void windowAnswersDuringALongRunAndClosesAfterIt() {
        QVERIFY(StartWindow());
        const int tracks = WriteLongPlaylist(in_ + "/Big.m3u");
        QString countWhenAsked;
        bool visibleAfterClose = false;
        const auto failsafe = EndLoopAfterAMinute();
        // Started from a zero timer, so the conversion runs inside the QCoreApplication::exec
        // below, whose return tells that the program ended.
        QTimer::singleShot(0, [&] {
            Convert(in_ + "/Big.m3u", [&](QWidget* dialog) {
                // Not input: a timer reaches the window while the run holds its thread, once
                // the run has shown a count.
                auto* asking = new QTimer(form_.get());
                // Polls every 10 ms from a timer the window owns. It fires only while the run lets
                // the window's events through.
                QObject::connect(asking, &QTimer::timeout, [&, asking] {
                    countWhenAsked = Find<QLabel>(form_.get(), "AntUt")->text();
                    // An empty count means the run has not shown progress yet, so the next tick
                    // asks again.
                    if (countWhenAsked.isEmpty()) return;
                    asking->stop();
                    form_->close();  // the window manager's close box, during the run
                    // Still visible right after close(): the closing waits until the run ends.
                    visibleAfterClose = form_->isVisible();
                });
                asking->start(10);
                TypeAndAccept(dialog, NameField(dialog));
            });
        });
        QCOMPARE(QCoreApplication::exec(), 0);  // the program ended, after the run
        // A count shown and short of the total proves the timer fired in the middle of the run.
        QVERIFY2(!countWhenAsked.isEmpty() && countWhenAsked != QString::number(tracks),
                 qPrintable(countWhenAsked));
        QVERIFY(visibleAfterClose);
        // The run finished every track after the close was asked for.
        QCOMPARE(Find<QLabel>(form_.get(), "AntUt")->text(), QString::number(tracks));
        std::size_t entries = 0;
        // WplDocumentProblem's text for the finished document must be empty, with one entry per
        // track.
        QCOMPARE(tamvero::test::WplDocumentProblem(ReadFile(out_ + "/Big.wpl"), entries),
                 std::string());
        QCOMPARE(entries, std::size_t(tracks));
    }

    // Refused in the save dialog, before it or the copy's question asks anything: the output
    // that would overwrite the playlist being read.
    void ownInputIsRefusedBeforeAnyQuestion_data() {
        QTest::addColumn<QString>("input");  // inside in/
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");  // inside in/
        QTest::addColumn<QString>("said");
        // The typed name is the input itself.
        QTest::newRow("the document")
            << QStringLiteral("same.m3u8") << QStringLiteral("M3U8 Playlist (*.m3u8)")
            << QStringLiteral("same.m3u8")
            << QStringLiteral(
                   "same.m3u8 is the playlist being converted, so it cannot also be "
                   "the converted playlist. Choose another name.");
        // a.wpl typed beside the input x.m3u8/a.m3u. The WPL is new, but the ".m3u8" folder asks
        // for a side copy, which would be a.m3u, the input.
        QTest::newRow("the side copy")
            << QStringLiteral("x.m3u8/a.m3u") << QStringLiteral("WPL Playlist (*.wpl)")
            << QStringLiteral("x.m3u8/a.wpl")
            << QStringLiteral(
                   "The ISO-8859-1 copy written beside a.wpl would be a.m3u, the "
                   "playlist being converted. Choose another name or folder.");
    }

    void ownInputIsRefusedBeforeAnyQuestion() {
        QFETCH(QString, input);
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        QVERIFY(StartWindow());
        const std::string inputPath = in_ + "/" + input.toStdString();
        std::filesystem::create_directories(std::filesystem::path(inputPath).parent_path());
        const std::string text = "/m/t.mp3\n";
        WriteFile(inputPath, text);
        QStringList boxes;
        Convert(inputPath, [&](QWidget* dialog) {
            // Armed inside the save answer. The refusal box comes when the name is accepted,
            // before any replace or copy question.
            AnswerWhen(IsMessageBox, [&, dialog](QWidget* box) {
                boxes << static_cast<QMessageBox*>(box)->text();
                static_cast<QMessageBox*>(box)->accept();
                // The dialog stays open for another name; this user gives up.
                AnswerWhenModal(dialog, Cancel);
            });
            tamvero::test::ChooseFilter(dialog, filter);
            TypeAndAccept(dialog, Q(in_ + "/") + typed);
        });
        QCOMPARE(boxes, QStringList{said});
        // The input still holds its text, and nothing was written.
        QCOMPARE(ReadFile(inputPath), text);
        QVERIFY(OutputFiles().empty());
        ExpectClearedRows();
    }

    void unwrittenRunIsToldInTheRowsAndABox_data() {
        QTest::addColumn<bool>("readOnlyFolder");  // else the copy's name is a folder's
        QTest::newRow("read-only output folder") << true;
        QTest::newRow("the copy's name taken by a folder") << false;
    }

    void unwrittenRunIsToldInTheRowsAndABox() {
        QFETCH(bool, readOnlyFolder);
        QVERIFY(StartWindow());
        WriteFile(in_ + "/Mix.m3u8", "/m/a.mp3\n/m/b.mp3\n/m/c.mp3\n");
        std::optional<WithoutPermissionOverride> asAUser;
        if (readOnlyFolder) {
            // 0555 forbids writing into out/ once the permission overrides are dropped.
            QCOMPARE(::chmod(out_.c_str(), 0555), 0);
            asAUser.emplace();
            const std::string probe = out_ + "/probe";
            // A probe: if a file can still be made, this user writes past permissions, so the test
            // restores the mode and skips.
            if (const int made = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0644); made >= 0) {
                ::close(made);
                ::unlink(probe.c_str());
                asAUser.reset();
                QCOMPARE(::chmod(out_.c_str(), 0755), 0);
                QSKIP("this user may write into a read-only folder");
            }
        } else {
            // A folder named Mix.m3u takes the side copy's name.
            QCOMPARE(::mkdir((out_ + "/Mix.m3u").c_str(), 0755), 0);
        }
        QString text;
        AnswerWhen(IsMessageBox, [&](QWidget* box) {
            auto* asked = static_cast<QMessageBox*>(box);
            // The copy's question, where its name is taken.
            if (asked->button(QMessageBox::Yes)) {
                asked->button(QMessageBox::Yes)->click();
                AnswerWhen(IsMessageBox, [&](QWidget* warning) {
                    text = static_cast<QMessageBox*>(warning)->text();
                    static_cast<QMessageBox*>(warning)->accept();
                });
                return;
            }
            text = asked->text();
            asked->accept();
        });
        Convert(in_ + "/Mix.m3u8",
                [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); });
        // Capabilities and mode are restored before checking, so the temporary folder can be
        // removed later.
        asAUser.reset();
        if (readOnlyFolder) QCOMPARE(::chmod(out_.c_str(), 0755), 0);
        const QString document = Q(out_ + "/Mix.wpl"), copy = Q(out_ + "/Mix.m3u");
        QCOMPARE(Find<QLabel>(form_.get(), "Label2")->text(), QStringLiteral("Not written:"));
        QCOMPARE(Find<QLabel>(form_.get(), "UtFilNavn")->text(), document);
        QVERIFY(Find<QFrame>(form_.get(), "UtFil2Panel")->isVisible());
        QCOMPARE(Find<QLabel>(form_.get(), "UtFil2Title")->text(), QStringLiteral("Not written:"));
        QCOMPARE(Find<QLabel>(form_.get(), "UtFil2Navn")->text(), copy);
        // A screen reader hears it too.
        QCOMPARE(Find<QLabel>(form_.get(), "UtFilNavn")->accessibleName(),
                 QStringLiteral("Playlist not written"));
        QCOMPARE(Find<QLabel>(form_.get(), "UtFil2Navn")->accessibleName(),
                 QStringLiteral("ISO-8859-1 copy not written"));
        QVERIFY2(text.startsWith(QStringLiteral("Mix.wpl was not written.\n\n")), qPrintable(text));
        // One paragraph for each file, naming it once, with what failed and why.
        const QStringList paragraphs = text.split(QStringLiteral("\n\n")).mid(1);
        QCOMPARE(paragraphs.size(), 2);
        for (const QString& paragraph : paragraphs) {
            const QString file = paragraph.section(QLatin1Char('\n'), 0, 0);
            QVERIFY2(file == document || file == copy, qPrintable(paragraph));
            // Each paragraph names its file once, in its first line.
            QCOMPARE(paragraph.count(QStringLiteral("Mix.")), 1);
        }
        if (readOnlyFolder)
            QVERIFY2(text.contains(QStringLiteral("could not be created: Permission denied.")),
                     qPrintable(text));
        else
            QVERIFY2(text.contains(copy + QStringLiteral("\n    could not be created: it is a "
                                                         "folder; the output must name a file.")),
                     qPrintable(text));
        // The failure text never says the run completed.
        QVERIFY2(!text.contains(QStringLiteral("completely")), qPrintable(text));
        QVERIFY(!QFile::exists(document));
        QVERIFY(findings_.isEmpty());
        // A new input whose save dialog is cancelled puts the rows' titles and accessible names
        // back to writing.
        Convert(in_ + "/Mix.m3u8", Cancel);
        QCOMPARE(Find<QLabel>(form_.get(), "Label2")->text(), QStringLiteral("Writing:"));
        QCOMPARE(Find<QLabel>(form_.get(), "UtFilNavn")->accessibleName(),
                 QStringLiteral("Playlist being written"));
        QCOMPARE(Find<QLabel>(form_.get(), "UtFil2Navn")->accessibleName(),
                 QStringLiteral("ISO-8859-1 copy being written"));
    }

    // An HLS playlist is a stream's, not a list of tracks: the failure box says so, and nothing
    // is written.
    void hlsPlaylistIsRefusedWithItsReason() {
        QVERIFY(StartWindow());
        WriteFile(in_ + "/live.m3u8",
                  "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1280000\nhttp://example.com/low.m3u8\n");
        QString text;
        Convert(in_ + "/live.m3u8", [&](QWidget* dialog) {
            AnswerWhen(IsMessageBox, [&](QWidget* warning) {
                text = static_cast<QMessageBox*>(warning)->text();
                static_cast<QMessageBox*>(warning)->accept();
            });
            TypeAndAccept(dialog, NameField(dialog));
        });
        QTRY_VERIFY(!text.isEmpty());
        QCOMPARE(text, QStringLiteral("live.wpl was not written.\n\n") + Q(in_ + "/live.m3u8") +
                           QStringLiteral("\n    line 2: an HLS stream playlist, not a list of "
                                          "tracks.\n\n") +
                           Q(out_ + "/live.wpl") + QStringLiteral("\n    was not written.\n\n") +
                           Q(out_ + "/live.m3u") + QStringLiteral("\n    was not written."));
        QCOMPARE(OutputFiles(), std::vector<std::string>{});
        QVERIFY(findings_.isEmpty());
    }

    void readOnlyOutputIsSaidToBeReadOnlyAndKept() {
        QVERIFY(StartWindow());
        WriteFile(in_ + "/a.m3u", "/m/t.mp3\n");
        const std::string old = "the user's own WPL";
        WriteFile(out_ + "/a.wpl", old);
        // 0444 with the overrides dropped makes the existing WPL unwritable. The test skips when
        // this user can still open it for writing.
        QCOMPARE(::chmod((out_ + "/a.wpl").c_str(), 0444), 0);
        WithoutPermissionOverride asAUser;
        if (const int opened = ::open((out_ + "/a.wpl").c_str(), O_WRONLY); opened >= 0) {
            ::close(opened);
            QSKIP("this user may write a read-only file");
        }
        QString text;
        Convert(in_ + "/a.m3u", [&](QWidget* dialog) {
            // Yes to Qt's replace question. The failure warning follows and is read.
            AnswerWhen(IsMessageBox, [&](QWidget* box) {
                static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
                AnswerWhen(IsMessageBox, [&](QWidget* warning) {
                    text = static_cast<QMessageBox*>(warning)->text();
                    static_cast<QMessageBox*>(warning)->accept();
                });
            });
            TypeAndAccept(dialog, NameField(dialog));
        });
        QVERIFY2(text.contains(QStringLiteral("could not be put in the place of the existing "
                                              "file: the file is read-only.")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("The existing file was left unchanged.")),
                 qPrintable(text));
        // The reason is told in the window's words rather than the system's error text.
        QVERIFY2(!text.contains(QStringLiteral("Permission denied")), qPrintable(text));
        // The old WPL is left exactly as it was.
        QCOMPARE(ReadFile(out_ + "/a.wpl"), old);
        QVERIFY(findings_.isEmpty());
    }

    // What a file manager drops on the prefix box: a playlist is converted as on the rest of
    // the window, a folder becomes the prefix with a final "/", and text is not pasted.
    void dropsOnThePrefixBox() {
        QVERIFY(StartWindow());
        auto* box = Find<QLineEdit>(form_.get(), "AbsPath");
        const QString before = box->text();
        // Enter, then drop, as a drag does. It returns whether the box took the drop, and false
        // when the enter was refused.
        auto drop = [box](const QMimeData& data) {
            QDragEnterEvent enter(box->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            if (!enter.isAccepted()) return false;
            QDropEvent dropped(QPointF(box->rect().center()), Qt::CopyAction, &data, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(box, &dropped);
            return dropped.isAccepted();
        };
        // As a file manager offers a file: its URL, and the URL as text.
        auto files = [](const std::vector<std::string>& paths) {
            // A file manager offers a file as its URL and as text. Both are set, so the box must
            // prefer the URL.
            auto* data = new QMimeData;
            QList<QUrl> urls;
            for (const std::string& path : paths) urls << QUrl::fromLocalFile(Q(path));
            data->setUrls(urls);
            data->setText(urls.first().toString());
            return std::unique_ptr<QMimeData>(data);
        };

        QMimeData text;
        text.setText(QStringLiteral("/home/me/Music/"));
        // Plain text alone is refused: nothing is pasted into the box.
        QVERIFY(!drop(text));
        QCOMPARE(box->text(), before);

        // A folder's URL becomes the prefix, with a final "/" added.
        QVERIFY(drop(*files({in_})));
        QCOMPARE(box->text(), Q(in_ + "/"));

        WriteFile(in_ + "/plain.m3u", in_ + "/a.mp3\n");
        AnswerWhenModal(Find<QFileDialog>(form_.get(), "Lagrefil"),
                        [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); });
        // A playlist dropped on the box is converted rather than pasted, and the prefix stays as
        // the folder's drop left it.
        QVERIFY(drop(*files({in_ + "/plain.m3u"})));
        QTRY_COMPARE(OutputFiles(), std::vector<std::string>{"plain.wpl"});
        // Converted with the prefix the folder's drop gave.
        QCOMPARE(ReadFile(out_ + "/plain.wpl"), ExpectedDocument("plain", {"a.mp3"}));
        QCOMPARE(box->text(), Q(in_ + "/"));

        // A folder and a playlist in it whose names are not UTF-8, percent-encoded in their
        // URLs as a file manager offers them: their bytes are kept.
        auto encoded = [](const std::string& path) {
            // Every byte but "/" is percent-encoded, so name bytes that are not UTF-8 travel as
            // %XX in the URL.
            auto* data = new QMimeData;
            data->setUrls({QUrl::fromEncoded(
                "file://" + QByteArray::fromStdString(path).toPercentEncoding("/"))});
            return std::unique_ptr<QMimeData>(data);
        };
        const std::string folder = in_ + "/\xe9t\xe9";
        QCOMPARE(::mkdir(folder.c_str(), 0755), 0);
        WriteFile(folder + "/b.m3u", folder + "/b.mp3\n");
        // The folder's bytes are kept when it becomes the prefix.
        QVERIFY(drop(*encoded(folder)));
        AnswerWhenModal(Find<QFileDialog>(form_.get(), "Lagrefil"),
                        [](QWidget* dialog) { TypeAndAccept(dialog, NameField(dialog)); });
        QString refused;
        AnswerWhen(IsMessageBox, [&refused](QWidget* shown) {
            refused = static_cast<QMessageBox*>(shown)->text();
            static_cast<QMessageBox*>(shown)->accept();
        });
        QVERIFY(drop(*encoded(folder + "/b.m3u")));
        // Waits for either outcome: the second document, or a refusal box.
        QTRY_VERIFY(OutputFiles().size() == 2 || !refused.isEmpty());
        QCOMPARE(refused, QString());
        // b.m3u converted with the folder's prefix, its name bytes matched exactly.
        QCOMPARE(OutputFiles(), (std::vector<std::string>{"b.wpl", "plain.wpl"}));
        QCOMPARE(ReadFile(out_ + "/b.wpl"), ExpectedDocument("b", {"b.mp3"}));
    }

    // Esc, "Exit" and the close box during a run: the run goes on to its end and the program
    // ends after it, but "Exit" shows at once, pressed down, that it was heard.
    void endAskedDuringARunIsShownAtOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << QStringLiteral("Esc");
        QTest::newRow("Exit") << QStringLiteral("Exit");
        QTest::newRow("close box") << QStringLiteral("close box");
    }

    void endAskedDuringARunIsShownAtOnce() {
        QFETCH(QString, how);
        QVERIFY(StartWindow());
        const int tracks = WriteLongPlaylist(in_ + "/Big.m3u");
        auto* exit = Find<QPushButton>(form_.get(), "Avslutt");
        bool asked = false, shownDown = false, shownToReaders = false, runGoesOn = false;
        QString typedDuringRun;
        // The box of findings would wait for an answer.
        ReadFindings();
        const auto failsafe = EndLoopAfterAMinute();
        QTimer::singleShot(0, [&] {
            Convert(in_ + "/Big.m3u", [&](QWidget* dialog) {
                // Timers reach the window while the run holds its thread.
                auto* asking = new QTimer(form_.get());
                // Acts once the run has shown a count: types, asks for the end in one of three
                // ways, and records at once what the window shows.
                QObject::connect(asking, &QTimer::timeout, [&, asking] {
                    const QString count = Find<QLabel>(form_.get(), "AntUt")->text();
                    if (count.isEmpty()) return;
                    asking->stop();
                    asked = true;
                    // Other keys wait for the end of the run, as in a queue.
                    QTest::keyClick(Find<QLineEdit>(form_.get(), "AbsPath"), Qt::Key_X);
                    typedDuringRun = Find<QLineEdit>(form_.get(), "AbsPath")->text();
                    if (how == QStringLiteral("Esc"))
                        QTest::keyClick(form_.get(), Qt::Key_Escape);
                    else if (how == QStringLiteral("Exit"))
                        QTest::mouseClick(exit, Qt::LeftButton);
                    else
                        form_->close();
                    // Still inside the run, which has not yet counted every track.
                    runGoesOn = Find<QLabel>(form_.get(), "AntUt")->text() == count &&
                                count != QString::number(tracks);
                    // Exit shows pressed both on screen and to accessibility tools, whichever of
                    // the three ways asked for the end.
                    shownDown = exit->isDown();
                    const QAccessible::State state =
                        QAccessible::queryAccessibleInterface(exit)->state();
                    shownToReaders = state.pressed;
                });
                asking->start(10);
                TypeAndAccept(dialog, NameField(dialog));
            });
        });
        // 0 means the program ended by itself after the run, not by the one-minute timer.
        QCOMPARE(QCoreApplication::exec(), 0);  // the program ended, after the run
        QVERIFY(asked);
        QVERIFY(runGoesOn);
        QVERIFY(shownDown);
        QVERIFY(shownToReaders);
        QCOMPARE(typedDuringRun, QStringLiteral("/m/"));
        QCOMPARE(Find<QLineEdit>(form_.get(), "AbsPath")->text(), QStringLiteral("/m/x"));
        QCOMPARE(Find<QLabel>(form_.get(), "AntUt")->text(), QString::number(tracks));
        std::size_t entries = 0;
        QCOMPARE(tamvero::test::WplDocumentProblem(ReadFile(out_ + "/Big.wpl"), entries),
                 std::string());
        QCOMPARE(entries, std::size_t(tracks));
    }
};

int main(int argc, char** argv) {
    // A home of its own, to see what the program leaves there.
    TempFolder home;
    // HOME is set before the application exists, so Qt and the program see the temporary home from
    // the start.
    qputenv("HOME", QByteArray::fromStdString(home.Path()));
    // Unset so that Qt's config falls back to HOME/.config, the folder nothingIsKeptBetweenRuns
    // plants and inspects.
    qunsetenv("XDG_CONFIG_HOME");
    // The application object is made before the test object and qExec run.
    tamvero::TamveroApplication application(argc, argv);
    TestConvertCommand test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_convert_command.moc"
