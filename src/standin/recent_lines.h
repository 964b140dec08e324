#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>

namespace brek::standin {

// The latest lines of a log that would otherwise grow for ever.
class recent_lines {
 public:
  void add(std::string_view line) {
    if (lines_.size() == capacity) lines_.pop_front();
    lines_.emplace_back(line);
  }

  const std::deque<std::string>& lines() const { return lines_; }
  int count(std::string_view line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
  }
  void clear() { lines_.clear(); }

 private:
  static constexpr std::size_t capacity = 1024;
  std::deque<std::string> lines_;
};

}  // namespace brek::standin
