#include <cstdlib>
#include <iostream>

#include "frame/HighContrast.h"
#include "frame/Program.h"
#include "language/Catalog.h"
#include "runtime/Backend.h"
#include "runtime/DataFolder.h"
#include "runtime/DesktopId.h"

namespace frame {

int RunDesktopProgram(const ProgramInfo& info, const runtime::DataFolder& data, bool highContrast,
                      const MainProcedure& main) {
    std::string error;
    runtime::SetDesktopId(info.desktopId);
    const std::unique_ptr<runtime::Runtime> runtime =
        runtime::CreateDesktopRuntime(error, data.folder);
    if (!runtime) {
        std::cerr << info.name << ": "
                  << (error.empty() ? language::Tr("cannot open the display") : error)
                  << '\n';
        return 1;
    }
    // Without its files the program still starts: the numerals are built in.
    if (!data.found) std::cerr << info.name << ": " << runtime::DescribeMissing(data) << '\n';
    // The look, before the window opens: the desktop's own setting is asked
    // (and followed) only when nothing nearer has chosen high contrast.
    const char* theme = std::getenv("GTK_THEME");
    runtime->SetHighContrast(highContrast || (theme && ThemeAsksHighContrast(theme)));
    if (!runtime->HighContrast()) runtime->SetDesktopHighContrast(runtime->platform().DesktopAsksHighContrast());
    const auto dragging = CreateFullWindowDragging();
    return RunProgram(info, *runtime, *dragging, main);
}

}  // namespace frame
