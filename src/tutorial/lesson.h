#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/module_table.h"
#include "engine/strings.h"
#include "engine/task.h"

namespace brek {

class tutorial;

// A lesson's texts by name, such as "*bubble".
class lesson_texts {
 public:
  lesson_texts() = default;
  lesson_texts(std::initializer_list<std::pair<const std::string, std::string>> defaults)
      : texts_(defaults) {}

  // An unknown name raises an error.
  const std::string& operator[](std::string_view name) const;
  // The name "*bubble" has the key "*<prefix>_bubble".
  void localize(string_table& strings, std::string_view prefix);

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

// A lesson module, made afresh for every start of its row. It outlives the task that `process` returns.
struct lesson {
  std::string_view texts_prefix;
  lesson_texts texts;
  std::function<task<>(tutorial& ctx, const lesson_texts& texts)> process;
  std::function<void(tutorial& ctx)> set_initial_camera;
};

using lesson_table = module_table<lesson()>;

}  // namespace brek
