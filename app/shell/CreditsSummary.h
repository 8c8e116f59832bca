#pragma once

#include <string>
#include <string_view>

namespace app {

// A short plain-text digest of the credits file for the about panel: its section titles and,
// for each credited file in a table, the file's name and licence (the last column).
std::string CreditsSummary(std::string_view markdown);

// The digest of "<installation data folder>/CREDITS.md", or a line saying it is missing.
std::string BundledCreditsSummary();

}  // namespace app
