#pragma once

#include <filesystem>
#include <optional>

namespace kantova::runtime {
class Window;
}

namespace kantova::shell {

struct LogoSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const LogoSize&, const LogoSize&) = default;
};

/// A logo's size within an area, keeping its proportions: a logo higher than
/// the area takes the area's height, then one still wider takes its width;
/// a logo that fits keeps its size.
LogoSize fitLogo(LogoSize logo, LogoSize area);

/// The size of a PNG image from its header; nullopt for a file that cannot
/// be read or is no PNG image.
std::optional<LogoSize> pngSize(const std::filesystem::path& file);

/// Reads the working company (GLO:ID_EMPRESA) into the EMPRESAS buffer, or
/// clears the buffer when there is none, and shows its logo in the image
/// `image` of the window; with `area`, the logo is fitted into it. True when
/// the company was found.
bool showCompany(runtime::Window& window, const char* image, std::optional<LogoSize> area = std::nullopt);

}  // namespace kantova::shell
