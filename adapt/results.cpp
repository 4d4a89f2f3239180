// The result files for the other programs, from the estimator's tables:
// <project>.gst, <project>.err and <project>.me.
#include "adapt.hpp"

#include "common/files.hpp"
#include "common/format.hpp"
#include "common/rows.hpp"
#include "model/write.hpp"

#include <charconv>

namespace adapt {

// <project>.gst, a line a node: x, y, mean |sx|, |sy|, |sxy|.
void write_gst(const Adapt& a) {
    std::string gst = file_name(a, ".gst");
    std::FILE* f = common::open_or_fail(gst, "w");
    common::write_rows(f, a.m.nn, [&](common::Table& nodal, long long n) {
        const double* s = &a.steAN[nstc * n];
        nodal.print("%12.5f %12.5f %12.5e %12.5e %12.5e \n", a.m.cord[2 * n], a.m.cord[2 * n + 1],
                    s[0], s[1], s[2]);
    });
    common::close_written(f, gst);
}

// <project>.err, a line an element: nita_i, its error in percent.
void write_err(const Adapt& a) {
    common::write_rows(a.fp4, a.m.ne, [&](common::Table& errors, long long i) {
        errors.print("%12.5f \n", a.nita_i[i]);
    });
}

// <project>.me, a line an element sized: element and new size.
void write_me(const Adapt& a) {
    if (a.size_decimals == 6) {
        common::write_rows(a.fp6, a.sized, [&](common::Table& sizes, long long i) {
            sizes.print(" %d   %f \n", static_cast<int>(i + 1), a.hi[i]);
        });
        return;
    }
    common::write_rows(a.fp6, a.sized, [&](common::Table& sizes, long long i) {
        char text[720]; // 309 digits, the point and at most 336 decimals
        auto r = std::to_chars(text, text + sizeof text - 1, a.hi[i], std::chars_format::fixed,
                               a.size_decimals);
        *(r.ec == std::errc{} ? r.ptr : text) = 0;
        sizes.print(" %d   %s \n", static_cast<int>(i + 1), text);
    });
}

} // namespace adapt
