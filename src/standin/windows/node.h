#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/time.h"
#include "engine/widget.h"
#include "standin/windows/canvas.h"
#include "standin/windows/remote_texture.h"

namespace brek::standin {

class screen;

// The stand-in's widget: a picture, a caption and children. Special kinds derive from it.
class node : public virtual widget {
 public:
  explicit node(screen& owner);

  const std::string& tag() const override { return tag_; }
  void set_tag(std::string_view tag) override { tag_ = tag; }
  rectangle rect() const override { return rect_; }
  void set_rect(rectangle rect) override { rect_ = rect; }
  rectangle screen_rect() const override;
  widget_transform& transform() override { return transform_; }

  bool visible() const override { return visible_; }
  void set_visible(bool visible) override { visible_ = visible; }
  bool disabled() const override { return disabled_; }
  void set_disabled(bool disabled) override { disabled_ = disabled; }
  bool active() const override { return active_; }
  void set_active(bool active) override { active_ = active; }
  bool is_usable() const { return active_ && !disabled_; }
  touch_actions& touch() override { return touch_; }

  const std::string& caption() const override { return caption_; }
  void set_caption(std::string_view caption) override { caption_ = caption; }
  void set_text_color(rgba color) override { style.color = color; }
  const std::string& texture_name() const override { return texture_name_; }
  void set_texture_name(std::string_view name) override;
  void set_remote_texture(std::string_view address) override;
  void set_ready_progress_as_indicator() override { remote_.show_indicator_while_loading(); }
  void set_seady_progress_as_image(std::string_view image) override {
    remote_.show_image_while_loading(image);
  }
  // An address counts as a picture, even one that never arrives.
  bool has_image() const override { return look_ != nullptr || remote_.is_set(); }
  // The name of the picture that it shows now; empty for none.
  std::string_view shown_picture() const;

  ref<widget> parent() const override;
  void set_parent(widget& parent) override;
  ref<widget> find_child(std::string_view tag) const override;
  ref<widget> find_visible_child(std::string_view tag) const override;
  void raise() override;
  void clear_children() override;
  void destroy() override;

  node& adopt(std::unique_ptr<node> child);
  template <class Kind = node, class... Arguments>
  Kind& add(Arguments&&... arguments) {
    auto child = std::make_unique<Kind>(screen_, std::forward<Arguments>(arguments)...);
    Kind& added = *child;
    adopt(std::move(child));
    return added;
  }

  node* parent_node() const { return parent_; }
  const std::vector<std::unique_ptr<node>>& children() const { return children_; }
  // It and all its ancestors are visible.
  bool is_shown() const;
  bool is_within(const node& ancestor) const;
  // The tags from the desktop down to it.
  std::string path() const;

  // Takes a property of a layout that only this kind knows; false for one that it does not know either.
  virtual bool configure(std::string_view /*key*/, const data_node& /*value*/) { return false; }
  // Every frame, once the node has asked the screen for it.
  virtual void update(milliseconds /*elapsed*/) {}
  // An animation has begun to move it between two translations.
  virtual void animates_translation(screen_point /*from*/, screen_point /*to*/) {}

  // The front-most node at a screen point that takes touches, or a solid picture there that nothing in front
  // of it takes them from.
  virtual node* hit_test(screen_point point);
  // It has a use for a touch of its own.
  bool listens() const;
  // A solid picture without a use for touches, which keeps them from what lies behind it.
  bool only_blocks() const;
  virtual void on_press(screen_point point);
  virtual void on_move(screen_point point);
  virtual void on_long_touch(screen_point point);
  virtual void on_release(screen_point point);
  // The touch has gone to an ancestor whose `takes_drag` answered true, which then gets `on_press`.
  virtual void on_cancel();
  virtual bool takes_drag(screen_point /*movement*/) { return false; }
  // A turn of the mouse wheel at a point, by notches away from the user; true when it was taken.
  virtual bool on_wheel(screen_point /*point*/, int /*notches*/) { return false; }
  // Offers the wheel to what lies under the point, the deepest first.
  bool turn_wheel(screen_point point, int notches);
  // A touch that began on this node or inside it has ended.
  virtual void on_touch_ended() {}
  // A tap on a descendant that has no action of its own, or that is inactive.
  virtual void on_unhandled_tap(node& tapped);

  void paint(canvas& target) const;

  text_style style;
  screen_size text_margin{};   // Kept clear on each side of the caption.
  bool takes_touches = false;  // Even without an action.
  bool is_button = false;      // It looks pressed, and grey with all on it while it cannot be used.
  bool clips = false;
  bool gray = false;
  bool blinks = false;

 protected:
  // In its own coordinates, before the children.
  virtual void paint_self(canvas& target) const;
  rectangle bounds() const { return {0, 0, rect_.w, rect_.h}; }

  screen& screen_;

 private:
  node* search(std::string_view tag, bool visible_only) const;
  std::unique_ptr<node> detach();
  void close_tree();
  void apply_transform(canvas& target) const;
  void paint_glow(canvas& target) const;
  void paint_picture(canvas& target) const;

  node* parent_ = nullptr;
  std::vector<std::unique_ptr<node>> children_;
  std::string tag_;
  rectangle rect_;
  widget_transform transform_;
  touch_actions touch_;
  std::string caption_;
  std::string texture_name_;
  std::string look_name_;  // Of `look_`, which stays while a remote picture is on its way.
  const look* look_ = nullptr;
  remote_texture remote_;
  bool visible_ = true;
  bool disabled_ = false;
  bool active_ = true;
};

// Every widget of this engine is a node.
inline node& node_of(widget& any) { return dynamic_cast<node&>(any); }

}  // namespace brek::standin
