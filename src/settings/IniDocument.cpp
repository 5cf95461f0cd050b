#include "IniDocument.h"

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

std::optional<std::string_view> HeaderName(std::string_view line)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
        return trimmed.substr(1, trimmed.size() - 2);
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
    return line.substr(0, equals);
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

IniDocument::IniDocument(std::string_view content)
{
    while (!content.empty()) {
        const auto end = content.find('\n');
        lines_.emplace_back(content.substr(0, end));
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
    }
}

std::string_view IniDocument::Logical(std::size_t line) const
{
    std::string_view text = lines_[line];
    if (line == 0 && text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    if (text.ends_with('\r')) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<std::size_t> IniDocument::FindValueLine(std::string_view section,
                                                      std::string_view name) const
{
    std::optional<std::string_view> current;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view line = Logical(i);
        if (const auto header = HeaderName(line)) {
            current = header;
        } else if (current == section && ValueName(line) == name) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view name) const
{
    const auto line = FindValueLine(section, name);
    if (!line) {
        return std::nullopt;
    }
    const std::string_view text = Logical(*line);
    return std::string(text.substr(text.find('=') + 1));
}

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

std::string IniDocument::WithLineEnd(std::string content, std::size_t likeLine) const
{
    if (likeLine < lines_.size() && lines_[likeLine].ends_with('\r')) {
        content += '\r';
    }
    return content;
}

void IniDocument::SetValue(std::string_view section, std::string_view name, std::string_view text)
{
    if (const auto line = FindValueLine(section, name)) {
        lines_[*line] = WithLineEnd(ValueLine(name, text), *line);
        return;
    }

    // After the last value of the section's first block, or right after its header.
    std::optional<std::size_t> insertAfter;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view line = Logical(i);
        if (const auto header = HeaderName(line)) {
            if (insertAfter) {
                break;
            }
            if (*header == section) {
                insertAfter = i;
            }
        } else if (insertAfter && ValueName(line)) {
            insertAfter = i;
        }
    }
    if (insertAfter) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAfter + 1),
                      WithLineEnd(ValueLine(name, text), *insertAfter));
        return;
    }

    const std::size_t styleLine = 0; // new sections follow the first line's line end
    if (!lines_.empty() && !Trim(Logical(lines_.size() - 1)).empty()) {
        lines_.push_back(WithLineEnd({}, styleLine));
    }
    lines_.push_back(WithLineEnd(HeaderLine(section), styleLine));
    lines_.push_back(WithLineEnd(ValueLine(name, text), styleLine));
}

std::string IniDocument::Text() const
{
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace pellox
