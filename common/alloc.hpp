// The one checked allocation of the suite's tables: a table too large for
// the machine, or refused by the allocator, is a failure with the message
// " out of core for <name>", never a crash.
#pragma once

#include "error.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace common {

// Bytes of memory in this machine; 0 when it cannot tell.
inline long long machine_memory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long page = sysconf(_SC_PAGESIZE);
    return pages > 0 && page > 0 ? static_cast<long long>(pages) * page : 0;
}

// Tables from this size on (the band of a large model) are asked to be backed
// by huge pages: zero-filling a 400 MB band page by page takes a third of a
// second in page faults, with 2 MB pages a small part of that.
constexpr std::size_t huge_array_bytes = std::size_t{16} << 20;

// Advice to the kernel, before the first touch, to back the whole pages of
// [data, data + bytes) with huge pages; a kernel that does not take the advice
// gives ordinary pages, with the same contents.
inline void advise_huge_pages(void* data, std::size_t bytes) {
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// Writes a zero into every page of [data, data + bytes), a share of the pages
// on each of several threads: the kernel then provides and clears the pages
// of a large table on as many cores, a fraction of the time that the first
// touch of one thread takes. A thread that cannot be had leaves its share to
// the caller.
inline void touch_pages(void* data, std::size_t bytes) {
    constexpr unsigned most_threads = 8;
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    volatile unsigned char* const begin = static_cast<unsigned char*>(data);
    auto touch = [=](std::size_t from, std::size_t to) {
        for (std::size_t at = from; at < to; at += page) begin[at] = 0;
    };
    const std::size_t shares = std::clamp(std::thread::hardware_concurrency(), 1u, most_threads);
    std::vector<std::thread> threads;
    std::size_t done = 0; // bytes whose pages the threads touch
    for (std::size_t k = 1; k < shares; ++k) {
        const std::size_t from = bytes * (k - 1) / shares / page * page;
        const std::size_t to = bytes * k / shares / page * page;
        try {
            threads.emplace_back(touch, from, to);
        } catch (const std::system_error&) {
            break;
        }
        done = to;
    }
    touch(done, bytes);
    for (std::thread& t : threads) t.join();
}

// Fails with " out of core for <name>: ... need ... GB, this machine has ..."
// when n entries of `bytes` each are more than the machine's memory.
inline void check_fits(long long n, std::size_t bytes, const char* name) {
    const long long memory = machine_memory();
    if (memory > 0 && n > memory / static_cast<long long>(bytes))
        fail(" out of core for %s: %lld entries need %.1f GB, this machine has %.1f GB", name, n,
             static_cast<double>(n) * static_cast<double>(bytes) / 1e9,
             static_cast<double>(memory) / 1e9);
}

// Sets v to n zero-filled entries or fails with " out of core for <name>"; a
// table larger than the machine's memory (the band of a badly numbered mesh)
// is refused before it is asked for, naming the memory it needs.
template <class T> void alloc_array(std::vector<T>& v, long long n, const char* name) {
    check_fits(n, sizeof(T), name);
    try {
        const std::size_t count = static_cast<std::size_t>(n);
        if (count * sizeof(T) >= huge_array_bytes && v.capacity() < count) {
            std::vector<T> fresh;
            fresh.reserve(count);
            advise_huge_pages(fresh.data(), count * sizeof(T));
            touch_pages(fresh.data(), count * sizeof(T));
            fresh.resize(count);
            v.swap(fresh);
        } else {
            v.assign(count, T{});
        }
    } catch (const std::bad_alloc&) {
        fail(" out of core for %s", name);
    } catch (const std::length_error&) {
        fail(" out of core for %s", name);
    }
}

// Room reserved for n entries, failing as alloc_array does.
template <class T> void reserve_or_fail(std::vector<T>& v, long long n, const char* name) {
    try {
        v.reserve(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        fail(" out of core for %s", name);
    } catch (const std::length_error&) {
        fail(" out of core for %s", name);
    }
}

// Gives the memory of a table back once its step is done.
template <class T> void release(std::vector<T>& v) {
    std::vector<T>().swap(v);
}

} // namespace common
