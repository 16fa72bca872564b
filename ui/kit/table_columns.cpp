/*
 * A ColumnSharer, a child of the table, watches its viewport's resize events and recomputes every
 * column width. ShareColumns builds one on the first call and only reruns it on later calls. Each
 * pass measures what each shown column needs, hands the spare width out in equal shares and marks
 * the table as cut when the needs exceed the viewport.
 */
#include "table_columns.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include "text_fit.h"
#include "zoom.h"

namespace ui {

namespace {

// Lays the columns out again whenever the table's viewport changes its size.
class ColumnSharer : public QObject {
  public:
    explicit ColumnSharer(QTableView* table) : QObject(table), table_(table) {
        table->viewport()->installEventFilter(this);
    }

    void Share() const {
        QHeaderView* header = table_->horizontalHeader();
        const int count = header->count();
        if (count == 0) return;
        const QFontMetrics metrics(header->font());
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        std::vector<int> needed(static_cast<std::size_t>(count), 0);
        for (int column = 0; column < count; ++column) {
            // A hidden column keeps a need of 0, so it gets neither a width nor a share.
            if (header->isSectionHidden(column)) continue;
            const QString title = table_->model()->headerData(column, Qt::Horizontal).toString();
            // The verdict stands out with a space of its own round its word.
            const int room = column == count - 1 ? 2 * metrics.height() : 2 * margin;
            needed[static_cast<std::size_t>(column)] =
                std::max(metrics.horizontalAdvance(title) + room,
                         static_cast<const QAbstractItemView*>(table_)->sizeHintForColumn(column) +
                             (column == count - 1 ? metrics.height() : 0));
        }
        const int shown = static_cast<int>(
            std::count_if(needed.begin(), needed.end(), [](int width) { return width > 0; }));
        // With a viewport of 500 and needs of 100, 120 and 150, spare is 130, and the shares are
        // 43, 43 and 130 - 86 = 44.
        const int spare =
            table_->viewport()->width() - std::accumulate(needed.begin(), needed.end(), 0);
        int handedOut = 0;
        int given = 0;
        for (int column = 0; column < count; ++column) {
            const int width = needed[static_cast<std::size_t>(column)];
            if (width == 0) continue;
            // The spare width in equal shares, the odd pixels to the last column shown.
            ++given;
            // When nothing is spare, the columns keep their needed widths and the table scrolls
            // sideways.
            const int share = spare <= 0 ? 0 : (given == shown ? spare - handedOut : spare / shown);
            handedOut += share;
            header->resizeSection(column, width + share);
        }
        MarkTextCut(table_, spare < 0);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event is passed on, so the viewport still handles its own resize.
        if (event->type() == QEvent::Resize) Share();
        return QObject::eventFilter(watched, event);
    }

  private:
    QTableView* table_;
};

}  // namespace

void ShareColumns(QTableView* table) {
    // Later calls find the existing sharer and only lay the columns out again.
    for (const QObject* child : table->children()) {
        if (const auto* sharer = dynamic_cast<const ColumnSharer*>(child)) {
            sharer->Share();
            return;
        }
    }
    // Fixed sections keep exactly the widths Share gives them.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    auto* sharer = new ColumnSharer(table);
    OnZoom(table, [sharer] { sharer->Share(); });
    sharer->Share();
}

}  // namespace ui
