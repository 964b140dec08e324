#pragma once

#include <cstddef>

namespace brek::bench {

// The calls of `operator new` so far.
std::size_t new_count();

// In bytes, those of the C libraries included.
double heap_in_use();
double peak_resident_size();
double resident_size();

}  // namespace brek::bench
