#pragma once

#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brek {

inline std::string module_file(std::string_view module_name) { return std::string(module_name) + ".mod"; }

template <class Signature>
class module_table;

// The compiled-in modules of one kind, by file name. Every load makes a new module object.
template <class Module, class... Arguments>
class module_table<Module(Arguments...)> {
 public:
  using factory = std::function<Module(Arguments...)>;

  void add(std::string_view module_name, factory make) {
    factories_[module_file(module_name)] = std::move(make);
  }

  // A factory's own error travels on as the nested exception.
  Module load_script(std::string_view file_name, Arguments... arguments) const {
    const auto entry = factories_.find(file_name);
    if (entry == factories_.end())
      throw std::runtime_error("failed opening script " + std::string(file_name));
    try {
      return entry->second(std::forward<Arguments>(arguments)...);
    } catch (const std::exception&) {
      std::throw_with_nested(std::runtime_error("failed loading script " + std::string(file_name)));
    }
  }

 private:
  std::map<std::string, factory, std::less<>> factories_;
};

}  // namespace brek
