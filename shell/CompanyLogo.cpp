/*
 * Loads the working company's record and puts its logo into a window's image control, scaled when
 * the caller gives an area. The record holds the logo's path; the pixel size is read from the PNG
 * header alone, without decoding the image, and then shrunk in proportion. A company that is found
 * stays in the shared EMPRESAS buffer after the call.
 */
#include "shell/CompanyLogo.h"

#include <array>
#include <fstream>
#include <string>

#include "dictionary/company/EmpresasRecord.h"
#include "platform/data/dict/FileManager.h"
#include "platform/data/lib/Globals.h"
#include "platform/runtime/values/Text.h"
#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"

namespace kantova::shell {

using company::EMPRESAS;
using company::EPRE;

LogoSize fitLogo(LogoSize logo, LogoSize area) {
  if (logo.width <= 0 || logo.height <= 0) return area;
  if (logo.height > area.height) {
    // The product is made in 64 bits so that large sides do not overflow, and the width comes
    // first because it needs the old height. A 400 x 200 logo in a 100 x 100 area becomes 200 x
    // 100 here and 100 x 50 in the next step.
    logo.width = static_cast<int>(static_cast<long long>(logo.width) * area.height / logo.height);
    logo.height = area.height;
  }
  if (logo.width > area.width) {
    logo.height = static_cast<int>(static_cast<long long>(logo.height) * area.width / logo.width);
    logo.width = area.width;
  }
  return logo;
}

std::optional<LogoSize> pngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (std::size_t i = 0; i < kSignature.size(); ++i)
    if (head[i] != kSignature[i]) return std::nullopt;
  const auto number = [&](std::size_t at) {
    // PNG stores its numbers with the highest byte first; a value with the top bit set turns
    // negative and is refused below.
    return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
  };
  const LogoSize size{number(16), number(20)};
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  return size;
}

bool showCompany(runtime::Window& window, const char* image, std::optional<LogoSize> area) {
  data::FileManager& companies = data::FileManager::of(EMPRESAS);
  companies.clearBuffer();
  EPRE.ID_EMPRESA = data::GLO.ID_EMPRESA.get();
  const bool found = companies.tryFetch(EPRE.PORID) == data::ErrorCode::NoError;
  if (!found) {
    companies.clearBuffer();
    return false;
  }
  const std::string logo(runtime::clip(EPRE.LOGO.get()));
  runtime::Control& shown = window.control(image);
  shown.setText(logo);
  if (area) {
    // The logo's own size is known for PNG images; any other keeps the
    // whole area, in which a front draws it keeping its proportions.
    const LogoSize size = fitLogo(pngSize(logo).value_or(*area), *area);
    runtime::Rect at = shown.at();
    at.width = size.width;
    at.height = size.height;
    shown.setAt(at);
  }
  window.display();
  return true;
}

}  // namespace kantova::shell
