// The model-file reader run on the fuzz input as a whole file: head, then
// body, keeping every record or only what the analysis uses.
#pragma once

#include "common.hpp"

#include "common/error.hpp"
#include "model/read.hpp"

namespace fuzzing {

inline void read_model(const std::uint8_t* data, std::size_t size, bool keep_all) {
    std::FILE* f = open_input(data, size);
    if (!f) return;
    model::Model m;
    common::LineReader in(f, "fuzz.dat");
    try {
        model::read_head(in, m);
        model::read_body(in, m, keep_all);
        // What the readers promise to the programs: tables sized by the counts.
        if (m.cord.size() != 2 * static_cast<std::size_t>(m.nn) ||
            m.nod.size() != 4 * static_cast<std::size_t>(m.ne) ||
            m.amat.size() != static_cast<std::size_t>(m.nm))
            std::abort();
    } catch (const common::Error&) {
    }
    std::fclose(f);
}

} // namespace fuzzing
