// The background triangulation by the constrained Delaunay triangulation
// and Delaunay refinement of the geometry library (exact predicates,
// inexact constructions), with a size bound from the size field.
#include "triangulate.hpp"

#include "sizes.hpp"

#include "common/error.hpp"
#include "model/write.hpp"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesh_size_criteria_2.h>
#include <CGAL/Delaunay_mesh_vertex_base_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <queue>

namespace bgmesh {

namespace {

// What a vertex of the triangulation is to the structure.
struct VertexInfo {
    int chain = -1, k = -1; // a boundary point of the input: its chain and place
    int point = -1;         // a named point inside the structure
    int node = 0;           // its node number, from 1; 0 before numbering
};

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vb = CGAL::Triangulation_vertex_base_with_info_2<VertexInfo, K,
                                                       CGAL::Delaunay_mesh_vertex_base_2<K>>;
using Fb = CGAL::Triangulation_face_base_with_info_2<int, K, CGAL::Delaunay_mesh_face_base_2<K>>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using CDT = CGAL::Constrained_Delaunay_triangulation_2<K, Tds, CGAL::Exact_predicates_tag>;
using Vertex = CDT::Vertex_handle;
using Face = CDT::Face_handle;

// The shape bound of the size criteria and a size bound that varies over
// the structure: a triangle is imperatively refined when its longest side
// is beyond `coarseness` times the size at its centre.
class SizedCriteria : public CGAL::Delaunay_mesh_size_criteria_2<CDT> {
  public:
    using Base = CGAL::Delaunay_mesh_size_criteria_2<CDT>;
    explicit SizedCriteria(const Geometry& geometry)
        : CGAL::Delaunay_mesh_criteria_2<CDT>(bound()), Base(bound(), 1), g(&geometry) {}

    static double bound() {
        double s = std::sin(shape_angle * std::numbers::pi / 180);
        return s * s;
    }

    class Is_bad : public Base::Is_bad {
      public:
        Is_bad(double aspect, const Geom_traits& traits, const Geometry* geometry)
            : Base::Is_bad(aspect, 1, traits), g(geometry) {}
        using Base::Is_bad::operator();
        CGAL::Mesh_2::Face_badness operator()(const Face& f, Quality& q) const {
            const K::Point_2& a = f->vertex(0)->point();
            const K::Point_2& b = f->vertex(1)->point();
            const K::Point_2& c = f->vertex(2)->point();
            double l[3] = {CGAL::to_double(CGAL::squared_distance(b, c)),
                           CGAL::to_double(CGAL::squared_distance(c, a)),
                           CGAL::to_double(CGAL::squared_distance(a, b))};
            std::sort(l, l + 3);
            Point centre{(a.x() + b.x() + c.x()) / 3, (a.y() + b.y() + c.y()) / 3};
            double h = coarseness * size_at(*g, centre);
            q.second = l[2] / (h * h);
            if (q.size() > 1) {
                q.first = 1;
                return CGAL::Mesh_2::IMPERATIVELY_BAD;
            }
            double area = 2 * CGAL::to_double(CGAL::area(a, b, c));
            q.first = area * area / (l[2] * l[1]); // the squared sine of the smallest angle
            return q.sine() < this->B ? CGAL::Mesh_2::BAD : CGAL::Mesh_2::NOT_BAD;
        }

      private:
        const Geometry* g;
    };
    Is_bad is_bad_object() const { return Is_bad(this->bound(), this->traits, g); }

  private:
    const Geometry* g;
};

// Marks the faces inside the structure: those reached from the unbounded
// face across an odd number of boundary chords.
void mark_domain(CDT& t) {
    for (Face f : t.all_face_handles()) f->info() = -1;
    std::queue<Face> border;
    border.push(t.infinite_face());
    t.infinite_face()->info() = 0;
    std::vector<Face> next;
    for (int level = 0; !border.empty(); ++level) {
        while (!border.empty()) {
            Face f = border.front();
            border.pop();
            f->set_in_domain(level % 2 == 1);
            for (int i = 0; i < 3; ++i) {
                Face n = f->neighbor(i);
                if (n->info() != -1) continue;
                if (t.is_constrained({f, i}))
                    next.push_back(n);
                else {
                    n->info() = level;
                    border.push(n);
                }
            }
        }
        for (Face n : next)
            if (n->info() == -1) {
                n->info() = level + 1;
                border.push(n);
            }
        next.clear();
    }
}

double angle_at(const K::Point_2& p, const K::Point_2& q, const K::Point_2& r) {
    double ux = q.x() - p.x(), uy = q.y() - p.y(), vx = r.x() - p.x(), vy = r.y() - p.y();
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180 / std::numbers::pi;
}

// The last decimal place of the model file's coordinates for this boundary.
double written_resolution(const Boundary& b) {
    double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
    for (const std::vector<BoundaryPoint>& chain : b)
        for (const BoundaryPoint& q : chain) {
            lo[0] = std::min(lo[0], q.p.x), hi[0] = std::max(hi[0], q.p.x);
            lo[1] = std::min(lo[1], q.p.y), hi[1] = std::max(hi[1], q.p.y);
        }
    const double extent = std::max(hi[0] - lo[0], hi[1] - lo[1]);
    return std::pow(10.0, -model::coordinate_decimals(extent));
}

// Refuses a boundary with a feature or a size that the model file's
// coordinates cannot hold: a triangle of the unrefined triangulation whose
// height is within a few last decimals (pieces that come that close, or a
// piece that short), or a size of that order. Refining such a triangulation
// with rounded constructions would place points on the wrong side of the
// boundary's chords.
void check_scale(const Geometry& g, const CDT& t, double resolution) {
    const double least = 10 * resolution;
    double h = g.size;
    for (const LocalSize& s : g.sizes) h = std::min(h, s.h);
    if (h < least)
        common::fail("%s: the size %g is too small for the %d decimals of the model file's "
                     "coordinates: give sizes of %g or more",
                     g.file.c_str(), h, int(std::lround(-std::log10(resolution))), least);
    for (Face f : t.finite_face_handles()) {
        if (!f->is_in_domain()) continue;
        // the height over the longest side, from the corner opposite it
        int far = 0;
        double longest = 0;
        for (int i = 0; i < 3; ++i) {
            const double l = CGAL::to_double(CGAL::squared_distance(
                f->vertex(CDT::ccw(i))->point(), f->vertex(CDT::cw(i))->point()));
            if (l > longest) longest = l, far = i;
        }
        const K::Point_2& p = f->vertex(far)->point();
        const double height =
            2 *
            std::fabs(CGAL::to_double(
                CGAL::area(f->vertex(0)->point(), f->vertex(1)->point(), f->vertex(2)->point()))) /
            std::sqrt(longest);
        if (!(height >= least))
            common::fail("%s: the pieces near (%g, %g) come closer than the %d decimals of the "
                         "model file's coordinates can tell apart",
                         g.file.c_str(), p.x(), p.y(), int(std::lround(-std::log10(resolution))));
    }
}

// The triangulation of triangulate, its tables grown by the triangulation
// as it needs.
Background refined(const Geometry& g, const Boundary& b) {
    CDT t;
    std::vector<std::vector<Vertex>> at(b.size());
    for (std::size_t c = 0; c < b.size(); ++c) {
        for (std::size_t k = 0; k < b[c].size(); ++k) {
            Vertex v = t.insert({b[c][k].p.x, b[c][k].p.y});
            v->info().chain = int(c);
            v->info().k = int(k);
            at[c].push_back(v);
        }
        for (std::size_t k = 0; k < at[c].size(); ++k)
            t.insert_constraint(at[c][k], at[c][(k + 1) % at[c].size()]);
    }
    for (std::size_t k = 0; k < g.points.size(); ++k)
        if (g.points[k].piece < 0)
            t.insert({g.points[k].p.x, g.points[k].p.y})->info().point = int(k);
    mark_domain(t);
    check_scale(g, t, written_resolution(b));

    CGAL::Delaunay_mesher_2<CDT, SizedCriteria> mesher(t, SizedCriteria(g));
    mesher.init(true);
    while (!mesher.is_refinement_done()) mesher.step_by_step_refine_mesh();

    Background m;
    std::vector<Vertex> nodes;
    for (Face f : t.finite_face_handles()) {
        if (!f->is_in_domain()) continue;
        for (int i = 0; i < 3; ++i) {
            Vertex v = f->vertex(i);
            if (v->info().node == 0) {
                nodes.push_back(v);
                v->info().node = int(nodes.size());
            }
            m.elements.push_back(v->info().node);
        }
    }
    for (std::size_t k = 0; k < g.points.size(); ++k)
        if (g.points[k].piece < 0 && std::none_of(nodes.begin(), nodes.end(), [&](Vertex v) {
                return v->info().point == int(k);
            }))
            common::fail("%s, line %d: the point %s is no node of the background mesh",
                         g.file.c_str(), g.points[k].line, g.points[k].name.c_str());
    for (Vertex v : nodes) {
        const VertexInfo& i = v->info();
        m.nodes.push_back({v->point().x(), v->point().y()});
        m.node_point.push_back(i.chain >= 0 ? b[i.chain][i.k].point : i.point);
        m.node_fix.push_back(i.chain >= 0   ? boundary_fix(g, b[i.chain][i.k])
                             : i.point >= 0 ? g.points[i.point].fix
                                            : 0);
    }
    // The boundary edges a -> b with the structure on their left (a face's
    // corners run counterclockwise), and the chord of the input each lies on.
    std::vector<int> next(nodes.size() + 1, 0);
    for (Face f : t.finite_face_handles()) {
        if (!f->is_in_domain()) continue;
        for (int i = 0; i < 3; ++i) {
            Face n = f->neighbor(i);
            if (!t.is_infinite(n) && n->is_in_domain()) continue;
            next[f->vertex(CDT::ccw(i))->info().node] = f->vertex(CDT::cw(i))->info().node;
        }
    }
    for (Vertex v : nodes) {
        const VertexInfo& from = v->info();
        if (from.chain < 0 || next[from.node] == 0) continue;
        // the nodes up to the next input point lie on one chord
        std::vector<int> walk{from.node};
        while (nodes[walk.back() - 1]->info().chain < 0 || walk.size() == 1) {
            walk.push_back(next[walk.back()]);
            if (walk.back() == 0 || walk.size() > nodes.size() + 1)
                common::fail("%s: the boundary of the background mesh is not closed",
                             g.file.c_str());
        }
        const std::vector<BoundaryPoint>& chain = b[from.chain];
        const int n = int(chain.size());
        const VertexInfo& to = nodes[walk.back() - 1]->info();
        int piece = to.k == (from.k + 1) % n ? chain[from.k].piece : chain[to.k].piece;
        const Piece& q = g.pieces[piece];
        for (std::size_t j = 0; j + 1 < walk.size(); ++j) {
            m.edge_a.push_back(walk[j]);
            m.edge_b.push_back(walk[j + 1]);
            m.edge_piece.push_back(piece);
            if (j == 0) continue;
            m.node_fix[walk[j] - 1] = q.fix;
            if (q.shape != Shape::arc) continue;
            Point& p = m.nodes[walk[j] - 1];
            double d = std::hypot(p.x - q.c.x, p.y - q.c.y);
            p = {q.c.x + q.r * (p.x - q.c.x) / d, q.c.y + q.r * (p.y - q.c.y) / d};
        }
    }
    return m;
}

} // namespace

Background triangulate(const Geometry& g, const Boundary& b) {
    try {
        return refined(g, b);
    } catch (const std::bad_alloc&) {
        common::fail("%s: out of core for the background triangulation", g.file.c_str());
    }
}

double smallest_angle(const Background& m) {
    double least = 180;
    for (std::size_t e = 0; e + 2 < m.elements.size(); e += 3) {
        K::Point_2 p[3];
        for (int i = 0; i < 3; ++i) {
            Point q = m.nodes[m.elements[e + i] - 1];
            p[i] = {q.x, q.y};
        }
        for (int i = 0; i < 3; ++i)
            least = std::min(least, angle_at(p[i], p[(i + 1) % 3], p[(i + 2) % 3]));
    }
    return least;
}

} // namespace bgmesh
