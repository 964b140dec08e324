#pragma once

#include <string>
#include <vector>

namespace brek::test {

// A string literal in the code under src/.
struct source_literal {
  std::string text;
  std::string file;
  std::string call;  // The function that it is handed to; empty outside an argument list.
  int argument = 0;  // Counted from 0.
};

// Without those that are only compared with something.
const std::vector<source_literal>& source_literals();

}  // namespace brek::test
