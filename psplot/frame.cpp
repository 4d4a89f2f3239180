// The page file of a view: its name, the opening lines with the title, and
// the closing lines.
#include "common/error.hpp"
#include "psplot.hpp"

namespace psplot {

// Landscape points: where the title starts, the right edge of the bounding
// box, and the room kept free before the legend or that edge.
constexpr int title_x = 370;
constexpr int title_y = 500;
constexpr double page_right = 829 - 14;
constexpr double title_gap = 12;

namespace {

// The width in points a title may take: from title_x to the legend of the
// page, or to the right edge when there is none, less title_gap.
int title_room(const Plot& p) {
    double left = legend_left(p);
    return static_cast<int>((left >= 0 ? left : page_right) - title_gap - title_x);
}

} // namespace

void put_line(Plot& p, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), p.page);
    std::fputc('\n', p.page);
}

void opench(Plot& p, int view) {
    p.page_name = "pltf" + std::to_string(view) + ".plt";
    p.area_width = plot_width;
    p.area_height = plot_height;
}

// Asks the title, then creates or replaces the page file and writes the
// opening lines, the title and the scale line. The title comes first so that
// a run ending at its answer leaves the page file as it was. The page is an
// encapsulated one whose bounding box is the portrait page, 580 x 829
// points; the drawing on it is turned to landscape: its point (x, y) lies at
// (577 - y, 14 + x) of the portrait page.
void openg(Plot& p) {
    std::string title = ask_title(p.con, "enter the title");
    p.page = std::fopen(p.page_name.c_str(), "w");
    if (!p.page) common::fail("cannot open %s", p.page_name.c_str());
    put_line(p, "%!PS-Adobe-2.0 EPSF-2.0");
    put_line(p, "%%BoundingBox: 0 0 580 829");
    put_line(p, " /l {lineto} def /m {moveto}                              def 577 14 "
                "translate 90 rotate ");
    pborder(p, title);
}

// The title in 20-point Helvetica at (370, 500) of the landscape page, then
// the page unit of 1/300 inch. The title is written without its trailing
// blanks; one wider than its room (as the interpreter measures it, in the
// font it has) is set smaller, to the size that fills the room. Parentheses
// and backslashes of the title are escaped so that it stays one string.
void pborder(Plot& p, const std::string& title) {
    put_line(p, "  /Helvetica findfont 20 scalefont setfont " + std::to_string(title_x) + " " +
                    std::to_string(title_y) + "     m");
    std::string s = " (";
    for (char c : title.substr(0, title.find_last_not_of(' ') + 1)) {
        if (c == '(' || c == ')' || c == '\\') s.push_back('\\');
        s.push_back(c);
    }
    s += ") gsave dup stringwidth pop " + std::to_string(title_room(p)) +
         " 2 copy gt {exch div dup scale} {pop pop} ifelse show grestore 2 setlinewidth stroke";
    put_line(p, s);
    put_line(p, " .24 .24 scale newpath");
}

// A field plot ends with showpage alone; a plain one strokes what is still
// open (the strings, the links) first.
void closing(Plot& p) {
    if (p.error_plot || p.stress_plot) {
        put_line(p, "  showpage");
    } else {
        put_line(p, "   stroke 4.2 4.2 scale");
        put_line(p, " showpage ");
    }
    bool bad = std::ferror(p.page) != 0;
    if (std::fclose(p.page) != 0) bad = true;
    p.page = nullptr;
    if (bad) common::fail("cannot write %s", p.page_name.c_str());
}

} // namespace psplot
