#include "save_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "held_keys.h"

namespace desktop {

// The home folder rather than the working folder: the program may have been started
// from anywhere, on Windows from its install folder, which a user cannot write to.
QString AskWhereToSave(QWidget* window, const SaveQuestion& question) {
    QFileDialog dialog(window, question.title, QDir::home().filePath(question.fileName),
                       question.filter);
    dialog.setObjectName(question.name);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(question.suffix);
    IgnoreKeysHeldBeforeOpening(&dialog);
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.selectedFiles().value(0);
}

}  // namespace desktop
