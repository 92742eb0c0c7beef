#pragma once

// What the shell shows of the suite's maker: its name, contact details and
// web site, which the toolbar's "Internet" button and the help menu open.
namespace kantova::shell::maker {

inline constexpr const char* kName = "QueltoSoft";
inline constexpr const char* kWebSite = "https://www.kantova.com.ar";
inline constexpr const char* kAddress = "Av. Colón 1234";
inline constexpr const char* kPhone = "(0351) 555-0100";
inline constexpr const char* kTown = "Córdoba";
inline constexpr const char* kCountry = "Argentina";
inline constexpr const char* kLogo = "Logo-Quelto.png";

}  // namespace kantova::shell::maker
