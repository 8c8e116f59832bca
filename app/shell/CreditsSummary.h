#pragma once

#include <string>
#include <string_view>

namespace app {

// A short plain-text digest of the credits file for the about panel: its section titles, the
// "Author:" and "Licence:" points of a section, and for each credited file in a table the
// file's name, its author (a column titled "Author") and its licence (the last column).
std::string CreditsSummary(std::string_view markdown);

// The digest of "<installation data folder>/CREDITS.md", or a line saying it is missing.
std::string BundledCreditsSummary();

}  // namespace app
