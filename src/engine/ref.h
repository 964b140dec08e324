#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace brek {

enum class life_stage { live, closed, freed };

// Base of everything that a `ref` can name. An object is closed first, which makes its refs test false, and
// freed later, so that the function that closed it can run on.
class tracked {
 public:
  tracked() = default;
  tracked(const tracked&) = delete;
  tracked& operator=(const tracked&) = delete;
  virtual ~tracked() { *stage_ = life_stage::freed; }

  bool is_live() const { return *stage_ == life_stage::live; }

 protected:
  void mark_closed() { *stage_ = life_stage::closed; }

 private:
  template <class T>
  friend class ref;

  std::shared_ptr<life_stage> stage_ = std::make_shared<life_stage>(life_stage::live);
};

class stale_reference : public std::logic_error {
 public:
  stale_reference() : std::logic_error("use of an empty or stale reference") {}
};

// A checked weak reference. It tests false once its object is closed; using it when it is empty or its object
// has been freed raises `stale_reference`.
template <class T>
class ref {
 public:
  ref() = default;
  ref(std::nullptr_t) {}

  template <std::derived_from<T> U>
  ref(U& object) : object_(&object), stage_(static_cast<const tracked&>(object).stage_) {}

  template <std::derived_from<T> U>
  ref(const ref<U>& other) : object_(other.is_usable() ? other.object_ : nullptr), stage_(other.stage_) {}

  explicit operator bool() const { return stage_ && *stage_ == life_stage::live; }

  T& operator*() const {
    if (!is_usable()) throw stale_reference();
    return *object_;
  }
  T* operator->() const { return &**this; }

  // The same object as a `U`; empty when it is not one.
  template <class U>
  ref<U> as() const {
    U* object = is_usable() ? dynamic_cast<U*>(object_) : nullptr;
    return object ? ref<U>(*object) : ref<U>();
  }

  friend bool operator==(const ref& a, const ref& b) { return a.stage_ == b.stage_; }

 private:
  template <class U>
  friend class ref;

  bool is_usable() const { return stage_ && *stage_ != life_stage::freed; }

  T* object_ = nullptr;
  std::shared_ptr<const life_stage> stage_;
};

}  // namespace brek
