#pragma once

#include <string>
#include <string_view>

namespace kantova::messaging {

/// The character set a request body is posted in. The system's texts are
/// UTF-8 already, so a UTF-8 body carries them as they are; a Latin-1 body
/// carries ISO-8859-1 bytes, a character outside it becoming "?".
enum class BodyEncoding { Utf8, Latin1 };

/// A form-encoded request body ("name=value&name=value"), put together from
/// the fixed pieces the services expect and the values of one request.
///
/// A value is clipped of trailing blanks, converted to the body's character
/// set and then percent-encoded, so that an "&", "=", "+" or "%" inside it
/// reaches the service as written instead of splitting or changing the
/// fields. Fixed pieces go out unchanged. A secret (a token) is a value that
/// is also registered with the runtime's secret mask, as written and as
/// encoded, so that no trace or log line shows it.
class RequestBody {
public:
  explicit RequestBody(BodyEncoding encoding) : encoding_(encoding) {}

  RequestBody& literal(std::string_view text);
  RequestBody& value(std::string_view text);
  RequestBody& secret(std::string_view text);

  BodyEncoding encoding() const { return encoding_; }
  /// The bytes to post.
  const std::string& text() const { return text_; }

private:
  BodyEncoding encoding_;
  std::string text_;
};

/// The UTF-8 text as ISO-8859-1 bytes; characters outside that set, and bytes
/// that are not UTF-8, become "?".
std::string toLatin1(std::string_view utf8);

/// Percent-encoding of a form value: letters, digits and "-._~" stay, every
/// other byte becomes "%XX".
std::string percentEncode(std::string_view bytes);

}  // namespace kantova::messaging
