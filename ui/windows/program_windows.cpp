#include "program_windows.h"

namespace ui {

const std::vector<ProgramWindow>& ProgramWindows() {
    static const std::vector<ProgramWindow> windows = std::apply(
        [](auto... entries) {
            return std::vector<ProgramWindow>{ProgramWindow{
                [] {
                    using Window = typename decltype(entries)::Window;
                    return std::unique_ptr<QWidget>(std::make_unique<Window>(nullptr));
                },
                entries.keptInBuilding}...};
        },
        kProgramWindows);
    return windows;
}

}  // namespace ui
