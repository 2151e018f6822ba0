/*
 * Wraps a file dialog whose name filters are the save pairs' filters, in their order. Prepare
 * selects the filter of a format and keeps the WPL-as-typed flag and the refusal test. accept
 * reads the chosen filter back, sets the default suffix from it, and closes the dialog only when
 * the refusal test is absent or returns an empty text.
 */
#include "app/save_dialog.h"

#include <QFile>
#include <QMessageBox>
#include <algorithm>

#include "app/tamvero_application.h"

namespace tamvero {

SaveDialog::SaveDialog(QWidget* parent, const QString& title)
    : QFileDialog(parent, title), pairs_(SavePairs()) {
    QStringList filters;
    for (const SavePair& pair : pairs_) filters << pair.Filter;
    setNameFilters(filters);
}

void SaveDialog::Prepare(PlaylistFormat format, bool wplAsTyped, Refusal refusal) {
    // If two pairs share the format, the later one's filter ends up selected; a format with no
    // pair leaves the selection as it was.
    for (const SavePair& pair : pairs_)
        if (pair.Format == format) selectNameFilter(pair.Filter);
    wplAsTyped_ = wplAsTyped;
    refusal_ = std::move(refusal);
}

const SavePair& SaveDialog::Selected() const {
    const QString chosen = selectedNameFilter();
    const auto pair = std::find_if(pairs_.begin(), pairs_.end(),
                                   [&](const SavePair& each) { return each.Filter == chosen; });
    // A filter text that matches no pair falls back to the first pair, so pairs_ must not be
    // empty.
    return pair == pairs_.end() ? pairs_.front() : *pair;
}

PlaylistFormat SaveDialog::Format() const { return Selected().Format; }

void SaveDialog::accept() {
    const SavePair& pair = Selected();
    // Set before the chosen files are read, which take it.
    setDefaultSuffix(FactsOf(pair.Format).NamedToFirstExtension && wplAsTyped_ ? QString()
                                                                               : pair.Suffix);
    const QStringList files = selectedFiles();
    if (!files.isEmpty() && refusal_) {
        // The first selected path is passed as local 8-bit bytes, the form the refusal test takes.
        const QString why = refusal_(QFile::encodeName(files.first()).toStdString(), pair.Format);
        if (!why.isEmpty()) {
            QMessageBox::warning(this, ApplicationTitle(), why);
            return;
        }
    }
    QFileDialog::accept();
}

}  // namespace tamvero
