#pragma once

#include <string>

namespace brek::standin {

// What the device keeps from one run of the app to the next: the code of the chosen language.
class preference_store {
 public:
  // Without a folder it is kept in memory only.
  explicit preference_store(std::string folder = {});

  // Empty until one was chosen.
  const std::string& language_code() const { return language_code_; }
  // Answers false when the choice could not be written; it then holds for this run.
  bool save_language_code(std::string code);

 private:
  std::string folder_;
  std::string language_code_;
};

}  // namespace brek::standin
