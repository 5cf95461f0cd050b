#pragma once
// The lines of a settings file in INI form: values looked up by section and name and set in
// place. Every line it does not change is kept byte for byte; it does no file access.
//
// Reading is tolerant and never fails: "[name]" (blanks around it allowed) starts a section,
// a line whose first non-blank character is ";" or "#" is a comment, any other line with "="
// is a value whose name is what stands before the first "=" and whose text is everything
// after it, exactly. A CR before the line end and a UTF-8 byte-order mark at the start are
// ignored; every other line is kept and means nothing. Section and value names match as the
// registry matches them: ASCII letters in either case, blanks (space, tab) around the name
// ignored. When a name occurs twice in a section (also across two blocks of the same section),
// the first occurrence is the value: it is what reads see and what a write replaces.
//
// The document is the file's bytes themselves, not a copy per line, so that it takes little
// more memory than the file.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pellox {

class IniDocument {
public:
    explicit IniDocument(std::string content = {});

    std::optional<std::string> Value(std::string_view section, std::string_view name) const;

    // Whether the name and text can be stored as one line that reads back the same.
    static bool CanHoldValue(std::string_view name, std::string_view text);
    static bool CanHoldSection(std::string_view section);

    // Replaces the text of the value's line, keeping the line's spelling of the name; or adds
    // the line after the last value of the section's first block (right after its header when
    // it has none); or adds the section at the end of the file. The name, text and section
    // must be holdable.
    void SetValue(std::string_view section, std::string_view name, std::string_view text);

    // The whole file; every line ends with a line feed.
    const std::string& Text() const { return content_; }

private:
    // One line: its bytes from Start up to End, before its line feed.
    struct Line {
        std::size_t Start;
        std::size_t End;
    };

    template <typename Visit>
    void ForEachLine(Visit visit) const;
    std::string_view Logical(Line line) const;
    std::optional<Line> FindValueLine(std::string_view section, std::string_view name) const;
    std::string WithLineEnd(std::string text, std::optional<Line> likeLine) const;

    std::string content_;
};

} // namespace pellox
