#include "standin/resources/data_node.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "engine/concat.h"

namespace brek::standin {
namespace {

using json = nlohmann::json;

constexpr int number_limit = 1'000'000;
constexpr int depth_limit = 64;

const json& json_of(const void* value) { return *static_cast<const json*>(value); }

std::optional<std::string> path_to(const json& target, const json& from) {
  if (&from == &target) return "";
  if (!from.is_structured()) return {};
  for (const auto& member : from.items()) {
    if (const auto rest = path_to(target, member.value())) return concat("/", member.key(), *rest);
  }
  return {};
}

// Bad data may hold any bytes, which a terminal could take for commands: only printable ASCII stays as it is.
std::string printable(std::string_view text) {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string shown;
  for (const char each : text) {
    const auto byte = static_cast<unsigned char>(each);
    if (byte >= ' ' && byte < 0x7f) {
      shown += each;
    } else {
      shown += {'\\', 'x', digits[byte >> 4], digits[byte & 0xf]};
    }
  }
  return shown;
}

// The parser quotes all that it last read, which may be the rest of the file; a short piece before the place
// says enough.
std::string parse_failure(std::string_view file_name, const json::parse_error& failure,
                          std::string_view text) {
  constexpr std::size_t longest_excerpt = 24;
  std::string_view cause = failure.what();
  cause = cause.substr(cause.find(' ') + 1);
  cause = cause.substr(0, cause.find("; last read:"));
  const std::size_t end = std::min<std::size_t>(failure.byte, text.size());
  const std::size_t start = end - std::min(end, longest_excerpt);
  return concat(file_name, ": ", cause, "; near \"", printable(text.substr(start, end - start)), "\"");
}

}  // namespace

struct data_node::document {
  std::string name;
  json root;
};

data_node data_node::parse(std::string file_name, std::string_view text) {
  const auto limit_depth = [&](int depth, json::parse_event_t, json&) {
    if (depth > depth_limit) throw data_error(file_name + ": nested too deeply");
    return true;
  };
  try {
    auto file = std::make_shared<document>();
    file->root = json::parse(text, limit_depth);
    file->name = std::move(file_name);
    return {file, &file->root};
  } catch (const json::parse_error& failure) {
    throw data_error(parse_failure(file_name, failure, text));
  } catch (const json::exception& failure) {
    const std::string_view cause = failure.what();
    throw data_error(concat(file_name, ": ", cause.substr(cause.find(' ') + 1)));
  }
}

void data_node::fail(std::string_view cause) const {
  const auto path = printable(path_to(json_of(value_), file_->root).value_or(""));
  throw data_error(concat(file_->name, ": ", path, path.empty() ? "" : ": ", cause));
}

std::optional<data_node> data_node::find(std::string_view key) const {
  const json& value = json_of(value_);
  if (!value.is_object()) fail("expected an object");
  const auto member = value.find(key);
  if (member == value.end()) return {};
  return data_node(file_, &*member);
}

data_node data_node::operator[](std::string_view key) const {
  auto member = find(key);
  if (!member) fail(concat("\"", key, "\" is missing"));
  return *member;
}

std::vector<data_node> data_node::items() const {
  if (!json_of(value_).is_array()) fail("expected a list");
  std::vector<data_node> result;
  for (const json& item : json_of(value_)) result.push_back({file_, &item});
  return result;
}

std::vector<std::pair<std::string_view, data_node>> data_node::members() const {
  if (!json_of(value_).is_object()) fail("expected an object");
  std::vector<std::pair<std::string_view, data_node>> result;
  result.reserve(json_of(value_).size());
  for (const auto& [key, value] : json_of(value_).get_ref<const json::object_t&>()) {
    result.emplace_back(key, data_node(file_, &value));
  }
  return result;
}

std::vector<data_node> data_node::items(std::string_view key) const {
  const auto member = find(key);
  return member ? member->items() : std::vector<data_node>{};
}

std::vector<std::pair<std::string_view, data_node>> data_node::members(std::string_view key) const {
  if (const auto member = find(key)) return member->members();
  return {};
}

bool data_node::is_text() const { return json_of(value_).is_string(); }

const std::string& data_node::text() const {
  if (!is_text()) fail("expected a text");
  return json_of(value_).get_ref<const std::string&>();
}

double data_node::number() const {
  if (!json_of(value_).is_number()) fail("expected a number");
  const auto value = json_of(value_).get<double>();
  if (std::abs(value) > number_limit) fail("the number is too large");
  return value;
}

int data_node::integer() const {
  if (!json_of(value_).is_number_integer()) fail("expected a whole number");
  return static_cast<int>(number());
}

int data_node::integer_in(int low, int high) const {
  const int value = integer();
  if (value < low || value > high) fail(concat("expected a number from ", low, " to ", high));
  return value;
}

bool data_node::flag() const {
  if (!json_of(value_).is_boolean()) fail("expected true or false");
  return json_of(value_).get<bool>();
}

milliseconds data_node::duration() const {
  if (number() < 0) fail("a time cannot be negative");
  return std::chrono::round<milliseconds>(seconds(number()));
}

std::vector<double> data_node::numbers(std::size_t count) const {
  const json& list = json_of(value_);
  if (!list.is_array() || list.size() != count) fail(concat("expected a list of ", count, " numbers"));
  std::vector<double> result;
  result.reserve(count);
  for (const json& item : list) result.push_back(data_node(file_, &item).number());
  return result;
}

rgba data_node::color() const {
  const std::string& code = text();
  std::uint32_t bits = 0;
  const char* end = code.data() + code.size();
  if ((code.size() != 7 && code.size() != 9) || code[0] != '#' ||
      std::from_chars(code.data() + 1, end, bits, 16).ptr != end) {
    fail("expected a colour like \"#80c040\"");
  }
  if (code.size() == 7) bits = bits << 8 | 0xff;
  const auto component = [bits](int shift) { return (bits >> shift & 0xff) / 255.0; };
  return {component(24), component(16), component(8), component(0)};
}

world_position data_node::position() const {
  const auto values = numbers(json_of(value_).size() == 2 ? 2 : 3);
  return {values[0], values[1], values.size() == 3 ? values[2] : 0};
}

std::string data_node::text_or(std::string_view key, std::string_view fallback) const {
  const auto member = find(key);
  return member ? member->text() : std::string(fallback);
}

double data_node::number_or(std::string_view key, double fallback) const {
  const auto member = find(key);
  return member ? member->number() : fallback;
}

int data_node::integer_or(std::string_view key, int fallback) const {
  const auto member = find(key);
  return member ? member->integer() : fallback;
}

bool data_node::flag_or(std::string_view key, bool fallback) const {
  const auto member = find(key);
  return member ? member->flag() : fallback;
}

std::vector<std::string> data_node::texts(std::string_view key) const {
  std::vector<std::string> result;
  for (const auto& item : items(key)) result.push_back(item.text());
  return result;
}

}  // namespace brek::standin
