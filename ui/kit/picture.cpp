#include "picture.h"

#include <QImageReader>
#include <QPainter>
#include <QPen>

#include "zoom.h"

namespace ui {

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48};

QSize StoredSize(const QString& resource) {
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.size();  // the header only
}

}  // namespace

QString PictureResource(const QString& name, int percent) {
    return QStringLiteral(":/images/%1-%2.png").arg(name).arg(percent);
}

QImage ReadPicture(const QString& resource, QSize size) {
    // A named format with detection off goes straight to the built-in PNG reader.
    QImageReader reader(resource, "png");
    reader.setAutoDetectImageFormat(false);
    if (size.isValid() && size != reader.size()) reader.setScaledSize(size);
    return reader.read();
}

QImage PictureAt(const QString& name, QSize deviceSize) {
    QString chosen;
    for (int percent : kStoredPictureScales) {
        chosen = PictureResource(name, percent);
        const QSize stored = StoredSize(chosen);
        if (stored.width() >= deviceSize.width() && stored.height() >= deviceSize.height()) break;
    }
    return ReadPicture(chosen, deviceSize);
}

QIcon BundledIcon(const QString& name) {
    QIcon icon;
    for (int size : kIconSizes) {
        const QString resource = QStringLiteral(":/images/%1/%2x%2.png").arg(name).arg(size);
        icon.addPixmap(QPixmap::fromImage(ReadPicture(resource)));
    }
    return icon;
}

Picture::Picture(QWidget* parent, QString name, QSize drawnSize, bool border)
    : QWidget(parent), name_(std::move(name)), drawnSize_(drawnSize), border_(border) {}

QSize Picture::DesignSize() const {
    return drawnSize_.isEmpty() ? DesignRectOf(this).size() : drawnSize_;
}

QRect Picture::PictureRect() const {
    const QRect inside = border_ ? rect().adjusted(1, 1, -1, -1) : rect();
    if (!drawnSize_.isEmpty()) {
        return Zoomed(QRect(QPoint(0, 0), drawnSize_), ZoomOf(this)).translated(inside.topLeft());
    }
    if (WideningOf(this) == 1.0) return inside;
    // A window widened for its texts does not stretch its pictures: each keeps its
    // proportions, in the middle of its box.
    QRect kept(QPoint(0, 0), Zoomed(QRect(QPoint(0, 0), DesignSize()), ZoomOf(this)).size());
    kept.moveCenter(inside.center());
    return kept & inside;
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect target = PictureRect();
    const double ratio = devicePixelRatioF();
    const QSize deviceSize = (QSizeF(target.size()) * ratio).toSize();
    if (decoded_.isNull() || decoded_.size() != deviceSize) {
        decoded_ = QPixmap::fromImage(PictureAt(name_, deviceSize));
        decoded_.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(target.topLeft(), decoded_);
    if (border_) {
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace ui
