#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/time.h"

namespace brek::standin {

// Bad data. The message names the file, the place in it and the cause.
class data_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value in a JSON file, which it keeps alive. Reading it as what it is not raises `data_error`.
class data_node {
 public:
  static data_node parse(std::string file_name, std::string_view text);

  data_node operator[](std::string_view key) const;
  std::optional<data_node> find(std::string_view key) const;
  std::vector<data_node> items() const;
  std::vector<std::pair<std::string_view, data_node>> members() const;
  // Those of the member `key`; none when it is absent.
  std::vector<data_node> items(std::string_view key) const;
  std::vector<std::pair<std::string_view, data_node>> members(std::string_view key) const;

  // Numbers lie within a million of zero, so that sums of them cannot overflow.
  const std::string& text() const;
  double number() const;
  int integer() const;
  int integer_in(int low, int high) const;
  bool flag() const;
  milliseconds duration() const;  // Written in seconds, and not negative.
  std::vector<double> numbers(std::size_t count) const;
  rgba color() const;               // "#rrggbb" or "#rrggbbaa".
  world_position position() const;  // Two or three numbers.
  bool is_text() const;

  std::string text_or(std::string_view key, std::string_view fallback) const;
  double number_or(std::string_view key, double fallback) const;
  int integer_or(std::string_view key, int fallback) const;
  bool flag_or(std::string_view key, bool fallback) const;
  std::vector<std::string> texts(std::string_view key) const;

  [[noreturn]] void fail(std::string_view cause) const;

 private:
  struct document;

  data_node(std::shared_ptr<const document> file, const void* value)
      : file_(std::move(file)), value_(value) {}

  std::shared_ptr<const document> file_;
  const void* value_;  // Opaque, which keeps the JSON library out of this header.
};

}  // namespace brek::standin
