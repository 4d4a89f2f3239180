// The rows of a long table written on several cores at once: the rows are
// cut into consecutive pieces, each piece is formatted into a text of its
// own by a thread, and the texts are handed to the stream in order, so the
// stream receives exactly what one loop over the rows would write. The
// number conversions are most of the time of the large result files.
#pragma once

#include "format.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace common {

// Rows a piece holds at least: below that a thread costs more than it saves.
constexpr long long rows_a_piece = 16384;

// Pieces for a table of n rows: one a core, at most eight, and never more
// than rows_a_piece rows each allow.
inline int row_pieces(long long n) {
    const long long cores = std::clamp<long long>(std::thread::hardware_concurrency(), 1, 8);
    return static_cast<int>(std::clamp<long long>(n / rows_a_piece, 1, cores));
}

// Writes rows [0, n) to out, row(table, i) printing row i into `table`.
// `row` only reads what it prints: the pieces run at the same time.
template <class Row> void write_rows(std::FILE* out, long long n, const Row& row) {
    const int pieces = row_pieces(n);
    if (pieces == 1) {
        Table table(out);
        for (long long i = 0; i < n; ++i) row(table, i);
        return;
    }
    std::vector<std::string> texts(static_cast<std::size_t>(pieces));
    std::vector<std::exception_ptr> failures(texts.size());
    auto format_piece = [&](int p) {
        try {
            Table table(&texts[p]);
            for (long long i = n * p / pieces, end = n * (p + 1) / pieces; i < end; ++i)
                row(table, i);
        } catch (...) {
            failures[p] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> threads;
        for (int p = 1; p < pieces; ++p) {
            try {
                threads.emplace_back(format_piece, p);
            } catch (const std::system_error&) { // no thread to be had: this one formats it
                format_piece(p);
            }
        }
        format_piece(0);
    }
    for (const std::exception_ptr& f : failures)
        if (f) std::rethrow_exception(f);
    for (const std::string& t : texts) std::fwrite(t.data(), 1, t.size(), out);
}

} // namespace common
