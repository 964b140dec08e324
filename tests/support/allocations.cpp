#include "support/allocations.h"

#include <sanitizer/allocator_interface.h>

namespace brek::test {

// Through the sanitizer's hooks, since replacing `operator new` would switch some of its checks off.
std::size_t allocation_count() {
  static std::size_t count = 0;
  [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, std::size_t) { ++count; }, [](const volatile void*) {});
  return count;
}

}  // namespace brek::test
