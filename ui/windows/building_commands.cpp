#include "building_commands.h"

#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include "building.h"
#include "controls.h"
#include "held_keys.h"
#include "identification.h"
#include "messages.h"
#include "print_actions.h"
#include "printing.h"
#include "program_windows.h"
#include "safe_file.h"
#include "save_dialog.h"
#include "user_settings.h"
#include "window.h"

namespace ui {

namespace {

const QString kRecentKey = QStringLiteral("building/recent");
constexpr qsizetype kRecentCount = 6;
const QString kFilter = QStringLiteral("ساختمان Seismic 2800 (*.%1)").arg(desktop::kBuildingSuffix);
const QString kNotOpened = QStringLiteral("فايل ساختمان باز نشد");
const QString kNotSaved = QStringLiteral("فايل ساختمان ذخيره نشد");

QString AskOpenPath(QWidget* over) {
    QFileDialog dialog(over, QStringLiteral("باز کردن فايل ساختمان"), QDir::homePath(),
                       kFilter + QStringLiteral(";;همه فايل ها (*)"));
    dialog.setObjectName(QStringLiteral("openBuildingDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    desktop::IgnoreKeysHeldBeforeOpening(&dialog);
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.selectedFiles().value(0);
}

QString AskSavePath(QWidget* over, const QString& suggested) {
    return desktop::AskWhereToSave(over, {.title = QStringLiteral("ذخيره فايل ساختمان"),
                                          .fileName = suggested,
                                          .filter = kFilter,
                                          .suffix = QString::fromLatin1(desktop::kBuildingSuffix),
                                          .name = QStringLiteral("saveBuildingDialog")});
}

UnsavedAnswer AskUnsaved(QWidget* over) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("تغييرات ذخيره نشده"),
                    QStringLiteral("ساختمان «%1» تغييراتي دارد که ذخيره نشده است. ذخيره شود؟")
                        .arg(BuildingName()),
                    QMessageBox::NoButton, over);
    box.setObjectName(QStringLiteral("unsavedQuestion"));
    QPushButton* save = box.addButton(QStringLiteral("ذخيره"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QStringLiteral("ذخيره نشود"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("انصراف"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    desktop::IgnoreKeysHeldBeforeOpening(&box);
    box.exec();
    if (box.clickedButton() == save) return UnsavedAnswer::Save;
    if (box.clickedButton() == discard) return UnsavedAnswer::Discard;
    return UnsavedAnswer::Cancel;
}

BuildingDialogs& Dialogs() {
    static BuildingDialogs dialogs{AskOpenPath, AskSavePath, AskUnsaved};
    return dialogs;
}

void Remember(const QString& path) {
    const std::unique_ptr<QSettings> settings = desktop::UserSettings();
    QStringList recent = settings->value(kRecentKey).toStringList();
    const QString full = QFileInfo(path).absoluteFilePath();
    recent.removeAll(full);
    recent.prepend(full);
    while (recent.size() > kRecentCount) recent.removeLast();
    settings->setValue(kRecentKey, recent);
}

// The windows on the screen that hold a part of the building.
QList<QWidget*> OpenWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->isWindow() && widget->isVisible() && dynamic_cast<FixedWindow*>(widget)) {
            windows << widget;
        }
    }
    return windows;
}

QString Quoted(const QString& text) {
    constexpr qsizetype kLongest = 200;
    return QStringLiteral("«%1»").arg(text.size() > kLongest ? text.left(kLongest) + "…" : text);
}

bool WriteTo(QWidget* over, const QString& path) {
    auto& open = CurrentBuilding();
    for (QWidget* window : OpenWindows()) RecordInputs(window);
    const QByteArray text = desktop::BuildingText(open->building, QStringLiteral(SEISMIC_VERSION));
    if (const std::optional<QString> failure = desktop::WriteWholeFile(path, text)) {
        desktop::Tell(over, kNotSaved, *failure, QStringLiteral("buildingNotSaved"));
        return false;
    }
    open->path = path;
    open->modified = false;
    Remember(path);
    UpdateTitles();
    return true;
}

}  // namespace

const std::vector<BuildingWindow>& BuildingWindows() {
    // Each named as its controls are found, by its object name.
    static const std::vector<BuildingWindow> windows = [] {
        std::vector<BuildingWindow> kept;
        for (const ProgramWindow& window : ProgramWindows()) {
            if (window.keptInBuilding) kept.push_back({window.make()->objectName(), window.make});
        }
        return kept;
    }();
    return windows;
}

const desktop::BuildingSchema& ProgramSchema() {
    static const desktop::BuildingSchema schema = [] {
        desktop::BuildingSchema made;
        for (const BuildingWindow& entry : BuildingWindows()) {
            const std::unique_ptr<QWidget> window = entry.make();
            made.windows.push_back(RuleOfWindow(window.get()));
            const QString list = window->property(kLateralSystemList).toString();
            if (auto* lateral = window->findChild<QListWidget*>(list)) {
                made.lateralSystems = lateral->count();
            }
        }
        made.identityLimits = {report::kFieldLimits.project, report::kFieldLimits.site,
                               report::kFieldLimits.engineer, report::kFieldLimits.registration,
                               report::kFieldLimits.revision};
        return made;
    }();
    return schema;
}

void SetBuildingDialogs(BuildingDialogs dialogs) {
    Dialogs() = std::move(dialogs);
}

void InstallBuildingCommands() {
    report::SetIdentificationSource(
        {.get = []() -> std::optional<report::Identification> {
             const auto& open = CurrentBuilding();
             if (!open) return std::nullopt;
             const desktop::BuildingIdentity& id = open->building.identity;
             return report::Identification{.project = id.project,
                                           .site = id.site,
                                           .engineer = id.engineer,
                                           .registration = id.registration,
                                           .revision = id.revision};
         },
         .keep =
             [](const report::Identification& id) {
                 auto& open = CurrentBuilding();
                 if (!open) return;
                 const desktop::BuildingIdentity kept{id.project, id.site, id.engineer,
                                                      id.registration, id.revision};
                 if (open->building.identity == kept) return;
                 open->building.identity = kept;
                 open->modified = true;
                 UpdateTitles();
             }});
    SetBuildingCommands({.create = [](QWidget* over) { NewBuilding(over); },
                         .open = [](QWidget* over) { OpenBuildingAsked(over); },
                         .save = [](QWidget* over) { SaveBuilding(over); },
                         .saveAs = [](QWidget* over) { SaveBuildingAs(over); }});
}

bool MayCloseBuilding(QWidget* over) {
    const auto& open = CurrentBuilding();
    if (!open || !open->modified) return true;
    switch (Dialogs().unsaved(over)) {
        case UnsavedAnswer::Save:
            return SaveBuilding(over);
        case UnsavedAnswer::Discard:
            return true;
        case UnsavedAnswer::Cancel:
            break;
    }
    return false;
}

bool NewBuilding(QWidget* over) {
    if (!MayCloseBuilding(over)) return false;
    CurrentBuilding() = OpenBuilding{};
    UpdateTitles();
    return true;
}

namespace {

// A window of the building made afresh and hidden, its stored inputs applied and its
// compute pressed, with what the compute refused; nothing for a window without one.
struct Recomputed {
    std::unique_ptr<QWidget> window;
    QStringList refusals;
};

std::optional<Recomputed> Recompute(const BuildingWindow& entry,
                                    const desktop::WindowState& stored) {
    std::unique_ptr<QWidget> window = entry.make();
    ApplyInputs(window.get(), stored);
    const QList<QWidget*> compute = ControlsWithRole(window.get(), Role::Compute);
    if (compute.isEmpty()) return std::nullopt;
    desktop::CollectedMessages refusals;
    qobject_cast<QAbstractButton*>(compute.front())->click();
    return Recomputed{std::move(window), refusals.messages()};
}

}  // namespace

std::map<QString, QStringList> RecomputedDifferences(const desktop::Building& building) {
    std::map<QString, QStringList> differences;
    for (const BuildingWindow& entry : BuildingWindows()) {
        const auto stored = building.windows.find(entry.name);
        if (stored == building.windows.end() || stored->second.results.empty()) continue;
        const std::optional<Recomputed> recomputed = Recompute(entry, stored->second);
        if (!recomputed) continue;
        QStringList lines;
        if (!recomputed->refusals.isEmpty()) {
            lines << QStringLiteral("اين نسخه ورودي هاي ذخيره شده را نپذيرفت: ") +
                         recomputed->refusals.join(u'\n');
        } else {
            const std::map<QString, QString> now = ResultTexts(recomputed->window.get());
            for (const auto& [name, text] : stored->second.results) {
                const auto found = now.find(name);
                const QString computed = found == now.end() ? QString() : found->second;
                if (computed == text) continue;
                lines << name + u':' << QStringLiteral("در فايل: ") + Quoted(text)
                      << QStringLiteral("اين نسخه: ") + Quoted(computed);
            }
        }
        if (!lines.isEmpty()) differences[entry.name] = lines;
    }
    return differences;
}

bool OpenBuildingFile(QWidget* over, const QString& path) {
    QFile file(path);
    const QString named = QStringLiteral("«%1»\n").arg(QDir::toNativeSeparators(path));
    if (!file.open(QIODevice::ReadOnly)) {
        desktop::Tell(over, kNotOpened,
                      named + QStringLiteral("فايل خوانده نشد: ") + file.errorString(),
                      QStringLiteral("buildingNotOpened"));
        return false;
    }
    // Never more than a building file can hold: a device or a huge file is not read whole.
    const QByteArray bytes = file.read(desktop::kLargestBuildingFile + 1);
    file.close();
    auto read = desktop::ReadBuilding(bytes, ProgramSchema());
    if (const auto* refusal = std::get_if<QString>(&read)) {
        desktop::Tell(over, kNotOpened, named + *refusal, QStringLiteral("buildingNotOpened"));
        return false;
    }
    if (!MayCloseBuilding(over)) return false;
    desktop::Building& building = std::get<desktop::Building>(read);
    auto differences = RecomputedDifferences(building);
    CurrentBuilding() = OpenBuilding{.building = std::move(building),
                                     .path = QFileInfo(path).absoluteFilePath(),
                                     .modified = false,
                                     .differences = std::move(differences)};
    Remember(path);
    UpdateTitles();
    for (QWidget* window : OpenWindows()) ApplyBuilding(window);
    return true;
}

bool OpenBuildingAsked(QWidget* over) {
    const QString path = Dialogs().openPath(over);
    return !path.isEmpty() && OpenBuildingFile(over, path);
}

bool SaveBuilding(QWidget* over) {
    const auto& open = CurrentBuilding();
    if (!open || open->path.isEmpty()) return SaveBuildingAs(over);
    return WriteTo(over, open->path);
}

bool SaveBuildingAs(QWidget* over) {
    auto& open = CurrentBuilding();
    // Saving with no building open starts one from the windows on the screen.
    const bool started = !open;
    if (started) open = OpenBuilding{};
    const QString project = open->building.identity.project.trimmed();
    const QString suggested = open->path.isEmpty()
                                  ? (project.isEmpty() ? QStringLiteral("ساختمان") : project) +
                                        u'.' + QString::fromLatin1(desktop::kBuildingSuffix)
                                  : QFileInfo(open->path).fileName();
    const QString path = Dialogs().savePath(over, suggested);
    if (path.isEmpty() || !WriteTo(over, path)) {
        if (started) open.reset();
        return false;
    }
    return true;
}

std::optional<report::ReportDocument> BuildingDossier(const desktop::Building& building) {
    report::ReportDocument dossier;
    for (const BuildingWindow& entry : BuildingWindows()) {
        const auto stored = building.windows.find(entry.name);
        if (stored == building.windows.end()) continue;
        const std::optional<Recomputed> recomputed = Recompute(entry, stored->second);
        // A window whose inputs this version refuses has no page to give.
        if (!recomputed || !recomputed->refusals.isEmpty()) continue;
        report::CollectedReports reports;
        PrintWindowReport(recomputed->window.get(), report::Asking::Never, report::SystemChannel());
        for (const report::ReportDocument& document : reports.documents()) {
            dossier.pages.insert(dossier.pages.end(), document.pages.begin(), document.pages.end());
            dossier.pages.insert(dossier.pages.end(), document.sheet.begin(), document.sheet.end());
        }
    }
    if (dossier.pages.empty()) return std::nullopt;
    return dossier;
}

void PrintBuildingDossier(QWidget* over, const report::PrintChannel& channel) {
    const auto& open = CurrentBuilding();
    if (open) {
        for (QWidget* window : OpenWindows()) RecordInputs(window);
    }
    const std::optional<report::ReportDocument> dossier =
        open ? BuildingDossier(open->building) : std::nullopt;
    if (!dossier) {
        desktop::Tell(over, QStringLiteral("پرونده ساختمان"),
                      open ? QStringLiteral("هيچ پنجره اي از اين ساختمان هنوز صفحه اي براي چاپ "
                                            "ندارد: ابتدا ضرايب، توزيع طبقات يا کنترل ها را "
                                            "محاسبه کنيد.")
                           : QStringLiteral("ساختماني باز نيست: ابتدا فايل ساختمان را باز کنيد يا "
                                            "ساختمان جديدي بسازيد."),
                      QStringLiteral("noDossier"));
        return;
    }
    // Always with the dialog: it names the dossier's footer and chooses printer or PDF.
    report::PrintReport(over, *dossier, report::Asking::Always, channel);
}

QStringList RecentBuildings() {
    return desktop::UserSettings()->value(kRecentKey).toStringList();
}

}  // namespace ui
