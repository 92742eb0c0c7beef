#include "pickers/TagSet.h"

#include <charconv>

#include "platform/data/lib/MemoryTags.h"
#include "platform/data/lib/TagFiles.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Services.h"

namespace kantova::pickers {

namespace {

// A numeric key as the record buffer shows it; a text that is no number is
// key 0, which the numeric sets never hold.
runtime::Long number(std::string_view key) {
  std::string text(runtime::clip(key));
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos)
    return 0;
  runtime::Long value = 0;
  std::from_chars(text.data() + start, text.data() + text.size(), value);
  return value;
}

std::string text(runtime::Long key) { return key == 0 ? std::string() : std::to_string(key); }

}  // namespace

bool TagSet::check(runtime::Byte result) const {
  if (result == 0)
    return true;
  runtime::message("No se pudo guardar la selección|" + data::lastTagFileError(), "Error",
                   runtime::MessageIcon::Error);
  return false;
}

bool TagSet::clearAll() {
  switch (storage_) {
    case TagStorage::MemoryText: data::NEWTAG_POSM(kind_); return true;
    case TagStorage::MemoryNumber: data::NEWTAG_PTRM(kind_); return true;
    case TagStorage::FileText: return check(data::NEWTAGPOS_(kind_));
    case TagStorage::FileNumber: return check(data::NEWTAG_(kind_));
  }
  return false;
}

bool TagSet::set(std::string_view key) {
  switch (storage_) {
    case TagStorage::MemoryText: data::SETTAG_POSM(kind_, key); return true;
    case TagStorage::MemoryNumber: data::SETTAG_PTRM(kind_, number(key)); return true;
    case TagStorage::FileText: return check(data::SETTAGPOS_(kind_, key, key));
    case TagStorage::FileNumber: return check(data::SETTAG_(kind_, number(key), key));
  }
  return false;
}

bool TagSet::clear(std::string_view key) {
  switch (storage_) {
    case TagStorage::MemoryText: data::CLRTAG_POSM(kind_, key); return true;
    case TagStorage::MemoryNumber: data::CLRTAG_PTRM(kind_, number(key)); return true;
    case TagStorage::FileText: return check(data::CLRTAGPOS_(kind_, key));
    case TagStorage::FileNumber: return check(data::CLRTAG_(kind_, number(key)));
  }
  return false;
}

bool TagSet::flip(std::string_view key) {
  switch (storage_) {
    case TagStorage::MemoryText: data::RVSTAG_POSM(kind_, key); return true;
    case TagStorage::MemoryNumber: data::RVSTAG_PTRM(kind_, number(key)); return true;
    case TagStorage::FileText: return check(data::RVSTAGPOS_(kind_, key, key));
    case TagStorage::FileNumber: return check(data::RVSTAG_(kind_, number(key), key));
  }
  return false;
}

bool TagSet::has(std::string_view key) const {
  switch (storage_) {
    case TagStorage::MemoryText: return data::GETTAG_POSM(kind_, key) != 0;
    case TagStorage::MemoryNumber: return data::GETTAG_PTRM(kind_, number(key)) != 0;
    case TagStorage::FileText: return data::GETTAGPOS_(kind_, key) != 0;
    case TagStorage::FileNumber: return data::GETTAG_(kind_, number(key)) != 0;
  }
  return false;
}

std::string TagSet::first() const {
  switch (storage_) {
    case TagStorage::MemoryText: return data::FSTTAG_POSM(kind_);
    case TagStorage::MemoryNumber: return text(data::FSTTAG_PTRM(kind_));
    case TagStorage::FileText: return data::FSTTAGPOS_(kind_);
    case TagStorage::FileNumber: return text(data::FSTTAG_(kind_));
  }
  return {};
}

std::string TagSet::next() const {
  switch (storage_) {
    case TagStorage::MemoryText: return data::NXTTAG_POSM(kind_);
    case TagStorage::MemoryNumber: return text(data::NXTTAG_PTRM(kind_));
    case TagStorage::FileText: return data::NXTTAGPOS_(kind_);
    case TagStorage::FileNumber: return text(data::NXTTAG_(kind_));
  }
  return {};
}

runtime::Long TagSet::count() const {
  switch (storage_) {
    case TagStorage::MemoryText: return data::CNTTAG_POSM(kind_);
    case TagStorage::MemoryNumber: return data::CNTTAG_PTRM(kind_);
    case TagStorage::FileText: return data::CNTTAGPOS_(kind_);
    case TagStorage::FileNumber: return data::CNTTAG_(kind_);
  }
  return 0;
}

}  // namespace kantova::pickers
