/*
 * Passes libFuzzer's raw bytes to the fuzz() linked into the program.
 */
#include "fuzz/fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brek::test::fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
