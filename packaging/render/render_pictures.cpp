// Draws the program's SVG pictures to PNG and ICO on the build machine, so that the
// program itself shows plain images and needs no SVG module at run time.
//   render_pictures png SVG OUTPUT.png SCALE     the picture at SCALE (1.35, 2) times its own size
//   render_pictures icons SVG FOLDER SIZE...     FOLDER/<SIZE>x<SIZE>.png, square
//   render_pictures ico SVG OUTPUT.ico SIZE...   one Windows icon holding every size
#include <cmath>
#include <cstdio>

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace {

int Fail(const char* message, const QString& detail) {
    std::fprintf(stderr, "render_pictures: %s %s\n", message, qPrintable(detail));
    return 1;
}

QImage Draw(QSvgRenderer& renderer, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

// PNG's "quality" is its compression turned round: 0 is zlib's strongest.
constexpr int kStrongestCompression = 0;

bool ToSizes(const QStringList& texts, QList<int>& sizes) {
    for (const QString& text : texts) {
        bool isNumber = false;
        const int size = text.toInt(&isNumber);
        if (!isNumber || size <= 0 || size > 256) return false;
        sizes.append(size);
    }
    return !sizes.isEmpty();
}

// One image of an icon file: a 32-bit bottom-up bitmap with an empty AND mask below
// 256 pixels, where every Windows version reads them, and PNG at 256.
QByteArray IconImage(const QImage& drawn) {
    QByteArray bytes;
    if (drawn.width() >= 256) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        drawn.save(&buffer, "PNG");
        return bytes;
    }
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32);  // B, G, R, A in memory
    const int side = image.width();
    const int maskRowBytes = (side + 31) / 32 * 4;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40) << qint32(side) << qint32(2 * side) << quint16(1) << quint16(32)
        << quint32(0) << quint32(side * side * 4 + side * maskRowBytes) << qint32(0) << qint32(0)
        << quint32(0) << quint32(0);
    for (int y = side - 1; y >= 0; --y) {
        out.writeRawData(reinterpret_cast<const char*>(image.constScanLine(y)), side * 4);
    }
    bytes.append(QByteArray(side * maskRowBytes, '\0'));
    return bytes;
}

int WriteIco(QSvgRenderer& renderer, const QString& file, const QList<int>& sizes) {
    QList<QByteArray> images;
    for (int size : sizes) images.append(IconImage(Draw(renderer, {size, size})));

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const auto side = quint8(sizes[i] >= 256 ? 0 : sizes[i]);  // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(images[i].size()) << offset;
        offset += images[i].size();
    }
    for (const QByteArray& image : images) bytes.append(image);

    QFile output(file);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size()) {
        return Fail("cannot write", file);
    }
    return 0;
}

int WriteSquares(QSvgRenderer& renderer, const QString& folderName, const QList<int>& sizes) {
    const QDir folder(folderName);
    if (!folder.mkpath(QStringLiteral("."))) return Fail("cannot create", folderName);
    for (int size : sizes) {
        const QString file = folder.filePath(QStringLiteral("%1x%1.png").arg(size));
        if (!Draw(renderer, {size, size}).save(file)) return Fail("cannot write", file);
    }
    return 0;
}

int WritePicture(QSvgRenderer& renderer, const QString& file, const QString& scaleText) {
    bool isNumber = false;
    const double scale = scaleText.toDouble(&isNumber);
    if (!isNumber || scale <= 0) return Fail("not a scale:", scaleText);
    QDir().mkpath(QFileInfo(file).path());
    // Whole pixels, never fewer than the scale asks for.
    const QSizeF size = QSizeF(renderer.defaultSize()) * scale;
    const QImage picture = Draw(renderer, {static_cast<int>(std::ceil(size.width() - 1e-9)),
                                           static_cast<int>(std::ceil(size.height() - 1e-9))});
    // At the strongest compression: smaller to ship, no slower to read.
    if (!picture.save(file, "PNG", kStrongestCompression)) return Fail("cannot write", file);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Everything is drawn into memory only; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const QString mode = arguments.value(1);
    if (arguments.size() < 5 || (mode == QLatin1String("png") && arguments.size() != 5)) {
        std::fputs(
            "usage: render_pictures png SVG OUTPUT.png SCALE\n"
            "       render_pictures icons SVG FOLDER SIZE...\n"
            "       render_pictures ico SVG OUTPUT.ico SIZE...\n",
            stderr);
        return 2;
    }
    QSvgRenderer renderer(arguments[2]);
    if (!renderer.isValid()) return Fail("cannot read", arguments[2]);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    if (mode == QLatin1String("png")) return WritePicture(renderer, arguments[3], arguments[4]);

    QList<int> sizes;
    if (!ToSizes(arguments.mid(4), sizes))
        return Fail("sizes must be 1 to 256:", arguments.mid(4).join(' '));
    if (mode == QLatin1String("icons")) return WriteSquares(renderer, arguments[3], sizes);
    if (mode == QLatin1String("ico")) return WriteIco(renderer, arguments[3], sizes);
    return Fail("unknown mode", mode);
}
