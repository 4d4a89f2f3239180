// Test support: the comparison of written files with the stored ones, and
// their rewriting when the suite regenerates them.
#include "support/stored.hpp"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>

namespace testing_support {

namespace {

// True when `p` names a file below `root` (after removing . and ..).
bool below(const fs::path& p, const fs::path& root) {
    const fs::path rel = fs::absolute(p).lexically_normal().lexically_relative(
        fs::absolute(root).lexically_normal());
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

// Writes `text` as `stored` unless it holds it already: into a file of its
// own first, then renamed over the stored one.
testing::AssertionResult rewrite(const std::string& text, const fs::path& stored) {
    if (fs::exists(stored) && read_file(stored) == text) return testing::AssertionSuccess();
    std::error_code ec;
    fs::create_directories(stored.parent_path(), ec);
    if (ec)
        return testing::AssertionFailure()
               << "cannot make the folder of " << stored.string() << ": " << ec.message();
    const fs::path part = stored.string() + ".part" + std::to_string(::getpid());
    try {
        write_file(part, text);
    } catch (const std::exception& e) {
        fs::remove(part, ec);
        return testing::AssertionFailure() << e.what();
    }
    fs::rename(part, stored, ec);
    if (ec) {
        fs::remove(part, ec);
        return testing::AssertionFailure() << "cannot replace " << stored.string();
    }
    return testing::AssertionSuccess();
}

// The text against the stored file, byte for byte or within `tol`, the
// stored file rewritten first when regenerating; a failure names `what` and
// the stored file.
testing::AssertionResult compared(const std::string& text, const fs::path& stored,
                                  const Store& store, const std::string& what,
                                  std::optional<Tolerance> tol = std::nullopt) {
    if (store.regenerate) {
        if (!below(stored, store.root))
            return testing::AssertionFailure() << "not rewritten: " << stored.string()
                                               << " lies outside " << store.root.string();
        if (testing::AssertionResult r = rewrite(text, stored); !r) return r;
    }
    if (!fs::exists(stored))
        return testing::AssertionFailure() << "no stored file " << stored.string();
    testing::AssertionResult r =
        tol ? same_text(text, read_file(stored), *tol) : same_text(text, read_file(stored));
    if (r) return r;
    return testing::AssertionFailure()
           << what << " against " << stored.string() << ": " << r.message();
}

} // namespace

Store suite_store() {
    const char* v = std::getenv("PLANEFEM_REGENERATE");
    return {fs::path(PLANEFEM_TEST_DATA), v != nullptr && std::string_view(v) == "1"};
}

testing::AssertionResult same_stored_text(const std::string& text, const fs::path& stored,
                                          const Store& store) {
    return compared(text, stored, store, "the written text");
}

testing::AssertionResult same_stored_file(const fs::path& written, const fs::path& stored,
                                          const Store& store) {
    if (!fs::exists(written))
        return testing::AssertionFailure() << "no file " << written.string() << " was written";
    return compared(read_file(written), stored, store, written.string());
}

testing::AssertionResult same_stored_file(const fs::path& written, const fs::path& stored,
                                          Tolerance tol, const Store& store) {
    if (!fs::exists(written))
        return testing::AssertionFailure() << "no file " << written.string() << " was written";
    return compared(read_file(written), stored, store, written.string(), tol);
}

} // namespace testing_support
