#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/widget.h"

namespace brek {

class progress_bar : public virtual widget {
 public:
  // From 0 to 100 until it is set.
  virtual void set_range(double low, double high) = 0;
  virtual double pos() const = 0;
  virtual void set_pos(double pos) = 0;
};

struct edit_callbacks {
  std::function<void(const std::string& text)> on_text_change;
  callback keyboard_hide;
};

// One line of text, which is its `caption`.
class edit_box : public virtual widget {
 public:
  // In characters, not bytes.
  virtual void set_max_length(int characters) = 0;
  // The keyboard is up while the box has the focus.
  virtual void set_focused(bool focused) = 0;
  virtual edit_callbacks& callbacks() = 0;
};

// Where a portrait's model stands. An absent field keeps the value that the widget has.
struct model_placement {
  std::optional<double> model_zoom;
  std::optional<double> model_angle;
  std::optional<double> model_x;
  std::optional<double> model_y;
  std::optional<double> model_z;

  // Takes over the fields that `other` gives.
  void override_with(const model_placement& other) {
    for (const auto field :
         {&model_placement::model_zoom, &model_placement::model_angle, &model_placement::model_x,
          &model_placement::model_y, &model_placement::model_z}) {
      if (other.*field) this->*field = other.*field;
    }
  }

  friend bool operator==(const model_placement&, const model_placement&) = default;
};

// Shows a 3D model inside a dialog.
class model_view : public virtual widget {
 public:
  virtual void set_model(std::string_view model) = 0;
  virtual void set_animation(std::string_view animation) = 0;
  virtual void place_model(const model_placement& placement) = 0;
};

}  // namespace brek
