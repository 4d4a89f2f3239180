// The background generator's run, step by step: the geometry read and
// checked, the boundary split, the triangulation refined, the conditions put
// on its nodes, and only then the three files written.
#include "run.hpp"

#include "boundary.hpp"
#include "conditions.hpp"
#include "files.hpp"
#include "outline.hpp"
#include "read.hpp"
#include "triangulate.hpp"

#include "common/error.hpp"
#include "common/files.hpp"
#include "common/program.hpp"
#include "model/write.hpp"

#include <string>

namespace bgmesh {

namespace {

constexpr const char* usage =
    "usage: bgmesh <project>\n"
    "  makes the coarse background mesh of the structure that <project>.geom describes\n"
    "reads   <project>.geom, the geometry file: outline, holes, material, supports,\n"
    "        loads and sizes\n"
    "writes  beside it <project>.dat, the background mesh with its restraints and\n"
    "        loads; <project>.men, the size at each node; <project>.bnd, its arcs,\n"
    "        tractions and pressures for meshgen\n";

// The arc angles of the chords tried for the triangulation, in turn, until
// the chords of no two pieces cross: the last is the angle of the checks.
constexpr double steps[] = {0.261799387799290, 0.130899693899645, 0.0654498469497874,
                            fine_step}; // 15, 7.5, 3.75 and 2 degrees

// The chords of the boundary: arcs in chords of the largest angle of
// `steps` at which no two chords cross and every named point inside the
// structure lies inside the chords (not between a chord and its arc).
Boundary chords(const Geometry& g) {
    for (double step : steps) {
        Boundary b = split_boundary(g, step);
        std::vector<Polygon> polys;
        for (const std::vector<BoundaryPoint>& chain : b) {
            Polygon p;
            for (const BoundaryPoint& q : chain) {
                p.p.push_back(q.p);
                p.piece.push_back(q.piece);
            }
            polys.push_back(p);
        }
        int found[4];
        bool points_in = true;
        for (const NamedPoint& q : g.points)
            if (q.piece < 0 && !inside_structure(polys, q.p)) points_in = false;
        if (points_in && !polygons_cross(polys, found)) return b;
    }
    common::fail("%s: the chords of the arcs cross other pieces: the pieces come too close",
                 g.file.c_str());
}

} // namespace

int run(int argc, const char* const* argv, std::FILE* /*in*/, std::FILE* out) {
    if (common::usage_or_version(argc, argv, out, "bgmesh", usage)) return 0;
    try {
        if (argc != 2) common::fail("usage: bgmesh <project>");
        std::string project = argv[1];
        const std::string name = project + ".geom";
        std::FILE* f = common::open_or_fail(name, "r");
        Geometry g;
        try {
            g = read_geometry(f, name);
        } catch (...) {
            std::fclose(f);
            throw;
        }
        std::fclose(f);
        check_outline(g);                         // crossings, holes, named points
        check_loads(g);                           // loads as meshgen keeps them
        Boundary b = chords(g);                   // the boundary's chords
        Background m = triangulate(g, b);         // the refined triangulation
        nodal_loads(g, m);                        // tractions, pressures, forces
        node_sizes(g, m);                         // the size at every node
        model::Model mm = background_model(g, m); // the model file's tables
        check_written(g, mm);                     // elements as written
        write_project(mm, m, boundary_text(g, project), project);
        std::fprintf(out,
                     "%s: %d nodes, %d elements (smallest angle %.1f degrees), %d restraints\n",
                     (project + ".dat").c_str(), mm.nn, mm.ne, smallest_angle(m), mm.nb);
        std::fprintf(out, "%s: the sizes; %s: the arcs and distributed loads\n",
                     (project + ".men").c_str(), (project + ".bnd").c_str());
    } catch (const common::Error& e) {
        return common::report(out, e);
    }
    return common::finish(out);
}

} // namespace bgmesh
