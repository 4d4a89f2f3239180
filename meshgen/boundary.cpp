// Reader and matcher of the boundary file, and its copy beside the
// generated model file.
#include "boundary.hpp"

#include "curved.hpp"
#include "geometry.hpp"
#include "units.hpp"

#include "common/error.hpp"
#include "common/files.hpp"
#include "model/write.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

namespace meshgen {

namespace {

struct Record {
    const char* key;
    int values;
};

// The keyword and the number of values that must follow it on the line; parse_boundary relies on
// these counts before it indexes the values.
constexpr Record records[] = {{"arc", 3}, {"traction", 6}, {"pressure", 5}, {"arcpressure", 4}};

// The whole word must be consumed, so 1.5x fails although strtod reads 1.5 from it. The words inf
// and nan, and an overflow such as 1e999, do convert and are turned away by the isfinite test.
double number(const std::string& word, const std::string& name, int line) {
    const char* s = word.c_str();
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s, &end);
    if (end == s || *end != '\0' || !std::isfinite(v))
        common::fail("%s, line %d: %s is not a finite number", name.c_str(), line, s);
    return v;
}

} // namespace

// Reads the whole stream first, then parses it line by line from memory. Failures leave through
// common::fail; the stream stays open, since closing it is up to the caller.
BoundaryFile parse_boundary(std::FILE* in, const std::string& name) {
    BoundaryFile b;
    b.present = true;
    std::string text;
    char buf[4096];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, in)) > 0) text.append(buf, got);
    if (std::ferror(in)) common::fail("cannot read %s", name.c_str());
    // The raw text, comments and blank lines included, is kept because write_boundary copies it
    // out instead of formatting the records again.
    b.text = text;
    std::istringstream all(text);
    std::string raw;
    int line = 0;
    while (std::getline(all, raw)) {
        ++line;
        // Without a '#', find gives npos and substr takes the whole line. A line with nothing
        // before the '#' yields no key and is skipped, but it still counts in the line numbers of
        // messages.
        std::istringstream words(raw.substr(0, raw.find('#')));
        std::string key;
        if (!(words >> key)) continue;
        const Record* rec = nullptr;
        for (const Record& r : records)
            if (key == r.key) rec = &r;
        if (!rec)
            common::fail("%s, line %d: %s is not a boundary record", name.c_str(), line,
                         key.c_str());
        std::vector<double> v;
        std::string w;
        while (words >> w) v.push_back(number(w, name, line));
        // This check must come before the tests below, which read v[2] and v[3] without looking at
        // the size.
        if (static_cast<int>(v.size()) != rec->values)
            common::fail("%s, line %d: %s takes %d values, not %d", name.c_str(), line, rec->key,
                         rec->values, static_cast<int>(v.size()));
        bool circle = key == "arc" || key == "arcpressure";
        if (circle && !(v[2] > 0))
            common::fail("%s, line %d: the radius %g is not > 0", name.c_str(), line, v[2]);
        // Only exactly equal end points are refused here; a very short segment passes. For both
        // segment records the ends are v[0], v[1] and v[2], v[3].
        if (!circle && v[0] == v[2] && v[1] == v[3])
            common::fail("%s, line %d: the segment has zero length", name.c_str(), line);
        if (key == "arc") {
            b.arcs.push_back({{v[0], v[1]}, v[2]});
            // arc_line runs parallel to arcs, as load_line does to loads, so index k in either
            // pair finds the file line for a message. Both must be pushed together.
            b.arc_line.push_back(line);
            continue;
        }
        EdgeLoad l;
        l.on_arc = circle;
        if (circle) {
            l.circle = {{v[0], v[1]}, v[2]};
            l.pressure = true;
            l.p = v[3];
        } else {
            l.a = {v[0], v[1]};
            l.b = {v[2], v[3]};
            l.pressure = key == "pressure";
            if (l.pressure)
                l.p = v[4];
            else {
                l.tx = v[4];
                l.ty = v[5];
            }
        }
        b.loads.push_back(l);
        b.load_line.push_back(line);
    }
    return b;
}

namespace {

// Both the centres and the radii must agree to tol, so two arc records that repeat one circle are
// treated as the same curve.
bool same_circle(const Arc& a, const Arc& b, double tol) {
    return seglen(a.c, b.c) <= tol && std::fabs(a.r - b.r) <= tol;
}

// The boundary side j of background element e lies on the load's part.
bool loads_side(const EdgeLoad& l, Point a, Point b, double tol) {
    if (l.on_arc) return curves(l.circle, a, b, tol);
    return to_segment(a, l.a, l.b) <= tol && to_segment(b, l.a, l.b) <= tol;
}

} // namespace

// Tests each boundary side against every arc and every load, then checks that no record was left
// without a side. The failure messages take their line numbers from the lists filled by
// parse_boundary.
void match_boundary(BoundaryFile& bnd, const model::Model& bg, const std::string& name,
                    const std::string& model_name) {
    auto point = [&](int n) { return Point{bg.cord[2 * (n - 1)], bg.cord[2 * (n - 1) + 1]}; };
    const std::vector<char> boundary = boundary_sides(bg.nod, bg.ne);
    bnd.tol = on_tolerance(background_extent(bg));
    // One entry per element side, at 3 * e + j; -1 means that no arc curves the side, otherwise
    // the entry is an index into arcs.
    bnd.side_arc.assign(3 * static_cast<std::size_t>(bg.ne), -1);
    std::vector<bool> arc_used(bnd.arcs.size()), load_used(bnd.loads.size());
    for (int e = 0; e < bg.ne; ++e)
        for (int j = 0; j < 3; ++j) {
            const auto c = model::corners(bg, e);
            int na = c[j], nb = c[(j + 1) % 3];
            if (!boundary[3 * e + j]) continue;
            Point a = point(na), b = point(nb);
            // A reference into side_arc: the first matching arc claims the side, and a later match
            // is accepted only if it is the same circle. The lower index then stands.
            int& claim = bnd.side_arc[3 * e + j];
            for (std::size_t k = 0; k < bnd.arcs.size(); ++k) {
                if (!curves(bnd.arcs[k], a, b, bnd.tol)) continue;
                // Marked before the claim is looked at, so a repeated arc that claims nothing
                // still counts as used and does not fail below.
                arc_used[k] = true;
                if (claim < 0)
                    claim = static_cast<int>(k);
                else if (!same_circle(bnd.arcs[claim], bnd.arcs[k], bnd.tol))
                    common::fail("%s, line %d: the side %d-%d of %s lies on the circle of line %d "
                                 "too",
                                 name.c_str(), bnd.arc_line[k], na, nb, model_name.c_str(),
                                 bnd.arc_line[claim]);
            }
            // Loads claim nothing: several may cover one side, and edge_loads later adds up their
            // forces.
            for (std::size_t k = 0; k < bnd.loads.size(); ++k)
                if (loads_side(bnd.loads[k], a, b, bnd.tol)) load_used[k] = true;
        }
    for (std::size_t k = 0; k < bnd.arcs.size(); ++k)
        if (!arc_used[k])
            common::fail("%s, line %d: the arc lies on no boundary side of %s", name.c_str(),
                         bnd.arc_line[k], model_name.c_str());
    for (std::size_t k = 0; k < bnd.loads.size(); ++k)
        if (!load_used[k])
            common::fail("%s, line %d: the load lies on no boundary side of %s", name.c_str(),
                         bnd.load_line[k], model_name.c_str());
}

void read_boundary(BoundaryFile& bnd, const model::Model& bg, const std::string& project) {
    const std::string name = project + ".bnd";
    std::FILE* f = std::fopen(name.c_str(), "r");
    // When the file does not open, bnd stays as the caller passed it and no matching is done.
    if (!f) return;
    try {
        bnd = parse_boundary(f, name);
    } catch (...) {
        // parse_boundary can leave by an exception, so the file is closed here before the failure
        // is passed on. Matching waits until after the close and needs no such care.
        std::fclose(f);
        throw;
    }
    std::fclose(f);
    match_boundary(bnd, bg, name, project + ".dat");
}

void write_boundary(const BoundaryFile& bnd, const std::string& project) {
    if (!bnd.present) return;
    const std::string name = project + "o.bnd";
    std::FILE* f = common::open_or_fail(name, "w");
    // After a short write the partial copy is closed and removed before failing, so that no
    // truncated boundary file stays beside the model.
    if (std::fwrite(bnd.text.data(), 1, bnd.text.size(), f) != bnd.text.size()) {
        std::fclose(f);
        std::remove(name.c_str());
        common::fail("cannot write %s", name.c_str());
    }
    common::close_written(f, name);
}

} // namespace meshgen
