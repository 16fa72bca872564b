#include "print_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace report {

namespace {

// The dialog's controls, by the names tests and the engineer's tools find them by.
struct DialogFields {
    QLineEdit* project;
    QLineEdit* site;
    QLineEdit* engineer;
    QLineEdit* registration;
    QLineEdit* revision;
    QCheckBox* askEveryTime;
};

QLineEdit* AddField(QFormLayout* form, const char* name, const QString& caption,
                    const QString& text) {
    auto* field = new QLineEdit(text);
    field->setObjectName(QString::fromLatin1(name));
    field->setMinimumWidth(320);
    form->addRow(caption, field);
    return field;
}

DialogFields AddFields(QDialog& dialog, QVBoxLayout* layout, const PrintSettings& remembered,
                       QDate today) {
    const Identification& id = remembered.identification;
    auto* form = new QFormLayout;
    layout->addLayout(form);
    DialogFields fields{
        .project = AddField(form, "projectEdit", QStringLiteral("نام پروژه"), id.project),
        .site = AddField(form, "siteEdit", QStringLiteral("محل يا نشاني"), id.site),
        .engineer = AddField(form, "engineerEdit", QStringLiteral("نام مهندس"), id.engineer),
        .registration = AddField(form, "registrationEdit", QStringLiteral("شماره عضويت (اختياري)"),
                                 id.registration),
        .revision =
            AddField(form, "revisionEdit", QStringLiteral("ويرايش يا يادداشت"), id.revision),
        .askEveryTime = new QCheckBox(QStringLiteral("هر بار پرسيده شود"), &dialog),
    };
    auto* date = new QLabel(BothDatesText(today));
    date->setObjectName(QStringLiteral("dateLabel"));
    form->addRow(QStringLiteral("تاريخ"), date);
    fields.askEveryTime->setObjectName(QStringLiteral("askEveryTimeCheck"));
    fields.askEveryTime->setChecked(remembered.askEveryTime);
    layout->addWidget(fields.askEveryTime);
    return fields;
}

PrintSettings Typed(const DialogFields& fields) {
    return PrintSettings{.identification = {.project = fields.project->text(),
                                            .site = fields.site->text(),
                                            .engineer = fields.engineer->text(),
                                            .registration = fields.registration->text(),
                                            .revision = fields.revision->text()},
                         .askEveryTime = fields.askEveryTime->isChecked()};
}

}  // namespace

std::optional<PrintRequest> AskPrintRequest(QWidget* window, const PrintSettings& remembered,
                                            QDate today) {
    QDialog dialog(window);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setWindowTitle(QStringLiteral("چاپ گزارش"));
    dialog.setLayoutDirection(Qt::RightToLeft);
    auto* layout = new QVBoxLayout(&dialog);
    const DialogFields fields = AddFields(dialog, layout, remembered, today);

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* print = buttons->addButton(QStringLiteral("چاپ"), QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("printButton"));
    print->setDefault(true);
    QPushButton* pdf =
        buttons->addButton(QStringLiteral("ذخيره به صورت PDF"), QDialogButtonBox::AcceptRole);
    pdf->setObjectName(QStringLiteral("pdfButton"));
    buttons->addButton(QStringLiteral("انصراف"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancelButton"));
    layout->addWidget(buttons);

    Destination destination = Destination::Printer;
    QObject::connect(pdf, &QPushButton::clicked, &dialog,
                     [&destination] { destination = Destination::Pdf; });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return PrintRequest{.settings = Typed(fields), .destination = destination};
}

}  // namespace report
