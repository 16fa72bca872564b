#include "form_kontrol.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "code_rules.h"
#include "code_tables.h"
#include "compute_press.h"
#include "controls.h"
#include "direction_marks.h"
#include "freed_memory.h"
#include "list_rows.h"
#include "list_selection.h"
#include "number_text.h"
#include "palette.h"
#include "paste_box.h"
#include "print_actions.h"
#include "refusals.h"
#include "table_columns.h"
#include "twips.h"
#include "utf8_text.h"

namespace ui {

namespace {

using desktop::Face;

const Font kCaptionFont{Face::Mehr, 9, true};
const Font kRuleFont{Face::Mehr, 8.25};
const Font kTableFont{Face::ArialUnicode, 8.25};
const Font kButtonFont{Face::Mehr, 9.75, true};
const QColor kFailing(160, 0, 0);
const QColor kWarning(150, 100, 0);
const QString kDriftTableName = QStringLiteral("جدول Story Drifts");
const QString kTorsionTableName = QStringLiteral("جدول Story Max Over Avg Drifts");
const QString kReactionsTableName = QStringLiteral("جدول Base Reactions");
const QString kModalTableName = QStringLiteral("جدول Modal Participating Mass Ratios");
const QString kStiffnessTableName = QStringLiteral("جدول Story Stiffness");
const QColor kNeutral(70, 70, 70);
const QString kShareCaption = QStringLiteral("سهم برش پايه استاتيکي (درصد)");

// The rule as the window states it, with what the program does not decide, and the pages
// that quote it, for its tool tip.
QString RuleText(const QString& name, const seismic::CodeRule& rule) {
    QString text = name + " — " + desktop::Utf8(rule.clause) + ": " + desktop::Utf8(rule.statement);
    if (!rule.note.empty()) text += " " + desktop::Utf8(rule.note);
    return text;
}
QString SourcesText(const seismic::CodeRule& rule) {
    if (rule.sources.empty()) {
        return QStringLiteral("منبعي که اين ضابطه ويرايش چهارم را با عددش نقل کند يافت نشد.");
    }
    QStringList lines{QStringLiteral("منابعي که اين ضابطه را نقل مي کنند:")};
    for (const seismic::RuleSource& source : rule.sources) {
        lines << desktop::Utf8(source.title) + " " +
                     desktop::InItsOwnDirection(desktop::Utf8(source.address));
    }
    return lines.join(u'\n');
}

Label Caption(const char* name, const Twips& box, const QString& text) {
    return {name, box,         kCaptionFont, Qt::white,           kCaptionBackground,
            text, kAlignRight, true,         QMargins(3, 0, 3, 0)};
}

QLabel* AddRule(QWidget* window, const char* name, const Twips& box, const QString& title,
                const seismic::CodeRule& rule) {
    QLabel* label = AddLabel(window, {name, box, kRuleFont, kPaleYellow, QColor(),
                                      RuleText(title, rule), kAlignRight, true});
    label->setToolTip(SourcesText(rule));
    return label;
}

// The line under a table that sums its check up, coloured by its verdict.
QLabel* AddSummary(QWidget* window, const char* name, const Twips& box) {
    return AddLabel(window,
                    {name, box, kCaptionFont, Qt::white, QColor(), QString(), kAlignRight, true});
}

// The most lines a pasted table may take: its rows, its title line, its column titles
// and its units line.
constexpr int kMostPastedLines = seismic::kMaxTableRows + 3;

QPlainTextEdit* AddPasteBox(QWidget* window, const QString& name, const Twips& box) {
    auto* paste = new PasteBox(window, kMostPastedLines);
    PlaceControl(paste, name, box, kTableFont);
    paste->setLayoutDirection(Qt::LeftToRight);
    paste->setLineWrapMode(QPlainTextEdit::NoWrap);
    paste->setPlaceholderText(QStringLiteral("Ctrl+V"));
    SetColours(paste, Qt::black, Qt::white);
    return paste;
}

QTableWidget* AddTable(QWidget* window, const QString& name, const Twips& box,
                       const QStringList& headings) {
    auto* table = new QTableWidget(0, int(headings.size()), window);
    PlaceControl(table, name, box, kTableFont);
    table->setLayoutDirection(Qt::RightToLeft);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    ShareColumns(table);
    return table;
}

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(kAlignRight);
    return item;
}

// A verdict that cannot be missed: its word, in white on its colour.
QTableWidgetItem* VerdictCell(const QString& text, const QColor& colour) {
    QTableWidgetItem* item = Cell(text);
    item->setForeground(Qt::white);
    item->setBackground(colour);
    return item;
}

void Fill(QTableWidget* table, const std::vector<QStringList>& rows,
          const std::vector<QColor>& verdicts, int governing) {
    table->setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList& cells = rows[r];
        for (qsizetype c = 0; c + 1 < cells.size(); ++c) {
            QTableWidgetItem* item = Cell(cells[c]);
            if (int(r) == governing) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table->setItem(int(r), int(c), item);
        }
        table->setItem(int(r), int(cells.size() - 1), VerdictCell(cells.back(), verdicts[r]));
    }
    ShareColumns(table);
    if (governing >= 0) table->scrollToItem(table->item(governing, 0));
}

QColor DriftColour(bool passes) {
    return passes ? kResultGreen.darker(200) : kFailing;
}

QColor TorsionColour(seismic::TorsionClass torsion) {
    switch (torsion) {
        case seismic::TorsionClass::Regular:
            return kResultGreen.darker(200);
        case seismic::TorsionClass::Irregular:
            return kWarning;
        case seismic::TorsionClass::ExtremelyIrregular:
            break;
    }
    return kFailing;
}

QString ColumnName(const std::string& column) {
    return report::TableName(column);
}

// What the engineer is told about a pasted table that was not taken.
QString TableRefusalText(const QString& table, const seismic::TableRefusal& refusal) {
    using Kind = seismic::TableRefusal::Kind;
    switch (refusal.kind) {
        case Kind::Empty:
            return table + QStringLiteral(" خالي است.");
        case Kind::MissingColumn:
            return table + QStringLiteral(
                               " ستون %1 را ندارد. جدول را با سطر عنوان ستون ها از ETABS "
                               "کپي کنيد.")
                               .arg(ColumnName(refusal.column));
        case Kind::NotANumber:
            return table + QStringLiteral(": خانه ستون %1 در سطر %2 عدد نيست.")
                               .arg(ColumnName(refusal.column))
                               .arg(refusal.line);
        case Kind::MissingCell:
            return table + QStringLiteral(": سطر %1 پيش از ستون %2 تمام مي شود.")
                               .arg(refusal.line)
                               .arg(ColumnName(refusal.column));
        case Kind::NoRows:
            return table + QStringLiteral(" زير سطر عنوان ها هيچ سطري ندارد.");
        case Kind::OutOfRange:
            return table + QStringLiteral(": خانه ستون %1 در سطر %2 بايد عددي از %3 تا %4 باشد.")
                               .arg(ColumnName(refusal.column))
                               .arg(refusal.line)
                               .arg(QString::fromStdString(refusal.lowest),
                                    QString::fromStdString(refusal.highest));
        case Kind::TooManyDigits:
            return table +
                   QStringLiteral(": عدد خانه ستون %1 در سطر %2 بيش از %3 رقم معنادار دارد.")
                       .arg(ColumnName(refusal.column))
                       .arg(refusal.line)
                       .arg(seismic::kMaxPastedDigits);
        case Kind::TwiceNamed:
            return table + QStringLiteral(
                               ": دو عنوان «%1» و «%2» در سطر %3 هر دو ستون %4 را نام مي برند؛ "
                               "معلوم نيست کدام خوانده شود.")
                               .arg(report::TableName(refusal.firstTitle),
                                    report::TableName(refusal.secondTitle))
                               .arg(refusal.line)
                               .arg(ColumnName(refusal.column));
        case Kind::TooManyRows:
            return table + QStringLiteral(
                               " بيش از %1 سطر دارد، بيش از جدول هر ساختماني (200 طبقه با 40 "
                               "حالت بار در دو جهت). فقط حالت هاي بار لازم را کپي کنيد.")
                               .arg(seismic::kMaxTableRows);
    }
    return table;
}

// The words for a pasted table named `table` that was not taken.
auto TableWords(const QString& table) {
    return
        [table](const seismic::TableRefusal& refusal) { return TableRefusalText(table, refusal); };
}

QString TableText(const QTableWidget* table, const QString& title) {
    QStringList lines{title};
    QStringList headings;
    for (int c = 0; c < table->columnCount(); ++c) {
        headings << table->horizontalHeaderItem(c)->text();
    }
    lines << headings.join(u'\t');
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            cells << desktop::WithoutDirectionMarks(table->item(r, c)->text());
        }
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

// A check as the window shows it: its rows with their verdicts' colours, the row that
// governs and the line that sums it up; empty for a check whose table was not pasted.
struct Shown {
    std::vector<QStringList> rows;
    std::vector<QColor> colours;
    int governing = -1;
    QString summary;
    QColor summaryColour;
};

Shown DriftShown(const report::AnalysisChecks& checks) {
    Shown shown;
    if (!checks.drift) return shown;
    for (const seismic::CheckedDrift& row : checks.drift->rows) {
        shown.rows.push_back(report::RowNames(row.row.story, row.row.outputCase) +
                                 report::DriftNumbers(row, checks.drift->limit)
                             << report::DriftVerdict(row.passes));
        shown.colours.push_back(DriftColour(row.passes));
    }
    shown.governing = checks.drift->governing;
    shown.summary = report::DriftSummary(*checks.drift, checks.storeys);
    shown.summaryColour = DriftColour(checks.drift->passes);
    return shown;
}

Shown TorsionShown(const report::AnalysisChecks& checks) {
    Shown shown;
    if (!checks.torsion) return shown;
    for (const seismic::CheckedTorsion& row : checks.torsion->rows) {
        shown.rows.push_back(
            report::RowNames(row.row.story, row.row.outputCase) + report::TorsionNumbers(row)
            << report::TorsionVerdict(row.torsion));
        shown.colours.push_back(TorsionColour(row.torsion));
    }
    shown.governing = checks.torsion->governing;
    shown.summary = report::TorsionSummary(*checks.torsion);
    shown.summaryColour = TorsionColour(checks.torsion->worst);
    return shown;
}

Shown ScalingShown(const report::AnalysisChecks& checks) {
    Shown shown;
    if (checks.scaling.empty()) return shown;
    bool raised = false;
    for (const report::ScalingShown& direction : checks.scaling) {
        shown.rows.push_back(report::ScalingRow(direction));
        shown.colours.push_back(direction.result.raised ? kWarning : kResultGreen.darker(200));
        raised = raised || direction.result.raised;
    }
    shown.summary = report::ScalingSummary(checks);
    shown.summaryColour = raised ? kWarning : kResultGreen.darker(200);
    return shown;
}

Shown ModalShown(const report::AnalysisChecks& checks) {
    Shown shown;
    if (!checks.modal) return shown;
    shown.rows = report::ModalRows(*checks.modal);
    shown.colours.assign(shown.rows.size(), kNeutral);
    shown.summary = report::ModalSummary(*checks.modal);
    shown.summaryColour = kNeutral;
    return shown;
}

Shown SoftShown(const report::AnalysisChecks& checks) {
    Shown shown;
    if (!checks.soft) return shown;
    for (const seismic::CheckedStiffness& row : checks.soft->rows) {
        shown.rows.push_back(report::StiffnessRow(row));
        shown.colours.push_back(DriftColour(!row.soft));
    }
    shown.governing = checks.soft->governing;
    shown.summary = report::SoftStoreySummary(*checks.soft);
    shown.summaryColour = DriftColour(!checks.soft->anySoft);
    return shown;
}

// The window's direct children, in the order they were made.
std::vector<QWidget*> Children(const QWidget* window) {
    const QList<QWidget*> children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return {children.begin(), children.end()};
}

// The children made since `before` was taken.
std::vector<QWidget*> MadeSince(const QWidget* window, const std::vector<QWidget*>& before) {
    std::vector<QWidget*> made;
    for (QWidget* child : Children(window)) {
        if (std::find(before.begin(), before.end(), child) == before.end()) made.push_back(child);
    }
    return made;
}

QComboBox* AddCaseList(QWidget* window, const QString& name, const Twips& box) {
    auto* list = new QComboBox(window);
    PlaceControl(list, name, box, kTableFont);
    list->setEditable(true);
    list->setLayoutDirection(Qt::LeftToRight);
    list->setInsertPolicy(QComboBox::NoInsert);
    SetColours(list, Qt::black, Qt::white);
    return list;
}

QLineEdit* AddBox(QWidget* window, const char* name, const Twips& box, const QString& opening,
                  const QString& caption) {
    return AddNumberBox(window, {name, box, kTableFont, opening, caption});
}

// A typed number, or why it cannot be read; an empty optional box reads as 0.
std::optional<seismic::Decimal> Typed(QWidget* window, const QLineEdit* box, const QString& caption,
                                      bool optional = false) {
    const QString text = box->text();
    if (optional && text.trimmed().isEmpty()) return seismic::Decimal();
    const seismic::Outcome<seismic::Decimal> read = seismic::ReadDecimal(text.toStdString());
    if (!read) {
        TellRefusal(window, BoxRefusalText(caption, read.refusal(), text));
        return std::nullopt;
    }
    return *read;
}

void Show(QTableWidget* table, QLabel* summary, const Shown& shown) {
    Fill(table, shown.rows, shown.colours, shown.governing);
    SetControlText(summary, shown.summary);
    SetColours(summary, Qt::white, shown.summaryColour);
}

}  // namespace

Form_Kontrol::Form_Kontrol(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_Kontrol"),
                  QStringLiteral("کنترل هاي پس از تحليل ETABS"), TwipsSize(13200, 9060),
                  Qt::black) {
    AddLabel(this, {"LabelTitle",
                    {120, 60, 12960, 420},
                    {Face::Mehr, 11.25, true},
                    Qt::yellow,
                    kCaptionBackground,
                    QStringLiteral("کنترل هاي پس از تحليل ETABS با جدول هاي خود ETABS"),
                    kAlignCentre});
    AddRule(this, "LabelDriftRule", {6720, 540, 6360, 960}, QStringLiteral("جابجايي نسبي طبقات"),
            seismic::kDriftRule);
    AddLabel(this, Caption("LabelSystem", {6720, 1560, 6360, 300},
                           QStringLiteral("سيستم مقاوم در برابر نيروي جانبي (براي Cd)")));
    lateralSystem_ = AddList(this, {"List6",
                                    {6720, 1860, 6360, 1100},
                                    {Face::ArialUnicode, 8.25},
                                    RowTexts(seismic::LateralSystem)});
    AddLabel(this, Caption("LabelDriftPaste", {6720, 3120, 6360, 300},
                           kDriftTableName + QStringLiteral(" از ETABS را اينجا جاي گذاري کنيد")));
    driftPaste_ = AddPasteBox(this, QStringLiteral("TextDrifts"), {6720, 3420, 6360, 1020});
    driftTable_ = AddTable(this, QStringLiteral("GridDrifts"), {120, 540, 6480, 3480},
                           report::kDriftHeadings);
    driftSummary_ = AddSummary(this, "LabelDriftSummary", {120, 4080, 6480, 420});

    AddRule(this, "LabelTorsionRule", {6720, 4620, 6360, 960}, QStringLiteral("نامنظمي پيچشي"),
            seismic::kTorsionRule);
    AddLabel(this,
             Caption("LabelTorsionPaste", {6720, 5640, 6360, 300},
                     kTorsionTableName + QStringLiteral(" از ETABS را اينجا جاي گذاري کنيد")));
    torsionPaste_ = AddPasteBox(this, QStringLiteral("TextTorsion"), {6720, 5940, 6360, 2040});
    torsionTable_ = AddTable(this, QStringLiteral("GridTorsion"), {120, 4620, 6480, 3000},
                             report::kTorsionHeadings);
    torsionSummary_ = AddSummary(this, "LabelTorsionSummary", {120, 7680, 6480, 420});

    // Every control made so far is the first page's, but the window's title.
    std::vector<QWidget*> firstPage = Children(this);
    std::erase_if(firstPage, [](const QWidget* control) {
        return control->objectName() == QStringLiteral("LabelTitle");
    });
    const std::vector<QWidget*> beforeSecond = Children(this);

    // The second page: the spectral base shear scaled, above, and the modal mass below.
    AddRule(this, "LabelScalingRule", {6720, 540, 6360, 1500},
            QStringLiteral("اصلاح برش پايه طيفي"), seismic::kScalingRule);
    AddLabel(this,
             Caption("LabelReactionsPaste", {6720, 2100, 6360, 300},
                     kReactionsTableName + QStringLiteral(" از ETABS را اينجا جاي گذاري کنيد")));
    reactionsPaste_ = AddPasteBox(this, QStringLiteral("TextReactions"), {6720, 2400, 6360, 720});
    const char* staticNames[] = {"ComboStaticX", "ComboStaticY"};
    const char* spectralNames[] = {"ComboSpectralX", "ComboSpectralY"};
    const char* directionCaptions[] = {"LabelCasesX", "LabelCasesY"};
    const char* spectralCaptions[] = {"LabelSpectralX", "LabelSpectralY"};
    for (int d = 0; d < 2; ++d) {
        const int top = 3180 + 360 * d;
        AddLabel(this, Caption(directionCaptions[d], {11280, top, 1800, 300},
                               QStringLiteral("جهت %1 — استاتيکي:").arg(d == 0 ? "X" : "Y")));
        staticCase_[d] =
            AddCaseList(this, QString::fromLatin1(staticNames[d]), {9360, top, 1860, 300});
        AddLabel(this,
                 Caption(spectralCaptions[d], {8520, top, 780, 300}, QStringLiteral("طيفي:")));
        spectralCase_[d] =
            AddCaseList(this, QString::fromLatin1(spectralNames[d]), {6720, top, 1740, 300});
    }
    AddLabel(this, Caption("LabelShare", {10560, 3900, 2520, 300}, kShareCaption + ":"));
    share_ =
        AddBox(this, "TextShare", {9660, 3900, 840, 300}, QStringLiteral("100"), kShareCaption);
    AddLabel(this, Caption("LabelUnit", {8280, 3900, 1320, 300}, QStringLiteral("واحد طول مدل:")));
    unit_ = new QComboBox(this);
    PlaceControl(unit_, QStringLiteral("ComboUnit"), {6720, 3900, 1500, 300}, kTableFont);
    for (seismic::LengthUnit unit : {seismic::LengthUnit::Metre, seismic::LengthUnit::Centimetre,
                                     seismic::LengthUnit::Millimetre, seismic::LengthUnit::Inch}) {
        unit_->addItem(desktop::WithoutDirectionMarks(report::UnitName(unit)));
    }
    SetColours(unit_, Qt::black, Qt::white);
    AddLabel(this,
             Caption("LabelFileOfB", {11280, 4260, 1800, 300}, QStringLiteral("براي فايل B:")));
    AddLabel(this, Caption("LabelA", {10800, 4260, 420, 300}, QStringLiteral("A")));
    spectrumA_ = AddBox(this, "TextA", {9960, 4260, 780, 300}, QString(), QStringLiteral("A"));
    AddLabel(this, Caption("LabelI", {9480, 4260, 420, 300}, QStringLiteral("I")));
    spectrumI_ = AddBox(this, "TextI", {8640, 4260, 780, 300}, QString(), QStringLiteral("I"));
    AddLabel(this, Caption("LabelRu", {8100, 4260, 480, 300}, QStringLiteral("Ru")));
    spectrumRu_ = AddBox(this, "TextRu", {7260, 4260, 780, 300}, QString(), QStringLiteral("Ru"));
    scalingTable_ = AddTable(this, QStringLiteral("GridScaling"), {120, 540, 6480, 1260},
                             report::kScalingHeadings);
    scalingSummary_ = AddSummary(this, "LabelScalingSummary", {120, 1860, 6480, 2460});

    AddRule(this, "LabelModalRule", {6720, 4620, 6360, 1080}, QStringLiteral("جرم مودي"),
            seismic::kModalMassRule);
    AddLabel(this, Caption("LabelModalPaste", {6720, 5760, 6360, 300},
                           kModalTableName + QStringLiteral(" را اينجا جاي گذاري کنيد")));
    modalPaste_ = AddPasteBox(this, QStringLiteral("TextModal"), {6720, 6060, 6360, 1920});
    modalTable_ = AddTable(this, QStringLiteral("GridModal"), {120, 4620, 6480, 2940},
                           report::kModalHeadings);
    modalSummary_ = AddSummary(this, "LabelModalSummary", {120, 7620, 6480, 660});
    const std::vector<QWidget*> secondPage = MadeSince(this, beforeSecond);
    const std::vector<QWidget*> beforeThird = Children(this);

    // The third page: the soft storey.
    AddRule(this, "LabelSoftRule", {6720, 540, 6360, 1500}, QStringLiteral("طبقه نرم"),
            seismic::kSoftStoreyRule);
    AddLabel(this,
             Caption("LabelStiffnessPaste", {6720, 2100, 6360, 300},
                     kStiffnessTableName + QStringLiteral(" از ETABS را اينجا جاي گذاري کنيد")));
    stiffnessPaste_ = AddPasteBox(this, QStringLiteral("TextStiffness"), {6720, 2400, 6360, 5580});
    stiffnessTable_ = AddTable(this, QStringLiteral("GridStiffness"), {120, 540, 6480, 6960},
                               report::kStiffnessHeadings);
    softSummary_ = AddSummary(this, "LabelSoftSummary", {120, 7560, 6480, 720});
    pages_ = {firstPage, secondPage, MadeSince(this, beforeThird)};

    const Button buttons[] = {
        {"Command1",
         {10320, 8400, 2760, 540},
         kButtonFont,
         kComputeFace,
         QStringLiteral("بررسي جدول ها"),
         Role::Compute,
         [this] { Check(); }},
        {"Command2",
         {7440, 8400, 2760, 540},
         kButtonFont,
         kOrangeFace,
         QStringLiteral("کپي نتايج"),
         Role::Command,
         [this] { CopyTables(); },
         QStringLiteral("جدول هاي نتايج براي صفحه گسترده")},
        PrintButton(this, "Command3", {4560, 8400, 2760, 540}, kButtonFont),
    };
    AddButtons(this, buttons);
    // The pages, first on the right as the window reads; the page shown is the one whose
    // button is pressed in.
    const QString pageCaptions[] = {QStringLiteral("جابجايي و پيچش"),
                                    QStringLiteral("برش پايه و جرم مودي"),
                                    QStringLiteral("طبقه نرم")};
    for (int page = 0; page < 3; ++page) {
        const Button button{ArrayName(QStringLiteral("CommandPage"), page),
                            {3000 - 1440 * page, 8400, 1380, 540},
                            {Face::Mehr, 8.25, true},
                            kOrangeFace,
                            pageCaptions[page],
                            Role::Command,
                            [this, page] { ShowPage(page); },
                            QStringLiteral("صفحه %1 از 3 کنترل ها").arg(page + 1),
                            true};
        pageButtons_.push_back(AddButton(this, button));
    }
    connect(reactionsPaste_, &QPlainTextEdit::textChanged, this, &Form_Kontrol::OfferCases);
    // With a building open, Cd follows the building's lateral system, and the caption
    // over the list says so.
    setProperty(kLateralSystemTaker, QStringLiteral("List6"));
    setProperty("lateralSystemNote", QStringLiteral("LabelSystem"));
    for (QWidget* shown : std::initializer_list<QWidget*>{
             driftTable_, driftSummary_, torsionTable_, torsionSummary_, scalingTable_,
             scalingSummary_, modalTable_, modalSummary_, stiffnessTable_, softSummary_}) {
        MarkAsResult(shown);
    }
    ShowPage(0);
    AddPrinting(this, [this](report::Asking asking, const report::PrintChannel& channel) {
        return Print(asking, channel);
    });
    driftPaste_->setFocus();
}

void Form_Kontrol::Check() {
    // Tables of thousands of rows, read or shown, leave their memory behind them.
    struct GiveBack {
        ~GiveBack() { desktop::GiveBackFreedMemorySoon(); }
    } giveBack;
    const QString drifts = driftPaste_->toPlainText();
    const QString torsion = torsionPaste_->toPlainText();
    const QString reactions = reactionsPaste_->toPlainText();
    const QString modal = modalPaste_->toPlainText();
    const QString stiffness = stiffnessPaste_->toPlainText();
    if (drifts.trimmed().isEmpty() && torsion.trimmed().isEmpty() &&
        reactions.trimmed().isEmpty() && modal.trimmed().isEmpty() &&
        stiffness.trimmed().isEmpty()) {
        TellRefusal(this, QStringLiteral("جدولي جاي گذاري نشده است: جدول Story Drifts، Story Max "
                                         "Over Avg Drifts، Base Reactions، Modal Participating "
                                         "Mass Ratios يا Story Stiffness را از ETABS کپي و جاي "
                                         "گذاري کنيد."));
        return;
    }
    report::AnalysisChecks checks;
    if (!drifts.trimmed().isEmpty()) {
        const auto rows = Taken(this, seismic::ReadStoryDrifts(drifts.toStdString()),
                                TableWords(kDriftTableName));
        if (!rows) return;
        const int system = desktop::SelectedRow(lateralSystem_);
        checks.Cd = seismic::LateralSystem.lookup(system).Cd;
        checks.storeys = seismic::StoreysIn(*rows);
        checks.lateralSystem = desktop::SelectedText(lateralSystem_).simplified();
        checks.drift =
            Taken(this, seismic::CheckStoreyDrifts(
                            {.rows = *rows, .Cd = checks.Cd, .storeys = checks.storeys}));
        if (!checks.drift) return;
    }
    if (!torsion.trimmed().isEmpty()) {
        const auto rows = Taken(this, seismic::ReadMaxOverAvgDrifts(torsion.toStdString()),
                                TableWords(kTorsionTableName));
        if (!rows) return;
        checks.torsion = Taken(this, seismic::CheckTorsionalIrregularity(*rows));
        if (!checks.torsion) return;
    }
    if (!reactions.trimmed().isEmpty() && !CheckScaling(checks)) return;
    if (!modal.trimmed().isEmpty()) {
        const auto rows = Taken(this, seismic::ReadModalMassRatios(modal.toStdString()),
                                TableWords(kModalTableName));
        if (!rows) return;
        checks.modal = Taken(this, seismic::SumModalMass(*rows));
        if (!checks.modal) return;
    }
    if (!stiffness.trimmed().isEmpty()) {
        const auto rows = Taken(this, seismic::ReadStoryStiffness(stiffness.toStdString()),
                                TableWords(kStiffnessTableName));
        if (!rows) return;
        checks.soft = Taken(this, seismic::CheckSoftStoreys(*rows));
        if (!checks.soft) return;
    }

    // Every check ran: now every output is written, those of a table not pasted emptied.
    Show(driftTable_, driftSummary_, DriftShown(checks));
    Show(torsionTable_, torsionSummary_, TorsionShown(checks));
    Show(scalingTable_, scalingSummary_, ScalingShown(checks));
    Show(modalTable_, modalSummary_, ModalShown(checks));
    Show(stiffnessTable_, softSummary_, SoftShown(checks));
    last_ = std::move(checks);
    NoteComputed(this);
}

bool Form_Kontrol::CheckScaling(report::AnalysisChecks& checks) {
    const auto rows =
        Taken(this, seismic::ReadBaseReactions(reactionsPaste_->toPlainText().toStdString()),
              TableWords(kReactionsTableName));
    if (!rows) return false;
    const auto share = Typed(this, share_, kShareCaption);
    if (!share) return false;
    const auto A = Typed(this, spectrumA_, QStringLiteral("A"), true);
    if (!A) return false;
    const auto I = Typed(this, spectrumI_, QStringLiteral("I"), true);
    if (!I) return false;
    const auto Ru = Typed(this, spectrumRu_, QStringLiteral("Ru"), true);
    if (!Ru) return false;
    checks.share = *share;
    checks.unit = static_cast<seismic::LengthUnit>(std::max(0, unit_->currentIndex()));
    checks.constants = {.A = *A, .I = *I, .Ru = *Ru};
    for (int d = 0; d < 2; ++d) {
        const QString direction = d == 0 ? QStringLiteral("X") : QStringLiteral("Y");
        const QString staticCase = staticCase_[d]->currentText().trimmed();
        const QString spectralCase = spectralCase_[d]->currentText().trimmed();
        if (staticCase.isEmpty() && spectralCase.isEmpty()) continue;
        if (staticCase.isEmpty() || spectralCase.isEmpty()) {
            TellRefusal(this, QStringLiteral("براي جهت %1 هم حالت بار استاتيکي و هم حالت بار طيفي "
                                             "را انتخاب کنيد.")
                                  .arg(direction));
            return false;
        }
        // A refusal names the direction and its two cases.
        const QString which = QStringLiteral("جهت %1 (%2 و %3): ")
                                  .arg(direction, report::TableName(staticCase.toStdString()),
                                       report::TableName(spectralCase.toStdString()));
        const auto words = [&which](seismic::Refusal reason) {
            return which + RefusalText(reason);
        };
        const auto scaled =
            Taken(this,
                  seismic::ScaleSpectralShear(
                      {.rows = *rows,
                       .direction = d == 0 ? seismic::Direction::X : seismic::Direction::Y,
                       .staticCase = staticCase.toStdString(),
                       .spectralCase = spectralCase.toStdString(),
                       .share = *share}),
                  words);
        if (!scaled) return false;
        const auto scale = Taken(
            this, seismic::EtabsScaleFactors(scaled->factor, checks.unit, checks.constants), words);
        if (!scale) return false;
        checks.scaling.push_back(
            {.direction = d == 0 ? seismic::Direction::X : seismic::Direction::Y,
             .staticCase = staticCase.toStdString(),
             .spectralCase = spectralCase.toStdString(),
             .result = *scaled,
             .scale = *scale});
    }
    if (checks.scaling.empty()) {
        TellRefusal(this,
                    QStringLiteral("براي اصلاح برش پايه طيفي، حالت بار استاتيکي و طيفي دست کم "
                                   "يک جهت را از فهرست هاي زير جدول Base Reactions انتخاب "
                                   "کنيد."));
        return false;
    }
    return true;
}

void Form_Kontrol::OfferCases() {
    const auto rows = seismic::ReadBaseReactions(reactionsPaste_->toPlainText().toStdString());
    QStringList cases;
    if (rows) {
        for (const seismic::BaseReactionRow& row : *rows) {
            const QString name = QString::fromStdString(row.outputCase);
            if (!cases.contains(name)) cases << name;
        }
    }
    for (QComboBox* list : {staticCase_[0], staticCase_[1], spectralCase_[0], spectralCase_[1]}) {
        const QString chosen = list->currentText();
        list->clear();
        list->addItems(cases);
        list->setCurrentIndex(-1);
        list->setEditText(cases.contains(chosen) ? chosen : QString());
    }
}

void Form_Kontrol::ShowPage(int page) {
    for (int k = 0; k < int(pages_.size()); ++k) {
        for (QWidget* control : pages_[std::size_t(k)]) control->setVisible(k == page);
        pageButtons_[std::size_t(k)]->setEnabled(k != page);
    }
}

void Form_Kontrol::CopyTables() const {
    QGuiApplication::clipboard()->setText(
        TableText(driftTable_, QStringLiteral("جابجايي نسبي طبقات")) + "\n\n" +
        TableText(torsionTable_, QStringLiteral("نامنظمي پيچشي")) + "\n\n" +
        TableText(scalingTable_, QStringLiteral("اصلاح برش پايه طيفي")) + "\n\n" +
        TableText(modalTable_, QStringLiteral("جرم مودي")) + "\n\n" +
        TableText(stiffnessTable_, QStringLiteral("طبقه نرم")) + "\n");
}

std::optional<report::Identification> Form_Kontrol::Print(report::Asking asking,
                                                          const report::PrintChannel& channel) {
    // A page needs the checks: before the first, Print checks the tables as they stand.
    if (!last_) Check();
    if (!last_) return std::nullopt;
    return report::PrintAnalysisChecks(this, *last_, asking, channel);
}

}  // namespace ui
