/*
 * Converts between mode texts and terminal settings in both directions, with one speed table
 * serving both. Reading a text first checks all its fields, then builds the new settings in a copy
 * and hands them over at the end. Writing a text decodes the same flag bits, so what one function
 * sets the other can report. Neither touches a port: the caller fetches and applies the settings.
 */
#include "devices/serial/ModeText.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace kantova::devices {
namespace {

struct SpeedCode {
  speed_t code;
  unsigned long baud;
};

// A speed missing here is refused when a text is read and reported as 0 when one is written.
constexpr SpeedCode kSpeeds[] = {
    {B50, 50},         {B75, 75},         {B110, 110},         {B134, 134},         {B150, 150},
    {B200, 200},       {B300, 300},       {B600, 600},         {B1200, 1200},       {B1800, 1800},
    {B2400, 2400},     {B4800, 4800},     {B9600, 9600},       {B19200, 19200},     {B38400, 38400},
    {B57600, 57600},   {B115200, 115200}, {B230400, 230400},   {B460800, 460800},   {B500000, 500000},
    {B576000, 576000}, {B921600, 921600}, {B1000000, 1000000}, {B1152000, 1152000}, {B1500000, 1500000},
    {B2000000, 2000000}};

std::string trimmed(std::string_view field) {
  std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  std::size_t last = field.find_last_not_of(' ');
  return std::string(field.substr(first, last - first + 1));
}

// Empty fields are kept, so "9600,,8,1" still gives four parts and is then refused for its empty
// parity instead of shifting the later fields.
std::vector<std::string> fields(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    out.push_back(trimmed(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos)
      return out;
    start = comma + 1;
  }
}

// Nine digits at most keep the value, up to 999999999, within the range of std::stoul, which would
// otherwise throw.
bool allDigits(const std::string& s) {
  return !s.empty() && s.size() <= 9 &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

bool modeTextToTermios(std::string_view text, termios& settings) {
  std::string_view limited = text.substr(0, std::min(text.size(), kModeTextLimit));
  std::vector<std::string> parts = fields(limited);
  if (parts.size() < 4 || parts.size() > 5 || !allDigits(parts[0]) || parts[1].size() != 1 || parts[2].size() != 1)
    return false;
  unsigned long baud = std::stoul(parts[0]);
  auto speed = std::find_if(std::begin(kSpeeds), std::end(kSpeeds), [&](const SpeedCode& s) { return s.baud == baud; });
  if (speed == std::end(kSpeeds))
    return false;
  char parity = static_cast<char>(std::toupper(static_cast<unsigned char>(parts[1][0])));
  if (std::string_view("NOEMS").find(parity) == std::string_view::npos)
    return false;
  tcflag_t size = 0;
  switch (parts[2][0]) {
    case '5': size = CS5; break;
    case '6': size = CS6; break;
    case '7': size = CS7; break;
    case '8': size = CS8; break;
    default: return false;
  }
  if (parts[3] != "1" && parts[3] != "1.5" && parts[3] != "2")
    return false;
  char flow = 0;
  if (parts.size() == 5) {
    if (parts[4].size() != 1)
      return false;
    flow = static_cast<char>(std::toupper(static_cast<unsigned char>(parts[4][0])));
    if (flow != 'X' && flow != 'P')
      return false;
  }

  // Working on a copy keeps the caller's settings unchanged if the speed is refused below.
  termios result = settings;
  // Raw mode itself sets 8 data bits and no parity, so it has to come before the flags taken from
  // the text.
  cfmakeraw(&result);
  if (cfsetspeed(&result, speed->code) != 0)
    return false;
  result.c_cflag |= CLOCAL | CREAD;
  // The old bits are cleared first because the new ones are only ORed in. For "9600,e,7,2,x" the
  // lines below then add CS7, PARENB, CSTOPB and, in the input flags, IXON and IXOFF.
  result.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  result.c_cflag |= size;
  if (parity != 'N')
    result.c_cflag |= PARENB;
  if (parity == 'O' || parity == 'M')
    result.c_cflag |= PARODD;
  // CMSPAR makes the parity bit constant: with PARODD it is mark, without it space.
  if (parity == 'M' || parity == 'S')
    result.c_cflag |= CMSPAR;
  if (parts[3] != "1")
    result.c_cflag |= CSTOPB;
  result.c_iflag &= ~(IXON | IXOFF | IXANY);
  if (flow == 'X')
    result.c_iflag |= IXON | IXOFF;
  if (flow == 'P')
    result.c_cflag |= CRTSCTS;
  // Reads wait with poll() for the port's millisecond time-outs, so a read
  // itself returns at once with what has arrived.
  result.c_cc[VMIN] = 0;
  result.c_cc[VTIME] = 0;
  settings = result;
  return true;
}

std::string modeTextFromTermios(const termios& settings) {
  // The output speed stands for both directions, as cfsetspeed sets the two alike.
  speed_t code = cfgetospeed(&settings);
  unsigned long baud = 0;
  for (const SpeedCode& s : kSpeeds)
    if (s.code == code)
      baud = s.baud;
  const tcflag_t c = settings.c_cflag;
  char parity = 'N';
  if (c & PARENB) {
    if (c & CMSPAR)
      parity = (c & PARODD) ? 'M' : 'S';
    else
      parity = (c & PARODD) ? 'O' : 'E';
  }
  int bits = 8;
  switch (c & CSIZE) {
    case CS5: bits = 5; break;
    case CS6: bits = 6; break;
    case CS7: bits = 7; break;
    default: bits = 8; break;
  }
  // Two stop bits are all the flag can tell, so settings made from "1.5" read back as "2".
  std::string text = std::to_string(baud) + "," + parity + "," + std::to_string(bits) + "," + ((c & CSTOPB) ? "2" : "1");
  const bool xonxoff = (settings.c_iflag & IXON) && (settings.c_iflag & IXOFF);
  const bool noXon = !(settings.c_iflag & IXON) && !(settings.c_iflag & IXOFF);
  // With just one of IXON and IXOFF set, neither suffix is written.
  if (xonxoff && !(c & CRTSCTS))
    text += ",X";
  else if (noXon && (c & CRTSCTS))
    text += ",P";
  return text;
}

}  // namespace kantova::devices
