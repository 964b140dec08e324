/*
 * Keeps the widget tree: each node owns its children, and later children lie in front. Removal has
 * two steps: `close_tree` marks the whole subtree closed, then the detached node goes to the
 * screen to be freed later, so a callback still running on it does not lose it. Whatever hangs
 * below a closed node is closed too.
 */
#include "standin/windows/node.h"

#include <algorithm>

#include "standin/windows/screen.h"

namespace brek::standin {

node::node(screen& owner) : screen_(owner) { style.size *= owner.unit(); }

rectangle node::screen_rect() const {
  rectangle result = bounds();
  // Only offsets add up; scale and rotation do not count here.
  for (const node* each = this; each; each = each->parent_) {
    result = result.shifted(each->rect_.origin() + each->transform_.translate);
  }
  return result;
}

void node::set_texture_name(std::string_view name) {
  texture_name_ = name;
  look_name_ = name;
  look_ = screen_.data().find_look(texture_name_);
  remote_.forget();
}

void node::set_remote_texture(std::string_view address) {
  // `look_` and `look_name_` stay as they are, since `shown_picture` falls back on them.
  texture_name_ = address;
  remote_.load(address, screen_.data().remote_picture_of(address), screen_.time());
}

std::string_view node::shown_picture() const {
  if (!remote_.is_set()) return look_name_;
  const std::string_view picture = remote_.picture(screen_.time());
  return picture.empty() ? look_name_ : picture;
}

ref<widget> node::parent() const { return parent_ ? ref<widget>(*parent_) : nullptr; }

void node::set_parent(widget& parent) {
  node& target = node_of(parent);
  // Moving a node into its own subtree would cut both off from the tree. The current parent is
  // allowed: adopting again puts the node in front, which `raise` relies on.
  if (!is_live() || !parent_ || target.is_within(*this)) return;
  target.adopt(detach());
}

ref<widget> node::find_child(std::string_view tag) const {
  node* found = search(tag, false);
  return found ? ref<widget>(*found) : nullptr;
}

ref<widget> node::find_visible_child(std::string_view tag) const {
  node* found = search(tag, true);
  return found ? ref<widget>(*found) : nullptr;
}

node* node::search(std::string_view tag, bool visible_only) const {
  for (const auto& child : children_) {
    // A hidden child hides its whole subtree from the search.
    if (visible_only && !child->visible_) continue;
    if (child->tag_ == tag) return child.get();
    if (node* found = child->search(tag, visible_only)) return found;
  }
  return nullptr;
}

void node::raise() {
  if (is_live() && parent_) set_parent(*parent_);
}

// Children of a closed node are closed as well and their `destroy` does nothing, so without the
// `is_live()` check the loop would not end.
void node::clear_children() {
  while (is_live() && !children_.empty()) children_.back()->destroy();
}

void node::destroy() {
  if (!is_live() || !parent_) return;
  close_tree();
  screen_.free_later(detach());
}

node& node::adopt(std::unique_ptr<node> child) {
  child->parent_ = this;
  if (!is_live()) child->close_tree();
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<node> node::detach() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  // From the back, since that is where lists are emptied from.
  const auto place =
      std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& each) { return each.get() == this; });
  auto self = std::move(*place);
  // `base()` of a reverse iterator points one past its element, so it takes the next one to erase
  // the right slot.
  siblings.erase(std::next(place).base());
  return self;
}

void node::close_tree() {
  mark_closed();
  for (const auto& child : children_) child->close_tree();
}

bool node::is_shown() const { return is_live() && visible_ && (!parent_ || parent_->is_shown()); }

bool node::is_within(const node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

std::string node::path() const {
  const std::string above = parent_ ? parent_->path() : "";
  // Untagged nodes leave no gap: "desktop", an untagged panel and "ok" give "desktop/ok".
  return tag_.empty() || above.empty() ? above + tag_ : above + "/" + tag_;
}

}  // namespace brek::standin
