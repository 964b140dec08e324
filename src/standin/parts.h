#pragma once

#include <cstddef>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time.h"

namespace brek::standin {

// One piece of the engine or of the server.
class part {
 public:
  virtual ~part() = default;
  // Once per frame, in the order in which the parts were added.
  virtual void update(milliseconds /*elapsed*/) {}
};

// Owns parts and finds them by type. A part may use those added before it, so they go in reverse order.
class part_list {
 public:
  part_list() = default;
  part_list(const part_list&) = delete;
  part_list& operator=(const part_list&) = delete;
  ~part_list() {
    while (!parts_.empty()) parts_.pop_back();
  }

  // Makes a `Part`, to be found as itself and as each of `Services`.
  template <class Part, class... Services, class... Arguments>
  Part& add(Arguments&&... arguments) {
    auto owned = std::make_unique<Part>(std::forward<Arguments>(arguments)...);
    Part& added = *owned;
    parts_.push_back(std::move(owned));
    provide<Part>(added);
    (provide<Services>(added), ...);
    return added;
  }

  // Lets `get` find something that the list does not own.
  template <class Service>
  void provide(Service& service) {
    const std::size_t index = index_of<Service>();
    if (index >= by_type_.size()) by_type_.resize(index + 1);
    by_type_[index] = &service;
  }

  template <class Service>
  Service& get() const {
    const std::size_t index = index_of<Service>();
    if (index >= by_type_.size() || !by_type_[index]) {
      throw std::logic_error(std::string("no such part: ") + std::source_location::current().function_name());
    }
    return *static_cast<Service*>(by_type_[index]);
  }

  const std::vector<std::unique_ptr<part>>& all() const { return parts_; }

 private:
  template <class Service>
  static std::size_t index_of() {
    static const std::size_t index = type_count++;
    return index;
  }

  static inline std::size_t type_count = 0;
  std::vector<std::unique_ptr<part>> parts_;
  std::vector<void*> by_type_;
};

}  // namespace brek::standin
