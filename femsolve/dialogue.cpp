// The three answers of a run: from exactly three arguments or from the console.
#include "femsolve.hpp"

#include "common/console.hpp"
#include "common/lines.hpp"

namespace femsolve {

namespace {

// Of an answer line only the first max_record characters are kept (an answer
// is a number); the line is taken as typed, blanks and all.
int ask_answer(Fem& fem, const char* prompt) {
    return common::leading_int(
        common::ask_line(fem.in, fem.out, prompt, common::max_record, false));
}

} // namespace

void take_arguments(Fem& fem, int argc, const char* const* argv) {
    fem.arg_def = argc == 4 ? 1 : 0;
    if (!fem.arg_def) return;
    fem.project = argv[1];
    fem.gauss = common::leading_int(argv[2]);
    fem.renumber = common::leading_int(argv[3]);
}

void ask_solver(Fem& fem) {
    if (fem.arg_def) return;
    fem.gauss = ask_answer(fem, "Guass [1]  JCC [0]\n");
}

void ask_renumbering(Fem& fem) {
    if (fem.arg_def) return;
    fem.renumber = ask_answer(fem, "\n Semi-Band-Width reduction Yes[1] No[0]\n");
}

} // namespace femsolve
