/*
 * Reads a path of points from XML and answers which point lies at a given distance along it.
 * Streams are appended one after another, and the whole can be reversed; bake then measures the
 * distances that point_at searches. Neither appending nor reversing updates those distances, so
 * bake must follow them before point_at is used.
 */
#include "standin/scene/route.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace brek::standin {
namespace {

constexpr double coordinate_limit = 1e6;

// Takes exactly three numbers parted by semicolons, such as "1.5;2;-3". Too few, too many, or any
// stray character, a space included, gives nothing.
std::optional<world_position> read_position(std::string_view text) {
  world_position position;
  const char* next = text.data();
  const char* const end = next + text.size();
  for (double* coordinate : {&position.x, &position.y, &position.z}) {
    if (coordinate != &position.x && (next == end || *next++ != ';')) return {};
    const auto [rest, failure] = std::from_chars(next, end, *coordinate);
    // from_chars also reads "inf" and "nan", and a nan would pass the comparison with the limit,
    // so finiteness is tested on its own.
    if (failure != std::errc{} || !std::isfinite(*coordinate) || std::abs(*coordinate) > coordinate_limit)
      return {};
    next = rest;
  }
  return next == end ? std::optional(position) : std::nullopt;
}

}  // namespace

bool route::append_data_stream(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size()) || !document.child("spline")) return false;
  // Works on a copy, so a bad point halfway through leaves the route as it was. A point without
  // the attribute reads as empty text and fails too.
  std::vector<world_position> points = points_;
  for (const auto& point : document.child("spline").children("point")) {
    const auto position = read_position(point.attribute("pos").value());
    if (!position) return false;
    points.push_back(*position);
  }
  points_ = std::move(points);
  const auto file = data_ ? data_->route_named_by(xml) : std::string_view();
  // Names of appended files are joined, so "a" followed by "b" becomes "a+b". Data with no known
  // name still adds its points.
  if (!file.empty()) name_ += (name_.empty() ? "" : "+") + std::string(file);
  return true;
}

void route::reverse() {
  std::reverse(points_.begin(), points_.end());
  reversed_ = !reversed_;
}

bool route::bake() {
  if (points_.empty()) return false;
  // Holds the length of the path up to each point: (0,0,0), (3,4,0) and (3,4,2) give 0, 5 and 7.
  distances_ = {0};
  for (std::size_t index = 1; index < points_.size(); ++index) {
    const auto [x, y, z] = points_[index] - points_[index - 1];
    distances_.push_back(distances_.back() + std::hypot(x, y, z));
  }
  return true;
}

world_position route::point_at(double distance) const {
  // Finds the first point strictly beyond the distance. The search value is at least 0, the first
  // entry, so there is always a point before it, and the two distances differ even if points
  // repeat, so the division below is never by zero.
  const auto next = std::upper_bound(distances_.begin(), distances_.end(), std::max(distance, 0.0));
  // At the full length or beyond, the route stays at its last point. This needs a route with at
  // least one point.
  if (next == distances_.end()) return points_.back();
  const auto index = static_cast<std::size_t>(next - distances_.begin());
  // On a route with distances 0, 5 and 7, a distance of 6 gives (6 - 5) / (7 - 5) = 0.5, halfway
  // between the second and third points.
  const double share = (distance - distances_[index - 1]) / (*next - distances_[index - 1]);
  return points_[index - 1] + (points_[index] - points_[index - 1]) * share;
}

}  // namespace brek::standin
