/*
 * Builds the design-spectrum window. Five lists of the code's choices, a last period and a step
 * define a table of spectrum rows, shown in a grid and a chart with a marker, and the table can be
 * copied to the clipboard or saved as a text file. Any change to a list, the step or the last
 * period runs RefreshTable, which recomputes the rows, keeps the choices that made them in
 * shownChoices_ and then runs RefreshChart. The marker box, the acceleration check box and pointer
 * movement over the chart run only RefreshChart. Table and marker faults are held apart, and
 * ShowFault shows one of them, the table's first.
 */
#include "form_teif.h"

#include <algorithm>
#include <array>

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "code_tables.h"
#include "controls.h"
#include "fonts.h"
#include "list_rows.h"
#include "number_text.h"
#include "palette.h"
#include "refusals.h"
#include "safe_file.h"
#include "spectrum_chart.h"
#include "spectrum_table_model.h"
#include "spectrum_text.h"
#include "twips.h"

namespace ui {

namespace {

using seismic::SpectrumRow;

const QColor kTitleText(255, 255, 128);
const QColor kTitleBackground(0, 64, 64);
const QColor kFaultText(255, 160, 64);
const QString kArialUnicode = QStringLiteral("@Arial Unicode MS");
const QString kMehr = QStringLiteral("B Mehr");
const QString kLastPeriodCaption = QStringLiteral("آخرين زمان تناوب");
const QString kMarkerCaption = QStringLiteral("زمان تناوب نقطه نشانه");

// The step box's choices and the steps per second each stands for.
struct Step {
    const char* text;
    int stepsPerSecond;
};
// The row order is the combo's order: index 0 stands for 0.01 s, that is 100 steps per second.
constexpr std::array<Step, 4> kSteps{{{"0.01", 100}, {"0.02", 50}, {"0.05", 20}, {"0.1", 10}}};

// Any index outside the four, such as -1 for a combo with no current item, gives 0, and the
// spectrum calculation is left to judge it.
int StepsPerSecond(int row) {
    return row >= 0 && row < static_cast<int>(kSteps.size())
               ? kSteps[static_cast<std::size_t>(row)].stepsPerSecond
               : 0;
}

QStringList StepRows() {
    QStringList rows;
    for (const Step& step : kSteps) rows << QString::fromLatin1(step.text);
    return rows;
}

// A list of the code's choices with its caption above it.
struct InputList {
    const char* name;
    int height;  // twips
    double points;
    QString caption;
    QStringList rows;
};

// The right-hand column holds every input; kInputsGap separates one list from the next caption.
constexpr int kInputsLeft = 9600;
constexpr int kInputsWidth = 4680;
constexpr int kInputsGap = 75;
constexpr int kCaptionHeight = 300;

QLabel* AddCaption(QWidget* window, int index, const QString& text, const QRect& rect) {
    return AddLabel(window, ArrayName("Label1", index), text, rect, desktop::FaceFont(kMehr, 9.75, true),
                    Qt::white, kCaptionBackground);
}

// A white caption on the window's black, with the box or circle itself white so that
// it shows.
void ShowAsChoice(QAbstractButton* button) {
    // Starts from the button's own palette and changes only these three roles.
    QPalette palette = button->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    button->setPalette(palette);
}

// Where the marker stands for a pointer at `period`: the nearest row of the table.
const SpectrumRow& NearestRow(const std::vector<SpectrumRow>& rows, double period) {
    // lower_bound needs rows sorted by ascending T and finds the first row at or after period;
    // rows must not be empty, since front and back are read.
    const auto after = std::lower_bound(
        rows.begin(), rows.end(), period,
        [](const SpectrumRow& row, double T) { return static_cast<double>(row.T) < T; });
    // Before the first row or past the last, the marker clamps to that end row.
    if (after == rows.begin()) return rows.front();
    if (after == rows.end()) return rows.back();
    const auto before = after - 1;
    // A tie goes to the earlier row. Example: rows at 0.1 and 0.2 s and a pointer at 0.14 s give
    // 0.04 <= 0.06, so the 0.1 s row.
    return period - before->T <= after->T - period ? *before : *after;
}

// Offers spectrum.txt as the name, with a text-file filter and an all-files one; a cancelled
// dialog gives an empty string.
QString AskSavePath(QWidget* window) {
    return QFileDialog::getSaveFileName(window, QStringLiteral("ذخيره فايل طيف براي ETABS"),
                                        QStringLiteral("spectrum.txt"),
                                        QStringLiteral("فايل متني (*.txt);;همه فايل ها (*)"));
}

}  // namespace

Form_Teif::Form_Teif(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_Teif"),
                  QStringLiteral("جدول و نمودار کامل طيف طرح آيين نامه 2800 ايران ويرايش 4 جهت "
                                 "تحليل ديناميکي طيفي"),
                  TwipsSize(14400, 10200), Qt::black),
      askPath_(AskSavePath) {
    AddLabel(this, ArrayName("Label1", 0),
             QStringLiteral("جدول و نمودار کامل طيف طرح براي تحليل ديناميکي طيفي"),
             TwipsRect(120, 120, 14160, 480), desktop::FaceFont(kMehr, 14.25, true), kTitleText,
             kTitleBackground, kAlignCentre);

    // The code's choices, stacked in the right-hand column, each list under its caption.
    const std::array<InputList, 5> lists{{
        {"List1", 1500, 9, QStringLiteral("لطفا نوع زمين را انتخاب نماييد"),
         RowTexts(seismic::SoilType)},
        {"List2", 630, 9, QStringLiteral("سطح خطر نسبي (ضريب اصلاح طيف N)"),
         RowTexts(seismic::HazardLevel)},
        {"List3", 1230, 9, QStringLiteral("نسبت شتاب مبناي طرح A"), RowTexts(seismic::HazardZone)},
        {"List4", 1230, 9, QStringLiteral("گروه اهميت ساختمان I"),
         RowTexts(seismic::ImportanceGroup)},
        {"List5", 1890, 8.25, QStringLiteral("سيستم مقاوم در برابر نيروهاي جانبي Ru"),
         RowTexts(seismic::LateralSystem)},
    }};
    std::array<QListWidget*, 5> built{};
    int top = 720;
    // Stacks caption, list and gap down the column. From top = 720: the caption sits at 720, List1
    // at 1020, and the next caption at 1020 + 1500 + 75 = 2595. After all five lists, top is 9075,
    // where the period boxes begin.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const InputList& list = lists[i];
        AddCaption(this, static_cast<int>(i) + 1, list.caption,
                   TwipsRect(kInputsLeft, top, kInputsWidth, kCaptionHeight));
        top += kCaptionHeight;
        built[i] = AddList(this, QString::fromLatin1(list.name), list.rows,
                           TwipsRect(kInputsLeft, top, kInputsWidth, list.height),
                           desktop::FaceFont(kArialUnicode, list.points), kListText, kListBackground);
        top += list.height + kInputsGap;
    }
    // Member order follows the lists table.
    soil_ = built[0];
    hazardLevel_ = built[1];
    zone_ = built[2];
    importance_ = built[3];
    lateralSystem_ = built[4];

    // The range of periods, under the lists: each box with its caption on its right.
    constexpr int kBoxWidth = 2040;
    constexpr int kRowHeight = 420;
    const auto boxAt = [](int rowTop) {
        return TwipsRect(kInputsLeft, rowTop, kBoxWidth, kRowHeight);
    };
    const auto captionAt = [](int rowTop) {
        // Captions start 120 twips right of the box and take the rest of the column: 4680 − 2040 −
        // 120 = 2520 twips wide.
        return TwipsRect(kInputsLeft + kBoxWidth + 120, rowTop, kInputsWidth - kBoxWidth - 120,
                         kRowHeight);
    };
    AddCaption(this, 6, QStringLiteral("آخرين زمان تناوب T(s )"), captionAt(top));
    lastPeriod_ =
        AddTextBox(this, QStringLiteral("Text1"), boxAt(top), desktop::FaceFont(kArialUnicode, 12, true),
                   Qt::black, Qt::white, QStringLiteral("از 0 تا 10 ثانيه"));
    lastPeriod_->setText(QStringLiteral("4.5"));
    // The step row starts 90 twips below the first row, at 9585 for this stacking, and ends at
    // 10005, inside the 10200-twip window.
    top += kRowHeight + 90;
    AddCaption(this, 7, QStringLiteral("گام زمان تناوب (ثانيه)"), captionAt(top));
    step_ = new QComboBox(this);
    step_->setObjectName(QStringLiteral("Combo1"));
    step_->setGeometry(boxAt(top));
    step_->setFont(desktop::FaceFont(kArialUnicode, 12, true));
    // The first item added becomes current, so the first table uses 0.01 s steps.
    step_->addItems(StepRows());
    SetColours(step_, kListText, kListBackground);

    // The chart and the table.
    chart_ = new SpectrumChart(this);
    chart_->setObjectName(QStringLiteral("Picture1"));
    chart_->setGeometry(TwipsRect(120, 720, 9360, 5520));
    // An empty period from the chart clears the hover and hands the marker back to the typed box.
    chart_->OnHover([this](std::optional<double> period) { FollowMouse(period); });

    model_ = new SpectrumTableModel(this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setGeometry(TwipsRect(120, 6360, 5400, 3720));
    grid_->setFont(desktop::FaceFont(kArialUnicode, 9));
    grid_->setModel(model_);
    // Whole rows are selected and no cell can be edited; the rows come only from SetRows.
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    // Fixed row heights and shared column widths: nothing measures the cells' texts, so
    // a thousand rows cost no more than the ones on the screen.
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(Px(300));
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    SetColours(grid_, Qt::black, Qt::white);

    // The marker, the second curve and the two ways out of the window.
    AddCaption(this, 8, QStringLiteral("زمان تناوب نقطه نشانه T(s )"),
               TwipsRect(6840, 6360, 2640, 420));
    markerPeriod_ = AddTextBox(this, QStringLiteral("Text2"), TwipsRect(5640, 6360, 1080, 420),
                               desktop::FaceFont(kArialUnicode, 12, true), Qt::black, Qt::white,
                               QStringLiteral("نشانگر ماوس روي نمودار هم نقطه را نشان مي دهد"));
    markerPeriod_->setText(QStringLiteral("1"));
    withAcceleration_ =
        new QCheckBox(QStringLiteral("منحني شتاب طيفي طرح A·B·I/Ru هم رسم شود"), this);
    withAcceleration_->setObjectName(QStringLiteral("Check1"));
    withAcceleration_->setGeometry(TwipsRect(5640, 6900, 3840, 420));
    withAcceleration_->setFont(desktop::FaceFont(kArialUnicode, 9, true));
    ShowAsChoice(withAcceleration_);

    AddCaption(this, 9, QStringLiteral("مقدار تابع طيف در فايل ETABS"),
               TwipsRect(5640, 7440, 3840, 300));
    etabsB_ = new QRadioButton(QStringLiteral("B"), this);
    auto* etabsSa = new QRadioButton(QStringLiteral("A·B·I/Ru"), this);
    // Option1 is B on the right and Option2 the spectral acceleration on the left. Sibling radio
    // buttons are exclusive, so SaveEtabsFile only needs to ask whether B is checked.
    const std::array<std::pair<QRadioButton*, QRect>, 2> options{
        {{etabsB_, TwipsRect(7560, 7770, 1920, 390)}, {etabsSa, TwipsRect(5640, 7770, 1920, 390)}}};
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto [option, rect] = options[i];
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        option->setGeometry(rect);
        option->setFont(desktop::FaceFont(kArialUnicode, 9, true));
        ShowAsChoice(option);
    }
    // B is the default value written to the spectrum file.
    etabsB_->setChecked(true);

    auto* copy = AddButton(this, QStringLiteral("Command1"),
                           QStringLiteral("کپي جدول براي برنامه هاي صفحه گسترده"),
                           TwipsRect(5640, 8280, 3840, 480), desktop::FaceFont(kArialUnicode, 9.75, true),
                           kCalculatorFace, kClickTip);
    auto* save =
        AddButton(this, QStringLiteral("Command2"), QStringLiteral("ذخيره فايل طيف براي ETABS"),
                  TwipsRect(5640, 8820, 3840, 480), desktop::FaceFont(kArialUnicode, 9.75, true),
                  kOrangeFace, kClickTip);
    // One label shows whichever fault ShowFault picks; it starts empty.
    fault_ = AddLabel(this, ArrayName("Label1", 10), QString(), TwipsRect(5640, 9360, 3840, 720),
                      desktop::FaceFont(kMehr, 9.75, true), kFaultText, QColor(), kAlignRight, true);

    // Every input that shapes the table recomputes it on change; the marker and the check box only
    // redraw, since the rows do not depend on them.
    for (QListWidget* list : {soil_, hazardLevel_, zone_, importance_, lateralSystem_}) {
        connect(list, &QListWidget::itemSelectionChanged, this, &Form_Teif::RefreshTable);
    }
    connect(step_, &QComboBox::currentIndexChanged, this, &Form_Teif::RefreshTable);
    connect(lastPeriod_, &QLineEdit::textChanged, this, &Form_Teif::RefreshTable);
    connect(markerPeriod_, &QLineEdit::textChanged, this, &Form_Teif::RefreshChart);
    connect(withAcceleration_, &QCheckBox::toggled, this, &Form_Teif::RefreshChart);
    connect(copy, &QPushButton::clicked, this, &Form_Teif::CopyTable);
    connect(save, &QPushButton::clicked, this, &Form_Teif::SaveEtabsFile);

    // Builds the first table from the defaults, 4.5 s in 0.01 s steps, so the grid and chart start
    // filled.
    RefreshTable();
    lastPeriod_->setFocus();
}

void Form_Teif::RefreshTable() {
    // The box is reread on every edit; a refused value leaves the grid and chart on the last good
    // table and only sets the table fault.
    const auto last = seismic::ReadSingle(lastPeriod_->text().toStdString());
    if (!last) {
        tableFault_ = BoxRefusalText(kLastPeriodCaption, last.refusal());
        ShowFault();
        return;
    }
    // Built from the current selections; StepsPerSecond turns the step index into steps per
    // second.
    const seismic::SpectrumTableInputs in{.choices = {.soil = desktop::SelectedRow(soil_),
                                                      .hazardLevel = desktop::SelectedRow(hazardLevel_),
                                                      .zone = desktop::SelectedRow(zone_),
                                                      .importance = desktop::SelectedRow(importance_),
                                                      .lateralSystem = desktop::SelectedRow(lateralSystem_)},
                                          .lastPeriod = *last,
                                          .stepsPerSecond = StepsPerSecond(step_->currentIndex())};
    auto table = seismic::ComputeSpectrumTable(in);
    // A refused table also keeps the previous rows and shownChoices_.
    if (!table) {
        tableFault_ = RefusalText(table.refusal());
        ShowFault();
        return;
    }
    // Cleared only on success, so a table fault stays until a valid table replaces it.
    tableFault_.clear();
    // Kept so that a typed marker is computed with the choices behind the rows on screen, not with
    // selections the table refused.
    shownChoices_ = in.choices;
    model_->SetRows(*table);
    // RefreshChart redraws from the new rows and also refreshes the fault label.
    RefreshChart();
}

void Form_Teif::RefreshChart() {
    const std::vector<SpectrumRow>& rows = model_->Rows();
    std::optional<SpectrumRow> marker;
    // Cleared on each redraw, so a marker fault lasts only until the marker is next valid or
    // blank.
    markerFault_.clear();
    // A hover comes first: while the pointer is over the chart, the marker is the nearest table
    // row and the typed box is ignored.
    if (hovered_) {
        marker = NearestRow(rows, *hovered_);
    } else if (!markerPeriod_->text().trimmed().isEmpty()) {
        const auto T = seismic::ReadSingle(markerPeriod_->text().toStdString());
        if (!T) {
            markerFault_ = BoxRefusalText(kMarkerCaption, T.refusal());
        } else if (*T > rows.back().T) {
            markerFault_ =
                QStringLiteral("زمان تناوب نقطه نشانه از آخرين زمان تناوب جدول بيشتر است.");
        } else if (const auto row = seismic::ComputeSpectrumRow(*T, shownChoices_)) {
            marker = *row;
        } else {
            markerFault_ = BoxRefusalText(kMarkerCaption, row.refusal());
        }
    }
    // The check box decides whether the acceleration curve joins the chart.
    chart_->SetData(SpectrumChartData(rows, withAcceleration_->isChecked(), marker));
    ShowFault();
}

void Form_Teif::ShowFault() {
    // A table fault hides a marker fault; the marker's fault shows only while the table is good.
    fault_->setText(tableFault_.isEmpty() ? markerFault_ : tableFault_);
}

void Form_Teif::FollowMouse(std::optional<double> period) {
    // The pointer's period snaps to the nearest row's T, and no period clears the hover.
    std::optional<double> row;
    if (period) row = NearestRow(model_->Rows(), *period).T;
    // Moving within one row's stretch of the chart, or staying off it, redraws nothing.
    if (row == hovered_) return;
    hovered_ = row;
    RefreshChart();
}

void Form_Teif::CopyTable() {
    // Copies whatever rows the grid holds, which is the last good table.
    QGuiApplication::clipboard()->setText(ClipboardText(model_->Rows()));
}

void Form_Teif::SaveEtabsFile() {
    const QString path = askPath_(this);
    // An empty path means the dialog was cancelled, and nothing is written.
    if (path.isEmpty()) return;
    // The checked option picks which value EtabsText writes; the text goes to the file as UTF-8.
    const QByteArray text =
        EtabsText(model_->Rows(), etabsB_->isChecked() ? EtabsValue::B : EtabsValue::Sa).toUtf8();
    // WriteWholeFile gives no value on success and the failure text otherwise.
    const std::optional<QString> failure = desktop::WriteWholeFile(path, text);
    if (!failure) return;
    // The failure text is shown with a request to choose another path; the table is unchanged, so
    // the press can be repeated.
    TellRefusal(this, *failure + QStringLiteral("\nلطفا مسير ديگري انتخاب کنيد."),
                QStringLiteral("ذخيره فايل انجام نشد"));
}

}  // namespace ui
