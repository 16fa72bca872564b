// Opens the main window and the empirical-period window, computes there with the first
// row of every list, and writes each window's picture and the texts of its boxes and
// labels ("name=text", one a line). The Linux and the Windows builds must give
// pictures of the same size and the same texts (scripts/test-windows compares them).
//   window_pictures FOLDER    writes FOLDER/main.png, main.txt, tarvo.png, tarvo.txt
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include "application.h"
#include "form_mains.h"
#include "form_tarvo.h"
#include "window_test_support.h"

namespace {

bool Save(QWidget& window, const QDir& folder, const QString& name) {
    QStringList texts = testing_ui::AllTexts(&window);
    texts.sort();
    QFile file(folder.filePath(name + ".txt"));
    return window.grab().save(folder.filePath(name + ".png")) && file.open(QIODevice::WriteOnly) &&
           file.write((texts.join('\n') + '\n').toUtf8()) > 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    ui::PrepareWindowSystem();
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: window_pictures FOLDER\n", stderr);
        return 2;
    }
    testing_ui::ConfigureTestApplication();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));

    ui::Form_MAINS main;
    main.show();
    ui::Form_Tarvo tarvo(&main);
    tarvo.show();
    for (QListWidget* list : tarvo.findChildren<QListWidget*>()) list->setCurrentRow(0);
    testing_ui::Find<QPushButton>(&tarvo, QStringLiteral("Command1"))->click();
    QApplication::processEvents();

    if (!Save(main, folder, QStringLiteral("main")) ||
        !Save(tarvo, folder, QStringLiteral("tarvo"))) {
        std::fprintf(stderr, "window_pictures: cannot write to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
