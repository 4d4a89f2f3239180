// Reader of the geometry file: one record a line, free format, `#` starts a
// comment. Chains first take their pieces in order; the names that supports,
// loads and sizes refer to are resolved once the whole file is read.
#include "read.hpp"

#include "common/error.hpp"
#include "common/lines.hpp"

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

namespace bgmesh {

namespace {

// A record: its line and its words.
struct Record {
    // The line goes along with the words because conditions are resolved after reading, when their
    // messages must still name the place.
    int line = 0;
    std::vector<std::string> words;
    std::string rest; // the text after the keyword (a title)
};

// The state shared by the helpers below. It refers to the caller's Geometry and does not own it,
// so the Geometry must outlive the Reader.
struct Reader {
    Geometry& g;
    std::vector<Record> conditions; // support, traction, pressure, force, size with names

    // "<file>, line <n>: <message>"; "<file>: <message>" for a file without records.
    [[noreturn]] void fail(int line, const std::string& message) const {
        if (line == 0) common::fail("%s: %s", g.file.c_str(), message.c_str());
        common::fail("%s, line %d: %s", g.file.c_str(), line, message.c_str());
    }
    // Word k must exist: callers check the number of words first, since the access itself has no
    // bounds check.
    double number(const Record& r, std::size_t k) const {
        double v = 0;
        if (!common::parse_real(r.words[k], v))
            fail(r.line, "\"" + r.words[k] + "\" is not a finite number");
        return v;
    }
    // Both limits include the keyword: a line record of keyword, name, x and y has 4 words.
    void count(const Record& r, std::size_t least, std::size_t most, const char* form) const {
        if (r.words.size() < least || r.words.size() > most)
            fail(r.line, std::string(r.words[0]) + " takes " + form);
    }
};

// Coordinates beyond this magnitude are refused: their squares and the
// model file's 15 columns would not hold them.
constexpr double largest_coordinate = 1e9;
// An arc's end lies at its radius to this relative tolerance.
constexpr double radius_tolerance = 1e-6;

// Reads the pair from words k and k + 1, so the caller must have made sure of both.
Point coordinate(const Reader& rd, const Record& r, std::size_t k) {
    Point p{rd.number(r, k), rd.number(r, k + 1)};
    if (std::fabs(p.x) > largest_coordinate || std::fabs(p.y) > largest_coordinate)
        rd.fail(r.line, common::format("the point (%g, %g) lies beyond the coordinates' range "
                                       "of +-%g",
                                       p.x, p.y, largest_coordinate));
    return p;
}

// Pieces and points share this one map, so a name means a single thing when a condition refers to
// it. emplace leaves an existing entry alone, which is how the message can give the line of the
// first use.
void check_name(const Reader& rd, const Record& r, const std::string& name,
                std::map<std::string, int>& names) {
    auto [it, fresh] = names.emplace(name, r.line);
    if (!fresh)
        rd.fail(r.line, "the name " + name + " is given on line " + std::to_string(it->second) +
                            " already");
}

// The piece of a line or arc record, from the end of the chain so far.
void add_piece(Reader& rd, const Record& r, std::map<std::string, int>& names) {
    Geometry& g = rd.g;
    // A piece takes its start from the chain, so one must be open. The main loop has already made
    // sure that the chain's start point was read.
    if (g.chains.empty() || g.chains.back().line == 0)
        rd.fail(r.line, r.words[0] + " before the start of an outline or a hole");
    Chain& chain = g.chains.back();
    Piece p;
    p.name = r.words[1];
    p.line = r.line;
    p.chain = static_cast<int>(g.chains.size()) - 1;
    // Copying the previous end bit for bit gives consecutive pieces an identical corner; the exact
    // crossing test would see even a tiny gap as two separate points.
    p.a = chain.pieces.empty() ? chain.start : g.pieces[chain.pieces.back()].b;
    check_name(rd, r, p.name, names);
    if (r.words[0] == "line") {
        rd.count(r, 4, 4, "a name and the end point: line <name> <x> <y>");
        p.b = coordinate(rd, r, 2);
        // Exact equality is enough to keep the squared length from being zero for coordinates that
        // coincide; piece_distance divides by it.
        if (p.b.x == p.a.x && p.b.y == p.a.y)
            rd.fail(r.line, "the line " + p.name + " has zero length");
    } else {
        rd.count(r, 6, 7,
                 "a name, the end point and the centre: arc <name> <x> <y> <cx> <cy> [cw]");
        p.shape = Shape::arc;
        p.b = coordinate(rd, r, 2);
        p.c = coordinate(rd, r, 4);
        bool cw = r.words.size() == 7;
        if (cw && r.words[6] != "cw")
            rd.fail(r.line, "\"" + r.words[6] + "\" is not cw, the word of a clockwise arc");
        // The radius comes from the start alone. The end is kept as written, and need only agree
        // with the radius to the tolerance: at radius 100 it may be off by 1e-4.
        p.r = std::hypot(p.a.x - p.c.x, p.a.y - p.c.y);
        if (!(p.r > 0)) rd.fail(r.line, "the arc " + p.name + " starts at its centre");
        double rb = std::hypot(p.b.x - p.c.x, p.b.y - p.c.y);
        // Written as a negated <= so that a NaN would be refused as well.
        if (!(std::fabs(rb - p.r) <= radius_tolerance * p.r))
            rd.fail(r.line, common::format("the arc %s ends at %.9g from its centre, not at its "
                                           "radius %.9g (the distance of its start)",
                                           p.name.c_str(), rb, p.r));
        p.from = std::atan2(p.a.y - p.c.y, p.a.x - p.c.x);
        double to = std::atan2(p.b.y - p.c.y, p.b.x - p.c.x);
        constexpr double turn = 2 * std::numbers::pi;
        // The raw difference may have the wrong sign for the direction asked for. From 135 to -135
        // degrees it is -270: clockwise keeps that, while counterclockwise adds a turn and sweeps
        // 90.
        double span = to - p.from; // in (-2 pi, 2 pi)
        // Equal start and end mean a full circle, not an empty arc, so the span is set to exactly
        // one turn in the arc's direction.
        bool whole = p.a.x == p.b.x && p.a.y == p.b.y;
        if (cw) {
            while (span >= 0) span -= turn;
            if (whole) span = -turn;
        } else {
            while (span <= 0) span += turn;
            if (whole) span = turn;
        }
        p.span = span;
    }
    // The index is taken before the piece is appended, so it is the position the piece is about to
    // get.
    chain.pieces.push_back(static_cast<int>(g.pieces.size()));
    g.pieces.push_back(p);
}

// The chain that ends here closes on its start point.
void close_chain(const Reader& rd, int line) {
    const Geometry& g = rd.g;
    if (g.chains.empty()) return;
    const Chain& c = g.chains.back();
    const char* what = c.hole ? "a hole" : "the outline";
    if (c.line == 0) return;
    if (c.pieces.empty()) rd.fail(line, std::string(what) + " ends before its first piece");
    const Piece& last = g.pieces[c.pieces.back()];
    // The comparison is exact, without a tolerance: the last piece must repeat the start's
    // coordinates. Written as 1 or 1.0 they parse to the same number, but 0.999999 does not close
    // on 1.
    if (last.b.x != c.start.x || last.b.y != c.start.y)
        rd.fail(last.line,
                common::format("%s does not close: its last piece %s ends at (%g, %g), "
                               "not at its start (%g, %g)",
                               what, last.name.c_str(), last.b.x, last.b.y, c.start.x, c.start.y));
}

// Gives the index, or -1 for an unknown name, so that resolve can look in both tables and then see
// which one knew it.
int find(const std::map<std::string, int>& index, const std::string& name) {
    auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
}

// The supports, loads and sizes on their named pieces and points.
void resolve(Reader& rd) {
    Geometry& g = rd.g;
    // The tables hold positions in g.pieces and g.points, which no longer grow at this point. As
    // check_name keeps the names unique, at most one of the two lookups succeeds.
    std::map<std::string, int> pieces, points;
    for (std::size_t k = 0; k < g.pieces.size(); ++k) pieces[g.pieces[k].name] = k;
    for (std::size_t k = 0; k < g.points.size(); ++k) points[g.points[k].name] = k;
    for (const Record& r : rd.conditions) {
        const std::string& key = r.words[0];
        // The names start after the keyword and its values: one value for support, pressure and
        // size, two for traction and force.
        std::size_t first = key == "support" || key == "pressure" || key == "size" ? 2 : 3;
        for (std::size_t k = first; k < r.words.size(); ++k) {
            const std::string& name = r.words[k];
            int piece = find(pieces, name), point = find(points, name);
            if (piece < 0 && point < 0) rd.fail(r.line, "there is no piece or point named " + name);
            if (key == "support") {
                // The flags are combined with or, so supports add up: x on one record and y on
                // another give 1 | 2 = 3, the same as xy. Repeating a support changes nothing.
                int fix = r.words[1] == "x" ? fix_x : r.words[1] == "y" ? fix_y : fix_x | fix_y;
                (piece >= 0 ? g.pieces[piece].fix : g.points[point].fix) |= fix;
            } else if (key == "traction" || key == "pressure") {
                if (piece < 0)
                    rd.fail(r.line, "the " + key + " needs a piece, and " + name + " is a point");
                Piece& p = g.pieces[piece];
                // A piece holds a single load, so a second one is refused instead of replacing the
                // first. This also catches a name repeated within one record.
                if (p.loaded)
                    rd.fail(r.line, "the piece " + name + " is loaded on line " +
                                        std::to_string(p.load_line) + " already");
                if (key == "traction" && p.shape == Shape::arc)
                    rd.fail(r.line, "a traction needs a straight piece, and " + name +
                                        " is an arc (a pressure may load it)");
                p.loaded = true;
                p.load_line = r.line;
                p.pressure = key == "pressure";
                if (p.pressure)
                    p.p = rd.number(r, 1);
                else {
                    p.tx = rd.number(r, 1);
                    p.ty = rd.number(r, 2);
                }
            } else if (key == "force") {
                if (point < 0)
                    rd.fail(r.line, "a force needs a point, and " + name + " is a piece");
                NamedPoint& q = g.points[point];
                // Unlike loads on pieces, forces on a point add up: (1, 0) and (0, 2) leave (1,
                // 2). Only the line of the last record is kept.
                q.fx += rd.number(r, 1);
                q.fy += rd.number(r, 2);
                q.force = true;
                q.force_line = r.line;
            } else {
                // Each name on the record gets an entry of its own with the same h, and exactly
                // one of piece and point is set; the other stays -1.
                LocalSize s;
                s.h = rd.number(r, 1);
                if (piece >= 0)
                    s.piece = piece;
                else
                    s.point = point;
                g.sizes.push_back(s);
            }
        }
    }
}

Record split(const std::string& raw, int line) {
    Record r;
    r.line = line;
    // Without a # find returns npos, and substr then takes the whole line. The cut comes first, so
    // a # ends a title too.
    std::string text = raw.substr(0, raw.find('#'));
    std::istringstream words(text);
    std::string w;
    while (words >> w) r.words.push_back(w);
    if (!r.words.empty()) {
        // The title is cut from the text instead of being joined from the words, so spaces inside
        // it survive. From \"title  Plate  A \" the rest is \"Plate  A\". The \r in the sets drops
        // the carriage return of a CRLF line end.
        std::size_t at = text.find(r.words[0]) + r.words[0].size();
        std::size_t b = text.find_first_not_of(" \t\r", at);
        std::size_t e = text.find_last_not_of(" \t\r");
        if (b != std::string::npos && e >= b) r.rest = text.substr(b, e - b + 1);
    }
    return r;
}

} // namespace

// Reads the stream to its end, checks each record as it comes, then resolves the conditions and
// checks what the file as a whole must have. Any error ends in a failure, so a returned Geometry
// has an outline, a material, a default size and a support.
Geometry read_geometry(std::FILE* in, const std::string& name) {
    Geometry g;
    g.file = name;
    Reader rd{g, {}};
    std::string text;
    char buf[4096];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, in)) > 0) text.append(buf, got);
    // A short read can mean the end or an error; without this test a broken read would pass for a
    // shorter file.
    if (std::ferror(in)) common::fail("cannot read %s", name.c_str());
    std::map<std::string, int> names;
    bool title = false, material = false, size = false, grow = false;
    std::istringstream all(text);
    std::string raw;
    // last is the line of the latest record, for messages about the end of the file. It stays 0
    // when there is no record, and Reader::fail then leaves the line out.
    int line = 0, last = 0;
    bool expect_start = false;
    while (std::getline(all, raw)) {
        ++line;
        Record r = split(raw, line);
        if (r.words.empty()) continue;
        last = line;
        const std::string& key = r.words[0];
        // Checked ahead of all keywords, so nothing but blank lines and comments can stand between
        // a chain's head and its start, and no piece is added to a chain without one.
        if (expect_start && key != "start")
            rd.fail(line, "the " + std::string(g.chains.back().hole ? "hole" : "outline") +
                              " of line " + std::to_string(g.chains.back().line) +
                              " needs its start point next: start <x> <y>");
        auto once = [&](bool& seen, const char* what) {
            if (seen) rd.fail(line, std::string("a second ") + what + " record");
            seen = true;
        };
        if (key == "title") {
            once(title, "title");
            g.title = r.rest;
        } else if (key == "material") {
            once(material, "material");
            rd.count(r, 4, 4, "E, Poisson's ratio and the thickness: material <E> <nu> <t>");
            g.e = rd.number(r, 1);
            g.nu = rd.number(r, 2);
            g.t = rd.number(r, 3);
            // The negated comparisons here and below would refuse a NaN as well as values out of
            // range.
            if (!(g.e > 0)) rd.fail(line, common::format("E = %g is not > 0", g.e));
            if (!(g.nu > -1 && g.nu < 1))
                rd.fail(line, common::format("Poisson's ratio %g is not between -1 and 1", g.nu));
            if (!(g.t > 0)) rd.fail(line, common::format("the thickness %g is not > 0", g.t));
        } else if (key == "outline" || key == "hole") {
            rd.count(r, 1, 1, "no values; its start point follows: start <x> <y>");
            // The previous chain is checked before the new one is appended, as close_chain looks
            // at the last chain.
            close_chain(rd, line);
            if (key == "outline" && !g.chains.empty() && !g.chains[0].hole)
                rd.fail(line, "a second outline (the outline of line " +
                                  std::to_string(g.chains[0].line) + "); a hole starts with hole");
            if (key == "outline" && !g.chains.empty())
                rd.fail(line, "the outline comes after a hole: give it first");
            // Together with the refusal of a second outline this keeps the outline at index 0,
            // where outline_extent and inside_structure expect it.
            if (key == "hole" && g.chains.empty())
                rd.fail(line, "a hole before the outline: give the outline first");
            Chain c;
            c.hole = key == "hole";
            c.line = line;
            g.chains.push_back(c);
            expect_start = true;
        } else if (key == "start") {
            if (!expect_start) rd.fail(line, "start outside the head of an outline or a hole");
            rd.count(r, 3, 3, "the start point: start <x> <y>");
            g.chains.back().start = coordinate(rd, r, 1);
            expect_start = false;
        } else if (key == "line" || key == "arc") {
            // add_piece reads the name before it counts the words, so the name must be known to
            // exist here.
            if (r.words.size() < 2) rd.fail(line, key + " takes a name first");
            add_piece(rd, r, names);
        } else if (key == "point") {
            rd.count(r, 4, 4, "a name and the point: point <name> <x> <y>");
            check_name(rd, r, r.words[1], names);
            NamedPoint q;
            q.name = r.words[1];
            q.p = coordinate(rd, r, 2);
            q.line = line;
            g.points.push_back(q);
        } else if (key == "support") {
            if (r.words.size() < 3 ||
                (r.words[1] != "x" && r.words[1] != "y" && r.words[1] != "xy"))
                rd.fail(line, "support takes x, y or xy and the names it holds: support xy <name>");
            // Counts records, not the names on them; the count serves the check that there is at
            // least one support.
            ++g.supports;
            rd.conditions.push_back(r);
        } else if (key == "traction" || key == "force") {
            if (r.words.size() < 4)
                rd.fail(line, key + " takes two components and the names it acts on: " + key +
                                  " <x> <y> <name>");
            // The values are parsed here only for their errors, so that a bad number is reported
            // in file order; resolve parses them again when it stores them.
            rd.number(r, 1);
            rd.number(r, 2);
            rd.conditions.push_back(r);
        } else if (key == "pressure") {
            if (r.words.size() < 3)
                rd.fail(line, "pressure takes a value and the pieces it acts on: pressure <p> "
                              "<name>");
            rd.number(r, 1);
            rd.conditions.push_back(r);
        } else if (key == "size") {
            if (r.words.size() < 2) rd.fail(line, "size takes a size, and the names it holds at");
            double h = rd.number(r, 1);
            if (!(h > 0)) rd.fail(line, common::format("the size %g is not > 0", h));
            // Two words set the default size, which may be given once; with names the record is a
            // local size, may be repeated, and waits for resolve.
            if (r.words.size() == 2) {
                once(size, "default size");
                g.size = h;
            } else
                rd.conditions.push_back(r);
        } else if (key == "grow") {
            once(grow, "grow");
            rd.count(r, 2, 2, "the growth of a local size per unit of distance: grow <rate>");
            g.grow = rd.number(r, 1);
            // Zero is allowed. Without a grow record the default from Geometry stays.
            if (!(g.grow >= 0)) rd.fail(line, common::format("the growth %g is below 0", g.grow));
        } else
            rd.fail(line, "\"" + key + "\" is not a record of a geometry file");
    }
    // This comes before close_chain, which would otherwise complain about a missing first piece
    // when the start itself is missing.
    if (expect_start) rd.fail(last, "the file ends before the start point of the chain");
    close_chain(rd, last);
    if (g.chains.empty()) rd.fail(last, "the file has no outline");
    if (!material) rd.fail(last, "the file has no material record: material <E> <nu> <t>");
    if (!size) rd.fail(last, "the file has no default size: size <h>");
    // All pieces and points are known now, so a condition may stand above the records it names.
    resolve(rd);
    if (g.supports == 0) rd.fail(last, "the structure has no support: support <x|y|xy> <name>");
    // Only a missing title record falls back to the file's name; a title record without text
    // leaves the title empty.
    if (!title) g.title = name;
    return g;
}

} // namespace bgmesh
