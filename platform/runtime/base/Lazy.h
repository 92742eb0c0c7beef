#pragma once

#include <atomic>
#include <mutex>

namespace kantova::runtime {

/// A constant built the first time it is used instead of at the library's
/// start. The window descriptions and what is made of them (pickers, frames,
/// code tables) are a few hundred namespace-scope constants; built by static
/// initialisation they cost most of the library's start, though a run opens
/// a handful of windows. Written as
///
///     const Lazy<WindowDescription> kWindow{[] { return WindowDescription{...}; }};
///
/// the constant holds only the function that builds it and is initialised
/// as a constant: the start runs nothing for it and nothing is destroyed at
/// exit. The first `get()` builds the value once, from any thread (a second
/// thread waits for the first); every later use returns the same object, so
/// code may keep its address. A builder that throws leaves the constant
/// unbuilt and the next use tries again.
///
/// The value is never destroyed: code keeps pointers to it until the very
/// end of the process.
template <class T>
class Lazy {
 public:
  using Build = T (*)();

  constexpr explicit(false) Lazy(Build build) noexcept : build_(build) {}
  Lazy(const Lazy&) = delete;
  Lazy& operator=(const Lazy&) = delete;

  const T& get() const {
    if (const T* value = value_.load(std::memory_order_acquire)) return *value;
    std::call_once(once_, [this] { value_.store(new T(build_()), std::memory_order_release); });
    return *value_.load(std::memory_order_acquire);
  }
  operator const T&() const { return get(); }  // NOLINT(google-explicit-constructor)
  const T* operator->() const { return &get(); }
  const T& operator*() const { return get(); }

  /// Whether the value has been built; for tests.
  bool built() const { return value_.load(std::memory_order_acquire) != nullptr; }

 private:
  Build build_;
  mutable std::once_flag once_;
  mutable std::atomic<const T*> value_ = nullptr;
};

/// A pointer to a constant that may be built on first use: a table that
/// lists constants (a test's cases, a row of exports) holds their addresses
/// without building them while the table itself is initialised, when another
/// file's constants the builder reads may not be initialised yet.
template <class T>
class LazyRef {
 public:
  constexpr LazyRef() = default;
  constexpr LazyRef(const Lazy<T>* lazy) : lazy_(lazy) {}  // NOLINT(google-explicit-constructor)
  constexpr LazyRef(const T* built) : built_(built) {}     // NOLINT(google-explicit-constructor)

  /// The constant, built the first time; nullptr for an empty reference.
  const T* get() const { return lazy_ ? &lazy_->get() : built_; }
  operator const T*() const { return get(); }  // NOLINT(google-explicit-constructor)
  const T* operator->() const { return get(); }
  const T& operator*() const { return *get(); }

 private:
  const Lazy<T>* lazy_ = nullptr;
  const T* built_ = nullptr;
};

}  // namespace kantova::runtime
