#pragma once

#include <QFileDialog>
#include <functional>
#include <string>
#include <vector>

#include "app/format_filters.h"

namespace tamvero {

// The save dialog: its filter list holds one pair for each format written, and the pair chosen
// is the output's format. A name typed without an extension gets the format's, except a WPL
// name of an M3U input, which is tested as it was typed. A choice the command refuses is told in a
// box and the dialog stays open, before it asks whether an existing file is replaced.
class SaveDialog : public QFileDialog {
  public:
    // Why the path is not to be written in the format, or nothing.
    using Refusal = std::function<QString(const std::string& path, PlaylistFormat format)>;

    SaveDialog(QWidget* parent, const QString& title);

    // The pair selected when the dialog opens next, whether a WPL name is taken as typed, and
    // what its choice is tested with.
    void Prepare(PlaylistFormat format, bool wplAsTyped, Refusal refusal);
    // The format of the pair selected.
    PlaylistFormat Format() const;

    void accept() override;

  private:
    const SavePair& Selected() const;

    std::vector<SavePair> pairs_;
    bool wplAsTyped_ = true;
    Refusal refusal_;
};

}  // namespace tamvero
