// The model file as analysed, formatted while the analysis runs.
#include "renumbered_file.hpp"

#include "common/error.hpp"
#include "common/files.hpp"
#include "model/write.hpp"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <system_error>

namespace femsolve {

namespace {

// The records of m as model::write_renumbered writes them, into text; false
// when memory for them ran out.
bool records(const model::Model& m, std::string& text) {
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&data, &size);
    if (f == nullptr) return false;
    try {
        model::write_renumbered(f, m);
    } catch (...) {
        // The stream may still move the buffer and update data while it closes, so the free comes
        // after fclose.
        std::fclose(f);
        std::free(data);
        throw;
    }
    // The flush brings data and size up to date; the buffer outlives fclose and is freed here on
    // every path.
    const bool complete = std::fflush(f) == 0 && !std::ferror(f);
    std::fclose(f);
    try {
        if (complete) text.assign(data, size);
    } catch (const std::bad_alloc&) {
        std::free(data);
        return false;
    }
    std::free(data);
    return complete;
}

} // namespace

void RenumberedFile::start(const model::Model& m) {
    try {
        worker = std::thread([this, &m] {
            // An exception leaving the thread function would end the program: an Error is kept for
            // write to rethrow on the caller's thread, anything else makes write format the model
            // again.
            try {
                formatted = records(m, text);
            } catch (const common::Error&) {
                error = std::current_exception();
            } catch (...) {
                formatted = false;
            }
        });
        started = true;
    } catch (const std::system_error&) {
        started = false;
    }
}

void RenumberedFile::write(const model::Model& m, const std::string& name) {
    if (!started) return model::routput(m, name);
    // The thread sets error, formatted and text without a lock, so they are read only after the
    // join.
    worker.join();
    started = false;
    if (error) std::rethrow_exception(error);
    if (!formatted) return model::routput(m, name);
    std::FILE* f = common::open_or_fail(name, "w");
    std::fwrite(text.data(), 1, text.size(), f);
    common::close_written(f, name);
}

RenumberedFile::~RenumberedFile() {
    // Still joinable when an exception skips write; destroying a joinable std::thread would
    // terminate the program.
    if (worker.joinable()) worker.join();
}

} // namespace femsolve
