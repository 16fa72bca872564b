#include "paste_box.h"

#include <QMimeData>

#include "pasted_table.h"
#include "refusals.h"

namespace ui {

PasteBox::PasteBox(QWidget* window, int lines) : QPlainTextEdit(window), lines_(lines) {}

void PasteBox::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) {
        const QString text = source->text();
        // Counted as the tables' readers count them.
        const std::size_t breaks = seismic::LineBreaks(text.toStdString());
        if (breaks >= static_cast<std::size_t>(lines_)) {
            TellRefusal(window(),
                        QStringLiteral("متن کپي شده %1 سطر دارد، بيش از %2 سطر بزرگ ترين جدولي که "
                                       "بررسي مي شود؛ چيزي جاي گذاري نشد.")
                            .arg(breaks + 1)
                            .arg(lines_));
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace ui
