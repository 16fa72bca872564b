// Every window of the program, declared once, in kProgramWindows below. The buttons
// open a window only through Open, which takes no window missing from the register, so
// the building file (the windows a building keeps a part of) and the tests that walk
// every window see every window the engineer can open.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "form_c1.h"
#include "form_c3.h"
#include "form_des.h"
#include "form_eq.h"
#include "form_kontrol.h"
#include "form_mains.h"
#include "form_pahnebandi.h"
#include "form_tarvo.h"
#include "form_tarvotahlili.h"
#include "form_tarvozb.h"
#include "form_teif.h"
#include "form_z.h"
#include "window.h"

namespace ui {

// One window of the register, and whether a building keeps its inputs and results.
template <class Shown>
struct Registered {
    using Window = Shown;
    bool keptInBuilding;
};

// The windows, those a building keeps in the order the building file and the dossier
// take them.
inline constexpr std::tuple kProgramWindows{
    Registered<Form_MAINS>{false},       Registered<Form_Tarvo>{true},
    Registered<Form_Tarvotahlili>{true}, Registered<Form_Tarvozb>{true},
    Registered<Form_EQ>{true},           Registered<Form_Teif>{true},
    Registered<Form_Kontrol>{true},      Registered<form_Z1>{false},
    Registered<form_Z2>{false},          Registered<Form_PAHNEBANDI>{false},
    Registered<Form_C1>{false},          Registered<Form_C3>{false},
    Registered<Form_des>{false},
};

template <class Window, class Register>
struct InRegister;
template <class Window, class... Entries>
struct InRegister<Window, std::tuple<Entries...>>
    : std::bool_constant<(std::is_same_v<Entries, Registered<Window>> || ...)> {};

// Opens `Window` over `opener` as every button of the program does (OpenModal).
template <class Window>
void Open(QWidget* opener) {
    static_assert(InRegister<Window, std::remove_cv_t<decltype(kProgramWindows)>>::value,
                  "every window the engineer can open is declared in kProgramWindows");
    OpenModal<Window>(opener);
}

// The register's windows, each made fresh with no opener.
struct ProgramWindow {
    std::function<std::unique_ptr<QWidget>()> make;
    bool keptInBuilding;
};
const std::vector<ProgramWindow>& ProgramWindows();

}  // namespace ui
