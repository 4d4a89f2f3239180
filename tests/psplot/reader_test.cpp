// Reading input.dat, error.dat and stress.dat at their columns, and the
// plot listing. Each case runs in its own temporary working directory.
#include "psplot.hpp"
#include "run.hpp"

#include "common/error.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace psplot;
namespace fs = std::filesystem;

namespace {

// x, y, z of node n of the model read.
std::array<double, 3> xyz(const Plot& p, int n) {
    // Node numbers start at 1 and the tables at 0. cord holds x and y in pairs while z has a table
    // of its own, so node 3 is read from cord[4], cord[5] and z[2].
    const model::Model& m = p.model;
    return {m.cord[2 * (n - 1)], m.cord[2 * (n - 1) + 1], m.z[n - 1]};
}

// Corners and material of element e.
std::array<int, 4> element_of(const Plot& p, int e) {
    // corners() and material_of() count elements from 0, so the element number is lowered by one.
    // The material goes last, which lets a test compare the whole record with one array.
    const auto c = model::corners(p.model, e - 1);
    return {c[0], c[1], c[2], model::material_of(p.model, e - 1)};
}

// The node of each load record.
std::vector<int> load_nodes(const Plot& p) {
    // The nodes stay in the order of the load records, so a comparison checks the order as well as
    // the content.
    std::vector<int> nodes;
    for (const model::Load& l : p.model.ncload) nodes.push_back(l.node);
    return nodes;
}

// A temporary working directory holding the given files; the plotter's
// data step runs in it with the given console answers.
struct Workdir {
    // Absolute path of the case's directory. Files are written and read back through it, so these
    // helpers work even after a later Workdir has changed the current directory.
    fs::path dir;
    // The directory to go back to. When two of these objects are alive at once, the inner one's
    // home is the outer one's dir, and destruction in reverse order unwinds them correctly.
    fs::path home;
    // Backing store of the console input stream, which reads these bytes in place. It has to be a
    // member, because the stream is still open after read() returns.
    std::string answers;
    Plot p;

    // Changes the current directory of the whole process, so an object must finish its read()
    // before the next one is created.
    Workdir() {
        // Taken before the change of directory below; afterwards the starting point would be lost.
        home = fs::current_path();
        // The process id keeps test programs running side by side apart, and the counter keeps the
        // cases within one process apart.
        dir = fs::temp_directory_path() /
              ("psplot_reader_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
        fs::create_directories(dir);
        fs::current_path(dir);
        // Prompts go to a nameless temporary file instead of the test's own output. The input
        // stream is opened later, by read().
        p.con.out = std::tmpfile();
    }
    ~Workdir() {
        // The stream is null when a case never called read(), as where the whole program is run
        // with streams of its own. It is closed here in the destructor body, before the answers it
        // reads from are destroyed.
        if (p.con.in) std::fclose(p.con.in);
        std::fclose(p.con.out);
        // The process leaves the directory before it is removed, and a later case then starts from
        // a current directory that exists.
        fs::current_path(home);
        fs::remove_all(dir);
    }
    // Returns a reference to one count shared by all objects, so that the constructor can raise it
    // as it builds the name.
    static int& counter() {
        static int n = 0;
        return n;
    }
    void file(const std::string& name, const std::string& text) {
        // Binary mode writes the bytes as given, which the cases with CR and CRLF line ends depend
        // on. The temporary stream is closed at the end of the statement, so the file is complete
        // before anything opens it.
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    // Opens the files and reads the data with these console answers.
    void read(const std::string& console = "") {
        // fmemopen need not accept a length of zero, so a case without answers supplies a single
        // line end.
        answers = console.empty() ? std::string("\n") : console;
        // Call read() once for each object: the destructor closes just the stream that is stored
        // here last.
        p.con.in = fmemopen(answers.data(), answers.size(), "r");
        // The plot flags have to be set in p before this point, because they decide whether
        // error.dat and stress.dat are needed.
        open_files(p);
        data(p);
        std::fflush(p.listing);
    }
    // The message of the failure of read(), or "" when it succeeds.
    std::string failure(const std::string& console = "") {
        // Only common::Error is turned into text. An exception of another type passes through and
        // fails the test, so it can't be mistaken for a refusal.
        try {
            read(console);
        } catch (const common::Error& e) {
            return e.what();
        }
        return "";
    }
    std::string listing() {
        // The plotter still holds the listing open, so text waiting in its buffer must reach the
        // file before a second stream reads it.
        std::fflush(p.listing);
        std::ifstream in(dir / "plotout.dat", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// The attribute stands on a separate declaration, since GCC does not take it in this place on a
// definition. It has the compiler check each argument against the format, so a real passed for %5d
// gives a warning.
std::string fmt(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char* f, ...) {
    // vsnprintf cuts a longer text to 511 characters without an error. The longest text built
    // here, the wide counts with their second line, takes 122.
    char buf[512];
    va_list a;
    va_start(a, f);
    std::vsnprintf(buf, sizeof buf, f, a);
    va_end(a);
    return buf;
}

// The records of a mesh-layout model file, each with its line end.
std::string counts(int nn, int ne, int nb, int nm, int nl, int ndime, int nstr, int iln,
                   int nq = 0) {
    return fmt("%6d%6d%5d%5d%5d%5d%5d%5d%5d%5d%5d\n", nn, ne, nb, nm, nl, ndime, nstr, 0, 3, 4,
               iln) +
           fmt("%5d\n", nq);
}
std::string node(int n, double x, double y, double z = 0) {
    // The number takes columns 1 to 5 and x columns 6 to 20. Coordinates are rounded to five
    // decimals, so a case about more digits has to write its own fields.
    return fmt("%5d%15.5f%15.5f%15.5f\n", n, x, y, z);
}
std::string element(int i, int a, int b, int c, int m = 1) {
    // The five integers fill columns 1 to 25, with the material last; the three reals after them
    // are always 1.
    return fmt("%5d%5d%5d%5d%5d%15.8f%15.8f%15.8f\n", i, a, b, c, m, 1.0, 1.0, 1.0);
}
std::string material(int m = 1) {
    // The listing shows these reals with a mantissa below one: 0.3 is written here as 3.00000e-01
    // and listed as 0.30000E+00.
    return fmt("%5d%5d%12.5e%12.5e%12.5e%12.5e%12.5e\n", m, 1, 0.3, 2e5, 1.0, 0.0, 0.0);
}
std::string restraint(int n, int fx, int fy) {
    return fmt("%5d%5d%5d%5d\n", n, fx, fy, 0);
}
std::string load(int n, double fx, double fy) {
    // The third component is always written as zero. A file's last load record should name node nn
    // or above, because a lower number makes the reader go on to another record.
    return fmt("%5d%15.5f%15.5f%15.5f\n", n, fx, fy, 0.0);
}
// The title, then the timestep and damping. Always two lines, which the line numbers in the
// expected messages count on.
const std::string head = "a small model\n   0.00000   0.00000\n";

// Four nodes, two elements (1 2 3, 1 3 4), one material, one restraint, a
// load on the last node.
std::string square() {
    // iln is 1 and the single load is on node 4, which equals nn, so the load list ends after one
    // record.
    return head + counts(4, 2, 1, 1, 0, 2, 0, 1) + node(1, 0, 0) + node(2, 2, 0) + node(3, 2, 1) +
           node(4, 0, 1) + element(1, 1, 2, 3) + element(2, 1, 3, 4) + material() +
           restraint(1, 1, 1) + load(4, 0, -1);
}

} // namespace

TEST(PsplotReader, TheListingOfASmallModel) {
    Workdir w;
    // The records must come in the order the reader takes them: nodes, elements, links, materials,
    // restraints, loads, strings. A string gives its number of links and then one node more than
    // that, here 2 links and nodes 1, 2, 3.
    w.file("input.dat", head + counts(4, 2, 1, 1, 1, 2, 1, 1) + node(1, 0, 0) + node(2, 2, 0) +
                            node(3, 2, 1) + node(4, 0, 1) + element(1, 1, 2, 3) +
                            element(2, 1, 3, 4) + fmt("%5d%5d%5d%5d%15.8f\n", 1, 2, 4, 1, 1.0) +
                            material() + restraint(1, 1, 1) + load(4, 0, -1) +
                            "    2\n    1    2    3\n");
    w.read();
    // The whole listing is compared byte for byte, so a change to any blank, blank line or number
    // format shows up here.
    const std::string want =
        "\n"
        "\n"
        " data and results  \n"
        " a small model                   \n"
        "\n"
        " timestep  dt=   0.00000     damp=   0.00000\n"
        "\n"
        " no of nodes=    4\n"
        " no of elements=    2\n"
        " no of restrained boundary nodes=    1\n"
        " no of material types=    1\n"
        " no of links=    1\n"
        " no of dimensions=    2\n"
        " no of strs=    1\n"
        " no beams=    0\n"
        " no of itgrps=    3\n"
        " no of itbtwp=    4\n"
        "\n"
        " no of quadrilaterals=    0\n"
        " o if no loads=    1\n"
        " node=    1          cords=      0.0000      0.0000\n"
        " node=    2          cords=      2.0000      0.0000\n"
        " node=    3          cords=      2.0000      1.0000\n"
        " node=    4          cords=      0.0000      1.0000\n"
        " element=  1  node1=  1  node2=  2  node3=  3  mat no=    1\n"
        " element=  2  node1=  1  node2=  3  node3=  4  mat no=    1\n"
        " link=  1  node1=  2  node2=  4  mat no=    1\n"
        "\n"
        " material data\n"
        "  material number 1       1         0.30000E+00    0.20000E+06    0.10000E+01    "
        "0.00000E+00    0.00000E+00\n"
        "\n"
        " boundary conditions\n"
        " node=    1           1      1\n"
        "\n"
        "\n"
        "\n"
        " loading conditions\n"
        "\n"
        " node=    4                 0.00000           -1.00000\n"
        " string no=    1   no of links=    2\n"
        " string node:\n"
        "     1    2    3\n";
    EXPECT_EQ(w.listing(), want);
}

TEST(PsplotReader, NodesInAnyOrderAreListedByNumber) {
    Workdir w;
    // The records come as 3, 1, 2, but each is stored under its own number: node 3 is first in the
    // file and third in the tables. With three dimensions the listing gains a z column that the
    // plane model lacks.
    w.file("input.dat", head + counts(3, 0, 0, 0, 0, 3, 0, 0) + node(3, 30, 31, 32) +
                            node(1, 10, 11, 12) + node(2, 20, 21, 22));
    w.read();
    EXPECT_EQ(xyz(w.p, 1), (std::array<double, 3>{10, 11, 12}));
    EXPECT_EQ(xyz(w.p, 3), (std::array<double, 3>{30, 31, 32}));
    std::string l = w.listing();
    EXPECT_NE(l.find(" node=    1          cords=     10.0000     11.0000     12.0000\n"
                     " node=    2          cords=     20.0000     21.0000     22.0000\n"
                     " node=    3          cords=     30.0000     31.0000     32.0000\n"),
              std::string::npos)
        << l;
}

TEST(PsplotReader, ElementFieldsAreRightJustifiedAndBlanksAreZeros) {
    Workdir w;
    std::string nodes;
    for (int n = 1; n <= 5; ++n) nodes += node(n, n, 0);
    // The record calls itself element 12 although the model has one element. It is still found as
    // element 1, because elements are stored by their position in the file, unlike nodes.
    w.file("input.dat", head + counts(5, 1, 0, 1, 0, 2, 0, 0) + nodes +
                            "   12    3    4    5    1\n" + material());
    w.read();
    EXPECT_EQ(element_of(w.p, 1), (std::array<int, 4>{3, 4, 5, 1}));

    // 12 at the left of its field, then three blanks: corner 12000
    Workdir left;
    left.file("input.dat", head + counts(5, 1, 0, 1, 0, 2, 0, 0) + nodes +
                               "   12"
                               "    3"
                               "12   "
                               "    5"
                               "    1\n" +
                               material());
    EXPECT_EQ(left.failure(), "input.dat, line 10: corner 12000 is not a node of the model");
}

TEST(PsplotReader, TheLoadListEndsWithTheRecordOfTheLastNode) {
    std::string nodes;
    for (int n = 1; n <= 10; ++n) nodes += node(n, n, n % 2);
    // This string of one link follows the loads as a marker: if the reader took a load record too
    // many or too few, the string would not come out as nodes 1 and 2.
    std::string string_after = "    1\n    1    2\n";
    Workdir w;
    w.file("input.dat", head + counts(10, 0, 0, 0, 0, 2, 1, 3) + nodes + load(5, 1, 0) +
                            load(9, 0, 1) + load(10, 2, 2) + string_after);
    w.read();
    EXPECT_EQ(w.p.model.iln, 3);
    EXPECT_EQ(load_nodes(w.p), (std::vector<int>{5, 9, 10}));
    EXPECT_EQ(w.p.model.nsnod[0], (std::vector<int>{1, 2}));

    // the third record names a node below nn: reading goes on to a fourth
    Workdir more;
    // Node 7 is below nn = 10, so the list does not stop at the three records announced. Node 12
    // ends it, and a load on a node above nn is not refused.
    more.file("input.dat", head + counts(10, 0, 0, 0, 0, 2, 1, 3) + nodes + load(5, 1, 0) +
                               load(9, 0, 1) + load(7, 2, 2) + load(12, 3, 3) + string_after);
    more.read();
    // The model's iln becomes the number of records actually read, so code that walks the loads
    // can use it as their count.
    EXPECT_EQ(more.p.model.iln, 4);
    const model::Load& fourth = more.p.model.ncload[3];
    EXPECT_EQ((std::array<double, 3>{fourth.fx, fourth.fy, fourth.f3}),
              (std::array<double, 3>{3, 3, 0}));
    // the listing shows iln as read, then every load record
    std::string l = more.listing();
    EXPECT_NE(l.find(" o if no loads=    3\n"), std::string::npos);
    EXPECT_NE(l.find(" node=   12                 3.00000            3.00000\n"),
              std::string::npos);

    // no load list when iln is 0: the next lines are the node strings
    Workdir none;
    none.file("input.dat", head + counts(10, 0, 0, 0, 0, 2, 1, 0) + nodes + string_after);
    none.read();
    EXPECT_EQ(none.p.model.iln, 0);
    EXPECT_EQ(none.p.model.ngs[0], 1);
}

TEST(PsplotReader, AStringOfNineLinksTakesTwoLines) {
    std::string nodes;
    for (int n = 1; n <= 10; ++n) nodes += node(n, n, 0);
    Workdir w;
    // Nine links need ten nodes, and a line holds eight, so the string takes lines of eight and
    // two. The next string starts on a fresh line with its own count.
    w.file("input.dat", head + counts(10, 0, 0, 0, 0, 2, 2, 0) + nodes + "    9\n" +
                            "    1    2    3    4    5    6    7    8\n    9   10\n" +
                            "    1\n   10    1\n");
    w.read();
    // ngs counts links and not nodes, so each list in nsnod is one longer than its entry here.
    EXPECT_EQ(w.p.model.ngs, (std::vector<int>{9, 1}));
    EXPECT_EQ(w.p.model.nsnod[0], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(w.p.model.nsnod[1], (std::vector<int>{10, 1}));
    std::string l = w.listing();
    EXPECT_NE(l.find(" string no=    1   no of links=    9\n"
                     " string node:\n"
                     "     1    2    3    4    5    6    7    8\n"
                     "     9   10\n"
                     " string no=    2   no of links=    1\n"
                     " string node:\n"
                     "    10    1\n"),
              std::string::npos)
        << l;
}

TEST(PsplotReader, LineEndsOfLfCrOrCrlfReadTheSame) {
    // The text has LF ends only; the loop below replaces each of them with the line end under
    // test.
    std::string lf = square() + "";
    std::string reference;
    for (const char* end : {"\n", "\r", "\r\n"}) {
        std::string text;
        for (char c : lf) {
            if (c == '\n')
                text += end;
            else
                text.push_back(c);
        }
        Workdir w;
        w.file("input.dat", text);
        w.read();
        EXPECT_EQ(element_of(w.p, 2), (std::array<int, 4>{1, 3, 4, 1}));
        EXPECT_EQ(xyz(w.p, 3), (std::array<double, 3>{2, 1, 0}));
        EXPECT_EQ(w.p.model.iln, 1);
        // The LF pass comes first and sets the reference, so the comparison says something from
        // the second pass on. If CRLF were taken as two line ends, blank lines would appear
        // between the records.
        if (reference.empty()) reference = w.listing();
        EXPECT_EQ(w.listing(), reference);
    }
}

TEST(PsplotReader, ErrorValuesAreScaledUnlessInColourMode) {
    struct {
        int mode;
        bool domain;
        // The file holds 4 and -25. Mode 1 keeps them and sets errmax to the largest magnitude,
        // 25. The other cases divide by 100, giving 0.04 and -0.25, and leave errmax at 0; a
        // domain plot in mode 0 makes no difference.
        double v0, v1, errmax;
    } cases[] = {
        {1, false, 4, -25, 25},
        {0, false, 0.04, -0.25, 0},
        {7, false, 0.04, -0.25, 0},
        {0, true, 0.04, -0.25, 0},
    };
    for (const auto& k : cases) {
        Workdir w;
        // The square has two elements, so exactly two error values are expected in error.dat.
        w.file("input.dat", square());
        // blank lines are passed over, the rest of a line is ignored
        w.file("error.dat", "     4.00000 \n\n   -25.00000  junk\n");
        w.p.error_plot = true;
        w.p.colour_mode = k.mode;
        w.p.domain_plot = k.domain;
        w.read();
        // The first index is the element counted from 0, the second the column; errors are kept in
        // column 0.
        EXPECT_DOUBLE_EQ(w.p.val[0][0], k.v0);
        EXPECT_DOUBLE_EQ(w.p.val[1][0], k.v1);
        EXPECT_DOUBLE_EQ(w.p.errmax, k.errmax);
        // without a stress plot the extremes are those of the error column
        EXPECT_DOUBLE_EQ(w.p.valmin, k.v1);
        EXPECT_DOUBLE_EQ(w.p.valmax, k.v0);
    }
}

TEST(PsplotReader, StressColumnsAndTheComponentAsked) {
    // One line for each element with five values, stored in columns 1 to 5 of val, after the error
    // in column 0. The -2e5 on the first line is therefore val[0][2].
    const std::string stresses =
        " 1.00000e+01 -2.00000e+05  3.00000e+00  4.00000e+00 -5.00000e+00 \n"
        "-6.00000e+01  7.00000e+00  8.00000e-01  9.00000e+00  1.00000e+02 \n";
    // The answer is used directly as a column of val, so 0 is accepted too and selects the error
    // column.
    for (int c = 0; c <= 5; ++c) {
        Workdir w;
        w.file("input.dat", square());
        w.file("stress.dat", stresses);
        w.p.stress_plot = true;
        w.read(std::to_string(c) + "\n");
        EXPECT_EQ(w.p.stress_component, c);
        EXPECT_EQ(w.p.val[0][2], -2e5);
        EXPECT_EQ(w.p.val[1][5], 100);
        // The expected extremes come from the chosen column itself. For answer 2 the values are
        // -2e5 and 7, which become valmin and valmax.
        double a = w.p.val[0][c], b = w.p.val[1][c];
        EXPECT_EQ(w.p.valmin, std::min(a, b)) << c;
        EXPECT_EQ(w.p.valmax, std::max(a, b)) << c;
    }
    // The nearest integers outside 0 to 5. The refusal quotes the prompt, so the test looks for
    // that text inside the message instead of comparing all of it.
    for (const char* answer : {"6\n", "-1\n"}) {
        Workdir w;
        w.file("input.dat", square());
        w.file("stress.dat", stresses);
        w.p.stress_plot = true;
        EXPECT_NE(w.failure(answer).find("\"enter 1 2 3 4 5 for sx sy sxy smax smin\""),
                  std::string::npos);
    }
}

TEST(PsplotReader, NoElementsLeaveBothExtremesAtMinusOneE30) {
    Workdir w;
    w.file("input.dat", head + counts(1, 0, 0, 0, 0, 2, 0, 0) + node(1, 1, 1));
    w.read();
    // With no element to compare, both extremes keep their starting value. The cast matters:
    // -1.0e30f widened to double is not the same number as the double -1.0e30, and the comparison
    // is exact.
    EXPECT_EQ(w.p.valmax, static_cast<double>(-1.0e30f));
    EXPECT_EQ(w.p.valmin, static_cast<double>(-1.0e30f));
}

// Each refusal names the file and the line, or the answer; a quoted value
// is cut with its message to 1023 characters.
TEST(PsplotReader, RefusalsNameWhatCannotBeRead) {
    std::string good = square();
    // Long enough to overrun the message limit. The text up to and including the opening quote is
    // 20 characters, so 1003 of the x's remain and the closing quote and the explanation are cut
    // off.
    const std::string long_value(2000, 'x');
    struct {
        std::string input;
        std::string error;
        std::string stress;
        bool error_plot;
        bool stress_plot;
        std::string message;
    } cases[] = {
        {"", "", "", false, false, "cannot open input.dat"},
        {good, "", "", true, false, "cannot open error.dat"},
        {good, "", "", false, true, "cannot open stress.dat"},
        {good, "1\n", "", true, false,
         "error.dat ends after line 1, before the error of every element"},
        {good, "1\nx2\n", "", true, false,
         "error.dat, line 2: \"x2\" is not a number (the error of every element)"},
        {good, "1\n" + long_value + "\n", "", true, false,
         ("error.dat, line 2: \"" + long_value).substr(0, 1023)},
        {good, "", " 1.00000e+01\n", false, true,
         "stress.dat ends after line 1, before the stresses of every element are read"},
        {head + counts(4, 2, 1, 1, 0, 4, 0, 1), "", "", false, false,
         "input.dat, line 3: no of dimensions 4 is not 0 to 3"},
        {head + counts(4, 2, 1, 1, 0, 2, 0, 1) + node(1, 0, 0), "", "", false, false,
         "input.dat ends after line 5, before all node records are read"},
        {head + counts(1, 0, 0, 0, 0, 2, 0, 0) + "    1        1.0x000        0.00000\n", "", "",
         false, false,
         "input.dat, line 5, columns 6-20: \"        1.0x000\" is not a real (coordinate)"},
        {head + "     4     2    1    1    0    2    0    0    0    0    x\n", "", "", false, false,
         "input.dat, line 3, columns 53-57: \"    x\" is not an integer (iln)"},
        {head + counts(1, 0, 0, 0, 0, 2, 0, 0) + node(0, 0, 0), "", "", false, false,
         "input.dat, line 5: node number 0 is not 1 to 1"},
        {head + counts(4, 2, 1, 1, 0, 2, 0, 1) + node(1, 0, 0) + node(2, 2, 0) + node(3, 2, 1) +
             node(4, 0, 1) + element(1, 1, 2, 3) + element(2, 1, 3, 9),
         "", "", false, false, "input.dat, line 10: corner 9 is not a node of the model"},
        {head + counts(4, 0, 0, 0, 1, 2, 0, 0) + node(1, 0, 0) + node(2, 2, 0) + node(3, 2, 1) +
             node(4, 0, 1) + fmt("%5d%5d%5d%5d\n", 1, 2, 5, 1),
         "", "", false, false, "input.dat, line 9: end node 5 is not a node of the model"},
        {head + counts(4, 0, 0, 0, 0, 2, 0, 0, 1) + node(1, 0, 0) + node(2, 2, 0) + node(3, 2, 1) +
             node(4, 0, 1) + fmt("%5d%5d%5d%5d%5d%5d\n", 1, 1, 2, 3, 0, 1),
         "", "", false, false, "input.dat, line 9: corner 0 is not a node of the model"},
        {head + counts(4, 0, 0, 0, 0, 2, 1, 0) + node(1, 0, 0) + node(2, 2, 0) + node(3, 2, 1) +
             node(4, 0, 1) + "    2\n    1    4    7\n",
         "", "", false, false, "input.dat, line 10: string node 7 is not a node of the model"},
    };
    for (const auto& k : cases) {
        Workdir w;
        // A text left empty writes no file at all, which is how the cases about files that cannot
        // be opened come about.
        if (!k.input.empty()) w.file("input.dat", k.input);
        if (!k.error.empty()) w.file("error.dat", k.error);
        if (!k.stress.empty()) w.file("stress.dat", k.stress);
        w.p.error_plot = k.error_plot;
        w.p.stress_plot = k.stress_plot;
        w.p.colour_mode = 1;
        // The answer 1 is for the stress cases, which ask for a component. The whole message is
        // compared, including the file name, line and columns.
        EXPECT_EQ(w.failure("1\n"), k.message);
    }
}

// Nodes are numbered 1..nn: a model of three nodes numbered 10, 20, 30 is
// refused at its first node record, before any element names them.
TEST(PsplotReader, NodeNumbersBeyondNnAreRefused) {
    Workdir w;
    w.file("input.dat", head + counts(3, 1, 0, 0, 0, 2, 0, 0) + node(10, 1, 2) + node(20, 3, 4) +
                            node(30, 5, 6) + element(1, 10, 20, 30));
    EXPECT_EQ(w.failure(), "input.dat, line 5: node number 10 is not 1 to 3");
}

// A model that cannot be drawn as it is written is refused by a whole run:
// one console line naming input.dat and the line, status 1, and the page
// file of the view asked for as it was.
TEST(PsplotReader, ModelsThatCannotBeDrawnAreRefusedBeforeAnyPage) {
    // The records are kept in pieces so that a case with a negative count can leave out the
    // records it belongs to, as the case with -2 elements omits the members. The refusal then
    // comes from the count and not from records out of step.
    const std::string nodes = node(1, 0, 0) + node(2, 2, 0) + node(3, 2, 1) + node(4, 0, 1);
    const std::string members = element(1, 1, 2, 3) + element(2, 1, 3, 4);
    const std::string rest = material() + restraint(1, 1, 1) + load(4, 0, -1);
    struct {
        const char* name;
        std::string input;
        const char* message;
    } cases[] = {
        {"negative nn", head + counts(-1, 0, 0, 0, 0, 2, 0, 0),
         "input.dat, line 3: no of nodes -1 is negative"},
        {"negative ne", head + counts(4, -2, 1, 1, 0, 2, 0, 1) + nodes + rest,
         "input.dat, line 3: no of elements -2 is negative"},
        {"negative nb",
         head + counts(4, 2, -1, 1, 0, 2, 0, 1) + nodes + members + material() + load(4, 0, -1),
         "input.dat, line 3: no of restrained boundary nodes -1 is negative"},
        {"negative nm",
         head + counts(4, 2, 1, -1, 0, 2, 0, 1) + nodes + members + restraint(1, 1, 1) +
             load(4, 0, -1),
         "input.dat, line 3: no of material types -1 is negative"},
        {"negative nl", head + counts(4, 2, 1, 1, -3, 2, 0, 1) + nodes + members + rest,
         "input.dat, line 3: no of links -3 is negative"},
        {"negative nstr", head + counts(4, 2, 1, 1, 0, 2, -1, 1) + nodes + members + rest,
         "input.dat, line 3: no of strs -1 is negative"},
        {"negative nq", head + counts(4, 2, 1, 1, 0, 2, 0, 1, -1) + nodes + members + rest,
         "input.dat, line 4: no of quadrilaterals -1 is negative"},
        {"ndime 0", head + counts(4, 2, 1, 1, 0, 0, 0, 1) + nodes + members + rest,
         "input.dat, line 3: no of dimensions 0 cannot be drawn: a plane drawing needs 2 or 3"},
        {"ndime 1", head + counts(4, 2, 1, 1, 0, 1, 0, 1) + nodes + members + rest,
         "input.dat, line 3: no of dimensions 1 cannot be drawn: a plane drawing needs 2 or 3"},
        {"node beyond nn",
         head + counts(4, 2, 1, 1, 0, 2, 0, 1) + node(1, 0, 0) + node(2, 2, 0) + node(3, 2, 1) +
             node(5, 0, 1) + members + rest,
         "input.dat, line 8: node number 5 is not 1 to 4"},
        {"node 99999", head + counts(4, 2, 1, 1, 0, 2, 0, 1) + node(99999, 0, 0) + nodes,
         "input.dat, line 5: node number 99999 is not 1 to 4"},
        {"node twice",
         head + counts(4, 2, 1, 1, 0, 2, 0, 1) + node(1, 0, 0) + node(2, 2, 0) + node(2, 2, 1) +
             node(4, 0, 1) + members + rest,
         "input.dat, line 7: node number 2 is given twice"},
    };
    // the answers draw view 1 with the elements, links and strings
    const std::string answers = "0\nt\nf\nf\nt\nt\nf\nf\n0\nt\nt\n1\ntitle\n";
    // Known content for the page file of view 1. Finding it unchanged shows that the refused run
    // neither wrote nor emptied the file.
    const std::string before = "a page of an earlier run\n";
    // Runs the whole program on `input` in a fresh directory; its status, the
    // last console line and the page file afterwards.
    auto run_on = [&](const std::string& input, std::string& last, std::string& page) {
        // Used just for its directory and its clean-up: the program runs with streams of its own,
        // and read() is not called.
        Workdir w;
        w.file("input.dat", input);
        w.file("pltf1.plt", before);
        // A copy, because fmemopen needs a buffer that is not const; it must live until the stream
        // is closed.
        std::string text = answers;
        std::FILE* in = fmemopen(text.data(), text.size(), "r");
        std::FILE* out = std::tmpfile();
        const char* argv[] = {"psplot", nullptr};
        int status = psplot::run(1, argv, in, out);
        std::fclose(in);
        // The program has just written to this stream, and C requires a repositioning between
        // writing and reading the same stream.
        std::rewind(out);
        std::string console;
        for (int c; (c = std::fgetc(out)) != EOF;) console.push_back(static_cast<char>(c));
        std::fclose(out);
        // Drops the final line end so that the search below finds the one before the last line.
        // This needs some console output to exist. If there is a single line, rfind returns npos,
        // and npos + 1 wraps to 0, which takes the whole text.
        console.pop_back();
        last = console.substr(console.rfind('\n') + 1);
        std::ifstream f(w.dir / "pltf1.plt", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        page = s.str();
        return status;
    };
    std::string last, page;
    // The control case: the same answers on a good model must succeed and replace the page,
    // otherwise an unchanged page would prove nothing for the refusals. ASSERT stops the test here
    // if that fails.
    ASSERT_EQ(run_on(square(), last, page), 0) << last;
    ASSERT_NE(page, before) << "the answers draw a page of a model that can be drawn";
    for (const auto& k : cases) {
        EXPECT_EQ(run_on(k.input, last, page), 1) << k.name;
        // The console puts a blank before each message, which the table leaves out.
        EXPECT_EQ(last, std::string(" ") + k.message) << k.name;
        EXPECT_EQ(page, before) << k.name;
    }
}

// Coordinates and loads of a model in small units keep all the digits their
// 15 columns hold, in the fixed or the exponent form.
TEST(PsplotReader, CoordinatesAndLoadsWithAllTheirDigits) {
    // Places a number's own text right-justified in 15 columns. node() and load() would round it
    // to five decimals, turning 0.012345678901 into 0.01235.
    auto field = [](const char* text) { return fmt("%15s", text); };
    Workdir w;
    w.file("input.dat", head + counts(3, 1, 0, 1, 0, 2, 0, 1) + "    1" + field("0.012345678901") +
                            field("-1.2345679e-02") + field("0.00000") + "\n" + node(2, 0.05, 0) +
                            "    3" + field("1.2345679e-300") + field("2000000000.000") +
                            field("0.00000") + "\n" + element(1, 1, 2, 3) + material() + "    3" +
                            field("-0.01666666667") + field("1.66666667e-02") + field("0.00000") +
                            "\n");
    w.read();
    // The comparisons are exact, so reading must give the same double as the compiler does for the
    // literal. A detour through float would lose digits and turn 1.2345679e-300 into zero.
    EXPECT_EQ(xyz(w.p, 1)[0], 0.012345678901);
    EXPECT_EQ(xyz(w.p, 1)[1], -1.2345679e-02);
    EXPECT_EQ(xyz(w.p, 3)[0], 1.2345679e-300);
    EXPECT_EQ(xyz(w.p, 3)[1], 2e9);
    EXPECT_EQ(w.p.model.ncload[0].fx, -0.01666666667);
    EXPECT_EQ(w.p.model.ncload[0].fy, 1.66666667e-02);
}

// The square in the wide layout: every integer in ten columns, told by the
// width of its counts line, and right-justified there as in the usual
// layout (a blank inside a field still counts as 0). It reads as the square.
TEST(PsplotReader, TheWideLayoutReadsAtItsOwnColumns) {
    // Only the integers widen: reals keep their 15 and 12 columns, and the title and timestep
    // lines do not change. The counts line is 110 columns long here against 57 in the usual
    // layout. The element records stop after the material, without the three reals that element()
    // adds.
    const std::string wide =
        head +
        fmt("%10d%10d%10d%10d%10d%10d%10d%10d%10d%10d%10d\n%10d\n", 4, 2, 1, 1, 0, 2, 0, 0, 3, 4, 1,
            0) +
        fmt("%10d%15.5f%15.5f%15.5f\n", 1, 0.0, 0.0, 0.0) +
        fmt("%10d%15.5f%15.5f%15.5f\n", 2, 2.0, 0.0, 0.0) +
        fmt("%10d%15.5f%15.5f%15.5f\n", 3, 2.0, 1.0, 0.0) +
        fmt("%10d%15.5f%15.5f%15.5f\n", 4, 0.0, 1.0, 0.0) +
        fmt("%10d%10d%10d%10d%10d\n", 1, 1, 2, 3, 1) +
        fmt("%10d%10d%10d%10d%10d\n", 2, 1, 3, 4, 1) +
        fmt("%10d%10d%12.5e%12.5e%12.5e%12.5e%12.5e\n", 1, 1, 0.3, 2e5, 1.0, 0.0, 0.0) +
        fmt("%10d%10d%10d%10d\n", 1, 1, 1, 0) + fmt("%10d%15.5f%15.5f%15.5f\n", 4, 0.0, -1.0, 0.0);
    // Copies of what the narrow run produced, declared outside the block because they are compared
    // after that object and its directory are gone.
    std::string listing;
    std::vector<int> nod, loads;
    std::vector<double> cord;
    {
        Workdir narrow; // one working directory at a time
        narrow.file("input.dat", square());
        narrow.read();
        EXPECT_FALSE(narrow.p.model.wide);
        listing = narrow.listing();
        nod = narrow.p.model.nod;
        cord = narrow.p.model.cord;
        loads = load_nodes(narrow.p);
    }
    Workdir w;
    w.file("input.dat", wide);
    w.read();
    EXPECT_TRUE(w.p.model.wide);
    // An equal listing shows that the layout of the input leaves no trace in the output; the
    // tables are compared as well, since the listing rounds the coordinates.
    EXPECT_EQ(w.listing(), listing);
    EXPECT_EQ(w.p.model.nod, nod);
    EXPECT_EQ(w.p.model.cord, cord);
    EXPECT_EQ(load_nodes(w.p), loads);
}

// Counts that call for more records than the file holds are refused before
// a table is sized by them, and nothing is drawn.
TEST(PsplotReader, CountsBeyondTheFileAreRefusedBeforeTheTablesAreSized) {
    Workdir w;
    w.file("input.dat", head + fmt("%10d%10d%10d%10d%10d%10d%10d%10d%10d%10d%10d\n%10d\n",
                                   2000000000, 2000000000, 1, 1, 0, 2, 0, 0, 0, 0, 1, 0));
    EXPECT_EQ(w.failure(), "input.dat, line 4: the counts call for 4000000002 records, but only 0 "
                           "characters follow");
}
