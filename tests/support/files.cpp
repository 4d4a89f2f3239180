// Test support: temporary directories, whole files, lines and words, masks.
#include "support/files.hpp"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "planefem-XXXXXX").string();
    // mkdtemp writes the unique name over the six X's in place, so it needs the writable buffer of
    // tmpl, which afterwards holds the real path.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a directory " + tmpl);
    path = tmpl;
}

TempDir::~TempDir() {
    // With an error_code neither call throws, as a destructor must not. Owner rights come back
    // first, because a directory left without write permission would not let its entries be
    // removed.
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
    // Text can still sit in the stream's buffer, so the check follows a flush; a file that did not
    // open fails here too.
    if (!out.flush()) throw std::runtime_error("cannot write " + p.string());
}

// The empty prefix is found at position 0 of any name, so the default copies every regular file.
// Subdirectories are passed over.
void copy_files(const fs::path& from, const fs::path& to, const std::string& prefix) {
    for (const auto& f : fs::directory_iterator(from))
        if (f.is_regular_file() && f.path().filename().string().rfind(prefix, 0) == 0)
            fs::copy_file(f.path(), to / f.path().filename(), fs::copy_options::overwrite_existing);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

std::string last_line(const std::string& text) {
    // All trailing line ends go, not just one: "a\nb\n\n" gives "b", and a text of nothing but
    // line ends gives an empty string.
    std::string t = text;
    while (!t.empty() && t.back() == '\n') t.pop_back();
    auto pos = t.rfind('\n');
    return pos == std::string::npos ? t : t.substr(pos + 1);
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

fs::path data_dir(const std::string& sub) {
    return fs::path(PLANEFEM_TEST_DATA) / sub;
}

std::string mask_time(const std::string& text) {
    // The patterns are compiled once, on the first call. The second takes any run of blanks after
    // the equals sign and puts back one, so the padding of the figure does not matter either.
    static const std::regex analysis(R"(Time for analysis = [0-9.]+ min or [0-9]+ sec)");
    static const std::regex meshing(R"(Time taken for mesh generation = +[0-9.]+ min)");
    std::string t = std::regex_replace(text, analysis, "Time for analysis = T min or S sec");
    return std::regex_replace(t, meshing, "Time taken for mesh generation = T min");
}

} // namespace testing_support
