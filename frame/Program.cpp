/*
 * Binds a program's info to the runtime and settings manager, and runs its main procedure between
 * opening and closing the settings file, with full-window dragging switched off meanwhile.
 */
#include "frame/Program.h"

#include "runtime/Runtime.h"

namespace frame {

Program::Program(ProgramInfo info, runtime::Runtime& runtime, SettingsManager& settings)
    : info_(std::move(info)), runtime_(runtime), settings_(settings) {
    runtime_.programName = info_.name;
}

int RunProgram(const ProgramInfo& info, runtime::Runtime& runtime, FullWindowDragging& dragging,
               const MainProcedure& main) {
    // A fresh error manager: no procedure is running yet.
    while (runtime.errors().Depth() > 0) runtime.errors().Pop();

    SettingsManager settings(&runtime.debug());
    settings.Open(info.settingsFile);
    {
        // This block ends before Close, so dragging is back on and the program is gone by the time
        // the sector list is written.
        const FullWindowDraggingOff draggingOff(dragging);
        Program program(info, runtime, settings);
        main(program);
    }
    settings.Close();
    return runtime.globalResponse;
}

}  // namespace frame
