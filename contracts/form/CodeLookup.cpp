/*
 * Keeps a code entry in step with the table row it names, whichever table that is. The lookup's
 * put fills the key fields, a fetch or the picker brings a row into the file's buffer, and take
 * copies the code back, so take runs only after a row was found or chosen.
 */
#include "contracts/form/CodeLookup.h"

#include "platform/classlib/core/WindowManager.h"
#include "platform/classlib/support/Level.h"
#include "platform/data/dict/ErrorCode.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/RequestProtocol.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"

namespace kantova::contracts {

namespace {

bool found(const CodeLookup& lookup) {
  // The fetch reads by whatever the key fields hold, so put has to come first.
  lookup.put();
  return data::FileManager::of(*lookup.file).tryFetch(*lookup.key()) == data::ErrorCode::NoError;
}

}  // namespace

runtime::Byte takeCodeEntry(classlib::WindowManager& form, const CodeLookup& lookup, int control) {
  const runtime::Control* entry = form.window().find(control);
  const bool required = entry != nullptr && entry->required();
  // A required entry left empty goes on to the fetch, and from there to the picker.
  if (lookup.empty() && !required) return classlib::Level::Benign;
  // A code found whatever its case is kept as its table spells it.
  if (found(lookup)) {
    lookup.take();
    return classlib::Level::Benign;
  }
  if (form.Run(lookup.picker, data::SelectRecord) == data::RequestCompleted) {
    lookup.take();
    form.window().display();
    return classlib::Level::Benign;
  }
  form.window().select(control);
  return classlib::Level::Notify;
}

void takeCodeButton(classlib::WindowManager& form, const CodeLookup& lookup) {
  form.Update();
  lookup.put();
  if (form.Run(lookup.picker, data::SelectRecord) == data::RequestCompleted)
    lookup.take();
  form.window().display();
}

void showDescription(const CodeLookup& lookup) {
  if (!found(lookup))
    data::FileManager::of(*lookup.file).clearBuffer();
}

}  // namespace kantova::contracts
