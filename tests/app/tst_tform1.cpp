/*
 * Qt Test cases for the TForm1 main window and for the helpers that give it words, arguments and
 * settings. Each test builds a fresh window with StartWindow and drives it with simulated keys,
 * clicks and palette changes. It then checks geometry, texts in English or Norwegian Bokmål, focus
 * order, the link's colour, status painting, Tamvero.ini settings and argument parsing. The
 * temporary folder and working folder live for the whole run, while cleanup drops the window and
 * any settings file after every test. main builds tamvero::TamveroApplication before QTest::qExec,
 * so the tests run under that application class.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "app/arguments.h"
#include "app/failure_phrases.h"
#include "app/finding_paragraphs.h"
#include "app/finding_words.h"
#include "app/tamvero_application.h"
#include "app/tform1.h"
#include "convert/findings/failure_words.h"
#include "convert/text/text_transforms.h"
#include "dialog_answers.h"
#include "temp_folder.h"
#include "window_controls.h"

using tamvero::TForm1;
using tamvero::test::Find;
using tamvero::test::TempFolder;
using tamvero::test::WriteFile;

namespace {

// Runs the event loop until it is asked to end; false when it was not within 5 s.
bool LoopEnds() {
    // Without a limit, a loop that never ends would hang the whole run; this single-shot timer
    // ends exec with code 99 after 5000 ms.
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    failsafe.start(5000);
    // exec returns the code passed to exit, so any code other than 0, including the failsafe's 99,
    // makes this false.
    return QCoreApplication::exec() == 0;
}

// The user's language is Norwegian Bokmål; else the window speaks English.
bool Bokmal() { return QLocale().uiLanguages().value(0).startsWith(QStringLiteral("nb")); }

// The contrast of two colours, as readers' guidelines measure it (1 to 21).
double Contrast(const QColor& one, const QColor& other) {
    // Relative luminance: each channel in 0..1 is linearised, then weighted 0.2126, 0.7152 and
    // 0.0722 for red, green and blue, so pure blue alone comes to 0.0722.
    auto luminance = [](const QColor& colour) {
        auto linear = [](double c) {
            // Channels at or below 0.03928 lie on the linear segment; above it, a full channel of
            // 1.0 gives ((1 + 0.055) / 1.055)^2.4 = 1.
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double a = luminance(one), b = luminance(other);
    // The lighter luminance over the darker, each plus 0.05, so the order of the arguments does
    // not matter: white on black gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Builds a QStringList from UTF-8 literals, for the argument table's rows.
QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromUtf8(text);
    return list;
}

// Records the label's text at each paint.
struct PaintRecorder : QObject {
    // One entry per paint event, in order, holding the label's text at the moment it was painted.
    QStringList painted;
    bool eventFilter(QObject* object, QEvent* event) override {
        // The cast assumes the filter is only ever installed on a QLabel.
        if (event->type() == QEvent::Paint) painted << static_cast<QLabel*>(object)->text();
        // Returning false lets the label paint as usual; the recorder only watches.
        return false;
    }
};

// An object whose event handler fails the way an unexpected failure would.
struct FailingObject : QObject {
    bool event(QEvent* event) override {
        // Throwing from event() means a posted User event carries the exception into the event
        // loop itself, which the test below expects to be caught and shown in a box.
        if (event->type() == QEvent::User) throw std::runtime_error("out of luck");
        // Every other event goes to QObject's handler, so the object behaves normally apart from
        // User events.
        return QObject::event(event);
    }
};

}  // namespace

// Qt Test runs each private slot as a test and calls cleanup after each one; a slot ending in
// _data supplies the rows for the slot of the same name.
class TestTForm1 : public QObject {
    Q_OBJECT

  private:
    // Declared before working_ because members initialise in declaration order, and working_ needs
    // this folder's path when it is built.
    TempFolder folder_;
    // Built from folder_'s path for the fixture's whole life; the relative Tamvero.ini writes and
    // unlinks below rely on the working folder being there.
    tamvero::test::WorkingFolder working_{folder_.Path()};
    // Owns the window under test; StartWindow replaces it, destroying any earlier window first,
    // and cleanup resets it.
    std::unique_ptr<TForm1> form_;

    // A window started in the temporary folder, as from a desktop launcher there.
    TForm1* StartWindow() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        // Activating the window gives it a focus widget and key events, which the focus and
        // keyboard tests depend on.
        form_->activateWindow();
        // Returns null when the window is not exposed in time, so each caller's QVERIFY fails the
        // test instead of using a window that is not on screen.
        if (!QTest::qWaitForWindowExposed(form_.get())) return nullptr;
        return form_.get();
    }

  private slots:
    void cleanup() {
        // The window goes first, then any settings file a test wrote, so the next test starts with
        // no settings.
        form_.reset();
        ::unlink("Tamvero.ini");
    }

    void window() {
        TForm1* form = StartWindow();
        QVERIFY(form);
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        // The title is compared with its leading space, both on the window and as ApplicationTitle
        // gives it.
        QCOMPARE(form->windowTitle(), QStringLiteral(" Tamvero"));
        QCOMPARE(tamvero::ApplicationTitle(), QStringLiteral(" Tamvero"));
        QCOMPARE(form->size(), QSize(649, 246));
        // Equal minimum and maximum sizes mean the 649×246 window cannot be resized.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form->font().pixelSize(), 11);
        QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(16, 16)));
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(16, 16)));
        // TAMVERO_VERSION is a string-literal macro from the build, pasted into QStringLiteral.
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral(TAMVERO_VERSION));
        QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The frame's centre must be within 1 pixel of the centre of the screen's available area
        // on each axis, which allows for rounding when odd sizes are halved.
        QVERIFY(qAbs(form->frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(form->frameGeometry().center().y() - screen.center().y()) <= 1);
    }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rightAligned");
        // The last argument defaults to false, so only rows that pass true expect a right-aligned
        // label.
        auto row = [](const char* name, const char* parent, QRect geometry, const char* text,
                      bool right = false) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent)
                                << geometry << QString::fromLatin1(text) << right;
        };
        // The expected text ends with a space, and the comparison below is exact, so that space
        // must be kept.
        row("Label6", "Form1", {18, 92, 615, 16},
            "If input is a .m3u8 file (utf-8 encoded) a .m3u file (ansi encoded) will also be "
            "created ");
        row("Label7", "Form1", {18, 165, 295, 16}, "Remove absolute path from start if found:");
        row("WebLink", "Form1", {238, 212, 142, 16}, "Manual (README)");
        // Panels have empty text; the text column is only compared for labels and buttons.
        row("Panel1", "Form1", {14, 13, 619, 25}, "");
        row("Label1", "Panel1", {6, 4, 75, 16}, "Reading:");
        row("InnFilNavn", "Panel1", {80, 4, 532, 16}, "");
        row("Start", "Form1", {416, 207, 129, 26}, "Convert file...");
        row("Avslutt", "Form1", {560, 207, 73, 26}, "Exit");
        row("Panel2", "Form1", {14, 46, 619, 25}, "");
        row("Label2", "Panel2", {6, 4, 75, 16}, "Writing:");
        row("UtFilNavn", "Panel2", {80, 4, 532, 16}, "");
        row("Panel5", "Form1", {14, 208, 214, 25}, "");
        row("Label4", "Panel5", {6, 4, 131, 16}, "Tracks converted:");
        // AntUt is the only right-aligned row, so its counts line up at the panel's right edge.
        row("AntUt", "Panel5", {140, 4, 68, 16}, "", true);
        row("AbsPath", "Form1", {320, 162, 313, 24}, "");
        // UtFil2Panel and its two children are the rows that layout() expects hidden when the
        // window opens.
        row("UtFil2Panel", "Form1", {14, 118, 619, 25}, "");
        row("UtFil2Title", "UtFil2Panel", {6, 4, 75, 16}, "Writing:");
        row("UtFil2Navn", "UtFil2Panel", {80, 4, 532, 16}, "");
    }

    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, rightAligned);
        TForm1* form = StartWindow();
        QVERIFY(form);
        // findChild searches recursively, so labels inside panels are found by name as well.
        auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), geometry);
        // Equal minimum and maximum sizes pin every control to its geometry.
        QCOMPARE(control->minimumSize(), control->maximumSize());
        // QLabel derives from QFrame, so the label branch must come before the frame branch;
        // otherwise labels would be checked as raised panels.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            QVERIFY(!label->wordWrap());
            QCOMPARE(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                     rightAligned ? Qt::AlignRight : Qt::AlignLeft);
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), text);
        } else if (auto* frame = qobject_cast<QFrame*>(control)) {
            // Plain frames are 1-pixel raised panels filled with the form's Base colour, and they
            // never take focus.
            QCOMPARE(frame->frameShape(), QFrame::Panel);
            QCOMPARE(frame->frameShadow(), QFrame::Raised);
            QCOMPARE(frame->lineWidth(), 1);
            QCOMPARE(frame->palette().color(QPalette::Window),
                     form->palette().color(QPalette::Base));
            QCOMPARE(frame->focusPolicy(), Qt::NoFocus);
        }
        // Fonts are checked for everything but plain frames: a label passes the second test, and
        // buttons and the line edit pass the first.
        if (!qobject_cast<QFrame*>(control) || qobject_cast<QLabel*>(control)) {
            QCOMPARE(control->font().pixelSize(), 13);
            QVERIFY(control->font().bold());
            // QFontInfo reports the family actually matched, so this fails if Liberation Sans is
            // not installed, even when the font asks for it.
            QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
        }
        // isVisible is false for the hidden panel and for anything inside it, so only rows naming
        // UtFil2Panel, or parented to it, expect false.
        QCOMPARE(control->isVisible(),
                 name != QStringLiteral("UtFil2Panel") && parent != QStringLiteral("UtFil2Panel"));
    }

    void textsFitTheirBoxes() {
        TForm1* form = StartWindow();
        QVERIFY(form);
        // The window's own labels: its file dialogs are windows of their own. The rows' titles
        // as a run leaves them too.
        for (const bool afterAFailure : {false, true}) {
            if (afterAFailure) {
                // The second pass calls ShowNotWritten with false and then with true before the
                // labels are measured again.
                form->ShowNotWritten(false);
                form->ShowNotWritten(true);
            }
            for (QLabel* label : form->findChildren<QLabel*>()) {
                if (label->window() != form) continue;
                // Word wrap is off for these labels, so a single-line advance is the width the
                // text needs.
                int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
                QVERIFY2(width <= label->width(), qPrintable(label->objectName()));
            }
        }
        for (QPushButton* button :
             {Find<QPushButton>(form, "Start"), Find<QPushButton>(form, "Avslutt")}) {
            int width = QFontMetrics(button->font()).horizontalAdvance(button->text());
            // Twelve pixels are left for the button's frame and padding: the 129-pixel Start
            // button allows its text up to 117 pixels.
            QVERIFY2(width + 12 <= button->width(), qPrintable(button->objectName()));
        }
    }

    // The window's words in the user's language: English, or Norwegian Bokmål (LANGUAGE=nb).
    void windowSpeaksTheUsersLanguage() {
        TForm1* form = StartWindow();
        QVERIFY(form);
        // Bokmal reads the default locale's first UI language, so running with LANGUAGE=nb
        // switches every expectation below.
        const bool bokmal = Bokmal();
        struct Text {
            const char* name;
            const char* english;
            const char* norwegian;
        };
        for (const Text& text :
             std::initializer_list<Text>{{"Label1", "Reading:", "Leser:"},
                                         {"Label2", "Writing:", "Skriver:"},
                                         {"Label4", "Tracks converted:", "Spor konvertert:"},
                                         {"Label7", "Remove absolute path from start if found:",
                                          "Fjern absolutt sti i starten, om den finnes:"},
                                         {"Start", "Convert file...", "Konverter fil..."},
                                         {"Avslutt", "Exit", "Avslutt"}}) {
            // Reading the "text" property through the meta-object system covers labels and buttons
            // with one call.
            QCOMPARE(Find<QWidget>(form, text.name)->property("text").toString(),
                     QString::fromUtf8(bokmal ? text.norwegian : text.english));
        }
        // Accessible names drop the visible label's trailing colon.
        QCOMPARE(Find<QLineEdit>(form, "AbsPath")->accessibleName(),
                 bokmal ? QStringLiteral("Fjern absolutt sti i starten, om den finnes")
                        : QStringLiteral("Remove absolute path from start if found"));
        QCOMPARE(Find<QLabel>(form, "AntUt")->accessibleName(),
                 bokmal ? QStringLiteral("Spor konvertert") : QStringLiteral("Tracks converted"));
        // A bare QMessageBox shows Qt's own button texts, so this checks that Qt's translations
        // are loaded, not just the program's.
        QMessageBox question(QMessageBox::Warning, QString(), QString(),
                             QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.button(QMessageBox::Yes)->text(),
                 bokmal ? QStringLiteral("&Ja") : QStringLiteral("&Yes"));
    }

    // Every failure word the window may show, from the window's words and the core's reasons,
    // in the user's language: none of them left in English in a Norwegian window.
    void failureWordsSpeakTheUsersLanguage() {
        // A window is started as in the other tests; its pointer is not used here.
        StartWindow();
        using namespace tamvero;
        // Each source text is paired with the count passed to translate; -1 asks for no plural
        // form.
        std::vector<std::pair<const char*, int>> texts;  // and the count a plural is asked for
        // take walks a FailureText tree depth-first, collecting each node's Text and recursing
        // into its Arguments; a lambda cannot name itself, so it is passed in as self.
        auto take = [&](const FailureText& text, auto& self) -> void {
            if (text.Text) texts.emplace_back(text.Text, -1);
            for (const FailureText& argument : text.Arguments) self(argument, self);
        };
        // Relies on the FileOperation values running contiguously from 0, with Remove last.
        for (int operation = 0; operation <= static_cast<int>(FileOperation::Remove); ++operation)
            texts.emplace_back(FailedWords(static_cast<FileOperation>(operation)), -1);
        // Every kind from 1 up to AppearedMeanwhile is asked for while reading and while writing,
        // with column 0 and column 3, so texts that change with direction or column are all
        // collected.
        for (int kind = 1; kind <= static_cast<int>(FailureKind::AppearedMeanwhile); ++kind)
            for (const bool writing : {false, true})
                for (const std::uint64_t column : {0, 3})
                    take(ReasonText({.Kind = static_cast<FailureKind>(kind),
                                     .Column = column,
                                     .Writing = writing}),
                         take);
        // Codes from 1 up to, but not including, Xml, each with both formats and the arguments "a"
        // and "b".
        for (int code = 1; code < static_cast<int>(DocumentFaultCode::Xml); ++code)
            for (const char* format : {"WPL", "XSPF"})
                take(FaultText(static_cast<DocumentFaultCode>(code), {format, "a", "b"}), take);
        // All eight combinations of changed, existed and an old count of 0 or 5; counted pieces
        // are translated with n = 2, which asks for a plural form.
        for (const bool changed : {false, true})
            for (const bool existed : {false, true})
                for (const std::uint64_t old : {0, 5})
                    for (const UnwrittenPhrase& piece : UnwrittenPhrases(changed, existed, 5, old))
                        texts.emplace_back(piece.Text, piece.Counted ? 2 : -1);
        texts.emplace_back(kLeftUnchangedWords, -1);
        // More than 40 texts shows the loops above actually produced something to check.
        QVERIFY(texts.size() > 40);
        for (const auto& [text, count] : texts) {
            const QString shown =
                QCoreApplication::translate(kFailuresContext, text, nullptr, count);
            // In Bokmål every text must come back changed; in English it must come back as
            // written, except that "byte(s)" becomes "bytes".
            if (Bokmal())
                QVERIFY2(shown != QString::fromUtf8(text), text);
            else
                QCOMPARE(shown, QString::fromUtf8(text).replace(QStringLiteral("byte(s)"),
                                                                QStringLiteral("bytes")));
        }
    }

    // Every finding the window may tell, from the window's table, in the window's words and
    // in the user's language: no option of the converter, the first line and entry shown, the
    // prefix box named where it mends the finding, the singular for one.
    void findingsSpeakTheUsersLanguage_data() {
        QTest::addColumn<int>("kind");
        // One row per FindingKind value, from 0 up to kFindingKinds minus 1.
        for (int kind = 0; kind < static_cast<int>(tamvero::kFindingKinds); ++kind)
            QTest::addRow("kind %d", kind) << kind;
    }
    void findingsSpeakTheUsersLanguage() {
        QFETCH(int, kind);
        using namespace tamvero;
        // The name given for the prefix box, so the paragraph can be searched for it.
        const QString box = QStringLiteral("Prefix box");
        const QFontMetrics font(QApplication::font());
        const std::string entry = "/m/entry.mp3";
        auto told = [&](RunFindings& found, int count) {
            for (int line = 4; line < 4 + count; ++line)
                found.Note(static_cast<FindingKind>(kind), line, entry);
            return WindowOrder(found, true).size() == 1;
        };
        RunFindings foundOnce, foundThrice;
        // Both one finding and three must give a single item, whatever this kind is.
        QVERIFY(told(foundOnce, 1) && told(foundThrice, 3));  // whatever the converter tells
        const FindingWords& three = WindowWords(static_cast<FindingKind>(kind));
        const QString paragraph =
            FindingParagraph(foundThrice[static_cast<FindingKind>(kind)], box, font);
        // Neither the converter's command name nor an option's dashes may reach the window.
        QVERIFY2(!paragraph.contains(QStringLiteral("tamvero-convert")), qPrintable(paragraph));
        QVERIFY2(!paragraph.contains(QStringLiteral("--")), qPrintable(paragraph));
        QVERIFY2(paragraph.contains(QStringLiteral(" 4")), qPrintable(paragraph));
        // Where the sentence tells the line, as of the end of the text, no entry is the finding's.
        if (!std::strstr(three.Text, "%1"))
            QVERIFY2(paragraph.endsWith(QStringLiteral(" 4: /m/entry.mp3")), qPrintable(paragraph));
        // Where the remedy has a %1, the box's name is put there, so the paragraph must name the
        // box.
        if (three.Remedy && std::strstr(three.Remedy, "%1"))
            QVERIFY2(paragraph.contains(box), qPrintable(paragraph));
        QString english = QString::fromUtf8(three.Text);
        english.replace(QStringLiteral("%n"), QStringLiteral("3"))
            .replace(QStringLiteral("%1"), QStringLiteral("4"));
        // A Bokmål paragraph must not start with the English sentence, say "line" or hold the
        // English remedy; the English-only checks after this branch are skipped.
        if (Bokmal()) {
            QVERIFY2(!paragraph.startsWith(english), qPrintable(paragraph));
            QVERIFY2(!paragraph.contains(QStringLiteral("line")), qPrintable(paragraph));
            if (three.Remedy)
                QVERIFY2(!paragraph.contains(QString::fromUtf8(three.Remedy).arg(box)),
                         qPrintable(paragraph));
            return;
        }
        // In English the paragraph opens with the sentence and a full stop.
        QVERIFY2(paragraph.startsWith(english + u'.'), qPrintable(paragraph));
        // One is told in the singular: not the plural's words with a 1 put in.
        const QString single =
            FindingParagraph(foundOnce[static_cast<FindingKind>(kind)], box, font);
        // When the sentence counts with %n, one finding must not read as the plural with 1 put in.
        if (std::strstr(three.Text, "%n")) {
            QString plural = QString::fromUtf8(three.Text);
            plural.replace(QStringLiteral("%n"), QStringLiteral("1"))
                .replace(QStringLiteral("%1"), QStringLiteral("4"));
            QVERIFY2(!single.startsWith(plural), qPrintable(single));
        }
        if (!std::strstr(three.Text, "%1"))
            QVERIFY2(single.endsWith(QStringLiteral("\nOn line 4: /m/entry.mp3")),
                     qPrintable(single));
    }

    // Qt's own dialogs too: no English text in a Norwegian window's open dialog.
    void dialogsSpeakTheUsersLanguage() {
        // In English there is nothing to translate, so the test is skipped.
        if (!Bokmal()) QSKIP("English is the texts' own language");
        TForm1* form = StartWindow();
        QVERIFY(form);
        QStringList shown;
        // Once the VelgeFiler dialog is shown modally, the callback gathers its labels, button
        // texts and tooltips, file types and column titles, then cancels it so the click below
        // returns.
        tamvero::test::AnswerWhenModal(Find<QFileDialog>(form, "VelgeFiler"), [&](QWidget* dialog) {
            for (QLabel* label : dialog->findChildren<QLabel*>()) shown << label->text();
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                shown << button->text() << button->toolTip();
            for (QComboBox* box : dialog->findChildren<QComboBox*>())
                if (box->objectName() == QStringLiteral("fileTypeCombo"))
                    for (int item = 0; item < box->count(); ++item) shown << box->itemText(item);
            for (QHeaderView* header : dialog->findChildren<QHeaderView*>())
                for (int column = 0; column < header->count(); ++column)
                    shown << header->model()->headerData(column, Qt::Horizontal).toString();
            tamvero::test::Cancel(dialog);
        });
        // Clicking Start opens the open dialog that the callback answers.
        QTest::mouseClick(Find<QPushButton>(form, "Start"), Qt::LeftButton);
        // Every one of these Norwegian texts must be among what was shown.
        for (const char* norwegian :
             {"Se i:", "Fil&navn:", "Filtype:", "&Åpne", "Avbryt", "Navn", "Størrelse",
              "Sist endret", "M3U-spilleliste (*.m3u*)", "WPL-spilleliste (*.wpl)",
              "Alle filer (*)", "Tilbake", "Opprett ny mappe"})
            QVERIFY2(shown.contains(QString::fromUtf8(norwegian)), norwegian);
        // None of Qt's English texts may be left.
        for (const char* english :
             {"Look in:", "File &name:", "Files of type:", "&Open", "Cancel", "Name", "Size",
              "Date Modified", "M3U Playlist (*.m3u*)", "All files (*)", "Back", "Forward",
              "Parent Directory", "Create New Folder", "List View", "Detail View"})
            QVERIFY2(!shown.contains(QString::fromLatin1(english)), english);
    }

    void colours() {
        TForm1* form = StartWindow();
        QVERIFY(form);
        // The window's background is the application palette's Button colour, and label text uses
        // its Text colour.
        QCOMPARE(form->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Button));
        QCOMPARE(Find<QLabel>(form, "Label1")->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::Text));
        // The link is drawn without an underline and keeps the arrow cursor.
        QVERIFY(!Find<QLabel>(form, "WebLink")->font().underline());
        QCOMPARE(Find<QLabel>(form, "WebLink")->cursor().shape(), Qt::ArrowCursor);
    }

    // The link takes the palette's link colour, made readable where it is not: on a light
    // theme, on a dark one, and on one whose link colour is as dark as its background.
    void linkIsReadableOnEveryTheme_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("link");
        // asGiven tells whether the palette's own link colour should be shown unchanged.
        QTest::addColumn<bool>("asGiven");
        // Blue on grey 239 is about (0.863 + 0.05) / (0.0722 + 0.05) ≈ 7.5, above 4.5, so it
        // stays.
        QTest::newRow("light") << QColor(239, 239, 239) << QColor(0, 0, 255) << true;
        QTest::newRow("dark") << QColor(49, 54, 59) << QColor(61, 174, 233) << true;
        // Blue on grey 30 is about 0.1222 / 0.063 ≈ 1.9, so the link colour must be changed.
        QTest::newRow("dark with a light theme's link")
            << QColor(30, 30, 30) << QColor(0, 0, 255) << false;
        // A light blue of luminance about 0.525 on white is about 1.05 / 0.575 ≈ 1.8, so this one
        // must be changed too.
        QTest::newRow("light with a dark theme's link")
            << QColor(255, 255, 255) << QColor(120, 200, 255) << false;
    }

    void linkIsReadableOnEveryTheme() {
        QFETCH(QColor, background);
        QFETCH(QColor, link);
        QFETCH(bool, asGiven);
        // Restores the palette when the test ends, even when a QVERIFY returns early, so later
        // tests see the original theme.
        struct Theme {
            const QPalette before = QApplication::palette();
            ~Theme() { QApplication::setPalette(before); }
        } theme;
        QPalette colours = theme.before;
        // Button is the role the window paints its background with, as the colours test checks.
        colours.setColor(QPalette::Button, background);
        colours.setColor(QPalette::Link, link);
        QApplication::setPalette(colours);
        TForm1* form = StartWindow();
        QVERIFY(form);
        const QColor shown = Find<tamvero::TLink>(form, "WebLink")->TextColour();
        // 4.5 is the least contrast the shown colour may have against the background.
        QVERIFY2(Contrast(shown, background) >= 4.5, qPrintable(shown.name()));
        // Rows that are readable as given must keep the palette's colour exactly; the others must
        // show a different one.
        QCOMPARE(shown == link, asGiven);
        // What the screen shows, not just what the link says it draws.
        const QImage drawn = Find<QWidget>(form, "WebLink")->grab().toImage();
        bool found = false;
        // One pixel of exactly the shown colour is enough; edge pixels blended with the background
        // need not match.
        for (int y = 0; y < drawn.height() && !found; ++y)
            for (int x = 0; x < drawn.width() && !found; ++x)
                found = drawn.pixelColor(x, y) == shown;
        QVERIFY(found);
    }

    // The link is reached by the keyboard and followed with Enter or Space: the desktop's
    // handler (here one that notes what it was given) gets the manual's address.
    void linkIsFollowedByKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void linkIsFollowedByKeyboard() {
        QFETCH(int, key);
        const std::string handed = folder_.Path() + "/handed";
        // The script prints each argument on a line of its own into the file named by handed.
        WriteFile(folder_.Path() + "/xdg-open",
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" >" + handed + "\n");
        QCOMPARE(::chmod((folder_.Path() + "/xdg-open").c_str(), 0755), 0);
        const QByteArray path = qgetenv("PATH");
        // Putting the folder first on PATH makes the script the xdg-open that is found; the old
        // PATH is put back at the end of the test.
        qputenv("PATH", QByteArray::fromStdString(folder_.Path()) + ":" + path);
        TForm1* form = StartWindow();
        QVERIFY(form);
        auto* link = Find<QWidget>(form, "WebLink");
        // The link must be an accessible Link named by its text, focusable, and able to be
        // pressed.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Manual (README)"));
        QVERIFY(accessible->state().focusable);
        QVERIFY(accessible->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        // Tab from the prefix box reaches it.
        Find<QLineEdit>(form, "AbsPath")->setFocus();
        // One Tab from the prefix box must land on the link.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), link);
        QTest::keyClick(link, Qt::Key(key));
        // The handler runs as a separate process, so the file is polled until it holds the
        // manual's file URL followed by a newline.
        QTRY_COMPARE(tamvero::test::ReadFile(handed), std::string("file://" TAMVERO_MANUAL "\n"));
        qputenv("PATH", path);
        ::unlink(handed.c_str());
    }

    void focusAndTabOrder() {
        TForm1* form = StartWindow();
        QVERIFY(form);
        // Focus may arrive only after the window is activated, so this waits for it; then Tab
        // cycles Start, Exit, the prefix box and the link, and back to Start.
        QTRY_COMPARE(QApplication::focusWidget(), Find<QPushButton>(form, "Start"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(form, "Avslutt"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(form, "AbsPath"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(form, "WebLink"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(form, "Start"));
        // Shift+Tab from Start goes back to the link, which closes the cycle both ways.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(form, "WebLink"));
    }

    void enterAndSpaceClickTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void enterAndSpaceClickTheFocusedButton() {
        QFETCH(int, key);
        TForm1* form = StartWindow();
        QVERIFY(form);
        QTRY_COMPARE(QApplication::focusWidget(), Find<QPushButton>(form, "Start"));
        QSignalSpy started(Find<QPushButton>(form, "Start"), &QPushButton::clicked);
        // The click opens the open dialog; the user cancels it.
        bool dialogShown = false;
        // The dialog is cancelled as soon as it is shown, so the key click returns.
        tamvero::test::AnswerWhenModal(Find<QFileDialog>(form, "VelgeFiler"), [&](QWidget* dialog) {
            dialogShown = true;
            tamvero::test::Cancel(dialog);
        });
        // Keypad Enter is sent with the keypad modifier, as a real keypad sends it.
        QTest::keyClick(Find<QPushButton>(form, "Start"), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Each key must click Start exactly once.
        QCOMPARE(started.count(), 1);
        QVERIFY(dialogShown);
    }

    void enterInTheEditBoxClicksNothing() {
        TForm1* form = StartWindow();
        QVERIFY(form);
        QSignalSpy started(Find<QPushButton>(form, "Start"), &QPushButton::clicked);
        QSignalSpy ended(Find<QPushButton>(form, "Avslutt"), &QPushButton::clicked);
        Find<QLineEdit>(form, "AbsPath")->setFocus();
        QTest::keyClick(Find<QLineEdit>(form, "AbsPath"), Qt::Key_Return);
        // The 50 ms wait gives any queued click time to arrive before the counts are read.
        QTest::qWait(50);
        QCOMPARE(started.count(), 0);
        QCOMPARE(ended.count(), 0);
    }

    void escapeFromTheEditBoxEndsTheProgram() {
        TForm1* form = StartWindow();
        QVERIFY(form);
        Find<QLineEdit>(form, "AbsPath")->setFocus();
        // The zero-delay timer sends Escape only once LoopEnds is inside exec, so the exit it
        // causes ends that loop.
        QTimer::singleShot(
            0, [form] { QTest::keyClick(Find<QLineEdit>(form, "AbsPath"), Qt::Key_Escape); });
        QVERIFY(LoopEnds());
    }

    void escapeWithAModifierDoesNothing() {
        TForm1* form = StartWindow();
        QVERIFY(form);
        QSignalSpy ended(Find<QPushButton>(form, "Avslutt"), &QPushButton::clicked);
        // Shift+Escape in the edit box and Ctrl+Escape on Start must both leave the program
        // running.
        QTest::keyClick(Find<QLineEdit>(form, "AbsPath"), Qt::Key_Escape, Qt::ShiftModifier);
        QTest::keyClick(Find<QPushButton>(form, "Start"), Qt::Key_Escape, Qt::ControlModifier);
        QCOMPARE(ended.count(), 0);
    }

    void exitButtonAndCloseBoxEndTheProgram_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Exit") << false;
        QTest::newRow("close box") << true;
    }

    void exitButtonAndCloseBoxEndTheProgram() {
        QFETCH(bool, closeBox);
        TForm1* form = StartWindow();
        QVERIFY(form);
        // Closing or clicking Exit is queued for the same reason, so it runs inside the loop that
        // LoopEnds waits on.
        QTimer::singleShot(0, [form, closeBox] {
            if (closeBox)
                form->close();
            else
                QTest::mouseClick(Find<QPushButton>(form, "Avslutt"), Qt::LeftButton);
        });
        QVERIFY(LoopEnds());
        // Ending the program must leave no settings file in the working folder.
        QVERIFY(!QFile::exists(QStringLiteral("Tamvero.ini")));
    }

    void showStatusPaintsBeforeItReturns() {
        TForm1* form = StartWindow();
        QVERIFY(form);
        // Pending paints are handled first, so the recorder sees only the paints ShowStatus
        // causes.
        QCoreApplication::processEvents();
        PaintRecorder recorder;
        Find<QLabel>(form, "AntUt")->installEventFilter(&recorder);
        form->ShowStatus(Find<QLabel>(form, "AntUt"), QStringLiteral("42"));
        // ShowStatus must paint the count before it returns, since no event processing happens in
        // between.
        QCOMPARE(recorder.painted, QStringList{QStringLiteral("42")});
        form->ShowStatus(Find<QLabel>(form, "InnFilNavn"), QStringLiteral("/x.m3u"));
        QCOMPARE(Find<QLabel>(form, "InnFilNavn")->text(), QStringLiteral("/x.m3u"));
        // Updating another row must not paint the count again.
        QCOMPARE(recorder.painted.size(), 1);  // another row: the count is not drawn again
    }

    void settingsFillThePrefixBox_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("inputFolder");
        QTest::addColumn<QByteArray>("outputFolder");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("no settings file")
            << QByteArray() << QByteArray() << QByteArray() << QString();
        // The line starting with ";" is skipped and CRLF endings are stripped, so the next three
        // lines give the input folder, the output folder and the prefix.
        QTest::newRow("three values")
            << QByteArray("; defaults\r\n/in/\r\n/out/\r\n/home/me/Musikk/\r\n")
            << QByteArray("/in/") << QByteArray("/out/") << QStringLiteral("/home/me/Musikk/");
        // With no comment line and LF endings, the first three lines are read; the UTF-8 bytes C3
        // BC come out as ü.
        QTest::newRow("non-ASCII prefix") << QByteArray("a\nb\n/m\xC3\xBCsic/\n") << QByteArray("a")
                                          << QByteArray("b") << QStringLiteral("/m\u00fcsic/");
    }

    void settingsFillThePrefixBox() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, inputFolder);
        QFETCH(QByteArray, outputFolder);
        QFETCH(QString, prefix);
        // A null file means no settings file is written, so the window starts with empty values.
        if (!file.isNull()) WriteFile("Tamvero.ini", file.toStdString());
        TForm1* form = StartWindow();
        QVERIFY(form);
        QCOMPARE(Find<QLineEdit>(form, "AbsPath")->text(), prefix);
        QCOMPARE(QByteArray::fromStdString(form->InputFolder()), inputFolder);
        QCOMPARE(QByteArray::fromStdString(form->OutputFolder()), outputFolder);
    }

    void failureInAHandlerIsShownAndTheLoopGoesOn() {
        FailingObject failing;
        QString caption, text;
        // The callback answers the box that the failure opens: it records the caption and text,
        // requires the critical icon and accepts the box.
        tamvero::test::AnswerWhenModal(nullptr, [&](QWidget* box) {
            caption = box->windowTitle();
            text = static_cast<QMessageBox*>(box)->text();
            QCOMPARE(static_cast<QMessageBox*>(box)->icon(), QMessageBox::Critical);
            static_cast<QMessageBox*>(box)->accept();
        });
        // Posting the event lets the event loop deliver it while QTRY_COMPARE spins that loop.
        QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
        QTRY_COMPARE(caption, QStringLiteral(" Tamvero"));
        QCOMPARE(text, QStringLiteral("out of luck"));
        // The loop still serves events.
        bool served = false;
        // A timer that still fires shows the loop survived the exception.
        QTimer::singleShot(0, [&] { served = true; });
        QTRY_VERIFY(served);
    }

    void webLinkWithoutAHandlerLeavesTheWindowAsItWas() {
        TForm1* form = StartWindow();
        QVERIFY(form);
        QByteArray path = qgetenv("PATH");
        // PATH is narrowed to the temporary folder while the link is clicked, then restored.
        qputenv("PATH", QByteArray(folder_.Path().c_str()));  // no xdg-open to be found
        QTest::mouseClick(Find<QLabel>(form, "WebLink"), Qt::LeftButton);
        qputenv("PATH", path);
        // The window must still be shown, with no box open and the link's text unchanged.
        QVERIFY(form->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(Find<QLabel>(form, "WebLink")->text(), QStringLiteral("Manual (README)"));
    }

    // Any count CountText gives is shown whole, in the box's own font: set as a run sets it.
    void countIsShownWhole_data() {
        QTest::addColumn<int>("count");
        // A seven-digit count, and INT_MAX as the widest count CountText can be given.
        QTest::newRow("1,234,567") << 1234567;
        QTest::newRow("the longest") << INT_MAX;
    }

    void countIsShownWhole() {
        QFETCH(int, count);
        TForm1* form = StartWindow();
        QVERIFY(form);
        // The text is formatted as a run formats it and set through ShowCount.
        const QString text = QString::fromStdString(tamvero::CountText(count));
        form->ShowCount(text);
        auto* box = Find<QLabel>(form, "AntUt");
        QCOMPARE(box->text(), text);
        // The whole text must fit the label's contents rectangle, so no digit is cut off.
        QVERIFY(box->fontMetrics().horizontalAdvance(text) <= box->contentsRect().width());
        const QRect inPanel = box->geometry();
        // The label must sit inside its panel's contents rectangle, clear of the panel's frame.
        QVERIFY(box->parentWidget()->contentsRect().contains(inPanel));
    }

    // A long path keeps its file name: cut in the middle, whole in the tooltip and for
    // assistive tools, and selectable.
    void longPathsShowTheirFileName() {
        TForm1* form = StartWindow();
        QVERIFY(form);
        // Two hundred characters in one folder name make the paths too wide for their rows.
        const QString folder = QStringLiteral("/home/me/") + QString(200, QLatin1Char('f'));
        const QString input = folder + QStringLiteral("/Road trip.m3u8");
        const QString output = folder + QStringLiteral("/Road trip.wpl");
        form->ShowFiles(input, output);
        // ShowSideCopy fills the third row, which is checked with the other two.
        form->ShowSideCopy(folder + QStringLiteral("/Road trip.m3u"));
        for (auto [name, path] :
             {std::pair{"InnFilNavn", input}, std::pair{"UtFilNavn", output},
              std::pair{"UtFil2Navn", folder + QStringLiteral("/Road trip.m3u")}}) {
            auto* row = Find<QLabel>(form, name);
            // The file name is everything after the last slash.
            const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
            QVERIFY2(row->text().endsWith(fileName), qPrintable(row->text()));
            QVERIFY2(row->text().startsWith(QStringLiteral("/home/me/")), qPrintable(row->text()));
            // U+2026 is the ellipsis marking the cut in the middle of the path.
            QVERIFY(row->text().contains(QChar(0x2026)));
            QVERIFY(row->fontMetrics().horizontalAdvance(row->text()) <= row->width());
            QCOMPARE(row->toolTip(), path);
            QCOMPARE(row->accessibleDescription(), path);
            QVERIFY(row->textInteractionFlags() & Qt::TextSelectableByMouse);
            // Mouse selection must not add the rows to the Tab order.
            QCOMPARE(row->focusPolicy() & Qt::TabFocus, 0);  // the tab order stays as it is
        }
        // A short path stands whole, with no tooltip.
        form->ShowFiles(QStringLiteral("/m/a.m3u"), QStringLiteral("/m/a.wpl"));
        // A short path is shown as given, with an empty tooltip.
        QCOMPARE(Find<QLabel>(form, "InnFilNavn")->text(), QStringLiteral("/m/a.m3u"));
        QCOMPARE(Find<QLabel>(form, "InnFilNavn")->toolTip(), QString());
    }

    // The program's arguments: --help and --version, "--" and the options not known.
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("unknown");
        using Asked = tamvero::Arguments::Asked;
        // Plain arguments after the program name become files, and the window is what is asked
        // for.
        QTest::newRow("files") << Texts({"a.m3u", "/b c.m3u8"}) << int(Asked::Window)
                               << Texts({"a.m3u", "/b c.m3u8"}) << QStringList{};
        // With --help, the program asks for help and keeps any files read before it.
        QTest::newRow("help") << Texts({"a.m3u", "--help"}) << int(Asked::Help) << Texts({"a.m3u"})
                              << QStringList{};
        QTest::newRow("version") << Texts({"--version"}) << int(Asked::Version) << QStringList{}
                                 << QStringList{};
        // When both are given, the first one, --version, decides.
        QTest::newRow("the first of the two")
            << Texts({"--version", "--help"}) << int(Asked::Version) << QStringList{}
            << QStringList{};
        // Any argument starting with a dash is unknown, a lone "-" included, and the rest stay
        // files.
        QTest::newRow("unknown") << Texts({"-x", "a.m3u", "--verbose", "-"}) << int(Asked::Window)
                                 << Texts({"a.m3u"}) << Texts({"-x", "--verbose", "-"});
        // After "--" no argument is read as an option, so --help and -a.m3u are file names.
        QTest::newRow("after --") << Texts({"--", "--help", "-a.m3u"}) << int(Asked::Window)
                                  << Texts({"--help", "-a.m3u"}) << QStringList{};
    }

    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, asked);
        QFETCH(QStringList, files);
        QFETCH(QStringList, unknown);
        // "tamvero" fills argv[0], which is not read as an argument.
        std::vector<QByteArray> bytes{QByteArray("tamvero")};
        for (const QString& argument : arguments) bytes.push_back(argument.toUtf8());
        std::vector<char*> argv;
        // argv points into the byte arrays in bytes, which outlive the ReadArguments call below.
        for (QByteArray& argument : bytes) argv.push_back(argument.data());
        const tamvero::Arguments read =
            tamvero::ReadArguments(static_cast<int>(argv.size()), argv.data());
        QCOMPARE(int(read.What), asked);
        auto listed = [](const std::vector<std::string>& texts) {
            QStringList list;
            for (const std::string& text : texts) list << QString::fromStdString(text);
            return list;
        };
        QCOMPARE(listed(read.Files), files);
        QCOMPARE(listed(read.Unknown), unknown);
        // The message names the first unknown option and then says ": unknown option".
        if (!unknown.isEmpty())
            QVERIFY(read.UnknownText().startsWith(unknown.first() +
                                                  QStringLiteral(": unknown option")));
    }
};

int main(int argc, char** argv) {
    // The program's own application class is built from argc and argv before any test runs.
    tamvero::TamveroApplication application(argc, argv);
    TestTForm1 test;
    // Runs every private slot in declaration order, passing the command line on to Qt Test.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tform1.moc"
