#pragma once

#include <exception>
#include <functional>

#include "engine/devlog.h"
#include "standin/recent_lines.h"

namespace brek::standin {

class log_book : public development_log {
 public:
  void print(std::string_view line) override { printed.add(line); }
  void error(std::string_view line) override;

  // Runs game code: an error is logged and ends only this call. Answers whether it went well.
  template <class Function>
  bool attempt(Function&& function) {
    try {
      function();
      return true;
    } catch (const std::exception& failure) {
      error(describe(failure));
      return false;
    }
  }

  recent_lines printed;
  recent_lines errors;
  std::function<void(std::string_view line)> on_error;

 private:
  static std::string describe(const std::exception& failure);
};

}  // namespace brek::standin
