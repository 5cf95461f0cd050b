#pragma once
// The lines of a settings file in INI form: values looked up by section and name and set in
// place. Every line it does not change is kept byte for byte; it does no file access.
//
// Reading is tolerant and never fails: "[name]" (blanks around it allowed) starts a section,
// a line whose first non-blank character is ";" or "#" is a comment, any other line with "="
// is a value whose name is everything before the first "=" and whose text is everything
// after it, exactly. A CR before the line end and a UTF-8 byte-order mark at the start are
// ignored; every other line is kept and means nothing. Names are compared exactly. When a
// name occurs twice in a section (also across two blocks of the same section), the first
// occurrence is the value: it is what reads see and what a write replaces.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellox {

class IniDocument {
public:
    explicit IniDocument(std::string_view content = {});

    std::optional<std::string> Value(std::string_view section, std::string_view name) const;

    // Whether the name and text can be stored as one line that reads back the same.
    static bool CanHoldValue(std::string_view name, std::string_view text);
    static bool CanHoldSection(std::string_view section);

    // Replaces the value's line, or adds it after the last value of the section's first block
    // (right after its header when it has none), or adds the section at the end of the file.
    // The name, text and section must be holdable.
    void SetValue(std::string_view section, std::string_view name, std::string_view text);

    // The whole file; every line ends with a line feed.
    std::string Text() const;

private:
    std::string_view Logical(std::size_t line) const;
    std::optional<std::size_t> FindValueLine(std::string_view section, std::string_view name) const;
    std::string WithLineEnd(std::string content, std::size_t likeLine) const;

    std::vector<std::string> lines_;
};

} // namespace pellox
