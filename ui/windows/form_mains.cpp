#include "form_mains.h"

#include <array>
#include <functional>

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "building.h"
#include "building_commands.h"

#include "controls.h"
#include "palette.h"
#include "program_windows.h"
#include "twips.h"
#include "window.h"

namespace ui {

namespace {

using desktop::Face;

const QString kToolTip = QStringLiteral("  لطفا کليک کنيد  ");
const Font kMehr975{Face::Mehr, 9.75, true};

std::array<Label, 5> Labels() {
    const Qt::Alignment topCentre = Qt::AlignHCenter | Qt::AlignTop;
    return {{
        {"Label1(1)",
         {5160, 240, 8535, 2295},
         {Face::Mehr, 21.75, true},
         Qt::white,
         kDeepTeal,
         QStringLiteral("آيين نامه طراحي ساختمان ها در برابر زلزله"),
         topCentre,
         true},
        {"Label1(4)",
         {7560, 960, 5175, 975},
         {Face::Mehr, 18, true},
         Qt::white,
         kDeepTeal,
         QStringLiteral("استاندارد 2800 ويرايش 4"),
         topCentre},
        {"Label1(0)",
         {6360, 2280, 6615, 2175},
         {Face::ArabicTransparent, 15.75, true},
         Qt::white,
         kDeepTeal,
         QStringLiteral("IRANIAN CODE OF PRACTICE FOR SEISMIC RESISTANT DESIGN OF BULDINGS   "
                        "Standard No.2800 ( 4\" Edition )"),
         topCentre,
         true,
         QMargins(),
         TextDirection::LeftToRight},
        // The two contact labels stay empty: the program names no maker.
        {"Label1(2)", {1080, 2040, 2775, 375}, kMehr975, Qt::white, Qt::black, QString()},
        {"Label1(3)", {1200, 2400, 2775, 375}, kMehr975, Qt::white, Qt::black, QString()},
    }};
}

// A button into one of the calculators. The captions that name "C,K" or "B" before
// their verb were written for a left-to-right paragraph and read in order only so.
Button Calculator(const char* name, const QString& caption, int top, TextDirection direction,
                  std::function<void()> open) {
    return {name,
            {6120, top, 6975, 615},
            {Face::Mehr, 12, true},
            kCalculatorFace,
            caption,
            Role::Command,
            std::move(open),
            kToolTip,
            false,
            direction};
}

}  // namespace

Form_MAINS::Form_MAINS(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form_MAINS"));
    SetBuildingTitle(
        this, QStringLiteral("آيين نامه طراحي ساختمان ها در برابر زلزله استاندارد 2800 ويرايش 4"));
    InstallBuildingCommands();
    AddBuildingKeys(this);
    SetClientSize(this, TwipsSize(13320, 9000));
    AddZoomKeys(this);
    SetColours(this, Qt::white, Qt::black);

    AddPicture(this, QStringLiteral("Image4"), QStringLiteral("main-illustration"),
               TwipsRect(120, 2880, 5775, 5940), true);
    AddPicture(this, QStringLiteral("Image2"), QStringLiteral("logo"),
               TwipsRect(1800, 360, 1575, 1620));

    AddLabels(this, Labels());

    QPushButton* empirical = AddButton(
        this,
        Calculator("Command2", QStringLiteral("همراه با محاسبه زمان تناوب تجربي سازه  C,K محاسبه"),
                   4440, TextDirection::LeftToRight, [this] { Open<Form_Tarvo>(this); }));
    QPushButton* analytical = AddButton(
        this,
        Calculator("Command7", QStringLiteral("براساس زمان تناوب تحليلي  سازه C,K  محاسبه"), 5160,
                   TextDirection::LeftToRight, [this] { Open<Form_Tarvotahlili>(this); }));
    QPushButton* spectral = AddButton(
        this,
        Calculator("Command8",
                   QStringLiteral("جهت رسم منحني طيف سازهT براساس مقادير مختلف  B محاسبه مقادير"),
                   5880, TextDirection::LeftToRight, [this] { Open<Form_Tarvozb>(this); }));
    QPushButton* wholeSpectrum =
        AddButton(this, Calculator("Command3", QStringLiteral("جدول و نمودار کامل طيف طرح"), 6600,
                                   TextDirection::RightToLeft, [this] { Open<Form_Teif>(this); }));
    QPushButton* checks = AddButton(
        this, Calculator("CommandChecks", QStringLiteral("کنترل هاي پس از تحليل از جدول هاي ETABS"),
                         7320, TextDirection::RightToLeft, [this] { Open<Form_Kontrol>(this); }));
    const Button information[] = {
        {"Command1",
         {6120, 8160, 4695, 615},
         kMehr975,
         kOrangeFace,
         QStringLiteral("صحبتي کوتاه با مهندسين عزيزي که از نرم افزار استفاده ميکنند"),
         Role::Command,
         [this] { Open<Form_C3>(this); },
         kToolTip},
        {"Command10",
         {10920, 8160, 2175, 615},
         kMehr975,
         kOrangeFace,
         QStringLiteral("Bamdor"),
         Role::Command,
         [this] { Open<Form_des>(this); },
         kToolTip,
         false,
         TextDirection::LeftToRight},
    };
    AddButtons(this, information);

    // The building's commands, in the free band right of the logo.
    const auto buildingCommand = [this](const char* name, int top, const QString& caption,
                                        const QString& tip, std::function<void()> press) {
        return Button{name,    {3480, top, 1560, 330}, {Face::Mehr, 8.25, true}, kOrangeFace,
                      caption, Role::Command,          std::move(press),         tip};
    };
    const Button building[] = {
        buildingCommand("CommandNewBuilding", 150, QStringLiteral("ساختمان جديد"),
                        QStringLiteral("ساختمان جديد (Ctrl+N)"), [this] { NewBuilding(this); }),
        buildingCommand("CommandOpenBuilding", 510, QStringLiteral("باز کردن ساختمان"),
                        QStringLiteral("باز کردن فايل ساختمان (Ctrl+O)"),
                        [this] { OpenBuildingAsked(this); }),
        buildingCommand("CommandSaveBuilding", 870, QStringLiteral("ذخيره ساختمان"),
                        QStringLiteral("ذخيره فايل ساختمان (Ctrl+S)"),
                        [this] { SaveBuilding(this); }),
        buildingCommand("CommandSaveBuildingAs", 1230, QStringLiteral("ذخيره با نام ديگر"),
                        QStringLiteral("ذخيره فايل ساختمان با نام ديگر (Ctrl+Shift+S)"),
                        [this] { SaveBuildingAs(this); }),
        buildingCommand("CommandRecentBuildings", 1590, QStringLiteral("ساختمان هاي اخير"),
                        QStringLiteral("آخرين فايل هاي ساختمان"), {}),
    };
    QPushButton* recent = nullptr;
    for (const Button& button : building) recent = AddButton(this, button);
    // The whole dossier, left of the logo.
    AddButton(this, {"CommandDossier",
                     {120, 150, 1560, 690},
                     {Face::Mehr, 8.25, true},
                     kOrangeFace,
                     QStringLiteral("پرونده کامل ساختمان چاپ يا PDF"),
                     Role::Command,
                     [this] { PrintBuildingDossier(this); },
                     QStringLiteral("گزارش هاي همه پنجره هاي ساختمان با برگه هاي محاسبات، با "
                                    "شماره صفحه پيوسته"),
                     true});
    connect(recent, &QPushButton::clicked, this, [this, recent] { ShowRecent(recent); });

    // The analytical-period button holds the focus when the window opens.
    setTabOrder(analytical, empirical);
    setTabOrder(empirical, spectral);
    setTabOrder(spectral, wholeSpectrum);
    setTabOrder(wholeSpectrum, checks);
    analytical->setFocus();
}

void Form_MAINS::closeEvent(QCloseEvent* event) {
    if (!MayCloseBuilding(this)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void Form_MAINS::ShowRecent(QWidget* button) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("recentBuildings"));
    menu.setLayoutDirection(Qt::RightToLeft);
    const QStringList recent = RecentBuildings();
    for (const QString& path : recent) {
        QAction* action = menu.addAction(QFileInfo(path).fileName(), this,
                                         [this, path] { OpenBuildingFile(this, path); });
        action->setToolTip(QDir::toNativeSeparators(path));
    }
    if (recent.isEmpty()) {
        menu.addAction(QStringLiteral("هنوز فايل ساختماني باز يا ذخيره نشده است"))
            ->setEnabled(false);
    }
    menu.setToolTipsVisible(true);
    menu.exec(button->mapToGlobal(QPoint(0, button->height())));
}

}  // namespace ui
