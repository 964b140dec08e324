#pragma once

namespace brek {

// Screen points have their origin at the bottom left, with the y axis pointing up.
struct screen_point {
  double x = 0;
  double y = 0;

  friend screen_point operator+(screen_point a, screen_point b) { return {a.x + b.x, a.y + b.y}; }
  friend screen_point operator-(screen_point a, screen_point b) { return {a.x - b.x, a.y - b.y}; }
  friend screen_point operator*(screen_point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend bool operator==(const screen_point&, const screen_point&) = default;
};

struct screen_size {
  double w = 0;
  double h = 0;
};

struct rectangle {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  double right() const { return x + w; }
  double top() const { return y + h; }
  screen_point origin() const { return {x, y}; }
  screen_point center() const { return {x + w / 2, y + h / 2}; }
  bool contains(screen_point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < top(); }
  rectangle shifted(screen_point by) const { return {x + by.x, y + by.y, w, h}; }

  friend bool operator==(const rectangle&, const rectangle&) = default;
};

struct cell_position {
  int x = 0;
  int y = 0;

  friend bool operator==(const cell_position&, const cell_position&) = default;
};

// A point of the field in cells, which may lie between the corners of cells.
struct field_point {
  double x = 0;
  double y = 0;

  friend bool operator==(const field_point&, const field_point&) = default;
};

struct cell_rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  friend bool operator==(const cell_rect&, const cell_rect&) = default;
};

// Field space; z is the height above the ground.
struct world_position {
  double x = 0;
  double y = 0;
  double z = 0;

  friend world_position operator+(world_position a, world_position b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend world_position operator-(world_position a, world_position b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend world_position operator*(world_position a, double k) { return {a.x * k, a.y * k, a.z * k}; }
  friend bool operator==(const world_position&, const world_position&) = default;
};

// Components from 0 to 1.
struct rgba {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  friend bool operator==(const rgba&, const rgba&) = default;
};

}  // namespace brek
