// Element outlines, fills, legends, links, strings and numbers, line by line.
// The page mapping is the identity (one page unit per model unit).
#include "page_support.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

using namespace psplot;
using psplot_test::PageCapture;

namespace {

// Node k at (100 k, 10 k).
std::vector<std::array<double, 3>> row_of_nodes(int n) {
    // Numbering starts at 1 while the vector starts at 0, so element k - 1 holds node k. The
    // coordinates then name the node in expected lines: "   500   50" can only be node 5. All
    // nodes have z = 0.
    std::vector<std::array<double, 3>> nodes;
    for (int k = 1; k <= n; ++k) nodes.push_back({100.0 * k, 10.0 * k, 0});
    return nodes;
}

// The right triangle (0,0), (300,0), (0,300), centroid (100,100).
void triangle(PageCapture& c) {
    // Coordinates and projections are set together here, so the drawing routines can be called
    // without a projection step.
    c.nodes({{0, 0, 0}, {300, 0, 0}, {0, 300, 0}});
    c.p.model.ne = 1;
    // An element takes four entries: its three corner nodes, then a fourth that is 1 in these
    // tests. Corner 3 is (0,300), which is why triangle outlines below open with "     0  300 m ".
    c.p.model.nod = {1, 2, 3, 1};
    // One row per element, six columns per row. fill_lines replaces these rows, so the zeros
    // matter only to tests that draw the triangle directly.
    c.p.val = {{0, 0, 0, 0, 0, 0}};
}

// The runs of blanks belong to the expected output, since lines are compared as whole strings. In
// PostScript fill consumes the current path; the gsave before it and the grestore after it keep
// the path for the closing stroke.
const char* grey_tail = " setgray fill                  grestore stroke ";
const char* colour_tail = " setrgbcolor fill        grestore stroke ";

// The level is passed with its own leading blank, " 0.6", because nothing is inserted between the
// parts.
std::string grey_line(const char* g) {
    return std::string(" closepath gsave ") + g + grey_tail;
}
std::string colour_line(const char* rgb) {
    return std::string(" closepath gsave ") + rgb + colour_tail;
}

// The fill lines of elements 1..n drawn one after another with the given
// values in column 0 (and in the stress column).
std::vector<std::string> fill_lines(PageCapture& c, const std::vector<double>& values) {
    // Needs nodes 1 to 3 to exist already, which triangle() sees to. The elements all lie on those
    // same three nodes, so their outlines coincide and only the fills tell them apart.
    c.p.model.ne = static_cast<int>(values.size());
    // The table must have its full length before the loop, which sets the elements by their
    // zero-based index.
    c.p.model.nod.resize(model::nod_width * values.size());
    for (std::size_t e = 0; e < values.size(); ++e)
        model::set_element(c.p.model.nod, e, 1, 2, 3, 1);
    c.p.val.clear();
    // The value goes into all six columns, so the same helper serves error plots and any stress
    // component.
    for (double v : values) c.p.val.push_back({v, v, v, v, v, v});
    psplottri(c.p, 1);
    // lines() returns everything written since the capture was made, so a second call on the same
    // PageCapture would return the earlier fills as well. Tests therefore use a new capture for
    // each separate set.
    std::vector<std::string> fills;
    for (const auto& l : c.lines())
        if (l.find("closepath gsave") != std::string::npos) fills.push_back(l);
    return fills;
}

} // namespace

TEST(PsplotElements, OutlineStartsAtCornerThreeAndReturnsToIt) {
    PageCapture c;
    c.nodes(row_of_nodes(5));
    c.p.model.ne = 1;
    c.p.model.nod = {3, 4, 5, 1};
    psplottri(c.p, 1);
    // The corners are nodes 3, 4 and 5. Node 5 at (500,50) opens the path, nodes 3 and 4 follow,
    // and the last line returns to node 5 explicitly before the stroke.
    std::vector<std::string> want = {"   500   50 m ", "   300   30 l ", "   400   40 l ",
                                     "   500   50 l ", " stroke"};
    EXPECT_EQ(c.lines(), want);
}

TEST(PsplotElements, ReductionMovesEachCornerTowardsTheCentroid) {
    // A corner moves by r times its distance to the centroid. For r = 0.5 corner (0,300) goes to x
    // = 0 + 0.5 * 100 = 50 and y = 300 - 0.5 * 200 = 200. A negative r draws the same as 0, and r
    // = 1 collapses the outline to the centroid but still writes all five lines.
    struct {
        double r;
        std::vector<std::string> want;
    } cases[] = {
        {0, {"     0  300 m ", "     0    0 l ", "   300    0 l ", "     0  300 l ", " stroke"}},
        {-1, {"     0  300 m ", "     0    0 l ", "   300    0 l ", "     0  300 l ", " stroke"}},
        {0.5, {"    50  200 m ", "    50   50 l ", "   200   50 l ", "    50  200 l ", " stroke"}},
        {1, {"   100  100 m ", "   100  100 l ", "   100  100 l ", "   100  100 l ", " stroke"}},
    };
    for (const auto& k : cases) {
        // The page accumulates, so each case needs its own capture for the whole-page comparison
        // to hold.
        PageCapture c;
        triangle(c);
        c.p.reduction = k.r;
        psplottri(c.p, 1);
        EXPECT_EQ(c.lines(), k.want) << "reduction " << k.r;
    }
}

TEST(PsplotElements, QuadrilateralStartsAtCornerFourAndMayCarryTheCaption) {
    PageCapture c;
    c.nodes({{0, 0, 0}, {400, 0, 0}, {400, 200, 0}, {0, 200, 0}});
    c.p.model.nq = 1;
    // Four corners and a trailing entry, one more than a triangle takes. Corner 4 at (0,200) moves
    // halfway to the centroid and becomes the opening point (100,150).
    c.p.model.nodq = {1, 2, 3, 4, 1};
    c.p.reduction = 0.5; // centroid (200, 100)
    psplotquad(c.p, 1);
    std::vector<std::string> want = {"   100  150 m ", "   100   50 l ", "   300   50 l ",
                                     "   300  150 l ", "   100  150 l ", " stroke"};
    EXPECT_EQ(c.lines(), want);

    // The caption closes the quadrilateral step of a grey error plot only.
    struct {
        // Mode 7 gets the caption just as mode 0 does, so grey is not tied to the value 0 alone. A
        // domain plot suppresses the caption even in mode 0.
        bool error, domain;
        int mode;
        bool caption;
    } cases[] = {
        {true, false, 0, true}, {true, false, 7, true},   {true, false, 1, false},
        {true, true, 0, false}, {false, false, 0, false},
    };
    for (const auto& k : cases) {
        // No quadrilaterals are set up here, so the page holds the caption or nothing at all.
        PageCapture q;
        q.p.error_plot = k.error;
        q.p.domain_plot = k.domain;
        q.p.colour_mode = k.mode;
        psplotquad(q.p, 1);
        std::vector<std::string> caption = {" /Times-Roman findfont 50 scalefont setfont",
                                            " 1200 0 m (error plot) show"};
        EXPECT_EQ(q.lines(), k.caption ? caption : std::vector<std::string>{});
    }
}

TEST(PsplotShading, GreyBandsCompareWithSinglePrecisionEdges) {
    // exactly at an edge: below it for 0.1 0.2 0.3 0.4 0.6 0.8, above for 0.5 0.7 0.9
    struct {
        // The error is a double but the edges are floats. 0.1f is slightly more than 0.1, so 0.1
        // stays in the first band; 0.7f is slightly less than 0.7, so 0.7 is already in the next
        // one; 0.5 is exact in both and counts as reaching its edge.
        double e;
        float g;
    } cases[] = {
        {0.05, 1.0f}, {0.0999, 1.0f}, {0.1, 1.0f}, {0.15, 0.9f}, {0.2, 0.9f}, {0.3, 0.8f},
        {0.4, 0.7f},  {0.45, 0.6f},   {0.5, 0.5f}, {0.6, 0.5f},  {0.7, 0.3f}, {0.8, 0.3f},
        {0.9, 0.1f},  {0.95, 0.1f},   {1.0, 0.0f}, {5.0, 0.0f},  {0.0, 1.0f},
    };
    // The expected level is a float widened to double. Writing 0.9 instead of 0.9f would fail this
    // exact comparison.
    for (const auto& k : cases) EXPECT_EQ(grey_level(k.e), static_cast<double>(k.g)) << k.e;
}

TEST(PsplotShading, GreyErrorFillOfFiveFortyFiveAndHundredPercent) {
    PageCapture c;
    triangle(c);
    c.p.error_plot = true;
    // 5 %, 45 %, 100 %, 20 % and -45 % as error.dat gives them divided by 100
    auto fills = fill_lines(c, {0.05, 0.45, 1.0, 0.2, -0.45});
    // The sign is dropped: -0.45 gets the same 0.6 as 0.45. The value 0.2 sits just below its
    // single precision edge and so keeps the lighter 0.9.
    std::vector<std::string> want = {grey_line(" 1.0"), grey_line(" 0.6"), grey_line(" 0.0"),
                                     grey_line(" 0.9"), grey_line(" 0.6")};
    EXPECT_EQ(fills, want);
    // each fill is followed by the fill end
    auto lines = c.lines();
    EXPECT_EQ(lines[4], grey_line(" 1.0"));
    EXPECT_EQ(lines[5], " 0.0 setgray");
    EXPECT_EQ(lines[6], "     0  300 m ");
}

TEST(PsplotShading, ColourErrorFillScaledToTheLargestError) {
    PageCapture c;
    triangle(c);
    c.p.error_plot = true;
    c.p.colour_mode = 1;
    // Green falls by the error's share of errmax: 4 / 20 leaves 0.8, 10 / 20 leaves 0.5 and 20 /
    // 20 leaves 0. Red and blue stay at 1, giving white to magenta.
    c.p.errmax = 20;
    auto fills = fill_lines(c, {4, 20, 0, 10});
    std::vector<std::string> want = {colour_line("  1.0  0.8  1.0"), colour_line("  1.0  0.0  1.0"),
                                     colour_line("  1.0  1.0  1.0"),
                                     colour_line("  1.0  0.5  1.0")};
    EXPECT_EQ(fills, want);
}

TEST(PsplotShading, StressFillRedForCompressionGreenForTension) {
    PageCapture c;
    triangle(c);
    c.p.stress_plot = true;
    c.p.stress_component = 2;
    // Both signs share one scale, the larger magnitude of the two extremes, here 200. So -40 is 40
    // / 200 = 0.2 of full red and leaves green and blue at 0.8, while 100 is half of full green.
    // The value -200 is full red although it lies below valmin.
    c.p.valmin = -50;
    c.p.valmax = 200;
    auto fills = fill_lines(c, {-40, 100, 200, -200, 0});
    std::vector<std::string> want = {colour_line("  1.0  0.8  0.8"), colour_line("  0.5  1.0  0.5"),
                                     colour_line("  0.0  1.0  0.0"), colour_line("  1.0  0.0  0.0"),
                                     colour_line("  1.0  1.0  1.0")};
    EXPECT_EQ(fills, want);
}

TEST(PsplotShading, BrightnessOneTurnsEveryColourFillBlack) {
    PageCapture c;
    triangle(c);
    c.p.stress_plot = true;
    c.p.stress_component = 1;
    c.p.valmin = -50;
    c.p.valmax = 200;
    // Brightness 1 is the dark end of the scale: even the zero stress, white in the preceding
    // test, comes out black.
    c.p.brightness = 1;
    auto fills = fill_lines(c, {-40, 100, 0});
    for (const auto& f : fills) EXPECT_EQ(f, colour_line("  0.0  0.0  0.0"));
}

TEST(PsplotShading, ZeroRangeFillsWhite) {
    PageCapture e;
    triangle(e);
    e.p.error_plot = true;
    e.p.colour_mode = 1;
    // A field that is zero throughout gives the share 0 / 0. The exact comparison also makes sure
    // that no "nan" is written as a colour component.
    e.p.errmax = 0;
    EXPECT_EQ(fill_lines(e, {0, 0}), std::vector<std::string>(2, colour_line("  1.0  1.0  1.0")));
    PageCapture s;
    triangle(s);
    s.p.stress_plot = true;
    s.p.stress_component = 3;
    s.p.valmin = s.p.valmax = 0;
    EXPECT_EQ(fill_lines(s, {0, 0}), std::vector<std::string>(2, colour_line("  1.0  1.0  1.0")));
}

TEST(PsplotShading, DomainColoursAndNumbersOutsideTheTable) {
    PageCapture c;
    triangle(c);
    c.p.error_plot = true;
    // Domain numbers travel in the error column, so error_plot stays set and the numbers are
    // stored divided by 100 like percentages.
    c.p.domain_plot = true;
    // error.dat values 1, 3, 17, 16, 0, 29 stored divided by 100
    auto fills = fill_lines(c, {1 / 100.0, 3 / 100.0, 17 / 100.0, 16 / 100.0, 0.0, 29 / 100.0});
    // Number 17 shares the colour of 3, and 16 has the same grey as 0 and 29.
    std::vector<std::string> want = {
        colour_line("  0.0  0.0  1.0"), colour_line("  0.9  0.0  0.9"),
        colour_line("  0.9  0.0  0.9"), colour_line("  0.5  0.5  0.5"),
        colour_line("  0.5  0.5  0.5"), colour_line("  0.5  0.5  0.5")};
    EXPECT_EQ(fills, want);
    // every domain of the table gets its own colour from its stored value
    for (int d = 1; d <= 16; ++d) {
        // Each number is checked separately because scaling back is not exact: 7 / 100.0 * 100 is
        // slightly more than 7, and other numbers can land slightly below.
        PageCapture one;
        triangle(one);
        one.p.error_plot = one.p.domain_plot = true;
        // No colour has a component of -1, so a call that left the fill untouched could not pass.
        one.p.fill_rgb = {-1, -1, -1};
        one.p.val[0][0] = d / 100.0;
        shadedom(one.p, 1);
        std::array<double, 3> rgb{};
        // Stops before the comparison if the table has no such domain, where rgb might still hold
        // the zeros it started with.
        ASSERT_TRUE(domain_colour(d, rgb));
        EXPECT_EQ(one.p.fill_rgb, rgb) << "domain " << d;
    }
}

TEST(PsplotShading, PlainOutlinesWithoutAField) {
    PageCapture c;
    triangle(c);
    c.p.colour_mode = 1; // neither error_plot nor stress_plot: no fill at all
    psplottri(c.p, 1);
    EXPECT_EQ(c.lines().back(), " stroke");
    EXPECT_EQ(c.lines().size(), 5u);
}

TEST(PsplotLegend, GreyLegendBoxesAndLabels) {
    PageCapture c;
    c.p.error_plot = true;
    legend(c.p);
    auto lines = c.lines();
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0],
              "  4.2 4.2 scale /Times-Roman findfont 12 scalefont    setfont 711 331 translate");
    const char* grey[] = {" 1.0", " 0.9", " 0.8", " 0.7", " 0.6", " 0.5",
                          " 0.4", " 0.3", " 0.2", " 0.1", " 0.0"};
    const char* label[] = {"  0- 10", " 10- 20", " 20- 30", " 30- 40", " 40- 50", " 50- 60",
                           " 60- 70", " 70- 80", " 80- 90", " 90-100", "100-100"};
    // Each box has the same local coordinates because the label line ends by moving the origin up
    // 15 units. The last box, "100-100", stands for errors of 100 % and more.
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(lines[1 + 2 * i], std::string("  1. setlinewidth ") + grey[i] +
                                        " setgray   0 0 m             12 0 l 12 12 l 0 12 l "
                                        "closepath gsave");
        EXPECT_EQ(lines[2 + 2 * i], std::string(" fill grestore 0 setgray stroke 17 0 m (") +
                                        label[i] + "%) show 0 15 translate");
    }
}

TEST(PsplotLegend, StressLegendFromMinusToPlusTheLargerExtreme) {
    PageCapture c;
    c.p.stress_plot = true;
    c.p.valmin = -50;
    // The scale runs from -200 to 200 in ten steps of 40, so box 4 is -40, box 5 is 0 and box 6 is
    // 40. A negative label gives up its leading zero, "-.20E+03", to keep to eight columns.
    c.p.valmax = 200;
    legend(c.p);
    auto lines = c.lines();
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0],
              "  4.2 4.2 scale /Times-Roman findfont 12 scalefont    setfont 690 331 translate");
    const char* label[] = {"-.20E+03", "-.16E+03", "-.12E+03", "-.80E+02", "-.40E+02", "0.00E+00",
                           "0.40E+02", "0.80E+02", "0.12E+03", "0.16E+03", "0.20E+03"};
    // An empty entry means that the colour of that box is not checked.
    const char* rgb[] = {" 1.0 0.0 0.0", "", "", "", " 1.0 0.8 0.8", " 1.0 1.0 1.0",
                         " 0.8 1.0 0.8", "", "", "", " 0.0 1.0 0.0"};
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(lines[2 + 2 * i], std::string(" fill grestore 0 setgray stroke 17 0 m (") +
                                        label[i] + ") show 0 15 translate");
        if (*rgb[i]) {
            // The 18 characters of the line width command and the 12 of the colour make up the 30
            // compared; the padding after them is checked once, on the first box below.
            EXPECT_EQ(lines[1 + 2 * i].substr(0, 30), std::string("  1. setlinewidth ") + rgb[i]);
        }
    }
    EXPECT_EQ(lines[1], "  1. setlinewidth  1.0 0.0 0.0 setrgbcolor 0 0 m                      "
                        "                         12 0 l 12 12 l 0 12 l closepath gsave");
}

// The colour error legend of a largest error E: box i the colour of an
// element whose error is i E / 10, labelled with that error in percent,
// two decimals wide enough for E from 0.1 % up to 10^5 % (and for 0), the
// exponent form beyond; components with three decimals within 0 to 1.
TEST(PsplotLegend, ColourErrorLegendFromZeroToTheLargestError) {
    // The largest error sets the form for all eleven labels. For 20 they are five columns wide, so
    // 2 is written " 2.00"; 0.05 is too small for two decimals and switches the whole legend to
    // exponents.
    struct {
        double errmax;
        std::vector<const char*> labels;
    } cases[] = {
        {3,
         {"0.00", "0.30", "0.60", "0.90", "1.20", "1.50", "1.80", "2.10", "2.40", "2.70", "3.00"}},
        {3.16,
         {"0.00", "0.32", "0.63", "0.95", "1.26", "1.58", "1.90", "2.21", "2.53", "2.84", "3.16"}},
        {20,
         {" 0.00", " 2.00", " 4.00", " 6.00", " 8.00", "10.00", "12.00", "14.00", "16.00", "18.00",
          "20.00"}},
        {0.05,
         {"0.00E+00", "0.50E-02", "0.10E-01", "0.15E-01", "0.20E-01", "0.25E-01", "0.30E-01",
          "0.35E-01", "0.40E-01", "0.45E-01", "0.50E-01"}},
        {2e5,
         {"0.00E+00", "0.20E+05", "0.40E+05", "0.60E+05", "0.80E+05", "0.10E+06", "0.12E+06",
          "0.14E+06", "0.16E+06", "0.18E+06", "0.20E+06"}},
        {0,
         {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    };
    for (const auto& k : cases) {
        PageCapture c;
        c.p.error_plot = true;
        c.p.colour_mode = 1;
        c.p.errmax = k.errmax;
        legend(c.p);
        auto lines = c.lines();
        ASSERT_EQ(lines.size(), 23u);
        EXPECT_EQ(lines[0], "  4.2 4.2 scale /Times-Roman findfont 12 scalefont    setfont 690 "
                            "331 translate");
        for (int i = 0; i <= 10; ++i) {
            // magenta shaded by i / 10 at brightness 0: green 1 - i / 10, or white for E = 0
            char rgb[32];
            // The conditional has type double even when it picks the integer 1, as %5.3f requires.
            std::snprintf(rgb, sizeof rgb, " 1.000 %5.3f 1.000", k.errmax == 0 ? 1 : 1 - i / 10.0);
            EXPECT_EQ(lines[1 + 2 * i], std::string("  1. setlinewidth ") + rgb +
                                            " setrgbcolor 0 0 m                                  "
                                            "             12 0 l 12 12 l 0 12 l closepath gsave")
                << k.errmax << " box " << i;
            EXPECT_EQ(lines[2 + 2 * i], std::string(" fill grestore 0 setgray stroke 17 0 m (") +
                                            k.labels[i] + "%) show 0 15 translate")
                << k.errmax << " box " << i;
        }
    }
}

// The eleven boxes keep eleven distinct colours, each component within 0
// to 1, at brightnesses from 0 to 0.99, where the one decimal of the element
// fills would merge neighbours (0.071 and 0.145 of green at 0.3).
TEST(PsplotLegend, ColourErrorLegendKeepsElevenColoursAtEveryBrightness) {
    // The list stops short of 1, where the element fills all turn black and no distinct colours
    // could be expected.
    for (double brightness : {0.0, 0.3, 0.6, 0.9, 0.99}) {
        PageCapture c;
        c.p.error_plot = true;
        c.p.colour_mode = 1;
        c.p.errmax = 3;
        c.p.brightness = brightness;
        legend(c.p);
        std::set<std::string> colours;
        for (const auto& l : c.lines()) {
            // Only the box lines yield three numbers; the heading and the label lines are skipped.
            double r = -1, g = -1, b = -1;
            if (std::sscanf(l.c_str(), "  1. setlinewidth %lf %lf %lf setrgbcolor", &r, &g, &b) !=
                3)
                continue;
            // The 18 characters after the prefix are the three components, six characters each.
            // Collecting text instead of numbers counts the colours as they are written, after
            // rounding. The count of eleven also fails if no box line was recognised.
            colours.insert(l.substr(18, 18));
            for (double x : {r, g, b}) {
                EXPECT_GE(x, 0) << brightness;
                EXPECT_LE(x, 1) << brightness;
            }
        }
        EXPECT_EQ(colours.size(), 11u) << brightness;
    }
}

TEST(PsplotLegend, NoLegendWithoutAField) {
    PageCapture c;
    legend(c.p);
    EXPECT_TRUE(c.lines().empty());
}

TEST(PsplotLabels, LinksRunFromEndNodeTwoToEndNodeOne) {
    PageCapture c;
    c.nodes(row_of_nodes(7));
    c.p.model.nl = 2;
    // Three entries per link, the two end nodes first. The first link is 7 to 2, and the path
    // moves to node 2 at (200,20) before drawing to node 7.
    c.p.model.nodl = {7, 2, 1, 1, 3, 1};
    pltcbl(c.p, 1);
    std::vector<std::string> want = {" stroke newpath ", "   200   20 m   700   70 l ",
                                     "   300   30 m   100   10 l ", "  1   setlinecap",
                                     "  20  setlinewidth stroke"};
    EXPECT_EQ(c.lines(), want);
    // Without links even the opening "stroke newpath" and the line width must be absent.
    PageCapture none;
    none.nodes(row_of_nodes(7));
    pltcbl(none.p, 1);
    EXPECT_TRUE(none.lines().empty());
}

TEST(PsplotLabels, EachStringStartsWithItsOwnMoveAndIsStroked) {
    PageCapture c;
    c.nodes(row_of_nodes(12));
    c.p.model.nstr = 2;
    // Each count in ngs is one less than the number of nodes in its string: three nodes give 2,
    // two nodes give 1. Without its own move the second string would be joined to node 12 by a
    // line.
    c.p.model.ngs = {2, 1};
    c.p.model.nsnod = {{4, 9, 12}, {1, 2}};
    pltgst(c.p, 1);
    std::vector<std::string> want = {" stroke newpath",
                                     "   400   40 m",
                                     "   900   90 l ",
                                     "  1200  120 l ",
                                     "   100   10 m",
                                     "   200   20 l ",
                                     "  closepath 3 setlinewidth",
                                     " stroke"};
    EXPECT_EQ(c.lines(), want);
    PageCapture none;
    none.nodes(row_of_nodes(3));
    pltgst(none.p, 1);
    EXPECT_TRUE(none.lines().empty());
}

TEST(PsplotLabels, NodeNumbersFromOneThousandAreAsterisks) {
    PageCapture c;
    // All nodes share one point, so the lines differ only in the number. After the font line,
    // lines[k] belongs to node k, and 999 is the last number that fits the three columns.
    c.nodes(std::vector<std::array<double, 3>>(1001, {1, 2, 0}));
    c.p.number_nodes = true;
    nodnum(c.p, 1);
    auto lines = c.lines();
    ASSERT_EQ(lines.size(), 1002u);
    EXPECT_EQ(lines[0], "  /Helvetica findfont                                  10 .24 div "
                        "scalefont setfont ");
    EXPECT_EQ(lines[1], "     1    2 m  (  1) show ");
    EXPECT_EQ(lines[999], "     1    2 m  (999) show ");
    EXPECT_EQ(lines[1000], "     1    2 m  (***) show ");
    EXPECT_EQ(lines[1001], "     1    2 m  (***) show ");
    PageCapture off;
    off.nodes(std::vector<std::array<double, 3>>(3, {1, 2, 0}));
    nodnum(off.p, 1);
    EXPECT_TRUE(off.lines().empty());
}

TEST(PsplotLabels, ElementNumbersAtTheCentroidWithoutReduction) {
    PageCapture c;
    triangle(c);
    c.p.number_elements = true;
    // The label stands at the mean of the corners, (0 + 300 + 0) / 3 = 100 in both directions,
    // with a reduction set.
    c.p.reduction = 0.5;
    elemno(c.p, 1);
    // Font and number share one line here, and the number has five columns where nodnum uses
    // three.
    std::vector<std::string> want = {
        "  /courier findfont 100 scalefont setfont   100  100 m  (    1) show"};
    EXPECT_EQ(c.lines(), want);
}
