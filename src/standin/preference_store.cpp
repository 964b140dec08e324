#include "standin/preference_store.h"

#include <filesystem>
#include <fstream>

namespace brek::standin {
namespace {

std::string language_file(const std::string& folder) { return folder + "/language"; }

}  // namespace

preference_store::preference_store(std::string folder) : folder_(std::move(folder)) {
  if (!folder_.empty()) std::ifstream(language_file(folder_)) >> language_code_;
}

bool preference_store::save_language_code(std::string code) {
  language_code_ = std::move(code);
  if (folder_.empty()) return true;
  std::error_code shows_in_the_write;
  std::filesystem::create_directories(folder_, shows_in_the_write);
  std::ofstream file(language_file(folder_));
  file << language_code_ << '\n';
  return file.flush().good();
}

}  // namespace brek::standin
