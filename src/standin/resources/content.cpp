#include "standin/resources/content.h"

#include "engine/concat.h"

namespace brek::standin {
namespace {

// Merges the files of a folder, each an object of entries by name.
template <class Read>
auto read_folder(const bundle_reader& bundle, std::string_view folder, Read read) {
  by_name<std::invoke_result_t<Read, std::string_view, data_node>> entries;
  for (const auto& file : bundle.files_in(folder)) {
    for (const auto& [name, entry] : bundle.read_json(file).members()) {
      if (!entries.emplace(name, read(name, entry)).second) entry.fail("is also defined in another file");
    }
  }
  return entries;
}

by_name<data_node> read_layouts(const bundle_reader& bundle) {
  by_name<data_node> layouts;
  for (const auto& file : bundle.files_in("layouts")) {
    const auto start = file.rfind('/') + 1;
    const auto layout = bundle.read_json(file);
    if (!layouts.emplace(file.substr(start, file.rfind('.') - start), layout).second) {
      layout.fail("another layout has the same name");
    }
  }
  return layouts;
}

shed_kind read_shed(const data_node& type) {
  const auto shed = type.text_or("shed", "");
  if (shed.empty()) return shed_kind::none;
  if (shed != "barn" && shed != "silo") type["shed"].fail("expected \"barn\" or \"silo\"");
  return shed == "barn" ? shed_kind::barn : shed_kind::silo;
}

object_type read_type(std::string_view name, const data_node& type) {
  object_info info{.type_id = type["id"].integer(),
                   .type_name = std::string(name),
                   .shop_image_path = type.text_or("picture", name),
                   .model_path = type.text_or("model", name),
                   .sex = type.text_or("sex", ""),
                   .shed_department = read_shed(type),
                   .required_level = type.integer_or("level", 1),
                   .create_level = type.integer_or("level", 1),
                   .price_in_gold = type.integer_or("gold", 0),
                   .price_in_coins = type.integer_or("coins", 0),
                   .hidden = type.flag_or("hidden", false),
                   .auto_complete_build = type.flag_or("auto_complete_build", false),
                   .inventory_item_types = type.texts("kinds"),
                   .quest_tags = type.texts("quest_tags")};
  if (info.quest_tags.empty()) info.quest_tags = {info.type_name};
  if (const auto size = type.find("size")) {
    const auto cells = size->numbers(2);
    info.width = static_cast<int>(cells[0]);
    info.height = static_cast<int>(cells[1]);
  }
  if (const auto put = type.find("put")) info.put_rewards = read_rewards(*put);
  return {std::move(info), read_translated_text(type["name"]), type};
}

template <class Value>
const Value* find_in(const by_name<Value>& entries, std::string_view name) {
  const auto entry = entries.find(name);
  return entry == entries.end() ? nullptr : &entry->second;
}

}  // namespace

translated_text read_translated_text(const data_node& source) {
  return {source["en"].text(), source.text_or("ru", "")};
}

reward_list read_rewards(const data_node& source) {
  reward_list rewards;
  for (const auto& [name, count] : source.members()) rewards.push_back({std::string(name), count.integer()});
  return rewards;
}

content::content(std::string bundle_folder)
    : bundle_(std::move(bundle_folder)),
      layouts_(read_layouts(bundle_)),
      strings_(read_folder(bundle_, "strings",
                           [](auto, const auto& entry) { return read_translated_text(entry); })),
      looks_(read_folder(bundle_, "pictures", [](auto, const auto& entry) { return read_look(entry); })),
      types_(read_folder(bundle_, "types", read_type)) {
  for (const auto& [name, type] : types_) {
    if (!types_by_id_.emplace(type.info.type_id, &type).second)
      type.data.fail("another type has the same id");
  }
  for (const auto& file : bundle_.files_in("routes")) {
    const std::string name = file.substr(file.find('/') + 1);
    route_names_.emplace(*bundle_.open_file_from_bundle(name), name);
  }
}

std::string_view content::route_named_by(std::string_view document) const {
  const auto named = route_names_.find(document);
  return named == route_names_.end() ? std::string_view() : std::string_view(named->second);
}

const look* content::find_look(std::string_view name) const {
  constexpr std::string_view tablet_suffix = "_ipad";
  const look* found = find_in(looks_, name);
  if (found || !name.ends_with(tablet_suffix)) return found;
  return find_in(looks_, name.substr(0, name.size() - tablet_suffix.size()));
}

std::string_view content::remote_picture_of(std::string_view address) const {
  const auto hosted = address.substr(address.starts_with(avatar_host) ? avatar_host.size() : address.size());
  return !hosted.empty() && find_look(hosted) ? hosted : "remote_picture";
}

const object_type* content::find_type(std::string_view type_name) const { return find_in(types_, type_name); }

const object_type* content::find_type(int type_id) const {
  const auto entry = types_by_id_.find(type_id);
  return entry == types_by_id_.end() ? nullptr : entry->second;
}

const object_type* content::find_type_of_model(std::string_view model) const {
  const auto entry =
      std::ranges::find(types_, model, [](const auto& each) { return each.second.info.model_path; });
  return entry == types_.end() ? nullptr : &entry->second;
}

const object_type& content::type_named_by(const data_node& name) const {
  const object_type* type = find_type(name.text());
  if (!type) name.fail(concat("unknown object type \"", name.text(), "\""));
  return *type;
}

}  // namespace brek::standin
