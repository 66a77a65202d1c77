#include "app/prob_menu.hpp"

#include "app/solution_params.hpp"
#include "problem/input.hpp"
#include "ui/prompts.hpp"
#include "ui/text_editor.hpp"
#include "ui/window_table.hpp"

namespace fd {

namespace {

constexpr const char* PROBLEM_FILE = "PROB.INP";

// Asked only when there is a calculation to lose.
bool confirmReset(Windows& w, const SolverState& s) {
    if (s.iter.NEWRUN) return true;
    return YORN(w, {"This will discard current calculations", "and reset problem parameters. Proceed?"},
                {"[ Yes ]", "[ No  ]"}, SELWIN) == 1;
}

void resetProblem(SolverState& s) {
    INPUT(s, PROBLEM_FILE);
    restartProblem(s);
}

}  // namespace

void restartProblem(SolverState& s) {
    s.coef.DCORU.fill(0.0f);
    s.coef.DCORV.fill(0.0f);
    s.iter.ITER = 0;
    s.time.TIME = 0.0f;
    s.iter.NEWRUN = true;
}

void PROBMENU(Windows& w, SolverState& s) {
    Console& con = w.console();
    const ScreenCopy saved = con.SAVESCR();
    for (;;) {
        con.RESTSCR(saved);
        switch (MENU(w, "Problem Menu", PROB_MENU, true, SUBMENUWIN)) {
            case PROB_RESET:
                if (confirmReset(w, s)) resetProblem(s);
                break;
            case PROB_ALTER:
                if (!confirmReset(w, s)) break;
                EDITFILE(w, PROBLEM_FILE, EDITWIN);
                resetProblem(s);  // also when the editor was left without saving
                break;
            case PROB_PARAMS: changeSolutionParams(w, s); break;
            case PROB_SUMMARY: break;  // the sketch needs the graphics screen, not there yet
            case PROB_RETURN: return;
            default: break;
        }
    }
}

}  // namespace fd
