#pragma once

#include <string>

#include "platform/runtime/values/NumericTypes.h"

namespace kantova::devices {

/// The reader's settings, kept per user under "DataMatrix:LeerCom".
struct CaptureSettings {
  std::string serialPort;          ///< LOC:SerialPort
  runtime::Long baudRate = 0;      ///< LOC:BaudRate
  runtime::Byte dataBits = 0;      ///< LOC:DataBits
  runtime::Byte parity = 0;        ///< LOC:Parity: 0 N, 1 O, 2 E, 3 M, 4 S
  runtime::Byte stopBits = 0;      ///< LOC:StopBits: 0 "1", 1 "1.5", 2 "2"
  runtime::Byte flowControl = 0;   ///< LOC:FlowControl: 1 hardware, 2 XON/XOFF
  runtime::Byte format = 0;        ///< Loc:Formato: 1 GS1, 2 first field

  /// The mode text of these settings ("9600,N,8,1,P").
  std::string modeText() const;

  /// Reads the seven settings of the current user.
  static CaptureSettings load();
  /// Stores the seven settings for the current user.
  void save() const;
};

}  // namespace kantova::devices
