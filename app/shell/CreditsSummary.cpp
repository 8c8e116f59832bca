/*
 * Turns the credits markdown into short groups of entries. ParseCredits cuts the text into trimmed
 * lines and feeds them in order to a CreditsReader, which gathers one section at a time and stores
 * it when the next heading or the end comes. The helpers above the reader work on views into the
 * caller's text, and strings are made only for what is kept.
 */
#include "app/shell/CreditsSummary.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace app {

namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // Lines are split at '\n' alone, so a Windows line ending leaves a '\r' at the end to strip.
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// "| a.jpg | Studio | OFL 1.1 |" gives "a.jpg", "Studio" and "OFL 1.1". The row must not be blank,
// as its first character is removed unchecked; Line calls this only for lines that start with a
// bar.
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
    // The first column names the file and the last the licence, so neither is searched. Writing i
    // + 1 on the left avoids size() - 1, which would wrap round for an empty row.
    for (std::size_t i = 1; i + 1 < titles.size(); ++i) {
        if (titles[i] == "Author")
            return static_cast<int>(i);
    }
    return -1;
}

// Up to the end of the first sentence or an opening bracket, without a closing full stop.
std::string FirstPart(std::string_view text, std::string_view alsoEndAt = {}) {
    // A mark that isn't found gives npos, the largest value, so min picks whichever comes first,
    // or the whole text. "CC0 1.0 (public domain). Cropped." is cut at index 7 to "CC0 1.0"; the
    // dot inside the number doesn't count because no space follows it.
    std::size_t end = std::min(text.find(". "), text.find(" ("));
    if (!alsoEndAt.empty())
        end = std::min(end, text.find(alsoEndAt));
    text = Trim(text.substr(0, end));
    if (text.ends_with('.'))
        text.remove_suffix(1);
    return std::string(text);
}

// "two-dogs-at-a-window.jpg" reads "Two dogs at a window".
std::string FileAsWords(std::string_view file) {
    std::string words(file.substr(0, file.rfind('.')));
    std::replace(words.begin(), words.end(), '-', ' ');
    std::replace(words.begin(), words.end(), '_', ' ');
    // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    if (!words.empty())
        words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

// A section title without its bracketed folder: "Font (assets/fonts/)" reads "Font".
std::string SectionTitle(std::string_view heading) {
    heading = Trim(heading.substr(heading.find_first_not_of('#')));
    return std::string(Trim(heading.substr(0, heading.find(" ("))));
}

// Collects the section being read in group_ and the finished ones in groups_. The other fields are
// per-section state that Finish resets, except inGroup_, which stays true from the first heading
// on.
class CreditsReader {
  public:
    void Line(std::string_view line) {
        // Deeper headings match too, so a "###" section becomes a group of its own. The previous
        // section has to be stored before group_ is overwritten.
        if (line.starts_with("##")) {
            Finish();
            group_ = CreditGroup{SectionTitle(line), {}};
            inGroup_ = true;
        } else if (!inGroup_) {
            return;
        } else if (line.starts_with("- ")) {
            Point(line.substr(2));
        } else if (line.starts_with("|")) {
            Row(Cells(line));
        } else if (line.empty()) {
            // A blank line ends a table, so the first row of the next one is read as titles again.
            headerRowSeen_ = false;
            paragraphOpen_ = false;
        } else if (paragraph_.empty() || paragraphOpen_) {
            if (!paragraph_.empty())
                paragraph_ += ' ';
            paragraph_ += line;
            paragraphOpen_ = true;
        }
    }

    std::vector<CreditGroup> Take() {
        // The last section has no heading after it to finish it.
        Finish();
        return std::move(groups_);
    }

  private:
    void Point(std::string_view point) {
        if (point.starts_with("Author:"))
            PointEntry().who = FirstPart(point.substr(7));
        else if (point.starts_with("Licence:"))
            PointEntry().licence = FirstPart(point.substr(8));
    }

    CreditEntry& PointEntry() {
        // The first Author or Licence point adds the entry and later ones fill it in, so the two
        // points together make one credit.
        if (!pointEntry_) {
            group_.entries.emplace_back();
            pointEntry_ = true;
        }
        return group_.entries.back();
    }

    void Row(const std::vector<std::string_view>& cells) {
        if (IsSeparatorRow(cells) || cells.size() < 2)
            return;
        // The first row of a table holds titles: it sets the author column and credits nothing.
        if (!headerRowSeen_) {
            headerRowSeen_ = true;
            authorColumn_ = AuthorColumn(cells);
            return;
        }
        CreditEntry entry;
        entry.what = FileAsWords(cells.front());
        // The column is -1 when the table has no such title, and a short row may end before it;
        // who then stays empty.
        if (authorColumn_ > 0 && static_cast<std::size_t>(authorColumn_) < cells.size())
            entry.who = std::string(cells[static_cast<std::size_t>(authorColumn_)]);
        // "OFL 1.1, Reserved Font Names ..." is read as its first part.
        entry.licence = FirstPart(cells.back(), ", ");
        // The row above has already been resolved, so "OFL", "same", "same" gives OFL three times.
        if (entry.licence == "same" && !group_.entries.empty())
            entry.licence = group_.entries.back().licence;
        group_.entries.push_back(std::move(entry));
    }

    void Finish() {
        // The paragraph is a last resort, used when no row or point gave an entry. Sections still
        // without entries after this are left out of the result.
        if (inGroup_ && group_.entries.empty() && !paragraph_.empty())
            group_.entries.push_back({"", FirstPart(paragraph_, ";"), ""});
        if (inGroup_ && !group_.entries.empty())
            groups_.push_back(std::move(group_));
        group_ = {};
        paragraph_.clear();
        paragraphOpen_ = false;
        pointEntry_ = false;
        headerRowSeen_ = false;
        authorColumn_ = -1;
    }

    std::vector<CreditGroup> groups_;
    CreditGroup group_;
    bool inGroup_ = false;
    std::string paragraph_;
    bool paragraphOpen_ = false;
    bool pointEntry_ = false;
    bool headerRowSeen_ = false;
    int authorColumn_ = -1;
};

}  // namespace

std::vector<CreditGroup> ParseCredits(std::string_view markdown) {
    CreditsReader reader;
    while (!markdown.empty()) {
        const auto end = markdown.find('\n');
        reader.Line(Trim(markdown.substr(0, end)));
        // The last line may lack a '\n'. Without this case npos + 1 would wrap to 0, nothing would
        // be removed and the loop would never end.
        markdown.remove_prefix(end == std::string_view::npos ? markdown.size() : end + 1);
    }
    return reader.Take();
}

std::vector<CreditGroup> BundledCredits(const std::filesystem::path& installedData) {
    const auto file = installedData / "CREDITS.md";
    auto text = engine::Files::ReadText(file);
    if (!text) {
        engine::Log::Warning("credits: cannot read " + file.string());
        return {{"Credits", {{"", "The credits file is missing", ""}}}};
    }
    return ParseCredits(text.Value());
}

}  // namespace app
