/*
 * Replaces the global `operator new` and `operator delete` to count allocations, and reads the
 * process's memory figures from the C library and the system. Every form of `new` goes through one
 * of the two `counted` functions, which add to a counter of the calling thread, and every form of
 * `delete` ends in `free`. Code that calls `malloc` directly is not counted, but its blocks do
 * show in `heap_in_use`.
 */
#include "heap.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <new>

namespace {

// Pango looks for fonts on threads of its own.
thread_local std::size_t calls = 0;

// `malloc(0)` may return null, which would look like a failure, so an empty request takes one
// byte. The call is counted even when the allocation fails.
void* counted(std::size_t size) {
  ++calls;
  return std::malloc(std::max<std::size_t>(size, 1));
}

void* counted(std::size_t size, std::align_val_t alignment) {
  ++calls;
  const auto align = static_cast<std::size_t>(alignment);
  // `aligned_alloc` expects a multiple of the alignment, so the size is rounded up: 20 bytes
  // aligned to 32 give (20 + 31) / 32 * 32 = 32.
  return std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align);
}

// The throwing forms share this; the `nothrow` ones call `counted` themselves and pass its null
// on.
template <class... Alignment>
void* counted_or_throw(std::size_t size, Alignment... alignment) {
  if (void* block = counted(size, alignment...)) return block;
  throw std::bad_alloc();
}

}  // namespace

// Every form, so that no block is made by the sanitizer's allocator and freed by this one, which the
// sanitizer stops at, and so that the aligned forms are counted too.
void* operator new(std::size_t size) { return counted_or_throw(size); }
void* operator new[](std::size_t size) { return counted_or_throw(size); }
void* operator new(std::size_t size, std::align_val_t align) { return counted_or_throw(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return counted_or_throw(size, align); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return counted(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return counted(size, align);
}

// `free` takes blocks from both `malloc` and `aligned_alloc`, so the size and the alignment can be
// ignored.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }

namespace brek::bench {

// Covers the calling thread only, so a difference is meaningful only between two readings on the
// same thread.
std::size_t new_count() { return calls; }

double heap_in_use() {
  const auto heap = mallinfo2();
  // Large blocks are mapped on their own and are missing from `uordblks`; `hblkhd` adds them.
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

double peak_resident_size() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives `ru_maxrss` in KiB. It is a high-water mark and never falls while the process
  // runs.
  return 1024.0 * static_cast<double>(usage.ru_maxrss);
}

double resident_size() {
  std::ifstream status("/proc/self/statm");
  double pages = 0;
  // The second number is the resident size, in pages; the first, the total size, is read and
  // overwritten. With "5000 1200" and pages of 4096 bytes the result is 4915200. If the file
  // cannot be read, the result is 0.
  status >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace brek::bench
