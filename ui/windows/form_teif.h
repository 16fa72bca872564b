// The design spectrum window: the whole spectrum of the chosen soil and hazard level,
// from 0 s to a last period in equal steps, as a table and a chart, with the design
// spectral acceleration A·B·I/Ru of the chosen zone, importance group and lateral
// system. Every change of an input redraws both at once. The table goes to the
// clipboard for a spreadsheet or into a response-spectrum function file for ETABS.
#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "control_tables.h"
#include "spectrum_table.h"
#include "window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace ui {

class SpectrumChart;
class SpectrumTableModel;

class Form_Teif : public FixedWindow {
  public:
    explicit Form_Teif(QWidget* opener);

    // Asks where to save the ETABS file: a path, or an empty text when the engineer
    // cancels. The window asks with the toolkit's save dialog unless told otherwise.
    using SaveDialog = std::function<QString(QWidget* window)>;
    void SetSaveDialog(SaveDialog ask) { askPath_ = std::move(ask); }

  private:
    void RefreshTable();
    void RefreshChart();
    void ShowFault();
    void FollowMouse(std::optional<double> period);
    void CopyTable();
    void SaveEtabsFile();

    InputTable<seismic::SpectrumChoices> choices_;  // List1 to List5
    QLineEdit* lastPeriod_ = nullptr;               // Text1
    QComboBox* step_ = nullptr;                     // Combo1
    QLineEdit* markerPeriod_ = nullptr;             // Text2
    QCheckBox* withAcceleration_ = nullptr;         // Check1
    QRadioButton* etabsB_ = nullptr;                // Option1
    QLabel* fault_ = nullptr;                       // Label1(10)
    QLabel* staleNote_ = nullptr;  // over the chart while the table's inputs are refused
    QPushButton* copy_ = nullptr;  // Command1
    QPushButton* save_ = nullptr;  // Command2
    SpectrumTableModel* model_ = nullptr;
    QTableView* grid_ = nullptr;      // Grid1
    SpectrumChart* chart_ = nullptr;  // Picture1

    // The choices the shown table was computed with.
    seismic::SpectrumChoices shownChoices_;
    // The table period nearest the mouse, which the marker follows while the mouse is
    // over the chart.
    std::optional<double> hovered_;
    // Why an input could not be taken, the table's inputs first; empty when all were.
    QString tableFault_;
    QString markerFault_;
    SaveDialog askPath_;
};

}  // namespace ui
