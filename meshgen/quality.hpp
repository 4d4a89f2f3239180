// Shape measures of a triangle and the quality a generated mesh is held to.
#pragma once

#include "tables.hpp"

#include <vector>

namespace meshgen {

// The quality every generated element is held to: smallest corner angle and
// radius ratio 2r/R (1 for the equilateral triangle, 0 for a degenerate one)
// at least these, and no more of them below fair_angle than fair_share of
// the generated elements or fair_few, whichever is more (a small mesh may
// have a poor element or two). A mesh that falls short is mended up to
// fair_angle.
constexpr double least_angle = 20; // degrees
constexpr double least_ratio = 0.3;
constexpr double fair_angle = 30; // degrees
constexpr double fair_share = 0.01;
constexpr int fair_few = 2;

// Smallest corner angle (degrees) and radius ratio of a triangle; both 0
// for a triangle of zero area or a clockwise one.
struct Shape {
    double angle = 0;
    double ratio = 0;
};
Shape shape(Point a, Point b, Point c);

// The sine of the smallest corner angle, 0 where shape gives 0: it orders
// triangles as their smallest angle does (that angle is at most 60 degrees),
// without the arcsine.
double smallest_sine(Point a, Point b, Point c);

// Shape of element e (index from 0) of the model m.
Shape element_shape(const model::Model& m, int e);

// Per element of the generated mesh (index from 0): 1 when it is a
// background element of bg copied unchanged (the first knt_bg elements are
// the copies, in background order, until post-processing changes them), else 0.
std::vector<char> copied_elements(const Generated& g, const model::Model& bg);

// True when the generated elements that are not copies (copied) meet the
// least angle and ratio and the fair share.
bool meets_quality(const model::Model& m, const std::vector<char>& copied);

} // namespace meshgen
