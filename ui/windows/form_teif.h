// The design spectrum window: the whole spectrum of the chosen soil and hazard level,
// from 0 s to a last period in equal steps, as a table and a chart, with the design
// spectral acceleration A·B·I/Ru of the chosen zone, importance group and lateral
// system. Every change of an input redraws both at once. The table goes to the
// clipboard for a spreadsheet or into a response-spectrum function file for ETABS.
// Nothing is shown or leaves the window that rests on a list with no row chosen: B
// waits for the soil and the hazard level, A·B·I/Ru also for the zone, the importance
// group and the lateral system.
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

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

    // Asks where to save the ETABS file, offering `suggestedName` (which names the
    // value and the choices it was computed from): a path, or an empty text when the
    // engineer cancels. The window asks with the toolkit's save dialog unless told
    // otherwise.
    using SaveDialog = std::function<QString(QWidget* window, const QString& suggestedName)>;
    void SetSaveDialog(SaveDialog ask) { askPath_ = std::move(ask); }

  private:
    // The lists the value chosen for the ETABS file rests on that have no row chosen,
    // by their captions.
    QStringList UnchosenLists(const seismic::SpectrumChoices& choices) const;
    // The file name offered for the ETABS file of the table shown.
    QString SuggestedName() const;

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
    QLabel* staleNote_ = nullptr;   // over the chart while the table's inputs are refused
    QLabel* choiceNote_ = nullptr;  // over the empty chart while a list is still to choose
    QPushButton* copy_ = nullptr;   // Command1
    QPushButton* save_ = nullptr;   // Command2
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
    // The captions of the lists still to choose before anything is shown.
    QStringList unchosen_;
    SaveDialog askPath_;
};

}  // namespace ui
