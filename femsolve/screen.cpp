// Screening of renumbering trials: breadth-first level sizes of 64 start
// nodes at once, one bit of a word per start node.
//
// A trial numbers the nodes level by level. When it numbers the last node of
// level k, the node it is working on lies in level k-1, so the queue then
// holds at least the |L_k| nodes of level k: a trial from a start whose
// breadth-first levels include one of at least `best` nodes reaches that
// width and is abandoned. Such trials need not be walked one by one; the
// level sizes of 64 start nodes cost a few walks.
#include "femsolve.hpp"

#include <algorithm>

namespace femsolve {

namespace {

// Per-lane level sizes in bit slices: bit j of plane[p] is bit p of lane j's
// count. Models of 2^24 nodes or more are not screened, so no count wraps.
constexpr int planes = 24;

// Carry-save addition of three lane words: the bits of a + b + c lane by
// lane, `high` twice `low`.
inline void carry_save(std::uint64_t& high, std::uint64_t& low, std::uint64_t a, std::uint64_t b,
                       std::uint64_t c) {
    const std::uint64_t u = a ^ b;
    high = (a & b) | (u & c);
    low = u ^ c;
}

// Adds one to the count of every lane in a word, sixteen words at a time:
// they are added into the four lowest planes by carry-save adders (the
// planes are then of the ones, twos, fours and eights), which leaves one
// word of sixteens to ripple into the planes above; one word at a time, a
// carry into those planes would come with nearly every word, from one lane
// or another. Fewer words are added one by one.
struct LaneCounts {
    std::uint64_t plane[planes] = {};

    // Adds eight words into the ones, twos and fours; the eights they carry.
    std::uint64_t add_eight(const std::uint64_t* d) {
        std::uint64_t& ones = plane[0];
        std::uint64_t& twos = plane[1];
        std::uint64_t& fours = plane[2];
        std::uint64_t twos_a, twos_b, fours_a, fours_b, eights;
        carry_save(twos_a, ones, ones, d[0], d[1]);
        carry_save(twos_b, ones, ones, d[2], d[3]);
        carry_save(fours_a, twos, twos, twos_a, twos_b);
        carry_save(twos_a, ones, ones, d[4], d[5]);
        carry_save(twos_b, ones, ones, d[6], d[7]);
        carry_save(fours_b, twos, twos, twos_a, twos_b);
        carry_save(eights, fours, fours, fours_a, fours_b);
        return eights;
    }

    void add_sixteen(const std::uint64_t* d) {
        const std::uint64_t eights_a = add_eight(d), eights_b = add_eight(d + 8);
        std::uint64_t sixteens;
        carry_save(sixteens, plane[3], plane[3], eights_a, eights_b);
        ripple(4, sixteens);
    }

    // Adds the lanes in `carry` at plane `from`.
    void ripple(int from, std::uint64_t carry) {
        for (int p = from; p < planes && carry != 0; ++p) {
            const std::uint64_t next = plane[p] & carry;
            plane[p] ^= carry;
            carry = next;
        }
    }

    // The lanes whose count is at least `limit` (limit >= 0).
    std::uint64_t at_least(int limit) const {
        std::uint64_t greater = 0, equal = ~std::uint64_t{0};
        for (int p = planes - 1; p >= 0; --p) {
            const std::uint64_t bit = (limit >> p) & 1 ? ~std::uint64_t{0} : 0;
            greater |= equal & plane[p] & ~bit;
            equal &= ~(plane[p] ^ bit);
        }
        return greater | equal;
    }
};

// The level sizes of every lane, from the lanes that reached each node.
LaneCounts count_lanes(const std::uint64_t* words, int count) {
    LaneCounts sizes;
    int q = 0;
    for (; q + 16 <= count; q += 16) sizes.add_sixteen(words + q);
    for (; q < count; ++q) sizes.ripple(0, words[q]);
    return sizes;
}

// Where a node stands in the screen of one patch: never in the band, in it,
// out of it again while no running lane has reached it or a neighbour, or
// reached by every running lane (for good: the running lanes only shrink).
enum Standing : unsigned char { outside = 0, in_band = 1, dropped = 2, filled = 3 };

} // namespace

void size_screen(Screen& sc, int nn, const int* first, const int* list) {
    // Node nn pads the rows: never in a band, no lane, reached by every lane.
    alloc_array(sc.unreached, nn + 1LL, "screen");
    std::fill(sc.unreached.begin(), sc.unreached.end(), ~std::uint64_t{0});
    alloc_array(sc.level, nn + 1LL, "screen");
    alloc_array(sc.next_level, nn + 1LL, "screen");
    alloc_array(sc.state, nn + 1LL, "screen");
    sc.state[static_cast<std::size_t>(nn)] = filled;
    alloc_array(sc.touched, nn, "screen");
    alloc_array(sc.current, nn, "screen");
    alloc_array(sc.next, nn, "screen");
    alloc_array(sc.words, nn, "screen");
    // Each node's neighbours followed by nn, which ends the list; the trial
    // walks give node nn a mark that is never a start, so that the test of
    // a neighbour's mark also finds the end of the list.
    alloc_array(sc.from, nn + 1LL, "screen");
    alloc_array(sc.lists, static_cast<long long>(first[nn]) + nn, "screen");
    int most = 0;
    for (int u = 0; u < nn; ++u) {
        sc.from[u] = first[u] + u;
        std::copy(list + first[u], list + first[u + 1], sc.lists.begin() + sc.from[u]);
        sc.lists[static_cast<std::size_t>(first[u + 1] + u)] = nn;
        most = std::max(most, first[u + 1] - first[u]);
    }
    sc.from[nn] = first[nn] + nn;
    auto padded = [](int n) { return std::max(4, (n + 3) / 4 * 4); };
    sc.stride = most <= 16 ? std::max(4, (most + 1) / 2 * 2) : 0;
    alloc_array(sc.row_from, nn + 1LL, "screen");
    for (int u = 0; u < nn; ++u)
        sc.row_from[u + 1] =
            sc.row_from[u] + (sc.stride != 0 ? sc.stride : padded(first[u + 1] - first[u]));
    alloc_array(sc.rows, static_cast<long long>(sc.row_from[nn]), "screen");
    std::fill(sc.rows.begin(), sc.rows.end(), nn);
    for (int u = 0; u < nn; ++u)
        std::copy(list + first[u], list + first[u + 1], sc.rows.begin() + sc.row_from[u]);
}

namespace {

// The padded row of a node: `Stride` nodes, or as row_from says when 0.
template <int Stride> struct Rows {
    const int* rows;
    const int* row_from;
    const int* begin(int u) const {
        if constexpr (Stride != 0) return rows + static_cast<std::ptrdiff_t>(Stride) * u;
        return rows + row_from[u];
    }
    const int* end(int u) const {
        if constexpr (Stride != 0) return begin(u) + Stride;
        return rows + row_from[u + 1];
    }
};

// The lanes of four nodes.
inline std::uint64_t four(const std::uint64_t* level, const int* p) {
    return (level[p[0]] | level[p[1]]) | (level[p[2]] | level[p[3]]);
}

// The levels are found by pulling, not pushing: every node of the band (the
// nodes that some running lane has reached or is about to reach, and that
// not every running lane has reached) gathers the lanes of the present level
// from its neighbours, four (or two) at a time along its padded row, so a
// node costs one pass over its neighbours a level, without a test and a
// branch for each of them. The lanes that reached the band's nodes are
// counted after the pass, sixteen nodes at a time. A level word left from an
// earlier level never adds a lane: its lanes reached every neighbour a level
// later, which is before now.
template <int Stride>
std::uint64_t screen_patch(Screen& sc, const int* starts, int count, int best,
                           std::uint64_t tighter) {
    const Rows<Stride> rows{sc.rows.data(), sc.row_from.data()};
    std::uint64_t* unreached = sc.unreached.data(); // lanes that have not reached a node
    std::uint64_t* level = sc.level.data(); // lanes for which a node lies in the present level
    std::uint64_t* next_level = sc.next_level.data();
    unsigned char* state = sc.state.data();
    int* band = sc.current.data();
    int* next = sc.next.data();
    int* touched = sc.touched.data();
    std::uint64_t* words = sc.words.data(); // the lanes that reached each band node this level
    std::uint64_t active = count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
    std::uint64_t found = 0;
    int touched_count = 0, band_count = 0;
    auto join = [&](int v, int* list, int& size) {
        if (state[v] == outside) touched[touched_count++] = v;
        state[v] = in_band;
        list[size++] = v;
    };
    // The neighbours of a node that a running lane has reached for the
    // first time join the band, to be reached a level later.
    auto join_neighbours = [&](int u, int* list, int& size) {
        for (const int *p = rows.begin(u), *end = rows.end(u); p != end; ++p)
            if (state[*p] == outside || state[*p] == dropped) join(*p, list, size);
    };
    for (int j = 0; j < count; ++j) {
        const int s = starts[j];
        if (state[s] != in_band) join(s, band, band_count);
        level[s] = std::uint64_t{1} << j;
        unreached[s] = ~level[s];
    }
    for (int j = 0; j < count; ++j) join_neighbours(starts[j], band, band_count);
    while (band_count > 0 && active != 0) {
        int next_count = 0;
        std::uint64_t arrived = 0;
        for (int q = 0; q < band_count; ++q) {
            const int v = band[q];
            std::uint64_t gathered = 0;
            const int* row = rows.begin(v);
            if constexpr (Stride != 0) {
                for (int k = 0; k + 4 <= Stride; k += 4) gathered |= four(level, row + k);
                if constexpr (Stride % 4 == 2)
                    gathered |= level[row[Stride - 2]] | level[row[Stride - 1]];
            } else {
                for (const int *p = row, *end = rows.end(v); p != end; p += 4)
                    gathered |= four(level, p);
            }
            const std::uint64_t before = unreached[v];
            const std::uint64_t lanes = gathered & before & active;
            next_level[v] = lanes;
            unreached[v] = before & ~lanes;
            arrived |= lanes;
            words[q] = lanes;
            if ((before & ~lanes & active) != 0)
                next[next_count++] = v;
            else
                state[v] = filled;
            if (lanes != 0 && (before & active) == active) join_neighbours(v, next, next_count);
        }
        const LaneCounts sizes = count_lanes(words, band_count);
        std::uint64_t wide = sizes.at_least(best);
        if (tighter != 0) wide |= sizes.at_least(best - 1) & tighter;
        wide &= active;
        found |= wide;
        // A lane stops when its level is wide enough or when it has reached
        // all it can; the band then keeps only what the others still need.
        const std::uint64_t stopped = wide | (active & ~arrived);
        active &= ~stopped;
        std::swap(level, next_level);
        std::swap(band, next);
        band_count = next_count;
        if (stopped != 0 && active != 0) {
            int kept = 0;
            for (int q = 0; q < band_count; ++q) {
                const int v = band[q];
                const std::uint64_t un = unreached[v] & active;
                bool keep = un != 0 && un != active;
                if (un == 0) state[v] = filled;
                if (un == active) {
                    for (const int *p = rows.begin(v), *end = rows.end(v); p != end && !keep; ++p)
                        keep = (~unreached[*p] & active) != 0;
                    if (!keep) state[v] = dropped;
                }
                if (keep) band[kept++] = v;
            }
            band_count = kept;
        }
    }
    for (int q = 0; q < touched_count; ++q) {
        const int v = touched[q];
        unreached[v] = ~std::uint64_t{0};
        level[v] = next_level[v] = 0;
        state[v] = outside;
    }
    return found;
}

} // namespace

std::uint64_t doomed_starts(Screen& sc, const int* starts, int count, int best,
                            std::uint64_t tighter) {
    if (sc.from.size() > std::size_t{1} << planes) return 0;
    switch (sc.stride) {
    case 4:
        return screen_patch<4>(sc, starts, count, best, tighter);
    case 6:
        return screen_patch<6>(sc, starts, count, best, tighter);
    case 8:
        return screen_patch<8>(sc, starts, count, best, tighter);
    case 10:
        return screen_patch<10>(sc, starts, count, best, tighter);
    case 12:
        return screen_patch<12>(sc, starts, count, best, tighter);
    case 14:
        return screen_patch<14>(sc, starts, count, best, tighter);
    case 16:
        return screen_patch<16>(sc, starts, count, best, tighter);
    default:
        return screen_patch<0>(sc, starts, count, best, tighter);
    }
}

} // namespace femsolve
