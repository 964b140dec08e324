#include "standin/resources/bundle_reader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/concat.h"

namespace brek::standin {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> read_file(const fs::path& path) {
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored)) return {};
  const std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool leaves_folder(const fs::path& name) {
  return name.has_root_path() || std::find(name.begin(), name.end(), "..") != name.end();
}

}  // namespace

bundle_reader::bundle_reader(std::string folder) : folder_(std::move(folder)) {
  if (!fs::is_directory(folder_)) throw data_error(folder_ + ": the bundle folder is missing");
}

std::optional<std::string> bundle_reader::open_file_from_bundle(std::string_view file_name) const {
  if (leaves_folder(file_name)) throw data_error(concat(file_name, ": the name leaves the bundle folder"));
  for (const auto* place : {"", "routes", "flights"}) {
    if (auto text = read_file(fs::path(folder_) / place / file_name)) return text;
  }
  return {};
}

data_node bundle_reader::read_json(std::string_view file_name) const {
  const auto text = open_file_from_bundle(file_name);
  if (!text) throw data_error(concat(file_name, ": not in the bundle"));
  return data_node::parse(std::string(file_name), *text);
}

data_node bundle_reader::read_json_named_by(const data_node& name) const {
  const std::string& file_name = name.text();
  try {
    return read_json(file_name);
  } catch (const data_error& error) {
    name.fail(error.what());
  }
}

std::vector<std::string> bundle_reader::files_in(std::string_view folder) const {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(folder_) / folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder_).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

data_node read_json_file(const std::string& path) {
  const auto text = read_file(path);
  if (!text) throw data_error(path + ": cannot be read");
  return data_node::parse(path, *text);
}

}  // namespace brek::standin
