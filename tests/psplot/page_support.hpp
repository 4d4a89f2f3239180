// Test support for the plotter: a Plot whose page file and console are in
// memory, with a simple page mapping (one page unit per model unit).
#pragma once

#include "psplot.hpp"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace psplot_test {

struct PageCapture {
    char* buffer = nullptr;
    std::size_t size = 0;
    char* said = nullptr;
    std::size_t said_size = 0;
    std::string answers;
    psplot::Plot p;

    // The page point of (u, v) is (u, v).
    PageCapture() {
        p.page = open_memstream(&buffer, &size);
        p.con.out = open_memstream(&said, &said_size);
        p.con.in = nullptr;
        p.scale = 1;
        p.upmm = 1;
    }
    PageCapture(const PageCapture&) = delete;
    // x, y, z of node 1, 2, ...; projected as (x, y).
    void nodes(const std::vector<std::array<double, 3>>& nodes) {
        p.model.nn = static_cast<int>(nodes.size());
        p.model.cord.clear();
        p.model.z.clear();
        for (const auto& n : nodes) {
            p.model.cord.insert(p.model.cord.end(), {n[0], n[1]});
            p.model.z.push_back(n[2]);
        }
        p.prj.clear();
        for (const auto& n : nodes) p.prj.push_back({n[0], n[1]});
    }
    ~PageCapture() {
        if (p.page) std::fclose(p.page); // before its buffer is freed
        p.page = nullptr;
        if (p.con.out) std::fclose(p.con.out);
        if (p.con.in) std::fclose(p.con.in);
        std::free(buffer);
        std::free(said);
    }
    // Console answers, one line each.
    void answer(const std::string& text) {
        answers = text;
        p.con.in = fmemopen(answers.data(), answers.size(), "r");
    }
    // The lines written to the page so far.
    std::vector<std::string> lines() {
        std::fflush(p.page);
        std::vector<std::string> out;
        std::istringstream in(std::string(buffer, size));
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
    std::string console() {
        std::fflush(p.con.out);
        return std::string(said, said_size);
    }
};

} // namespace psplot_test
