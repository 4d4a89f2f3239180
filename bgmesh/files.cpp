// Writers of the project's model file, sizes and boundary file.
#include "files.hpp"

#include "conditions.hpp"

#include "common/error.hpp"
#include "common/files.hpp"
#include "common/format.hpp"
#include "model/write.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace bgmesh {

namespace {

// v with 12 significant digits, far finer than meshgen's tolerance of a
// point on a segment or circle.
std::string number(double v) {
    if (v == 0) return "0"; // -0 too
    std::string s;
    common::print_to(s, "%.12g", v);
    return s;
}

} // namespace

// Needs the nodal loads in m already, one fx and fy per node, since they are read here for the
// load list. All elements get material 1, the one row of amat.
model::Model background_model(const Geometry& g, const Background& m) {
    model::Model mm;
    mm.title = g.title + "\n";
    mm.head_lines = 2;
    mm.nn = int(m.nodes.size());
    // Elements are stored flat, three node numbers each, so 480 entries make 160 elements.
    mm.ne = int(m.elements.size() / 3);
    mm.nm = 1;
    mm.ndime = 2;
    for (const Point& p : m.nodes) {
        mm.cord.push_back(p.x);
        mm.cord.push_back(p.y);
    }
    mm.z.assign(mm.nn, 0);
    mm.nod.resize(std::size_t(model::nod_width) * std::size_t(mm.ne));
    for (std::size_t e = 0; e < std::size_t(mm.ne); ++e) {
        const int* c = &m.elements[3 * e];
        model::set_element(mm.nod, e, c[0], c[1], c[2], 1);
    }
    mm.amat.push_back({1, g.nu, g.e, g.t, 0, 0});
    for (int n = 1; n <= mm.nn; ++n) {
        int fix = m.node_fix[n - 1];
        // Only restrained nodes get a row, in ascending order, with one flag per direction: a node
        // with just fix_x gives 1, 0.
        if (fix) mm.nco.push_back({n, fix & fix_x ? 1 : 0, fix & fix_y ? 1 : 0, 0});
    }
    mm.nb = int(mm.nco.size());
    for (int n = 1; n <= mm.nn; ++n)
        if (m.fx[n - 1] != 0 || m.fy[n - 1] != 0)
            mm.ncload.push_back({n, m.fx[n - 1], m.fy[n - 1], 0});
    // The load list has to end with the last node, so a zero row is added when that node carries
    // no load: with 30 nodes and a load at 12 only, the rows are 12 and 30. Without loads the list
    // stays empty and iln is left as it was.
    if (!mm.ncload.empty()) {
        if (mm.ncload.back().node != mm.nn) mm.ncload.push_back({mm.nn, 0, 0, 0}); // ends the list
        mm.iln = 1;
    }
    return mm;
}

// Takes the coordinates through their written text and back, so the triangles are tested as a
// reader of the file would see them, not as they are in memory.
void check_written(const Geometry& g, const model::Model& mm) {
    const int decimals = model::coordinate_decimals(model::extent(mm));
    std::vector<double> w(mm.cord.size());
    for (std::size_t k = 0; k < w.size(); ++k)
        w[k] = std::strtod(model::real_text(mm.cord[k], decimals, false).c_str(), nullptr);
    for (int e = 0; e < mm.ne; ++e) {
        const auto c = model::corners(mm, e);
        auto x = [&](int i) { return w[2 * (c[i] - 1)]; };
        auto y = [&](int i) { return w[2 * (c[i] - 1) + 1]; };
        double area = (x(1) - x(0)) * (y(2) - y(0)) - (x(2) - x(0)) * (y(1) - y(0));
        // area is twice the signed area, so a clockwise triangle fails as well as a flat one: at 3
        // decimals, a height of 0.0004 is written as 0. The negated test also catches a NaN.
        if (!(area > 0))
            common::fail("%s: the sizes near (%g, %g) are too small for the %d decimals of the "
                         "model file's coordinates: give larger sizes",
                         g.file.c_str(), x(0), y(0), decimals);
    }
}

// Writes two passes over the pieces: first the circles, then the loads. Straight pieces without a
// load get no line.
std::string boundary_text(const Geometry& g, const std::string& project) {
    std::string s = "# " + project + ": the boundary of " + g.file +
                    ", written by bgmesh; applied to every mesh of the cycle\n";
    for (std::size_t k = 0; k < g.pieces.size(); ++k) {
        const Piece& q = g.pieces[k];
        if (q.shape != Shape::arc) continue;
        bool first = true;
        // A circle made of several arcs is written once, with the centre, radius and name of its
        // first arc: two half circles around a hole give one line.
        for (std::size_t j = 0; j < k && first; ++j)
            if (g.pieces[j].shape == Shape::arc && same_circle(g.pieces[j], q)) first = false;
        if (first)
            s += "arc " + number(q.c.x) + " " + number(q.c.y) + " " + number(q.r) + "   # " +
                 q.name + "\n";
    }
    for (std::size_t k = 0; k < g.pieces.size(); ++k) {
        const Piece& q = g.pieces[k];
        if (!q.loaded) continue;
        if (q.shape == Shape::arc) {
            // Only earlier loaded arcs count here, so a loaded arc after an unloaded one still
            // gets its line. Later pressures on the same circle are dropped, which loses nothing
            // only if check_loads has passed.
            bool first = true;
            for (std::size_t j = 0; j < k && first; ++j)
                if (g.pieces[j].loaded && g.pieces[j].shape == Shape::arc &&
                    same_circle(g.pieces[j], q))
                    first = false;
            if (first)
                s += "arcpressure " + number(q.c.x) + " " + number(q.c.y) + " " + number(q.r) +
                     " " + number(q.p) + "   # " + q.name + "\n";
            continue;
        }
        std::string ends =
            number(q.a.x) + " " + number(q.a.y) + " " + number(q.b.x) + " " + number(q.b.y) + " ";
        if (q.pressure)
            s += "pressure " + ends + number(q.p) + "   # " + q.name + "\n";
        else
            s += "traction " + ends + number(q.tx) + " " + number(q.ty) + "   # " + q.name + "\n";
    }
    return s;
}

void write_project(const model::Model& mm, const Background& m, const std::string& bnd,
                   const std::string& project) {
    const std::string names[3] = {project + ".dat", project + ".men", project + ".bnd"};
    // Counts the files opened so far, and goes up only after an open succeeds. If the second open
    // fails it is 1, and just the .dat file is removed.
    int opened = 0;
    try {
        std::FILE* f = common::open_or_fail(names[0], "w");
        ++opened;
        model::write_mesh_head(f, mm.title, mm.dt, mm.damp);
        model::write_mesh_body(f, mm);
        common::close_written(f, names[0]);
        f = common::open_or_fail(names[1], "w");
        ++opened;
        for (std::size_t n = 0; n < m.h.size(); ++n) { // node, size
            // Five decimals would cut small sizes short: 0.00012345 would become 0.00012, where
            // the exponent form keeps 1.23450e-04.
            if (m.h[n] >= 0.01 && m.h[n] < 1e7)
                common::print(f, "%5d %10.5f\n", int(n + 1), m.h[n]);
            else
                common::print(f, "%5d %12.5e\n", int(n + 1), m.h[n]);
        }
        common::close_written(f, names[1]);
        f = common::open_or_fail(names[2], "w");
        ++opened;
        std::fputs(bnd.c_str(), f);
        common::close_written(f, names[2]);
    } catch (const common::Error&) {
        // Opening with "w" has already emptied these files, so a failed run removes them rather
        // than leave a partial project, and the caller still gets the error.
        for (int k = 0; k < opened; ++k) std::remove(names[k].c_str());
        throw;
    }
}

} // namespace bgmesh
