// A window's inputs and results, bound to the fields of its calculation: each typed
// number box and list feeds one field of the window's inputs, named by member
// pointer, and each result field writes its text from what the calculation returned.
// A compute is then: read the inputs, calculate, write the results.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QLineEdit>
#include <QListWidget>

#include "controls.h"
#include "list_selection.h"
#include "refusals.h"
#include "stale_results.h"

namespace ui {

// What a window's result fields are written from: the inputs read and the result of
// the calculation on them.
template <class Inputs, class Result>
struct Computed {
    const Inputs& in;
    const Result& out;
};

template <class Inputs>
class InputTable {
  public:
    struct BoundBox {
        NumberBox box;
        float Inputs::*field;
    };
    struct BoundList {
        ListBox list;
        int Inputs::*field;
    };

    QLineEdit* Add(QWidget* window, const BoundBox& bound) {
        QLineEdit* box = AddNumberBox(window, bound.box);
        boxes_.push_back({box, bound.box.caption, bound.field});
        return box;
    }
    QListWidget* Add(QWidget* window, const BoundList& bound) {
        QListWidget* list = AddList(window, bound.list);
        lists_.emplace_back(list, bound.field);
        return list;
    }
    template <class Table>
    void AddAll(QWidget* window, const Table& table) {
        for (const auto& row : table) Add(window, row);
    }

    // Reads every box, in the order they were added, and every list's selected row
    // (-1 for none) into `in`. When a box cannot be read the engineer is told which
    // and nothing is returned.
    std::optional<Inputs> Read(QWidget* window, Inputs in = Inputs{}) const {
        for (const Box& box : boxes_) {
            const std::optional<float> value = ReadBox(window, box.widget, box.caption);
            if (!value) return std::nullopt;
            in.*box.field = *value;
        }
        ReadLists(in);
        return in;
    }
    void ReadLists(Inputs& in) const {
        for (const auto& [list, field] : lists_) in.*field = desktop::SelectedRow(list);
    }

    std::vector<QListWidget*> Lists() const {
        std::vector<QListWidget*> lists;
        for (const auto& bound : lists_) lists.push_back(bound.first);
        return lists;
    }

  private:
    struct Box {
        QLineEdit* widget;
        QString caption;
        float Inputs::*field;
    };
    std::vector<Box> boxes_;
    std::vector<std::pair<QListWidget*, int Inputs::*>> lists_;
};

template <class Shown>
class ResultTable {
  public:
    void Add(QWidget* window, const ResultField<Shown>& field) {
        fields_.push_back(
            {AddResultWidget(window, field.name, field.box, field.font, field.colour, field.shape,
                             field.alignment, field.background, field.blank, field.direction),
             field.text});
    }
    template <class Table>
    void AddAll(QWidget* window, const Table& table) {
        for (const ResultField<Shown>& field : table) Add(window, field);
    }

    // Writes every field, in the order they were added.
    void Write(const Shown& shown) const {
        for (const auto& [widget, text] : fields_) SetResultText(widget, text(shown));
    }

  private:
    std::vector<std::pair<QWidget*, QString (*)(const Shown&)>> fields_;
};

}  // namespace ui
