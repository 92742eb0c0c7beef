#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace kantova::classlib {

/// The numbered errors the class library raises itself. Every reporter knows
/// their texts from the start, so a person reads what was refused rather
/// than a number.
namespace ErrorId {
/// A form that only changes or shows records was asked to delete one.
inline constexpr int DeleteNotAllowed = 14;
/// A form that only changes or shows records was asked to add one.
inline constexpr int InsertNotAllowed = 25;
}  // namespace ErrorId

/// The error reporter of the class library (the role of `AppErrors`).
///
/// It keeps, for each thread, a stack of procedure names: every window
/// procedure pushes its registered name when it starts and pops it when it
/// ends, so that a nested window hands the name back to its caller. And it
/// shows error texts kept by number in a message box titled "Error".
///
/// One object serves every thread: the name stacks are per thread, the error
/// texts are shared and locked.
class ErrorClass {
public:
  ErrorClass();
  virtual ~ErrorClass();
  ErrorClass(const ErrorClass&) = delete;
  ErrorClass& operator=(const ErrorClass&) = delete;

  /// Pushes `name` as the calling thread's current procedure name.
  void SetProcedureName(std::string_view name);
  /// Pops the current name, so the previous one is current again. Popping an
  /// empty stack does nothing.
  void SetProcedureName();
  /// The calling thread's current procedure name; empty when none is set.
  std::string GetProcedureName() const;
  /// How many names the calling thread has pushed and not popped.
  int procedureDepth() const;

  /// Keeps the text of error `id` with its severity (a Level). "%Procedure"
  /// in the text stands for the current procedure name and "%Message" for
  /// the detail given to ThrowMessage. A second text for an id replaces the
  /// first.
  void AddError(int id, std::string_view text, int level);

  /// Shows error `id` and returns its level; an id without a text shows
  /// "Error número " and the id, at level Program. The class library's own
  /// errors (ErrorId) have their texts from the start; AddError may replace
  /// them.
  virtual int Throw(int id);
  /// As Throw, with `detail` in place of "%Message".
  virtual int ThrowMessage(int id, std::string_view detail);
  /// Shows a text of the caller's (not a numbered error) with the title
  /// "Error" and the stop icon; returns Level::Notify.
  virtual int Message(std::string_view text);

private:
  struct Entry {
    std::string text;
    int level = 0;
  };

  std::string expand(std::string_view text, std::string_view detail) const;

  const std::uint64_t key_;  ///< Tells this object's name stacks from another's.
  mutable std::mutex mutex_;
  std::map<int, Entry> errors_;
};

}  // namespace kantova::classlib
