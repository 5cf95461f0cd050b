// pellox-cli-manual-options: the OPTIONS section of pellox-cli's manual page, in roff, from the
// same definitions as its --help, so that an option is described once.
// Usage: pellox-cli-manual-options                     the section in English
//        pellox-cli-manual-options LANGUAGE TEXTS-FILE  the section with each option's text in
//                                                       LANGUAGE from TEXTS-FILE
//                                                       (docs/man/pellox-cli.options)

#include "cli/Options.h"
#include "generation/Exclusions.h"
#include "generation/Pools.h"
#include "settings/StoredChoices.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// text as roff prints it, in a text line or a macro's argument.
std::string Roff(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\e";
            break;
        case '-':
            out += "\\-";
            break;
        case '\'':
            out += "\\(aq";
            break;
        case '`':
            out += "\\(ga";
            break;
        case '^':
            out += "\\(ha";
            break;
        case '~':
            out += "\\(ti";
            break;
        default:
            out += c;
        }
    }
    return out.starts_with('.') ? "\\&" + out : out;
}

// One sentence a line, as roff wants it, to space sentences as sentences.
std::string Sentences(std::string text)
{
    for (std::size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", at)) {
        text.replace(at, 2, ".\n");
    }
    return text;
}

// The tag line of an option: its names in bold, a value's name in italics.
std::string Tag(const CLI::Option& option)
{
    const std::vector<std::string> names = pellox::OptionNames(option);
    if (option.get_items_expected_max() > 0) {
        return ".BI " + Roff(names.front()) + " \" " + option.get_type_name() + "\"";
    }
    if (names.size() == 1) {
        return ".B " + Roff(names.front());
    }
    std::string tag = ".BR " + Roff(names.front());
    for (std::size_t i = 1; i < names.size(); ++i) {
        tag += " \", \" " + Roff(names[i]);
    }
    return tag;
}

// The values that the texts of other languages name, as pellox-cli holds them.
std::vector<std::pair<std::string, std::string>> Values()
{
    std::string symbols;
    for (const pellox::SymbolEntry& entry : pellox::SymbolTable) {
        if (entry.Code != ' ') {
            symbols += (symbols.empty() ? "" : " ") + Roff(std::string(1, entry.Code));
        }
    }
    std::string lookAlikes;
    for (const char c : pellox::LookAlikes) {
        lookAlikes += (lookAlikes.empty() ? "" : " ") + Roff(std::string(1, c));
    }
    return {{"@MAX_LENGTH@", std::to_string(pellox::MaxLength)},
            {"@DEFAULT_LENGTH@", std::to_string(pellox::GenerationSettings{}.FixedLength)},
            {"@SPINNER_LOWEST@", std::to_string(pellox::SpinnerLowest)},
            {"@SPINNER_HIGHEST@", std::to_string(pellox::SpinnerHighest)},
            {"@SYMBOL_COUNT@", std::to_string(pellox::SymbolSet::Count)},
            {"@SYMBOLS@", symbols},
            {"@LOOK_ALIKES@", lookAlikes}};
}

std::string Filled(std::string line)
{
    for (const auto& [name, value] : Values()) {
        for (std::size_t at = line.find(name); at != std::string::npos;
             at = line.find(name, at + value.size())) {
            line.replace(at, name.size(), value);
        }
    }
    return line;
}

// Each option's text in language, by the option's first name; false when the file has a line
// that is neither a name nor a text.
bool ReadTexts(const char* path, const std::string& language,
               std::map<std::string, std::vector<std::string>>& texts)
{
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "pellox-cli-manual-options: cannot read %s\n", path);
        return false;
    }
    std::string name;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        if (line.starts_with("@ ")) {
            name = line.substr(2);
            texts[name];
        } else if (!name.empty() && line.starts_with(language + " ")) {
            texts[name].push_back(Filled(line.substr(language.size() + 1)));
        } else {
            std::fprintf(stderr, "%s:%d: neither an option nor a text in %s: %s\n", path, number,
                         language.c_str(), line.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 1 && argc != 3) {
        std::fputs("usage: pellox-cli-manual-options [LANGUAGE TEXTS-FILE]\n", stderr);
        return 2;
    }
    const pellox::PelloxCliOptions options;
    std::map<std::string, std::vector<std::string>> texts;
    if (argc == 3 && !ReadTexts(argv[2], argv[1], texts)) {
        return 1;
    }
    std::set<std::string> described;
    std::string out;
    for (const CLI::Option* option : options.App.get_options()) {
        out += ".TP\n" + Tag(*option) + "\n";
        if (argc == 1) {
            out += Sentences(Roff(option->get_description())) + "\n";
            continue;
        }
        const std::string name = pellox::OptionNames(*option).front();
        const auto text = texts.find(name);
        if (text == texts.end() || text->second.empty()) {
            std::fprintf(stderr, "%s: %s has no text in %s\n", argv[2], name.c_str(), argv[1]);
            return 1;
        }
        for (const std::string& line : text->second) {
            out += line + "\n";
        }
        described.insert(name);
    }
    for (const auto& entry : texts) {
        if (!described.contains(entry.first)) {
            std::fprintf(stderr, "%s: %s is no option of pellox-cli\n", argv[2], entry.first.c_str());
            return 1;
        }
    }
    return std::fputs(out.c_str(), stdout) < 0 ? 1 : 0;
}
