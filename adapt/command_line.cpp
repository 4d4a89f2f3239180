// The command line: a project name and hmin with the estimate's options, or
// nothing (the run then asks); hmin asked on the console.
#include "adapt.hpp"

#include "common/console.hpp"
#include "common/error.hpp"
#include "common/lines.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace adapt {

// Takes the first real number of `text` ("%lf"; the rest is ignored) into
// hmin. False, leaving hmin as it was, when there is none or it is not a
// finite size above 0: such an hmin would make every new size 0 or
// unbounded, which no mesh generator can mesh.
bool parse_hmin(const std::string& text, double& hmin) {
    double v = 0;
    if (std::sscanf(text.c_str(), "%lf", &v) != 1) return false;
    if (!std::isfinite(v) || !(v > 0)) return false;
    hmin = v;
    return true;
}

// Takes a whole argument as a percent (a finite number in (0, 100)) into
// accuracy as a fraction. False, leaving accuracy as it was, otherwise.
bool parse_accuracy(const std::string& text, double& accuracy) {
    double v = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%lf%c", &v, &rest) != 1) return false;
    if (!std::isfinite(v) || !(v > 0) || !(v < 100)) return false;
    accuracy = v / 100;
    return true;
}

namespace {

// The options after the project and hmin, each at most once; --grow only
// with --recovery and --accuracy.
void options(Adapt& a, int argc, const char* const* argv) {
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--recovery" && !a.recovery) {
            a.recovery = true;
        } else if (option == "--grow" && !a.grow) {
            a.grow = true;
        } else if (option == "--accuracy" && a.accuracy == 0) {
            if (i + 1 == argc)
                common::fail("--accuracy needs the relative error wanted, in percent");
            if (!parse_accuracy(argv[++i], a.accuracy))
                common::fail("--accuracy must be a percent above 0 and below 100, not \"%s\"",
                             argv[i]);
        } else {
            common::fail("unknown or repeated option \"%s\" (see adapt --help)", argv[i]);
        }
    }
    if (a.grow && (!a.recovery || a.accuracy == 0))
        common::fail("--grow needs --recovery and --accuracy <percent>");
}

} // namespace

// Two arguments give the project (buf_s) and hmin, and set hmin_def; options
// may follow them when the third argument starts with "--". Any other
// command line is ignored and hmin_def stays 0. A bad hmin or option is
// refused here, before any file is read or created.
void command_line(Adapt& a, int argc, const char* const* argv) {
    a.hmin_def = 0;
    const bool with_options = argc > 3 && std::strncmp(argv[3], "--", 2) == 0;
    if (argc != 3 && !with_options) return;
    a.buf_s = argv[1];
    if (!parse_hmin(argv[2], a.hmin))
        common::fail("hmin must be a number greater than 0, not \"%s\"", argv[2]);
    if (with_options) options(a, argc, argv);
    a.hmin_def = 1;
}

// Asks for hmin and takes the first real number of the answer line: its
// first max_record characters, up to a NUL, without the line end and the
// carriage returns before it. An answer without a size above 0 is refused.
void ask_hmin(Adapt& a) {
    std::string answer =
        common::ask_line(a.in, a.out, "Enter your own hmin \n", common::max_record, false);
    answer.resize(std::strlen(answer.c_str()));
    while (!answer.empty() && answer.back() == '\r') answer.pop_back();
    if (!parse_hmin(answer, a.hmin))
        common::fail("hmin must be a number greater than 0, not \"%s\"", answer.c_str());
}

} // namespace adapt
