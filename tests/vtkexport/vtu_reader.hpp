// Test support: a strict reader of the small XML subset a .vtu file uses
// (declaration, elements with quoted attributes, text), checking that every
// element closes in order, and collecting each DataArray's values.
#pragma once

#include <cctype>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace vtu_test {

// Parses a .vtu text in one forward pass and gives the caller a Grid that can be searched by array
// name or by parent element. read_vtu keeps a stack of open elements, which both checks the
// nesting and supplies each array's parent, and it appends numbers to the DataArray it is inside.
// It stops at the first fault and returns what it had gathered until then, so callers should check
// that fault is empty before relying on the rest.
struct Array {
    std::map<std::string, std::string> attributes; // Name, type, NumberOfComponents, ...
    std::string parent;                            // PointData, CellData, Points or Cells
    std::vector<double> values;
};

struct Grid {
    std::string fault;                        // empty when the text is well-formed
    std::map<std::string, std::string> piece; // attributes of Piece
    std::vector<Array> arrays;
    std::vector<std::string> elements; // names of all elements, in document order

    // Returns the first match, or null. Arrays without a Name are passed over, since at() would
    // throw on them. The pointer refers into arrays, so it lasts only as long as this Grid and its
    // unchanged vector.
    const Array* array(const std::string& name) const {
        for (const Array& a : arrays)
            if (a.attributes.count("Name") && a.attributes.at("Name") == name) return &a;
        return nullptr;
    }
    // Gives only the first array under that parent, or null; later ones have to be found by name.
    const Array* in(const std::string& parent) const {
        for (const Array& a : arrays)
            if (a.parent == parent) return &a;
        return nullptr;
    }
};

// Parses `text`; the first fault found is reported in Grid::fault.
inline Grid read_vtu(const std::string& text) {
    Grid g;
    std::vector<std::string> open;
    std::size_t i = 0;
    auto fail = [&](const std::string& why) {
        // The offset is where i stands: for a fault inside a tag that is already just past its
        // '>'.
        if (g.fault.empty()) g.fault = why + " at offset " + std::to_string(i);
        return g;
    };
    if (text.rfind("<?xml", 0) != 0) return fail("no XML declaration");
    i = text.find("?>");
    if (i == std::string::npos) return fail("unclosed declaration");
    i += 2;
    // Points into g.arrays, which may reallocate when it grows. It stays valid because an array is
    // added only while current is null, and it is then set afresh.
    Array* current = nullptr;
    while (i < text.size()) {
        if (text[i] != '<') {
            std::size_t end = text.find('<', i);
            if (end == std::string::npos) end = text.size();
            std::string chunk = text.substr(i, end - i);
            // Entities such as &lt; are not decoded but refused.
            if (chunk.find_first_of("&>") != std::string::npos) return fail("stray markup");
            if (current) {
                const char* p = chunk.c_str();
                for (;;) {
                    while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
                    if (!*p) break;
                    char* stop = nullptr;
                    double v = std::strtod(p, &stop);
                    // No progress means no number: "1.5abc" first yields 1.5, then fails here at
                    // "abc".
                    if (stop == p) return fail("a value that is not a number");
                    current->values.push_back(v);
                    p = stop;
                }
            } else if (chunk.find_first_not_of(" \t\r\n") != std::string::npos) {
                return fail("text outside a DataArray");
            }
            i = end;
            continue;
        }
        std::size_t end = text.find('>', i);
        if (end == std::string::npos) return fail("unclosed tag");
        std::string tag = text.substr(i + 1, end - i - 1);
        i = end + 1;
        if (!tag.empty() && tag[0] == '/') {
            std::string name = tag.substr(1);
            // The name must match exactly, so even a space before the '>' is refused.
            if (open.empty() || open.back() != name)
                return fail("</" + name + "> closes nothing open");
            open.pop_back();
            if (name == "DataArray") current = nullptr;
            continue;
        }
        bool empty = !tag.empty() && tag.back() == '/';
        if (empty) tag.pop_back();
        std::size_t k = 0;
        while (k < tag.size() && !std::isspace(static_cast<unsigned char>(tag[k]))) ++k;
        std::string name = tag.substr(0, k);
        // This also turns away comments and further declarations, whose names begin with '!' or
        // '?'.
        if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0])))
            return fail("bad element name");
        std::map<std::string, std::string> attributes;
        while (k < tag.size()) {
            while (k < tag.size() && std::isspace(static_cast<unsigned char>(tag[k]))) ++k;
            if (k == tag.size()) break;
            std::size_t eq = tag.find('=', k);
            if (eq == std::string::npos || eq + 1 >= tag.size() || tag[eq + 1] != '"')
                return fail("attribute without a quoted value");
            std::size_t close = tag.find('"', eq + 2);
            if (close == std::string::npos) return fail("unclosed attribute value");
            std::string key = tag.substr(k, eq - k);
            if (attributes.count(key)) return fail("attribute " + key + " twice");
            // For DataArray Name="sx", k is 10, eq 14 and close 18, giving the key Name and the
            // two characters from 16, sx.
            attributes[key] = tag.substr(eq + 2, close - eq - 2);
            k = close + 1;
        }
        if (open.empty() && !g.elements.empty()) return fail("a second root element");
        g.elements.push_back(name);
        if (name == "Piece") g.piece = attributes;
        if (name == "DataArray") {
            if (current) return fail("nested DataArray");
            // The element itself is not yet on the stack, so its back is the parent.
            g.arrays.push_back({attributes, open.empty() ? "" : open.back(), {}});
            // A self-closed DataArray is recorded without values and takes no text.
            current = empty ? nullptr : &g.arrays.back();
        }
        if (!empty) open.push_back(name);
    }
    if (!open.empty()) return fail("<" + open.back() + "> is not closed");
    if (g.elements.empty() || g.elements[0] != "VTKFile") return fail("root is not VTKFile");
    return g;
}

} // namespace vtu_test
