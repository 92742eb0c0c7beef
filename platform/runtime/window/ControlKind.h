#pragma once

#include <cstdint>
#include <string_view>

namespace kantova::runtime {

/// Kinds of control, numbered with the runtime's control-type codes, which
/// the customisation tables store and the window helpers test.
enum class ControlKind : std::int16_t {
  SString = 1,    ///< A label whose text the program sets.
  String = 2,     ///< A label, constant or showing a variable.
  Image = 3,
  Region = 4,
  Line = 5,
  Box = 6,
  Ellipse = 7,
  Entry = 8,
  Button = 9,
  Prompt = 10,
  Option = 11,    ///< An option group holding radio buttons.
  Check = 12,
  Group = 13,
  List = 14,
  Combo = 15,
  Spin = 16,
  Text = 17,      ///< A multi-line text.
  Custom = 18,
  MenuItem = 20,
  Radio = 21,
  DropList = 33,
  DropCombo = 34,
  Progress = 35,
  Sheet = 37,
  Tab = 38,
  Panel = 39,
  RichText = 40,
};

/// The kind's name as it reads in a transcript: "entry", "button", "drop list".
std::string_view controlKindName(ControlKind kind);

/// True for kinds that show a value the user can change: entries, texts,
/// spins, combos, checks, option groups and lists.
bool takesInput(ControlKind kind);

/// True for kinds a person types one value into through a picture: entries,
/// spins and combos. Such a control bound to a record field without a
/// picture of its own takes the field's.
bool typedThroughPicture(ControlKind kind);

/// True for kinds whose display is a list of rows from a queue.
bool showsRows(ControlKind kind);

}  // namespace kantova::runtime
