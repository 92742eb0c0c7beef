#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devices/CaptureItemList.h"
#include "devices/ProductCodeLookup.h"
#include "platform/runtime/values/NumericTypes.h"

namespace kantova::devices {

/// Decodes the texts a reader hands over, checks them against the traced
/// product, the maximum and the items already read, and adds the good ones
/// to the item list.
class CaptureSession {
public:
  CaptureSession(CaptureItemList& items, ProductFinder finder) : items_(items), finder_(std::move(finder)) {}

  void setFormat(runtime::Byte format) { format_ = format; }
  void setTracedProduct(std::string product);
  void setMaximum(runtime::Real maximum) { maximum_ = maximum; }

  /// The outcome of a text: the status line ("Último Estado: OK") and whether
  /// the item went in; nothing when no format is chosen.
  struct Outcome {
    std::string state;
    bool ok = false;
  };
  std::optional<Outcome> handle(std::string_view text);

  /// The code a bar-code or QR read names: its first field before a comma,
  /// else before a carriage return, else the whole text clipped; 19
  /// characters at most.
  static std::string firstField(std::string_view text);

  /// The codes one read holds. A reader ends each GS1 code with a line end,
  /// and codes scanned in quick succession can arrive in one read: in format
  /// 1 each line is a code of its own. Other formats take the read whole,
  /// since their first field ends at the first carriage return.
  static std::vector<std::string> codesOf(std::string_view read, runtime::Byte format);

  /// The codes of the next read, in format 1 carrying over a line that a
  /// full read (`full`) cut short to the front of the next read, so that a
  /// burst of codes longer than one read loses none.
  std::vector<std::string> codesFrom(std::string_view read, bool full);

private:
  std::optional<Outcome> check(CaptureItem item);

  CaptureItemList& items_;
  ProductFinder finder_;
  runtime::Byte format_ = 0;
  std::string traced_;
  runtime::Real maximum_ = 0;
  std::string pending_;
};

}  // namespace kantova::devices
