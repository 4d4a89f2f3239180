// Meshing the background elements on several threads. An element's local
// mesh depends only on the element, its sizes and the boundary file: a
// worker meshes it into a record of its own (unmerged nodes in the order of
// their first corner, the triangles, the text it printed), and the main
// thread appends the records in element order with the merge of the serial
// loop, node for node, while the workers go on.
#include "workers.hpp"

#include "append.hpp"
#include "background.hpp"
#include "sides.hpp"

#include "common/error.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>

namespace meshgen {

namespace {

constexpr int most_workers = 8;           // threads at most when none are asked for
constexpr double triangles_alone = 20000; // expected triangles below which one thread meshes

// One background element as a worker meshed it.
struct Meshed {
    std::vector<double> cord; // x, y of its nodes in the order of their first corner
    std::vector<int> nod;     // 4 per triangle: corners (from 1, into cord), material
    std::string out;          // its console line
    std::string inf;          // its training record
    int retries = 0;          // 1 when its front closed only in the scaled frame
    int strict_retries = 0;   // 1 when it needed the strict last attempt
    std::exception_ptr error; // its failure, null when it was meshed
};

// A worker's workspace: its front, the record of one element's mesh, its
// run (the shared one's sizes and boundary file, its own console streams).
struct Worker {
    Front f;
    Generated rec; // unmerged: nodes and triangles of the element being meshed
    Run run;
};

// The elements to mesh, their records and who has done which.
struct Shared {
    const model::Model& bg;
    const std::vector<int>& todo;
    bool training = false;            // the run writes a training file
    std::vector<Meshed> meshed;       // per position in todo
    std::vector<char> done;           // per position in todo: 1 when its record is complete
    std::atomic<std::size_t> next{0}; // first position not yet taken
    std::atomic<bool> stop{false};    // no element is to be taken any more
    std::mutex lock;                  // guards done
    std::condition_variable finished;

    Shared(const model::Model& b, const std::vector<int>& t) : bg(b), todo(t) {}
};

// A text stream held in memory, for the lines an element prints.
struct Capture {
    char* text = nullptr;
    std::size_t length = 0;
    std::FILE* f = nullptr;

    ~Capture() {
        if (f) std::fclose(f);
        std::free(text);
    }
};

std::FILE* open_capture(Capture& c) {
    c.f = open_memstream(&c.text, &c.length);
    if (!c.f) common::fail(" out of core for console");
    return c.f;
}

// The text written to c, the stream closed.
std::string close_capture(Capture& c) {
    if (!c.f) return {};
    std::FILE* f = c.f;
    c.f = nullptr;
    if (std::fclose(f) != 0) common::fail(" out of core for console");
    return std::string(c.text, c.length);
}

// Meshes background element e with the workspace w into the record r.
void mesh_one(Worker& w, const Shared& s, int e, Meshed& r) {
    Capture out, inf;
    try {
        w.run.out = open_capture(out);
        w.run.inf = s.training ? open_capture(inf) : nullptr;
        Generated& rec = w.rec;
        rec.mesh.nn = rec.mesh.ne = 0;
        rec.mesh.cord.clear();
        rec.mesh.nod.clear();
        rec.retries = rec.strict_retries = 0;
        aow(w.f, rec, s.bg, w.run, e);
        try {
            r.cord.assign(rec.mesh.cord.begin(), rec.mesh.cord.end());
            r.nod.assign(rec.mesh.nod.begin(), rec.mesh.nod.end());
        } catch (const std::bad_alloc&) {
            common::fail(" out of core for cord"); // as the appender, had it come so far
        }
        r.retries = rec.retries;
        r.strict_retries = rec.strict_retries;
    } catch (...) {
        r.error = std::current_exception();
    }
    w.run.out = w.run.inf = nullptr;
    try {
        r.out = close_capture(out);
        r.inf = close_capture(inf);
    } catch (...) {
        if (!r.error) r.error = std::current_exception();
    }
}

// A worker's thread: takes the next element in order until none is left
// or one has failed.
void work(Worker& w, Shared& s) {
    while (!s.stop) {
        std::size_t i = s.next++;
        if (i >= s.todo.size()) return;
        Meshed& r = s.meshed[i];
        mesh_one(w, s, s.todo[i], r);
        if (r.error) s.stop = true;
        {
            std::lock_guard<std::mutex> hold(s.lock);
            s.done[i] = 1;
        }
        s.finished.notify_all();
    }
}

// Appends the record r of background element e to g as the serial loop's
// trian does: each node merged at its first corner, in triangle order.
void append_meshed(Generated& g, const model::Model& bg, const Run& run, int e, const Meshed& r,
                   std::vector<int>& merged) {
    g.num = e + 1;
    g.tol_st = merge_tolerance(min_corner_size(bg, run.hhi, e));
    merged.assign(r.cord.size() / 2 + 1, 0);
    const int triangles = static_cast<int>(r.nod.size() / model::nod_width);
    for (int k = 0; k < triangles; ++k) {
        const auto t = model::corners(r.nod, k);
        int c[3];
        for (int j = 0; j < 3; ++j) {
            int& n = merged[t[j]];
            if (n == 0) n = append_node(g, r.cord[2 * (t[j] - 1)], r.cord[2 * (t[j] - 1) + 1]);
            c[j] = n;
        }
        append_element(g, c, model::material_of(r.nod, k));
    }
    g.retries += r.retries;
    g.strict_retries += r.strict_retries;
}

// The threads of mesh_on_workers, stopped and joined however the appending ends.
struct Crew {
    Shared& s;
    std::vector<std::thread> threads;

    ~Crew() {
        s.stop = true;
        for (std::thread& t : threads) t.join();
    }
};

} // namespace

int worker_count(const Run& run, std::size_t elements, double triangles) {
    int n = run.workers;
    if (n <= 0 && !(triangles >= triangles_alone)) n = 1;
    if (n <= 0) {
        unsigned cores = std::thread::hardware_concurrency();
        n = std::min(most_workers, std::max(1, static_cast<int>(cores)));
    }
    return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(n), elements));
}

void mesh_on_workers(Generated& g, const model::Model& bg, Run& run, const std::vector<int>& todo,
                     int workers) {
    Shared s(bg, todo);
    s.training = run.inf != nullptr;
    s.meshed.resize(todo.size());
    s.done.assign(todo.size(), 0);
    std::vector<Worker> crew(static_cast<std::size_t>(workers));
    for (Worker& w : crew) {
        w.rec.merging = false;
        w.run = run;
        w.run.in = w.run.out = w.run.inf = nullptr;
    }
    {
        Crew threads{s, {}};
        for (Worker& w : crew) {
            try {
                threads.threads.emplace_back(work, std::ref(w), std::ref(s));
            } catch (const std::system_error&) {
                break; // as many as the system gives
            }
        }
        if (threads.threads.empty()) work(crew[0], s); // none: this thread meshes them first
        std::vector<int> merged;
        for (std::size_t i = 0; i < todo.size(); ++i) {
            {
                std::unique_lock<std::mutex> hold(s.lock);
                s.finished.wait(hold, [&] { return s.done[i] != 0; });
            }
            Meshed& r = s.meshed[i];
            std::fwrite(r.out.data(), 1, r.out.size(), run.out);
            if (run.inf) std::fwrite(r.inf.data(), 1, r.inf.size(), run.inf);
            if (r.error) std::rethrow_exception(r.error);
            append_meshed(g, bg, run, todo[i], r, merged);
            r = Meshed{};
        }
    }
}

} // namespace meshgen
