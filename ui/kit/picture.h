// The bundled pictures, decoded only when they are first drawn and at the size they are
// drawn. Each picture is stored twice, drawn from its SVG at build time: at the default
// window zoom, which is what a screen at 100 % shows on opening, and at the largest zoom
// (the default zoom on a screen at 200 %). The smallest stored size that covers the
// drawn size is decoded, so that the common case is read at its own size with nothing
// to scale. PNG is read by the toolkit's built-in reader alone: asking the toolkit to
// guess a file's format would load every image-format plugin it has.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

namespace ui {

// The share of its design size each stored picture has.
inline constexpr int kStoredPictureScales[] = {135, 270};  // percent

// The resource of picture `name` (an SVG's name in assets/images) stored at `percent`.
QString PictureResource(const QString& name, int percent);

// The PNG resource `resource` decoded at `size` (its own size when empty); a null image
// when it cannot be read.
QImage ReadPicture(const QString& resource, QSize size = {});

// Picture `name` decoded for `deviceSize` pixels: from the smallest stored size that
// covers it, scaled smoothly where it is not that size.
QImage PictureAt(const QString& name, QSize deviceSize);

// A window icon from the small sizes of icon `name` (16 to 48 pixels), the sizes a
// title bar and a task bar draw; the desktop's large icons come from the installed
// program's own icon files.
QIcon BundledIcon(const QString& name);

// A picture box. With an empty `drawnSize` the picture fills the box (in its own
// proportions, centred, in a window widened for its texts); otherwise it is drawn at
// `drawnSize` design pixels from the box's top-left corner, cut off where the box is
// smaller. Both follow the window's zoom.
class Picture : public QWidget {
  public:
    Picture(QWidget* parent, QString name, QSize drawnSize = {}, bool border = false);

    const QString& PictureName() const { return name_; }
    // The picture's size at zoom 1, in design pixels.
    QSize DesignSize() const;
    // Where the picture is drawn, in the box's pixels at its window's zoom.
    QRect PictureRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString name_;
    QSize drawnSize_;
    bool border_;
    QPixmap decoded_;  // for the last size drawn
};

}  // namespace ui
