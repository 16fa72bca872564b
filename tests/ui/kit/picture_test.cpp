#include <cmath>
#include <utility>

#include <QFile>
#include <QImageReader>
#include <QtTest>

#include "form_mains.h"
#include "picture.h"
#include "window_test_support.h"
#include "zoom.h"

namespace {

// The image-format plugins the process has loaded, from its memory map.
QStringList LoadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/")) plugins << QString::fromLocal8Bit(line);
    }
    return plugins;
}

QSize StoredSize(const QString& name, int percent) {
    QImageReader reader(ui::PictureResource(name, percent), "png");
    return reader.size();
}

}  // namespace

class PictureTest : public QObject {
    Q_OBJECT

  private slots:
    // First, while nothing else has read an image: opening and painting the main
    // window reads its pictures and the program's icon through the built-in PNG reader
    // and loads none of the toolkit's image-format plugins (which bring in SVG, JPEG,
    // GIF and ICO readers the program never uses).
    void firstPaintLoadsNoImagePlugin() {
#ifndef Q_OS_LINUX
        QSKIP("the loaded libraries are read from /proc/self/maps");
#endif
        testing_ui::ConfigureTestApplication();
        ui::Form_MAINS window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.grab().isNull());
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(LoadedImagePlugins(), QStringList());
    }

    // Every picture of every window is stored at the size the default zoom draws it
    // and at the size the largest zoom draws it, whole pixels rounded up and no larger;
    // a paint decodes exactly the size it draws, from either.
    void storedAtTheSizesTheZoomsDraw() {
        testing_ui::ConfigureTestApplication();
        QSet<QString> pictures;
        for (const testing_ui::NamedWindow& entry : testing_ui::EveryWindow()) {
            const std::unique_ptr<QWidget> window = entry.make();
            for (const QWidget* child : window->findChildren<QWidget*>()) {
                const auto* picture = dynamic_cast<const ui::Picture*>(child);
                if (picture == nullptr) continue;
                const QString& name = picture->PictureName();
                pictures << name;
                const QSizeF design = picture->DesignSize();
                for (const auto& [percent, zoom] :
                     {std::pair{135, ui::kDefaultZoom},
                      std::pair{270, ui::kDefaultZoom * ui::kLargestShare}}) {
                    const QSize largest(static_cast<int>(std::ceil(design.width() * zoom - 1e-9)),
                                        static_cast<int>(std::ceil(design.height() * zoom - 1e-9)));
                    QCOMPARE(StoredSize(name, percent), largest);
                }
                const QSize drawn = picture->PictureRect().size();
                for (const QSize size : {drawn, drawn * 2, QSize(7, 5)}) {
                    QCOMPARE(ui::PictureAt(name, size).size(), size);
                }
            }
        }
        QCOMPARE(pictures.size(), 9);  // every picture the program has, the icons aside
    }
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
