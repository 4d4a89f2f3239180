// The three answers of a run: from exactly three arguments or from the console.
#include "femsolve.hpp"

#include "model/lines.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace femsolve {

namespace {

// One console line without its line end; of a longer line only the first
// max_record characters are kept (an answer is a number).
std::string console_line() {
    std::string line;
    int c;
    while ((c = std::getc(stdin)) != EOF && c != '\n')
        if (line.size() < static_cast<std::size_t>(model::max_record))
            line.push_back(static_cast<char>(c));
    return line;
}

} // namespace

// The leading integer of an answer, as "%d" reads it; 0 when there is none.
int answer_value(const std::string& text) {
    const char* p = text.c_str();
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(p, &end, 10);
    if (end == p) return 0;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

void take_arguments(Fem& fem, int argc, char** argv) {
    fem.arg_def = argc == 4 ? 1 : 0;
    if (fem.arg_def) fem.project = argv[1];
    if (fem.arg_def) {
        fem.gauss = answer_value(argv[2]);
        fem.renumber = answer_value(argv[3]);
    }
}

void ask_solver(Fem& fem) {
    if (fem.arg_def) return;
    std::printf("Guass [1]  JCC [0]\n");
    std::fflush(stdout);
    fem.gauss = answer_value(console_line());
}

void ask_renumbering(Fem& fem) {
    if (fem.arg_def) return;
    std::printf("\n Semi-Band-Width reduction Yes[1] No[0]\n");
    std::fflush(stdout);
    fem.renumber = answer_value(console_line());
}

} // namespace femsolve
