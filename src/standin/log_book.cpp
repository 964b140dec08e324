#include "standin/log_book.h"

namespace brek::standin {

void log_book::error(std::string_view line) {
  errors.add(line);
  if (on_error) on_error(line);
}

std::string log_book::describe(const std::exception& failure) {
  try {
    std::rethrow_if_nested(failure);
    return failure.what();
  } catch (const std::exception& cause) {
    return std::string(failure.what()) + ": " + describe(cause);
  }
}

}  // namespace brek::standin
