// Writes a benchmark model for adapt: an n x n grid of squares over 10 x 10,
// two counterclockwise triangles a square, and its stress file with a smooth
// bending-like field (sx grows with y, changes sign at mid-height).
//   adapt_bench_model <project> [n]   (n = 187 gives 69 938 elements)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::printf("usage: adapt_bench_model <project> [n]\n");
        return 1;
    }
    const std::string project = argv[1];
    const int n = argc > 2 ? std::atoi(argv[2]) : 187;
    if (n < 1) {
        std::printf("n must be at least 1\n");
        return 1;
    }
    const double side = 10.0;
    auto node = [&](int i, int j) { return i * (n + 1) + j + 1; };
    const int nn = (n + 1) * (n + 1), ne = 2 * n * n;

    std::FILE* f = std::fopen((project + ".dat").c_str(), "w");
    std::FILE* s = std::fopen((project + ".str").c_str(), "w");
    if (!f || !s) {
        std::printf("cannot open %s.dat or %s.str\n", project.c_str(), project.c_str());
        return 1;
    }
    std::fprintf(f, "benchmark grid %d x %d\n%10.5f%10.5f\n", n, n, 0.0, 0.0);
    std::fprintf(f, "%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n%5d\n", nn, ne, 0, 1, 0, 2, 0, 0, 0, 0, 0,
                 0);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            std::fprintf(f, "%5d%15.5f%15.5f%15.5f\n", node(i, j), side * i / n, side * j / n, 0.0);
    int e = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            int a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
            std::fprintf(f, "%5d%5d%5d%5d%5d\n%5d%5d%5d%5d%5d\n", e + 1, a, b, c, 1, e + 2, a, c, d,
                         1);
            e += 2;
            // Stresses at the two centroids: sx = (L - x)(y - L/2), sxy = y(L - y)/4.
            const double h = side / n, x0 = i * h, y0 = j * h;
            const double cx[2] = {x0 + 2 * h / 3, x0 + h / 3}, cy[2] = {y0 + h / 3, y0 + 2 * h / 3};
            for (int k = 0; k < 2; ++k) {
                double sx = (side - cx[k]) * (cy[k] - side / 2), sy = 0.1 * sx;
                double sxy = cy[k] * (side - cy[k]) / 4;
                double c0 = (sx + sy) * 0.5,
                       r = std::sqrt((sx - sy) * (sx - sy) * 0.25 + sxy * sxy);
                std::fprintf(s, "%12.5e %12.5e %12.5e %12.5e %12.5e \n", sx, sy, sxy, c0 + r,
                             c0 - r);
            }
        }
    std::fprintf(f, "%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e\n", 1, 1, 0.3, 2.1e5, 1.0, 0.0, 0.0);
    std::fclose(f);
    std::fclose(s);
    std::printf("%s.dat: %d nodes, %d elements; %s.str\n", project.c_str(), nn, ne,
                project.c_str());
    return 0;
}
