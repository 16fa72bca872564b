// Asking where to save a file the program writes (a report's PDF, a spectrum for
// ETABS): the system's save dialog over the window, opening in the home folder with a
// suggested name. A key held down since before it opened cannot answer it
// (held_keys.h), so a held Enter on Save saves nothing unasked.
#pragma once

#include <QString>

class QWidget;

namespace desktop {

struct SaveQuestion {
    QString title;
    QString fileName;  // suggested, in the home folder
    QString filter;    // e.g. "PDF (*.pdf)"
    QString suffix;    // added to a name typed without one
    QString name;      // the dialog's object name, by which tests find it
};

// The chosen path; empty when the engineer cancels.
QString AskWhereToSave(QWidget* window, const SaveQuestion& question);

}  // namespace desktop
