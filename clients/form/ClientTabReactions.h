#pragma once

#include <string>
#include <string_view>

namespace kantova::classlib {
class WindowManager;
}

namespace kantova::clients {

/// The reactions of the general and contact tabs' entries, one engine for
/// every full client form: the active box clears the deactivation data when
/// ticked, the main e-mail fills the empty collection and web e-mails, a
/// mobile number typed again loses its verification, and the old code is
/// also the document number when the installation asks for it.
class ClientTabReactions {
 public:
  /// Where the forms' own descriptions differ.
  struct Rules {
    /// The client form keeps the verification of the number verified in its
    /// window; the older form clears it for any number typed, and keeps it
    /// only when the number is emptied.
    bool mobileKeepsVerifiedNumber = true;
    /// The client form gives a document type of letters the old code as its
    /// passport number, and traces its steps; the older form only ever sets
    /// the numeric document.
    bool oldCodeFillsPassport = true;
  };

  explicit ClientTabReactions(Rules rules) : rules_(rules) {}

  /// Runs the reaction of the accepted control `use` of `form`; false when
  /// the control is not one of the four.
  bool take(classlib::WindowManager& form, std::string_view use);
  /// A verification of the mobile number came back with `verified`: the
  /// number keeps it while it is not typed otherwise.
  void verifiedMobile(std::string_view phone, bool verified);

 private:
  void takeActive(classlib::WindowManager& form);
  void takeMainEmail(classlib::WindowManager& form);
  void takeMobile(classlib::WindowManager& form);
  void takeOldCode(classlib::WindowManager& form);

  Rules rules_;
  std::string verifiedMobile_;  // the number verified in this window
};

}  // namespace kantova::clients
