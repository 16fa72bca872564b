#include "form_teif.h"

#include <algorithm>
#include <array>
#include <span>

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>

#include "code_tables.h"
#include "controls.h"
#include "file_names.h"
#include "list_rows.h"
#include "number_text.h"
#include "numbers.h"
#include "palette.h"
#include "refusals.h"
#include "safe_file.h"
#include "save_dialog.h"
#include "shown_decimals.h"
#include "spectrum_chart.h"
#include "spectrum_table_model.h"
#include "spectrum_text.h"
#include "text_direction.h"
#include "text_fit.h"
#include "twips.h"
#include "utf8_text.h"

namespace ui {

namespace {

using seismic::SpectrumRow;

using desktop::Face;

const Font kUnicode9{Face::ArialUnicode, 9};
const Font kUnicode9Bold{Face::ArialUnicode, 9, true};
const Font kUnicode12Bold{Face::ArialUnicode, 12, true};
const Font kUnicode975Bold{Face::ArialUnicode, 9.75, true};
const QString kLastPeriodCaption = QStringLiteral("آخرين زمان تناوب");
const QString kMarkerCaption = QStringLiteral("زمان تناوب نقطه نشانه");
// The table's text while it belongs to inputs that are no longer on the screen.
const QColor kStaleText(128, 128, 128);

// The steps per second of the step box's row; 0, which the table refuses, for none.
int StepsPerSecond(int row) {
    const auto& steps = seismic::kStepsPerSecond;
    return row >= 0 && row < static_cast<int>(steps.size()) ? steps[static_cast<std::size_t>(row)]
                                                            : 0;
}

// A white-on-grey caption: above each list, beside each box; its text kept off the
// edges of its grey ground, where a bracket would otherwise touch it.
Label Caption(int index, const QString& text, const Twips& box,
              TextDirection direction = TextDirection::RightToLeft) {
    return {ArrayName("Label1", index),
            box,
            {Face::Mehr, 9.75, true},
            Qt::white,
            kCaptionBackground,
            text,
            kAlignRight,
            false,
            QMargins(3, 0, 3, 0),
            direction};
}

// The code's choices in the right-hand column, each list under its caption, then the
// range of periods under the lists, each box with its caption on its right; the
// marker's period under the chart.
std::array<Label, 10> Labels() {
    return {{
        {"Label1(0)",
         {120, 120, 14160, 480},
         {Face::Mehr, 14.25, true},
         kPaleYellow,
         kDeepTeal,
         QStringLiteral("جدول و نمودار کامل طيف طرح براي تحليل ديناميکي طيفي"),
         kAlignCentre},
        Caption(1, QStringLiteral("لطفا نوع زمين را انتخاب نماييد"), {9600, 720, 4680, 300}),
        Caption(2, QStringLiteral("سطح خطر نسبي (ضريب اصلاح طيف N)"), {9600, 2595, 4680, 300}),
        Caption(3, QStringLiteral("نسبت شتاب مبناي طرح A"), {9600, 3600, 4680, 300}),
        Caption(4, QStringLiteral("گروه اهميت ساختمان I"), {9600, 5205, 4680, 300}),
        Caption(5, QStringLiteral("سيستم مقاوم در برابر نيروهاي جانبي Ru"),
                {9600, 6810, 4680, 300}),
        // "T(s )" keeps its closing bracket the right way round only left to right.
        Caption(6, QStringLiteral("آخرين زمان تناوب T(s )"), {11760, 9075, 2520, 420},
                TextDirection::LeftToRight),
        Caption(7, QStringLiteral("گام زمان تناوب (ثانيه)"), {11760, 9585, 2520, 420}),
        Caption(8, QStringLiteral("زمان تناوب نقطه نشانه T(s )"), {6840, 6360, 2640, 420},
                TextDirection::LeftToRight),
        Caption(9, QStringLiteral("مقدار تابع طيف در فايل ETABS"), {5640, 7440, 3840, 300}),
    }};
}

std::array<InputTable<seismic::SpectrumChoices>::BoundList, 5> Lists() {
    using seismic::SpectrumChoices;
    return {{
        // "I  تيپ" reads "تيپ I" only left to right.
        {{"List1",
          {9600, 1020, 4680, 1500},
          kUnicode9,
          RowTexts(seismic::SoilType),
          TextDirection::LeftToRight},
         &SpectrumChoices::soil},
        {{"List2", {9600, 2895, 4680, 630}, kUnicode9, RowTexts(seismic::HazardLevel)},
         &SpectrumChoices::hazardLevel},
        {{"List3", {9600, 3900, 4680, 1230}, kUnicode9, RowTexts(seismic::HazardZone)},
         &SpectrumChoices::zone},
        {{"List4", {9600, 5505, 4680, 1230}, kUnicode9, RowTexts(seismic::ImportanceGroup)},
         &SpectrumChoices::importance},
        // The names of the lateral systems are longer than the list is wide: each row
        // runs onto a second line rather than scrolling sideways.
        {{"List5",
          {9600, 7110, 4680, 1890},
          {Face::ArialUnicode, 8.25},
          RowTexts(seismic::LateralSystem),
          TextDirection::RightToLeft,
          QString(),
          true},
         &SpectrumChoices::lateralSystem},
    }};
}

// A white caption on the window's black, with the box or circle itself white so that
// it shows.
void ShowAsChoice(QAbstractButton* button) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    button->setPalette(palette);
}

// Where the marker stands for a pointer at `period`: the nearest row of the table.
const SpectrumRow& NearestRow(const std::vector<SpectrumRow>& rows, double period) {
    const auto after = std::lower_bound(
        rows.begin(), rows.end(), period,
        [](const SpectrumRow& row, double T) { return static_cast<double>(row.T) < T; });
    if (after == rows.begin()) return rows.front();
    if (after == rows.end()) return rows.back();
    const auto before = after - 1;
    return period - before->T <= after->T - period ? *before : *after;
}

QString AskSavePath(QWidget* window, const QString& suggestedName) {
    return desktop::AskWhereToSave(window,
                                   {.title = QStringLiteral("ذخيره فايل طيف براي ETABS"),
                                    .fileName = suggestedName,
                                    .filter = QStringLiteral("فايل متني (*.txt);;همه فايل ها (*)"),
                                    .suffix = QStringLiteral("txt"),
                                    .name = QStringLiteral("saveSpectrumDialog")});
}

// The lists by the names the engineer is asked to choose them by, in the window's
// order, with the choice each sets. B rests on the first two, A·B·I/Ru on all five.
struct NamedChoice {
    QString name;
    int seismic::SpectrumChoices::*row;
};
const std::array<NamedChoice, 5> kNamedChoices{{
    {QStringLiteral("نوع زمين"), &seismic::SpectrumChoices::soil},
    {QStringLiteral("سطح خطر نسبي"), &seismic::SpectrumChoices::hazardLevel},
    {QStringLiteral("نسبت شتاب مبناي طرح A"), &seismic::SpectrumChoices::zone},
    {QStringLiteral("گروه اهميت ساختمان I"), &seismic::SpectrumChoices::importance},
    {QStringLiteral("سيستم مقاوم در برابر نيروهاي جانبي Ru"),
     &seismic::SpectrumChoices::lateralSystem},
}};
constexpr std::size_t kListsOfB = 2;

// The names of the lists among `named` whose row is not chosen in `choices`.
QStringList Unchosen(std::span<const NamedChoice> named, const seismic::SpectrumChoices& choices) {
    QStringList unchosen;
    for (const NamedChoice& choice : named) {
        if (choices.*choice.row < 0) unchosen << choice.name;
    }
    return unchosen;
}

// Each chosen row as a file name carries it. Codes and values are written in Latin
// letters before their digits ("A=0.30", "I=1.2"): digits that follow Persian letters
// are shown as Arabic numbers, and a "-" or "/" between two such numbers is shown with
// the numbers swapped round it, while a name written this way reads the same in any
// file manager. The soil and the hazard level go by the names of their rows.

// "A=0.30", as the zone's row starts.
QString ZoneName(int row) {
    return QString::fromUtf8(seismic::HazardZone.text(row)).section(u' ', 0, 0);
}

// A lateral system's row without the word "system" it starts with and with its
// "group :  - kind" written "group، kind".
QString SystemName(int row) {
    static const QRegularExpression kSeparator(QStringLiteral("\\s*:\\s*-?\\s*"));
    QString name = LateralSystemName(row).simplified();
    if (name.startsWith(QStringLiteral("سيستم "))) name.remove(0, 6);
    return name.replace(kSeparator, QStringLiteral("، "));
}

// "«a»، «b» و «c»".
QString Listed(const QStringList& names) {
    QStringList quoted;
    for (const QString& name : names) quoted << QStringLiteral("«%1»").arg(name);
    if (quoted.size() < 2) return quoted.join(QString());
    const QString last = quoted.takeLast();
    return quoted.join(QStringLiteral("، ")) + QStringLiteral(" و ") + last;
}

}  // namespace

Form_Teif::Form_Teif(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_Teif"),
                  QStringLiteral("جدول و نمودار کامل طيف طرح آيين نامه 2800 ايران ويرايش 4 جهت "
                                 "تحليل ديناميکي طيفي"),
                  TwipsSize(14400, 10200), Qt::black),
      askPath_(AskSavePath) {
    AddLabels(this, Labels());
    choices_.AddAll(this, Lists());
    lastPeriod_ = AddNumberBox(this, {"Text1",
                                      {9600, 9075, 2040, 420},
                                      kUnicode12Bold,
                                      "4.5",
                                      kLastPeriodCaption,
                                      QStringLiteral("از 0 تا 10 ثانيه")});
    step_ = new QComboBox(this);
    PlaceControl(step_, QStringLiteral("Combo1"), {9600, 9585, 2040, 420}, kUnicode12Bold);
    step_->addItems(PeriodStepRows());
    SetColours(step_, kListText, kListBackground);

    // The chart and the table.
    chart_ = new SpectrumChart(this);
    chart_->setObjectName(QStringLiteral("Picture1"));
    PlaceAt(chart_, TwipsRect(120, 720, 9360, 5520));
    chart_->OnHover([this](std::optional<double> period) { FollowMouse(period); });

    model_ = new SpectrumTableModel(this);
    grid_ = new QTableView(this);
    PlaceControl(grid_, QStringLiteral("Grid1"), {120, 6360, 5400, 3720}, kUnicode9);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control; the arrow keys move between its rows.
    grid_->setTabKeyNavigation(false);
    grid_->verticalHeader()->hide();
    // Fixed row heights and shared column widths: nothing measures the cells' texts, so
    // a thousand rows cost no more than the ones on the screen.
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows and the column titles follow the zoom with the cells (a platform may give
    // headers a face of their own).
    const auto followZoom = [this] {
        grid_->verticalHeader()->setDefaultSectionSize(
            Zoomed(QRect(0, 0, 0, Px(300)), ZoomOf(this)).height());
        grid_->horizontalHeader()->setFont(grid_->font());
    };
    followZoom();
    OnZoom(grid_, followZoom);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    SetColours(grid_, Qt::black, Qt::white);

    // The marker, the second curve and the two ways out of the window.
    markerPeriod_ =
        AddNumberBox(this, {"Text2",
                            {5640, 6360, 1080, 420},
                            kUnicode12Bold,
                            "1",
                            kMarkerCaption,
                            QStringLiteral("نشانگر ماوس روي نمودار هم نقطه را نشان مي دهد")});
    withAcceleration_ =
        new QCheckBox(QStringLiteral("منحني شتاب طيفي طرح A·B·I/Ru هم رسم شود"), this);
    PlaceControl(withAcceleration_, QStringLiteral("Check1"), {5640, 6900, 3840, 420},
                 kUnicode9Bold);
    KeepTextFitted(withAcceleration_);
    ShowAsChoice(withAcceleration_);

    etabsB_ = new QRadioButton(QStringLiteral("B"), this);
    auto* etabsSa = new QRadioButton(QStringLiteral("A·B·I/Ru"), this);
    const std::array<std::pair<QRadioButton*, Twips>, 2> options{
        {{etabsB_, {7560, 7770, 1920, 390}}, {etabsSa, {5640, 7770, 1920, 390}}}};
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto [option, box] = options[i];
        PlaceControl(option, QStringLiteral("Option%1").arg(i + 1), box, kUnicode9Bold);
        // Latin only: left to right.
        SetTextDirection(option, TextDirection::LeftToRight);
        KeepTextFitted(option);
        ShowAsChoice(option);
    }
    etabsB_->setChecked(true);

    copy_ = AddButton(this, {"Command1",
                             {5640, 8280, 3840, 480},
                             kUnicode975Bold,
                             kCalculatorFace,
                             QStringLiteral("کپي جدول براي برنامه هاي صفحه گسترده"),
                             Role::Command,
                             [this] { CopyTable(); }});
    save_ = AddButton(this, {"Command2",
                             {5640, 8820, 3840, 480},
                             kUnicode975Bold,
                             kOrangeFace,
                             QStringLiteral("ذخيره فايل طيف براي ETABS"),
                             Role::Command,
                             [this] { SaveEtabsFile(); }});
    // Why an input could not be taken; empty while every input is. Its text is kept off
    // its edges, where a madda at the start of a line would be cut.
    fault_ = AddLabel(this, {"Label1(10)",
                             {5640, 9360, 3840, 720},
                             {Face::Mehr, 9.75, true},
                             kFaultOrange,
                             QColor(),
                             QString(),
                             kAlignRight,
                             true,
                             QMargins(3, 0, 3, 0)});
    // Across the top of the chart while the table's inputs are refused: the table and
    // the chart, dimmed, still show the last inputs that were taken.
    staleNote_ = AddLabel(this, {"staleNote",
                                 {120, 720, 9360, 600},
                                 kUnicode9Bold,
                                 Qt::black,
                                 kPaleYellow,
                                 QString(),
                                 kAlignCentre,
                                 true});
    staleNote_->hide();
    // In the middle of the chart, which is empty while a list is still to choose.
    choiceNote_ = AddLabel(this, {"choiceNote",
                                  {720, 2160, 8160, 1560},
                                  {Face::Mehr, 12, true},
                                  Qt::black,
                                  kPaleYellow,
                                  QString(),
                                  kAlignCentre,
                                  true});
    choiceNote_->hide();
    auto* dimmed = new QGraphicsOpacityEffect(chart_);
    dimmed->setOpacity(0.35);
    dimmed->setEnabled(false);
    chart_->setGraphicsEffect(dimmed);

    for (QListWidget* list : choices_.Lists()) {
        connect(list, &QListWidget::itemSelectionChanged, this, &Form_Teif::RefreshTable);
    }
    connect(step_, &QComboBox::currentIndexChanged, this, &Form_Teif::RefreshTable);
    connect(lastPeriod_, &QLineEdit::textChanged, this, &Form_Teif::RefreshTable);
    connect(markerPeriod_, &QLineEdit::textChanged, this, &Form_Teif::RefreshChart);
    connect(withAcceleration_, &QCheckBox::toggled, this, &Form_Teif::RefreshChart);
    // The value of the file decides which lists must be chosen first.
    connect(etabsB_, &QRadioButton::toggled, this, &Form_Teif::RefreshTable);

    RefreshTable();
    lastPeriod_->setFocus();
}

QStringList Form_Teif::UnchosenLists(const seismic::SpectrumChoices& choices) const {
    const std::span<const NamedChoice> needed(kNamedChoices);
    return Unchosen(etabsB_->isChecked() ? needed.first(kListsOfB) : needed, choices);
}

QString Form_Teif::SuggestedName() const {
    const seismic::SpectrumChoices& c = shownChoices_;
    QString description =
        QStringLiteral("طيف %1 %2 %3")
            .arg(etabsB_->isChecked() ? QStringLiteral("B") : QStringLiteral("A·B·I÷Ru"),
                 desktop::Utf8(seismic::SoilType.name(c.soil)),
                 desktop::Utf8(seismic::HazardLevel.name(c.hazardLevel)));
    QString values;
    if (!etabsB_->isChecked()) {
        // The values stand last, whole, after a system name that may be shortened.
        description += u' ' + SystemName(c.lateralSystem);
        values =
            QStringLiteral("%1 I=%2 Ru=%3")
                .arg(ZoneName(c.zone), Shortest(seismic::ImportanceGroup.lookup(c.importance).I),
                     Shortest(seismic::LateralSystem.lookup(c.lateralSystem).Ru));
    }
    return desktop::SuggestedFileName(description, values, QStringLiteral("txt"),
                                      QStringLiteral("spectrum"));
}

void Form_Teif::RefreshTable() {
    seismic::SpectrumTableInputs in{
        .choices = {}, .lastPeriod = 0.0f, .stepsPerSecond = StepsPerSecond(step_->currentIndex())};
    choices_.ReadLists(in.choices);
    std::optional<std::vector<SpectrumRow>> table;
    const auto last = seismic::ReadSingle(lastPeriod_->text().toStdString());
    if (!last) {
        tableFault_ = BoxRefusalText(kLastPeriodCaption, last.refusal(), lastPeriod_->text());
    } else {
        in.lastPeriod = *last;
        auto computed = seismic::ComputeSpectrumTable(in);
        if (!computed) {
            tableFault_ = RefusalText(computed.refusal());
        } else {
            tableFault_.clear();
            table = std::move(*computed);
        }
    }
    unchosen_ = UnchosenLists(in.choices);
    if (!unchosen_.isEmpty()) {
        // Values from a list's "no row" would be taken for a choice: nothing is shown.
        model_->SetRows({}, false);
    } else if (table) {
        shownChoices_ = in.choices;
        const bool accelerationChosen =
            in.choices.zone >= 0 && in.choices.importance >= 0 && in.choices.lateralSystem >= 0;
        model_->SetRows(std::move(*table), accelerationChosen);
    }
    // B alone, for a file of B, has no A·B·I/Ru column to show.
    grid_->setColumnHidden(static_cast<int>(SpectrumColumn::Sa), !model_->WithAcceleration());
    // A refused range keeps the table of the last range taken (see ShowFault).
    RefreshChart();
}

void Form_Teif::RefreshChart() {
    const std::vector<SpectrumRow>& rows = model_->Rows();
    const bool withAcceleration = withAcceleration_->isChecked() && model_->WithAcceleration();
    std::optional<SpectrumRow> marker;
    markerFault_.clear();
    if (rows.empty()) {
        // No marker on an empty chart, nor a fault for one.
    } else if (hovered_) {
        marker = NearestRow(rows, *hovered_);
    } else if (!markerPeriod_->text().trimmed().isEmpty()) {
        const auto T = seismic::ReadSingle(markerPeriod_->text().toStdString());
        if (!T) {
            markerFault_ = BoxRefusalText(kMarkerCaption, T.refusal(), markerPeriod_->text());
        } else if (*T > rows.back().T) {
            markerFault_ =
                QStringLiteral("زمان تناوب نقطه نشانه از آخرين زمان تناوب جدول بيشتر است.");
        } else if (const auto row = seismic::ComputeSpectrumRow(*T, shownChoices_)) {
            marker = *row;
        } else {
            markerFault_ = BoxRefusalText(kMarkerCaption, row.refusal());
        }
    }
    chart_->SetData(SpectrumChartData(rows, withAcceleration, marker));
    ShowFault();
}

void Form_Teif::ShowFault() {
    const bool empty = model_->Rows().empty();
    // A refused table input leaves the last table in place, but nothing may leave the
    // window that does not match the inputs on the screen, nor an empty table.
    const bool stale = !tableFault_.isEmpty() && !empty;
    copy_->setEnabled(!stale && !empty);
    save_->setEnabled(!stale && !empty);
    chart_->graphicsEffect()->setEnabled(stale);
    // A scroll area paints its rows past a graphics effect: the table greys by colour.
    SetColours(grid_, stale ? kStaleText : Qt::black, stale ? kLightGrey : Qt::white);
    staleNote_->setVisible(stale);
    if (stale) {
        SetControlText(staleNote_,
                       QStringLiteral("ورودي پذيرفته نشد: جدول و نمودار هنوز براي آخرين "
                                      "ورودي هاي پذيرفته شده است (تا %1 ثانيه)؛ تا درست شدن "
                                      "ورودي، کپي و ذخيره فايل غيرفعال است.")
                           .arg(Rounded(model_->Rows().back().T, seismic::shown::kPeriod)));
        staleNote_->raise();
    }

    choiceNote_->setVisible(!unchosen_.isEmpty());
    if (!unchosen_.isEmpty()) {
        const QString value =
            etabsB_->isChecked()
                ? QString()
                : QStringLiteral("براي فايل ETABS مقدار A·B·I/Ru انتخاب شده است. ");
        SetControlText(choiceNote_, value + QStringLiteral("لطفا %1 را انتخاب کنيد؛ جدول و "
                                                           "نمودار طيف پس از آن نمايش داده مي "
                                                           "شود و کپي و ذخيره فايل فعال مي شود.")
                                                .arg(Listed(unchosen_)));
        choiceNote_->raise();
    }

    // A fault first; else, when the A·B·I/Ru curve is asked for but the table has no
    // A·B·I/Ru, what it waits for.
    QString told = tableFault_.isEmpty() ? markerFault_ : tableFault_;
    if (told.isEmpty() && !empty && withAcceleration_->isChecked() && !model_->WithAcceleration()) {
        const QStringList waiting =
            Unchosen(std::span<const NamedChoice>(kNamedChoices).subspan(kListsOfB), shownChoices_);
        told = QStringLiteral("منحني A·B·I/Ru پس از انتخاب %1 رسم مي شود.").arg(Listed(waiting));
    }
    SetControlText(fault_, told);
}

void Form_Teif::FollowMouse(std::optional<double> period) {
    std::optional<double> row;
    if (period && !model_->Rows().empty()) row = NearestRow(model_->Rows(), *period).T;
    if (row == hovered_) return;
    hovered_ = row;
    RefreshChart();
}

void Form_Teif::CopyTable() {
    QGuiApplication::clipboard()->setText(
        ClipboardText(model_->Rows(), model_->WithAcceleration()));
}

void Form_Teif::SaveEtabsFile() {
    // The file itself stays plain "period value" lines, all ETABS reads; its name says
    // what it holds.
    const QString path = askPath_(this, SuggestedName());
    if (path.isEmpty()) return;
    const QByteArray text =
        EtabsText(model_->Rows(), etabsB_->isChecked() ? EtabsValue::B : EtabsValue::Sa).toUtf8();
    const std::optional<QString> failure = desktop::WriteWholeFile(path, text);
    if (!failure) return;
    TellRefusal(this, *failure + QStringLiteral("\nلطفا مسير ديگري انتخاب کنيد."),
                QStringLiteral("ذخيره فايل انجام نشد"));
}

}  // namespace ui
