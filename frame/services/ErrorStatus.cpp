#include "frame/services/ErrorStatus.h"

#include "platform/data/dict/FileDecl.h"
#include "platform/data/dict/FileManager.h"

namespace kantova::frame {

ErrorStatus& ErrorStatus::current() {
  thread_local ErrorStatus status;
  return status;
}

void ErrorStatus::record(const data::FileError& error) {
  record(data::errorNumber(error.code), std::string(data::errorText(error.code)),
         error.file != nullptr ? error.file->name : "", error.engineText, error.nativeCode);
}

void ErrorStatus::record(int code, std::string text, std::string file, std::string engineText, long nativeCode) {
  code_ = code;
  nativeCode_ = nativeCode;
  text_ = std::move(text);
  file_ = std::move(file);
  engineText_ = std::move(engineText);
}

void ErrorStatus::clear() { record(0, {}, {}, {}, 0); }

}  // namespace kantova::frame
