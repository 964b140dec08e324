#pragma once

#include <string>
#include <vector>

#include "engine/resources.h"
#include "standin/resources/data_node.h"

namespace brek::standin {

// Reads the files of the bundle folder, and no others.
class bundle_reader : public app_bundle {
 public:
  explicit bundle_reader(std::string folder);

  // A bare name is also looked for among the routes and the flights. A name that leaves the folder raises an
  // error.
  std::optional<std::string> open_file_from_bundle(std::string_view file_name) const override;

  data_node read_json(std::string_view file_name) const;
  // The file that another one names; an error names both.
  data_node read_json_named_by(const data_node& name) const;
  // The names of the files in one of the bundle's folders, with that folder in front, sorted.
  std::vector<std::string> files_in(std::string_view folder) const;

 private:
  std::string folder_;
};

// Reads a JSON file from anywhere on the disk.
data_node read_json_file(const std::string& path);

}  // namespace brek::standin
