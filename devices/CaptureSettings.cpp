/*
 * Keeps the reader's settings as text values under one procedure name and renders the port part of
 * them as a mode string. load() and save() must use the same value names, or a setting saved would
 * not be found again.
 */
#include "devices/CaptureSettings.h"

#include "frame/services/SavedValues.h"

namespace kantova::devices {
namespace {

constexpr const char* kProcedure = "DataMatrix:LeerCom";

}  // namespace

// Parity 2, 8 data bits, stopBits 0 and flowControl 2 at 9600 baud give "9600,E,8,1,X". The format
// is no part of the text, since it concerns the decoding and not the port.
std::string CaptureSettings::modeText() const {
  static constexpr char kParity[] = {'N', 'O', 'E', 'M', 'S'};
  // A stored parity of 5 or more reads as 'N', which keeps the index inside the array.
  const char parityLetter = parity < 5 ? kParity[parity] : 'N';
  // The one and a half stop bits are written as such: writing "1" would set
  // a port other than the one the person chose.
  const char* stops = stopBits == 2 ? "2" : stopBits == 1 ? "1.5" : "1";
  std::string text = std::to_string(baudRate) + "," + parityLetter + "," + std::to_string(dataBits) + "," + stops;
  // Any other value adds no suffix, so the text then ends with the stop bits.
  if (flowControl == 1)
    text += ",P";
  else if (flowControl == 2)
    text += ",X";
  return text;
}

CaptureSettings CaptureSettings::load() {
  using frame::UserVar_Get;
  CaptureSettings s;
  s.serialPort = UserVar_Get(kProcedure, "LOC:SerialPort");
  // For a blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased.
  s.serialPort.erase(s.serialPort.find_last_not_of(' ') + 1);
  if (s.serialPort.size() > 32)
    s.serialPort.resize(32);
  s.baudRate = runtime::toLong(runtime::integerFromText(UserVar_Get(kProcedure, "LOC:BaudRate")));
  s.dataBits = runtime::toByte(runtime::integerFromText(UserVar_Get(kProcedure, "LOC:DataBits")));
  s.parity = runtime::toByte(runtime::integerFromText(UserVar_Get(kProcedure, "LOC:Parity")));
  s.stopBits = runtime::toByte(runtime::integerFromText(UserVar_Get(kProcedure, "LOC:StopBits")));
  s.flowControl = runtime::toByte(runtime::integerFromText(UserVar_Get(kProcedure, "LOC:FlowControl")));
  s.format = runtime::toByte(runtime::integerFromText(UserVar_Get(kProcedure, "Loc:Formato")));
  return s;
}

// Numbers are written in decimal, the form load() parses back.
void CaptureSettings::save() const {
  using frame::UserVar_Put;
  UserVar_Put(kProcedure, "LOC:SerialPort", serialPort);
  UserVar_Put(kProcedure, "LOC:BaudRate", std::to_string(baudRate));
  UserVar_Put(kProcedure, "LOC:DataBits", std::to_string(dataBits));
  UserVar_Put(kProcedure, "LOC:Parity", std::to_string(parity));
  UserVar_Put(kProcedure, "LOC:StopBits", std::to_string(stopBits));
  UserVar_Put(kProcedure, "LOC:FlowControl", std::to_string(flowControl));
  UserVar_Put(kProcedure, "Loc:Formato", std::to_string(format));
}

}  // namespace kantova::devices
