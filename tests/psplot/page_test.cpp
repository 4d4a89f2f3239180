// End to end: the pages as encapsulated PostScript. Their opening lines;
// every kind of page rendered by Ghostscript upright and cropped to its
// bounding box; the colour error legend and a long title as the rendering
// shows them.
#include "run_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

using namespace psplot_test;

namespace {

const char* const eps_head = "%!PS-Adobe-2.0 EPSF-2.0\n%%BoundingBox: 0 0 580 829\n";
constexpr int box_width = 580, box_height = 829; // points of the bounding box
// The PostScript that turns the landscape drawing upright before the page.
const char* const upright = "<</Orientation 3>> setpagedevice";

using Rgb = std::array<int, 3>;
const Rgb white = {255, 255, 255};

// A picture at 72 dpi, one pixel a point, read from a binary PPM file.
struct Picture {
    int width = 0, height = 0;
    std::string rgb; // rows from the top, three bytes a pixel
    Rgb at(int col, int row) const {
        std::size_t i = 3 * (static_cast<std::size_t>(row) * width + col);
        return {static_cast<unsigned char>(rgb[i]), static_cast<unsigned char>(rgb[i + 1]),
                static_cast<unsigned char>(rgb[i + 2])};
    }
    // Whether columns c0..c1 of rows r0..r1 (inclusive, clipped to the
    // picture) are all white.
    bool blank(int c0, int c1, int r0, int r1) const {
        for (int r = std::max(r0, 0); r <= std::min(r1, height - 1); ++r)
            for (int c = std::max(c0, 0); c <= std::min(c1, width - 1); ++c)
                if (at(c, r) != white) return false;
        return true;
    }
};

// The picture of a P6 file as Ghostscript writes it (a comment line after
// the magic number); an empty picture when it is not one.
Picture read_ppm(const fs::path& p) {
    std::istringstream in(read_file(p));
    Picture pic;
    std::string magic, word;
    in >> magic;
    if (magic != "P6") return {};
    int fields[3] = {0, 0, 0};
    for (int k = 0; k < 3;) {
        in >> word;
        if (!in) return {};
        if (word[0] == '#') {
            std::getline(in, word);
            continue;
        }
        fields[k++] = std::stoi(word);
    }
    in.get(); // the one blank after the largest value
    pic.width = fields[0];
    pic.height = fields[1];
    pic.rgb.assign(std::istreambuf_iterator<char>(in), {});
    if (pic.rgb.size() != 3 * static_cast<std::size_t>(pic.width) * pic.height) return {};
    return pic;
}

// The page rendered upright at 72 dpi, cropped to its bounding box.
Picture render_upright(Workdir& w, const std::string& page) {
    std::string log;
    int rc = w.gs({"-dEPSCrop", "-sDEVICE=ppmraw", "-r72", "-sOutputFile=upright.ppm", "-c",
                   upright, "-f", page},
                  log);
    EXPECT_EQ(rc, 0) << page << "\n" << log;
    EXPECT_EQ(log.find("Error"), std::string::npos) << page << "\n" << log;
    return read_ppm(w.dir / "upright.ppm");
}

// Width and height of a PNG file from its header chunk; 0 0 when it is not one.
std::array<long, 2> png_size(const fs::path& p) {
    std::string s = read_file(p);
    if (s.size() < 24 || s.compare(1, 3, "PNG") != 0) return {0, 0};
    auto word = [&](std::size_t at) {
        long v = 0;
        for (std::size_t k = 0; k < 4; ++k) v = v * 256 + static_cast<unsigned char>(s[at + k]);
        return v;
    };
    return {word(16), word(20)};
}

// The landscape drawing's point (x, y) lies at (577 - y, 14 + x) of the
// portrait page; the upright picture shows it at column 14 + x, row 577 - y.
int column_of(double x) {
    return static_cast<int>(14 + x);
}
int row_of(double y) {
    return static_cast<int>(577 - y);
}

// The left edge, in points of the drawing, of the legend the page draws: its
// origin times the legend scale times the page unit of 0.24; -1 for none.
double legend_left(const std::string& page) {
    std::size_t at = page.find(" scale /Times-Roman findfont 12 scalefont    setfont ");
    if (at == std::string::npos) return -1;
    double scale = 0;
    int x = 0;
    std::sscanf(page.c_str() + page.rfind('\n', at) + 1, "%lf", &scale);
    std::sscanf(page.c_str() + page.find("setfont ", at) + 8, "%d", &x);
    return x * scale * 0.24;
}

const char* const cases[] = {"mesh", "grey", "colour", "domain", "stress"};

class PsplotPage : public ::testing::TestWithParam<const char*> {};

} // namespace

// Every page drawn opens with the two structuring lines of an encapsulated
// page, in column 1 and spelt as readers match them.
TEST_P(PsplotPage, OpensWithTheEncapsulatedHeader) {
    Workdir w;
    ASSERT_EQ(w.psplot(prepare(w, GetParam())), 0) << w.console;
    int drawn = 0;
    for (int v = 1; v <= 4; ++v) {
        std::string page = read_file(w.dir / page_name(v));
        if (page == untouched) continue;
        ++drawn;
        EXPECT_EQ(page.substr(0, std::string(eps_head).size()), eps_head) << page_name(v);
    }
    EXPECT_GT(drawn, 0);
}

// Every page drawn renders without an interpreter error: upright, as a
// landscape picture with ink on it, and cropped to its bounding box, as a
// portrait one of the box's size; what it draws lies inside that box.
TEST_P(PsplotPage, RendersUprightAndCroppedToItsBoundingBox) {
    if (!have_ghostscript()) GTEST_SKIP() << "gs is not on PATH";
    Workdir w;
    ASSERT_EQ(w.psplot(prepare(w, GetParam())), 0) << w.console;
    for (int v = 1; v <= 4; ++v) {
        const std::string page = page_name(v);
        if (read_file(w.dir / page) == untouched) continue;
        std::string log;
        int rc = w.gs({"-dEPSCrop", "-sDEVICE=png16m", "-r72", "-sOutputFile=upright.png", "-c",
                       upright, "-f", page},
                      log);
        EXPECT_EQ(rc, 0) << page << "\n" << log;
        EXPECT_EQ(log.find("Error"), std::string::npos) << page << "\n" << log;
        EXPECT_EQ(png_size(w.dir / "upright.png"), (std::array<long, 2>{box_height, box_width}))
            << page;
        rc = w.gs({"-dEPSCrop", "-sDEVICE=png16m", "-r72", "-sOutputFile=eps.png", page}, log);
        EXPECT_EQ(rc, 0) << page << "\n" << log;
        EXPECT_EQ(log.find("Error"), std::string::npos) << page << "\n" << log;
        EXPECT_EQ(png_size(w.dir / "eps.png"), (std::array<long, 2>{box_width, box_height}))
            << page;
        Picture pic = render_upright(w, page);
        ASSERT_EQ(pic.width, box_height) << page;
        EXPECT_FALSE(pic.blank(0, pic.width - 1, 0, pic.height - 1)) << page;
        // the box of the ink on the page, not empty and within the bounding box
        std::string box;
        w.gs({"-sDEVICE=bbox", page}, box);
        std::size_t at = box.find("%%HiResBoundingBox:");
        ASSERT_NE(at, std::string::npos) << box;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ASSERT_EQ(std::sscanf(box.c_str() + at, "%%%%HiResBoundingBox: %lf %lf %lf %lf", &x0, &y0,
                              &x1, &y1),
                  4);
        EXPECT_GT(x1 - x0, 100) << page;
        EXPECT_GT(y1 - y0, 100) << page;
        EXPECT_GE(x0, 0) << page;
        EXPECT_GE(y0, 0) << page;
        EXPECT_LE(x1, box_width) << page << "\n" << box;
        EXPECT_LE(y1, box_height) << page << "\n" << box;
    }
}

INSTANTIATE_TEST_SUITE_P(Plate, PsplotPage, ::testing::ValuesIn(cases));

// A colour error page whose largest error is 3 %: eleven boxes of eleven
// distinct colours from white to magenta, labelled 0.00 % to 3.00 % in
// steps of a tenth, each the colour an element of that error is filled
// with; the rendering shows the eleven colours.
TEST(PsplotPage, ColourLegendSpansTheLargestError) {
    Workdir w;
    prepare(w, "colour");
    // element k of the 16 has the error 3 k / 16 %: 1.5 % for k = 8, 3 % for k = 16
    std::string errors;
    for (int k = 1; k <= 16; ++k) errors += std::to_string(3.0 * k / 16) + "\n";
    write_file(w.dir / "error.dat", errors);
    ASSERT_EQ(w.psplot("0.3\nt\nt\nf\n1\nf\nf\nf\nf\n0\nt\nt\n1\nthree percent\n"), 0) << w.console;
    const std::string page = read_file(w.dir / "pltf1.plt");
    std::vector<std::array<double, 3>> boxes, fills;
    std::vector<std::string> labels;
    for (const std::string& line : lines_of(page)) {
        std::array<double, 3> c{};
        char label[32];
        if (std::sscanf(line.c_str(), "  1. setlinewidth %lf %lf %lf setrgbcolor", &c[0], &c[1],
                        &c[2]) == 3)
            boxes.push_back(c);
        else if (std::sscanf(line.c_str(), " closepath gsave %lf %lf %lf setrgbcolor", &c[0], &c[1],
                             &c[2]) == 3)
            fills.push_back(c);
        else if (std::sscanf(line.c_str(), " fill grestore 0 setgray stroke 17 0 m (%31[^)]",
                             label) == 1)
            labels.push_back(label);
    }
    ASSERT_EQ(boxes.size(), 11u) << page;
    ASSERT_EQ(labels.size(), 11u) << page;
    ASSERT_EQ(fills.size(), 17u) << page; // 16 triangles and the quadrilateral
    EXPECT_EQ(std::set(boxes.begin(), boxes.end()).size(), 11u);
    for (int i = 0; i <= 10; ++i) {
        char want[16];
        std::snprintf(want, sizeof want, "%.2f%%", 0.3 * i);
        EXPECT_EQ(labels[i], want) << "box " << i;
        EXPECT_EQ(boxes[i][0], 1.0);
        EXPECT_EQ(boxes[i][2], 1.0);
        if (i > 0) EXPECT_LT(boxes[i][1], boxes[i - 1][1]) << "box " << i;
    }
    EXPECT_EQ(boxes[0][1], 1.0);
    EXPECT_EQ(boxes[10][1], 0.0);
    // the fills carry one decimal: element 8 (1.5 %) as box 5, element 16 (3 %) as box 10
    for (auto [element, box] : {std::pair{8, 5}, std::pair{16, 10}})
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(fills[element - 1][c], boxes[box][c], 0.05) << element;

    if (!have_ghostscript()) GTEST_SKIP() << "gs is not on PATH";
    Picture pic = render_upright(w, "pltf1.plt");
    ASSERT_EQ(pic.width, box_height);
    const double unit = legend_left(page) / 690; // points per legend unit
    std::set<Rgb> seen;
    for (int i = 0; i <= 10; ++i) {
        // the centre of box i: (6, 15 i + 6) from the legend origin (690, 331)
        Rgb c = pic.at(column_of((690 + 6) * unit), row_of((331 + 15 * i + 6) * unit));
        seen.insert(c);
        if (i == 0) EXPECT_EQ(c, white);
        if (i == 10) EXPECT_EQ(c, (Rgb{255, 0, 255}));
    }
    EXPECT_EQ(seen.size(), 11u);
}

// A title of 36 wide letters is set within its room: on the upright picture
// the band of the title is white from 4 points before the legend's left
// edge (or 12 before the page edge) to the edge, and the title is there.
TEST(PsplotPage, LongTitleStaysClearOfTheLegend) {
    if (!have_ghostscript()) GTEST_SKIP() << "gs is not on PATH";
    for (const char* name : {"mesh", "grey", "colour", "stress"}) {
        Workdir w;
        std::string answers = prepare(w, name);
        answers.erase(answers.rfind('\n', answers.size() - 2) + 1); // the last title
        answers += std::string(36, 'W') + "\n";
        ASSERT_EQ(w.psplot(answers), 0) << name << "\n" << w.console;
        int last = 4;
        while (last > 1 && read_file(w.dir / page_name(last)) == untouched) --last;
        const std::string page = page_name(last);
        Picture pic = render_upright(w, page);
        ASSERT_EQ(pic.width, box_height) << name;
        // the title's band: its baseline at 500, its letters up to 20 points
        // above, clear of the legend's top box at 497 and below
        const int top = row_of(520), bottom = row_of(499);
        double left = legend_left(read_file(w.dir / page));
        int clear_from = left < 0 ? column_of(829 - 14 - 12) : column_of(left - 4);
        EXPECT_TRUE(pic.blank(clear_from, pic.width - 1, top, bottom)) << name;
        EXPECT_FALSE(pic.blank(column_of(370), column_of(470), top, bottom)) << name;
    }
}
