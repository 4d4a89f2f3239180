// Page coordinates of the nodes, extents, scale, offsets and the page mapping.
#include "page_support.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace psplot;
using psplot_test::PageCapture;

namespace {

// A listing in memory for the extents block.
struct Listing {
    char* buffer = nullptr;
    std::size_t size = 0;
    explicit Listing(Plot& p) { p.listing = open_memstream(&buffer, &size); }
    std::string text(Plot& p) {
        std::fflush(p.listing);
        return std::string(buffer, size);
    }
    void close(Plot& p) {
        std::fclose(p.listing);
        p.listing = nullptr;
        std::free(buffer);
    }
};

const std::vector<std::array<double, 3>> box = {
    {0, 0, 0}, {4, 0, 1}, {4, 2, 2}, {0, 2, 3}, {1, -1, -2}};

} // namespace

TEST(PsplotProjection, ViewsOneToThreeTakeTwoCoordinateColumns) {
    struct {
        int first, second;
    } views[] = {{1, 2}, {1, 3}, {2, 3}};
    for (const auto& v : views) {
        PageCapture c;
        c.nodes(box);
        setga(c.p, false, v.first, v.second);
        for (std::size_t i = 0; i < box.size(); ++i) {
            EXPECT_EQ(c.p.prj[i][0], box[i][v.first - 1]);
            EXPECT_EQ(c.p.prj[i][1], box[i][v.second - 1]);
        }
        EXPECT_EQ(c.console(), " isoyes = F\n");
    }
}

TEST(PsplotProjection, ProjectedViewAsksTwoAnglesAndMatchesTheFlatViews) {
    // alpha 0, beta 0: u = x, v = z (view 2); alpha 90, beta 0: u = x, v = y (view 1)
    struct {
        const char* answers;
        int column;
    } cases[] = {{"0\n0\n", 2}, {"90\n\n 0 degrees\n", 1}};
    for (const auto& k : cases) {
        PageCapture c;
        c.nodes(box);
        c.answer(k.answers);
        setga(c.p, true, 0, 0);
        for (std::size_t i = 0; i < box.size(); ++i) {
            EXPECT_NEAR(c.p.prj[i][0], box[i][0], 1e-12);
            EXPECT_NEAR(c.p.prj[i][1], box[i][k.column], 1e-12);
        }
        EXPECT_EQ(c.console(), " isoyes = T\n input vertical angle\n input horizontal angle\n");
    }
    // beta 90: u = -y, v = sin(alpha) x + cos(alpha) z
    PageCapture c;
    c.nodes(box);
    c.answer("30\n90\n");
    setga(c.p, true, 0, 0);
    for (std::size_t i = 0; i < box.size(); ++i) {
        EXPECT_NEAR(c.p.prj[i][0], -box[i][1], 1e-12);
        EXPECT_NEAR(c.p.prj[i][1], 0.5 * box[i][0] + std::sqrt(0.75) * box[i][2], 1e-12);
    }
}

TEST(PsplotProjection, AutoScaleFitsTheSmallerCandidateAndCentres) {
    PageCapture c;
    c.nodes(box);
    c.p.area_width = plot_width;
    c.p.area_height = plot_height;
    c.p.auto_scale = true;
    Listing l(c.p);
    setga(c.p, false, 1, 2);
    maxmin(c.p);
    EXPECT_EQ(c.p.xmin, 0);
    EXPECT_EQ(c.p.xmax, 4);
    EXPECT_EQ(c.p.ymin, -1);
    EXPECT_EQ(c.p.ymax, 2);
    EXPECT_EQ(c.p.xdif, 4);
    EXPECT_EQ(c.p.ydif, static_cast<double>(1.1f) * 3);
    // across 230 / 4 = 57.5; up 180 / 3.3 = 54.5: the smaller wins
    EXPECT_DOUBLE_EQ(c.p.scale, 180 / (static_cast<double>(1.1f) * 3));
    EXPECT_DOUBLE_EQ(c.p.xoff, (250 - c.p.scale * 4) / 2);
    EXPECT_DOUBLE_EQ(c.p.yoff, (200 - c.p.scale * c.p.ydif) / 3 + c.p.scale);
    EXPECT_EQ(l.text(c.p),
              "\n\n max min values:       0.0000       4.0000      -1.0000       2.0000\n");
    l.close(c.p);
}

TEST(PsplotProjection, ASpanOfZeroLeavesTheOtherCandidate) {
    // all nodes on one x: the vertical candidate sets the scale
    PageCapture c;
    c.nodes({{5, 0, 0}, {5, 10, 0}});
    c.p.area_width = plot_width;
    c.p.area_height = plot_height;
    c.p.auto_scale = true;
    Listing l(c.p);
    setga(c.p, false, 1, 2);
    maxmin(c.p);
    EXPECT_DOUBLE_EQ(c.p.scale, 180 / (static_cast<double>(1.1f) * 10));
    // a plane model in view 2: a horizontal line a third of the way up
    c.nodes({{0, 0, 0}, {10, 3, 0}});
    setga(c.p, false, 1, 3);
    maxmin(c.p);
    EXPECT_DOUBLE_EQ(c.p.scale, 23);
    EXPECT_DOUBLE_EQ(c.p.yoff, 200.0 / 3);
    // a single node: both spans 0, scale 1e10, the node in the middle across
    c.nodes({{7, 7, 0}});
    setga(c.p, false, 1, 2);
    maxmin(c.p);
    EXPECT_EQ(c.p.scale, 1.0e10);
    setscale(c.p, c.p.xoff, c.p.yoff);
    EXPECT_NEAR(page_x(c.p, c.p.scale, 7), 125 * static_cast<double>(11.811025f), 2);
    l.close(c.p);
}

TEST(PsplotProjection, ManualScaleAndThePageMappingTowardZero) {
    PageCapture c;
    c.nodes(box);
    c.p.area_width = plot_width;
    c.p.area_height = plot_height;
    c.p.auto_scale = false;
    c.p.scale_factor = 1;
    Listing l(c.p);
    setga(c.p, false, 1, 2);
    maxmin(c.p);
    EXPECT_EQ(c.p.scale, 1);
    EXPECT_DOUBLE_EQ(c.p.xoff, (250 - 4) / 2.0);
    setscale(c.p, c.p.xoff, c.p.yoff);
    const double k = static_cast<double>(11.811025f);
    EXPECT_EQ(c.p.upmm, k);
    EXPECT_DOUBLE_EQ(c.p.xoffp, c.p.xoff * k);
    // one model unit is one mm, 11.811025 page units
    setscale(c.p, 0, 0);
    EXPECT_EQ(page_x(c.p, 1, 1), 11);
    EXPECT_EQ(page_x(c.p, 1, 10), 118);
    // -0.5 mm maps to -5, not -6
    EXPECT_EQ(page_x(c.p, 1, -0.5), -5);
    EXPECT_EQ(page_y(c.p, 1, 0.5), 5);
    EXPECT_EQ(page_x(c.p, 2, 100), 2362);
    l.close(c.p);
}
