// The building's commands: New, Open, Save, Save as and the last few buildings, from the
// main window's buttons and by key from every window (building.h), and the question
// about unsaved changes before a building is closed or the program quits.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "building_file.h"
#include "printing.h"

class QWidget;

namespace ui {

// The windows a building holds a part of (program_windows.h), by their object names,
// each made fresh with no opener.
struct BuildingWindow {
    QString name;
    std::function<std::unique_ptr<QWidget>()> make;
};
const std::vector<BuildingWindow>& BuildingWindows();

// The rules of every building window's fields, read from the windows themselves.
const desktop::BuildingSchema& ProgramSchema();

// The answers to the question about unsaved changes.
enum class UnsavedAnswer { Save, Discard, Cancel };

// How the commands ask the engineer; the toolkit's dialogs unless a test sets others.
struct BuildingDialogs {
    std::function<QString(QWidget* over)> openPath;
    std::function<QString(QWidget* over, const QString& suggested)> savePath;
    std::function<UnsavedAnswer(QWidget* over)> unsaved;
};
void SetBuildingDialogs(BuildingDialogs dialogs);

// Makes the commands the keys of every window (Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S).
void InstallBuildingCommands();

// Each tells the engineer what went wrong and answers whether it was done.
bool NewBuilding(QWidget* over);
bool OpenBuildingFile(QWidget* over, const QString& path);
bool OpenBuildingAsked(QWidget* over);
bool SaveBuilding(QWidget* over);
bool SaveBuildingAs(QWidget* over);

// Before the open building is closed (a new one, another file, the program quits):
// asks, when it has unsaved changes, whether to save them. False when the engineer
// cancelled or the save failed.
bool MayCloseBuilding(QWidget* over);

// The building's dossier: every page the building's windows print, each coefficient
// report followed by its calculation sheet, then the storey page and the checks'
// pages, computed from the building's inputs; nothing when no window of the building
// has a page to print.
std::optional<report::ReportDocument> BuildingDossier(const desktop::Building& building);
// Prints the open building's dossier, or saves it as one PDF file, as the print dialog
// asks; one footer numbers its pages across the dossier.
void PrintBuildingDossier(QWidget* over,
                          const report::PrintChannel& channel = report::SystemChannel());

// The buildings opened or saved last, the newest first.
QStringList RecentBuildings();

// What this version computes from each stored window's inputs, against the results
// stored in `building`: for each window that differs, a line for each field with both.
std::map<QString, QStringList> RecomputedDifferences(const desktop::Building& building);

}  // namespace ui
