/*
 * Builds the bead trainer's window from the MenuWindow table, ties its number, result and operator
 * controls to one shared Variables, names its pictures for screen readers, and runs the manager's
 * loop. The loop's answer becomes the runtime's globalResponse, and the window lives only while
 * that loop runs.
 */
#include "abacor/Main.h"

#include "abacor/Controls.h"
#include "abacor/MenuWindow.h"
#include "abacor/PictureWords.h"
#include "runtime/Runtime.h"

namespace abacor {

namespace {
// Several controls show the same value, so each one is bound to the same variable and they all
// show one change together.
void BindVariables(runtime::Window& window, Variables& v) {
    for (runtime::ControlId id : {ctl::N1, ctl::N1_2, ctl::N1_3}) window.Bind(id, v.N1);
    for (runtime::ControlId id : {ctl::N2, ctl::N2_2, ctl::N2_3}) window.Bind(id, v.N2);
    for (runtime::ControlId id : {ctl::SUMIT, ctl::SUMIT_2}) window.Bind(id, v.SUMIT);
    for (runtime::ControlId id : {ctl::OPERATORSYMBOL, ctl::OPERATORSYMBOL_2})
        window.Bind(id, v.OPERATORSYMBOL.Span());
}
}  // namespace

// window is built from definition's table, trainer from variables and window, and manager from
// window and trainer; C++ builds members in declaration order, so each must be declared after what
// it uses.
MainWindow::MainWindow(frame::Program& program, const language::Choice& language)
    : definition(MenuWindow),
      window(definition.Definition(), program.GetRuntime()),
      trainer(variables, window, program.GetRuntime(), language.VoiceFolder()),
      manager(program, window, trainer) {
    BindVariables(window, variables);
    window.DescribePictures(picture::Words);
}

void Main(frame::Program& program, const language::Choice& language) {
    MainWindow main(program, language);
    // main is destroyed only after Run returns, so the window stays open for the whole loop.
    program.GetRuntime().globalResponse = main.manager.Run();
}

}  // namespace abacor
