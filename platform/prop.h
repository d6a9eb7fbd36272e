#pragma once
// A field that runs its owner's update when assigned: lets code above the platform write
// `Label1->Caption = "x";` and have the component react, the way the class library behaves.
#include <functional>
#include <utility>

template <class T>
class Prop {
 public:
  using Setter = std::function<void(const T& oldValue)>;

  Prop() = default;
  explicit Prop(T v) : value_(std::move(v)) {}

  // Bound once by the owning component; runs after every assignment.
  void Bind(Setter onSet) { onSet_ = std::move(onSet); }

  Prop& operator=(const T& v) {
    T old = value_;
    value_ = v;
    if (onSet_) onSet_(old);
    return *this;
  }
  Prop& operator=(const Prop& other) { return *this = other.value_; }
  Prop(const Prop&) = delete;

  template <class U>
  Prop& operator+=(const U& d) { return *this = T(value_ + d); }
  template <class U>
  Prop& operator-=(const U& d) { return *this = T(value_ - d); }

  operator const T&() const { return value_; }
  const T& operator()() const { return value_; }
  const T* operator->() const { return &value_; }

  // Stores without running the owner's update (for the owner itself).
  void SetQuiet(const T& v) { value_ = v; }

 private:
  T value_{};
  Setter onSet_;
};
