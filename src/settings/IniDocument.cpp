/*
 * Finds and edits values by scanning the one content string afresh on each call, with no index or
 * parsed copy to keep in step. The constructor gives the last line its line feed, and the line
 * walk and the insertions rely on that. Lookups pass each line through Logical, which hides the
 * byte-order mark and the CR, then sort it into header, value or neither. SetValue starts with the
 * same lookup as Value, so it replaces the line that a read would return, and falls back to
 * inserting a line or appending a section.
 */
#include "settings/IniDocument.h"

namespace pellox {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A name as the file spells it against a name of the program; other bytes than ASCII
// letters must be equal.
bool NamesMatch(std::string_view inFile, std::string_view wanted)
{
    if (inFile.size() != wanted.size()) {
        return false;
    }
    for (std::size_t i = 0; i < inFile.size(); ++i) {
        if (AsciiLower(inFile[i]) != AsciiLower(wanted[i])) {
            return false;
        }
    }
    return true;
}

// The trimmed text between the brackets: "[ Main ]" gives "Main". "[]" gives an empty name, which
// is still a header and ends the section before it.
std::optional<std::string_view> HeaderName(std::string_view line)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
        return Trim(trimmed.substr(1, trimmed.size() - 2));
    }
    return std::nullopt;
}

bool IsComment(std::string_view line)
{
    const std::string_view trimmed = Trim(line);
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// The name of a value line, or nothing for headers, comments and lines without "=".
std::optional<std::string_view> ValueName(std::string_view line)
{
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || HeaderName(line) || IsComment(line)) {
        return std::nullopt;
    }
    return Trim(line.substr(0, equals));
}

std::string HeaderLine(std::string_view section)
{
    std::string line;
    line.reserve(section.size() + 2);
    line += '[';
    line += section;
    line += ']';
    return line;
}

std::string ValueLine(std::string_view name, std::string_view text)
{
    std::string line(name);
    line += '=';
    line += text;
    return line;
}

} // namespace

IniDocument::IniDocument(std::string content) : content_(std::move(content))
{
    // Every line ends with a line feed from here on, also the last one.
    if (!content_.empty() && content_.back() != '\n') {
        content_ += '\n';
    }
}

// Calls visit for each line in order until it returns true. The find always succeeds because the
// content ends with a line feed.
template <typename Visit>
void IniDocument::ForEachLine(Visit visit) const
{
    for (std::size_t start = 0; start < content_.size();) {
        const std::size_t end = content_.find('\n', start);
        if (visit(Line{start, end})) {
            return;
        }
        start = end + 1;
    }
}

// The view points into content_, so it is valid only until the content changes; SetValue also uses
// its address to compute offsets.
std::string_view IniDocument::Logical(Line line) const
{
    std::string_view text(content_.data() + line.Start, line.End - line.Start);
    if (line.Start == 0 && text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    if (text.ends_with('\r')) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<IniDocument::Line> IniDocument::FindValueLine(std::string_view section,
                                                            std::string_view name) const
{
    bool inSection = false;
    std::optional<Line> found;
    ForEachLine([&](Line line) {
        const std::string_view text = Logical(line);
        if (const auto header = HeaderName(text)) {
            // Every header sets this anew, so a later block of the same section is searched too,
            // and values before the first header belong to no section.
            inSection = NamesMatch(*header, section);
        } else if (const auto valueName = ValueName(text);
                   inSection && valueName && NamesMatch(*valueName, name)) {
            found = line;
        }
        return found.has_value();
    });
    return found;
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view name) const
{
    const auto line = FindValueLine(section, name);
    if (!line) {
        return std::nullopt;
    }
    const std::string_view text = Logical(*line);
    // Cut at the first "=" and not trimmed: "a= b=c" gives " b=c".
    return std::string(text.substr(text.find('=') + 1));
}

// Builds the line and parses it back, which catches names that would change meaning: " a" would
// lose its blank, ";a" would become a comment, and "[a" with the text "b]" would make the header
// "[a=b]".
bool IniDocument::CanHoldValue(std::string_view name, std::string_view text)
{
    const std::string line = ValueLine(name, text);
    return !name.empty() && name.find_first_of("=\r\n") == std::string_view::npos &&
           text.find_first_of("\r\n") == std::string_view::npos && ValueName(line) == name;
}

bool IniDocument::CanHoldSection(std::string_view section)
{
    return !section.empty() && section.find_first_of("\r\n") == std::string_view::npos &&
           HeaderName(HeaderLine(section)) == section;
}

std::string IniDocument::WithLineEnd(std::string text, std::optional<Line> likeLine) const
{
    if (likeLine && likeLine->End > likeLine->Start && content_[likeLine->End - 1] == '\r') {
        text += '\r';
    }
    text += '\n';
    return text;
}

void IniDocument::SetValue(std::string_view section, std::string_view name, std::string_view text)
{
    if (const auto line = FindValueLine(section, name)) {
        // Only the text after "=" changes; the name keeps the file's spelling and blanks.
        const std::string_view logical = Logical(*line);
        // For "Size=12" with a CR, starting at offset 10, textStart is 15 and two bytes are
        // replaced; the CR and line feed lie outside the range and stay.
        const std::size_t logicalStart = static_cast<std::size_t>(logical.data() - content_.data());
        const std::size_t textStart = logicalStart + logical.find('=') + 1;
        content_.replace(textStart, logicalStart + logical.size() - textStart, text);
        return;
    }

    // After the last value of the section's first block, or right after its header.
    std::optional<Line> insertAfter;
    ForEachLine([&](Line line) {
        const std::string_view logical = Logical(line);
        if (const auto header = HeaderName(logical)) {
            // The next header ends the first block, even when it names the same section again.
            if (insertAfter) {
                return true;
            }
            if (NamesMatch(*header, section)) {
                insertAfter = line;
            }
        } else if (insertAfter && ValueName(logical)) {
            // Only value lines move the insertion point, so comments and blank lines after the
            // last value end up below the new line.
            insertAfter = line;
        }
        return false;
    });
    if (insertAfter) {
        content_.insert(insertAfter->End + 1, WithLineEnd(ValueLine(name, text), insertAfter));
        return;
    }

    // New sections follow the first line's line end.
    std::optional<Line> styleLine;
    std::optional<Line> lastLine;
    ForEachLine([&](Line line) {
        styleLine = styleLine.value_or(line);
        lastLine = line;
        return false;
    });
    // A blank line sets the new section apart, unless the file is empty or already ends with one.
    if (lastLine && !Trim(Logical(*lastLine)).empty()) {
        content_ += WithLineEnd({}, styleLine);
    }
    content_ += WithLineEnd(HeaderLine(section), styleLine);
    content_ += WithLineEnd(ValueLine(name, text), styleLine);
}

} // namespace pellox
