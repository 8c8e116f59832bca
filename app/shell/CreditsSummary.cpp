#include "app/shell/CreditsSummary.h"

#include <algorithm>
#include <vector>

#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"

namespace app {

namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::vector<std::string_view> Cells(std::string_view row) {
    std::vector<std::string_view> cells;
    row = Trim(row);
    row.remove_prefix(1);  // the leading '|'
    while (!row.empty()) {
        const auto bar = row.find('|');
        cells.push_back(Trim(row.substr(0, bar)));
        if (bar == std::string_view::npos)
            break;
        row.remove_prefix(bar + 1);
    }
    if (!cells.empty() && cells.back().empty())
        cells.pop_back();
    return cells;
}

bool IsSeparatorRow(const std::vector<std::string_view>& cells) {
    return !cells.empty() && cells.front().starts_with("---");
}

// The column titled "Author" of a table, or -1.
int AuthorColumn(const std::vector<std::string_view>& titles) {
    for (std::size_t i = 1; i + 1 < titles.size(); ++i) {
        if (titles[i] == "Author")
            return static_cast<int>(i);
    }
    return -1;
}

// "  file: author, licence" (the author when the table names one).
std::string RowLine(const std::vector<std::string_view>& cells, int authorColumn) {
    std::string line = "  " + std::string(cells.front()) + ": ";
    if (authorColumn > 0 && static_cast<std::size_t>(authorColumn) < cells.size() &&
        !cells[static_cast<std::size_t>(authorColumn)].empty()) {
        line += std::string(cells[static_cast<std::size_t>(authorColumn)]) + ", ";
    }
    return line + std::string(cells.back()) + "\n";
}

// "- Author: …" and "- Licence: …" of a section, up to the end of the first sentence or an
// opening bracket.
std::string BulletLine(std::string_view line) {
    line.remove_prefix(2);
    if (!line.starts_with("Author:") && !line.starts_with("Licence:"))
        return {};
    line = line.substr(0, std::min(line.find(". "), line.find(" (")));
    if (line.ends_with('.'))
        line.remove_suffix(1);
    return "  " + std::string(Trim(line)) + "\n";
}

}  // namespace

std::string CreditsSummary(std::string_view markdown) {
    std::string out;
    bool headerRowSeen = false;
    int authorColumn = -1;
    while (!markdown.empty()) {
        const auto end = markdown.find('\n');
        const std::string_view line = Trim(markdown.substr(0, end));
        markdown.remove_prefix(end == std::string_view::npos ? markdown.size() : end + 1);
        if (line.starts_with("##")) {
            out += std::string(Trim(line.substr(line.find_first_not_of('#')))) + "\n";
            headerRowSeen = false;
        } else if (line.starts_with("- ")) {
            out += BulletLine(line);
        } else if (line.starts_with("|")) {
            const auto cells = Cells(line);
            if (IsSeparatorRow(cells) || cells.size() < 2)
                continue;
            if (!headerRowSeen) {
                headerRowSeen = true;
                authorColumn = AuthorColumn(cells);
                continue;
            }
            out += RowLine(cells, authorColumn);
        } else if (line.empty()) {
            headerRowSeen = false;
        }
    }
    return out;
}

std::string BundledCreditsSummary() {
    const auto file = engine::DataPaths::Instance().InstallationDataPath() / "CREDITS.md";
    auto text = engine::Files::ReadText(file);
    if (!text)
        return "Credits: see CREDITS.md";
    return CreditsSummary(text.Value());
}

}  // namespace app
