#pragma once
// The program's arguments as UTF-8, the text that the options and the messages take, whatever
// the system's code page: on Windows the C library's argv holds them in the ANSI code page
// (932 on a Japanese Windows), where a character may be lost or end in an ASCII byte.

#include <string>
#include <vector>

namespace pellox {

// The arguments in UTF-8, the program's name first. argc and argv are main's; on Windows they
// stand for the wide command line, which is read instead.
std::vector<std::string> Utf8Arguments(int argc, const char* const* argv);

// Those arguments as main's pair, for a parser that takes argc and argv.
class ProgramArguments {
public:
    ProgramArguments(int argc, const char* const* argv) : texts_(Utf8Arguments(argc, argv))
    {
        for (const std::string& text : texts_) {
            pointers_.push_back(text.c_str());
        }
    }
    ProgramArguments(const ProgramArguments&) = delete;
    ProgramArguments& operator=(const ProgramArguments&) = delete;

    int Count() const { return static_cast<int>(pointers_.size()); }
    const char* const* Values() const { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<const char*> pointers_;
};

} // namespace pellox
