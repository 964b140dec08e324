#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/object_info.h"
#include "standin/resources/bundle_reader.h"
#include "standin/resources/look.h"

namespace brek::standin {

// Nothing is downloaded: an address on this host names a picture of the bundle, so that a person's avatar
// looks the same whether it is shown from its address or by its name.
constexpr std::string_view avatar_host = "https://avatars.example/";

template <class Value>
using by_name = std::map<std::string, Value, std::less<>>;

enum class language { english, russian };

struct translated_text {
  std::string english;
  std::string russian;

  const std::string& in(language chosen) const { return chosen == language::english ? english : russian; }
};

translated_text read_translated_text(const data_node& source);
// From an object of counts by type name.
reward_list read_rewards(const data_node& source);

struct object_type {
  object_info info;  // Without its names, which depend on the language.
  translated_text name;
  data_node data;  // The whole entry, for the rules that read more of it.
};

// What the bundle defines by name. It is read once and never changes, so engines can share it.
class content {
 public:
  explicit content(std::string bundle_folder);

  const bundle_reader& bundle() const { return bundle_; }
  const by_name<data_node>& layouts() const { return layouts_; }
  const by_name<translated_text>& strings() const { return strings_; }
  const by_name<object_type>& types() const { return types_; }

  // The look of a picture or a model. A tablet's "_ipad" version is the same look unless it has its own.
  const look* find_look(std::string_view name) const;
  // The name of the picture at an address: one of the avatar host's, or "remote_picture" for any other.
  std::string_view remote_picture_of(std::string_view address) const;
  const object_type* find_type(std::string_view type_name) const;
  const object_type* find_type(int type_id) const;
  // The type whose objects look like this model.
  const object_type* find_type_of_model(std::string_view model) const;
  // The type that a data file names; an unknown one is that file's fault.
  const object_type& type_named_by(const data_node& name) const;
  // The route file whose document this is; empty for one that the bundle has not.
  std::string_view route_named_by(std::string_view document) const;

 private:
  bundle_reader bundle_;
  by_name<data_node> layouts_;
  by_name<translated_text> strings_;
  by_name<look> looks_;
  by_name<object_type> types_;
  std::map<int, const object_type*> types_by_id_;
  std::map<std::string, std::string, std::less<>> route_names_;  // By document.
};

}  // namespace brek::standin
