#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>

#include "soak/soak_run.h"

namespace brek::test {
namespace {

// Far more than any run takes, so that only a frame that never ends meets it.
constexpr unsigned watchdog_seconds = 600;

// The seed is printed first, so that a crash or a hang names it too.
bool passes(std::uint64_t seed, soak_coverage& coverage) {
  std::cout << "seed " << seed << ": " << std::flush;
  alarm(watchdog_seconds);
  soak_run run(seed, coverage);
  try {
    run.play();
    std::cout << "ok\n";
    return true;
  } catch (const std::exception& failure) {
    std::cout << "FAILED: " << failure.what() << '\n';
    run.game().picture("soak_" + std::to_string(seed));
    return false;
  }
}

void print_coverage(const soak_coverage& coverage) {
  std::cout << "dialogs:";
  for (const auto& name : coverage.dialogs) std::cout << ' ' << name;
  std::cout << "\nlessons:";
  for (const int row : coverage.rows) std::cout << ' ' << row;
  std::cout << '\n';
}

}  // namespace
}  // namespace brek::test

int main(int argc, char** argv) {
  std::uint64_t first = 1;
  std::uint64_t runs = 1;
  CLI::App app("Plays Brek at random, with faults, and checks that it comes to rest.");
  app.add_option("--seed", first, "The first seed");
  app.add_option("--runs", runs, "How many seeds to run");
  CLI11_PARSE(app, argc, argv);

  brek::test::soak_coverage coverage;
  int failures = 0;
  for (std::uint64_t seed = first; seed < first + runs; ++seed)
    failures += !brek::test::passes(seed, coverage);
  brek::test::print_coverage(coverage);
  return failures == 0 ? 0 : 1;
}
