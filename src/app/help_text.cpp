#include "app/help_text.hpp"

#include "ui/text_view.hpp"
#include "ui/window_table.hpp"

namespace fd {

namespace {

constexpr std::string_view HELP_TEXT =
    R"( FLUXDESK: 2-D laminar flow with heat transfer, the thermal backward step

 KEYS
   Up, Down, Home, End  move the bar in a menu; Enter chooses.
   A letter             chooses the first entry that starts with it
                        ("e" is Edit Prob; Exit is reached with End, Enter).
   F1                   this help, from any menu.
   ESC                  stops a solve after the current iteration (the next
                        Solve Prob continues it), stops a vector plot while
                        it draws, leaves a dialogue or the editor.
   Ctrl-C               stops a solve as ESC does; anywhere else it asks
                        whether to end FLUXDESK.
   Ctrl-Z               suspends FLUXDESK: your shell's screen comes back;
                        fg brings FLUXDESK back as it was.
   Any key              ends a plot, which waits for one.
   In this help         Up, Down, PgUp, PgDn, Home and End scroll; ESC
                        closes it.

 MAIN MENU
   File Utils           the File menu: flow fields and data files.
   Edit Prob            the Problem menu: reset, edit or tune the problem.
   View Fields          the View menu: plots of the current fields, the
                        report and the plot settings.
   Solve Prob           starts the calculation, or continues it where it
                        stopped. The calculation window shows the residual
                        of each equation and the values at the monitoring
                        node; it ends with "Converged after N iterations.",
                        a warning, or after ESC with "Stopped at iteration
                        N; Solve Prob continues."
   Help                 this help.
   About                the program and its grid limit.
   Exit                 ends FLUXDESK after a question, which says so when
                        the current solution has not been saved.

 FILE MENU
   Variable file        writes the data files of one variable (U or V with
                        the velocity file, pressure, temperature, density,
                        viscosity) under a base name you type.
   Read Flow field      reads a saved field; ".SAV" is added to a name
                        without a point when no file has the name as typed.
                        F5 in the name dialogue lists the files here.
   Save Flow field      writes the current field; Enter alone keeps the name
                        in brackets, ESC saves nothing.
   Main Menu            back to the main menu.

 PROBLEM MENU
   Reset Problem        reads PROB.INP again; the next solve is a new run.
   Alter Problem        edits PROB.INP in the built-in editor, then reads it
                        again. Both ask first when a solution would be lost.
   Solution Params      relaxation, sweeps, the equations solved, the
                        fixed-pressure and monitoring nodes, the iteration
                        and convergence limits and the print intervals:
                        answer Y or N for a group, then type a value or
                        press Enter to keep the one in brackets.
   View Summary         a sketch of the problem and a table of its data.
   Main Menu            back to the main menu.
   The editor           arrows, Home, End, PgUp, PgDn move; typing inserts;
                        Del and Backspace delete; F2 saves and leaves; ESC
                        leaves without saving.

 VIEW MENU
   Vectors plot         an arrow per node, coloured by speed.
   Streamlines plot     the lines of the stream function.
   Contours plot        iso-lines of a field you choose.
   Profiles plot        profiles of a field you choose at the stations.
   View report file     the report in your pager ($PAGER, else less).
   Plot Window          zooms the plots to two corners typed in metres.
   Axis scaling         proportional axes, or a height/width ratio.
   Alter Vector scale   stretches the arrows and the profiles.
   Profile locations    how many profile stations there are, and where.
   Main Menu            back to the main menu.

 FILES (in the current directory; the names come from PROB.INP)
   PROB.INP             the problem, read at start-up and by Reset Problem
                        and Alter Problem; rewritten only by the editor.
   RESULT.              the report (line 132): field printouts, residuals,
                        warnings and the reattachment lengths.
   RESULT.CF            skin friction along the hot wall, written at the
                        end of a solve.
   RESULT.VEL .PRS .TMP data files written at the end of a solve when they
                        are switched on (lines 134-138). Variable file
                        writes BASE.VEL, .U, .V, .PRS, .TMP, .DEN or .VIS.
   PHIDAT.              the saved field (lines 126 and 130), written at the
                        end of a solve when SAVEFIELD is on and by Save Flow
                        field, read by Read Flow field.

 WITHOUT THE SCREENS (fluxdesk --help lists every option)
   fluxdesk --solve     one solve of PROB.INP, progress on standard output;
                        --continue first reads the saved field LOADFILE.
   fluxdesk --check     reads and checks PROB.INP and prints a summary.
   fluxdesk --plot KIND -o FILE.png|.svg|.pdf
                        one plot as a picture file.
   fluxdesk --export FILE.vtk
                        the fields as a VTK file.

 THE TERMINAL
   FLUXDESK needs at least 80 x 24 characters. Plots are sixel or kitty
   graphics where the terminal offers them, else braille characters;
   FLUXDESK_GRAPHICS=sixel, kitty or braille chooses. With NO_COLOR set
   the screen is monochrome. FLUXDESK_PLOT_STYLE=figure shows the report
   figures of fluxdesk --plot on sixel and kitty.)";

}  // namespace

std::string_view helpText() { return HELP_TEXT; }

void showHelp(Windows& w) {
    Console& con = w.console();
    const ScreenCopy saved = con.SAVESCR();
    const bool cursorOn = con.screen().cursorVisible;
    VIEWTEXT(w, HELPWIN, helpText());
    con.RESTSCR(saved);
    if (cursorOn) con.CURSON();
}

}  // namespace fd
