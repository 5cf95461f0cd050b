#include "ui/HelpAndVersion.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <cerrno>
#include <cstring>

namespace pellox {

namespace {

// Each option's text stands on a line of its own under it, so that the usage reads alike in a
// terminal and in the proportional font of a Windows message box, where no columns line up.
const char* const UsageText =
    "Usage: pellox [OPTIONS]\n"
    "Opens the Pellox window, which makes random passwords from the kinds of characters chosen.\n"
    "\n"
    "-h, --help\n"
    "    prints this text\n"
    "--version\n"
    "    prints the program's name and version\n"
    "\n"
    "Qt's standard options are accepted; any other argument is ignored.\n";

const char* const VersionText = "pellox " PELLOX_VERSION "\n";

} // namespace

int WriteAnswer(const std::string& text, std::FILE* out, std::FILE* errors)
{
    errno = 0;
    if (std::fputs(text.c_str(), out) < 0 || std::fflush(out) != 0) {
        const int error = errno;
        std::fprintf(errors, "pellox: cannot write the output: %s\n",
                     error != 0 ? std::strerror(error) : "write error");
        return 1;
    }
    return 0;
}

std::optional<std::string> HelpAndVersionText(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are words after one dash: -stylesheet is one option, not a run of one-letter
    // ones that would hold an -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    // The parse reads every argument; the ones that it does not know are Qt's or ignored, so
    // its complaint about them is not the program's.
    static_cast<void>(parser.parse(arguments));
    if (parser.isSet(help)) {
        return UsageText;
    }
    if (parser.isSet(version)) {
        return VersionText;
    }
    return std::nullopt;
}

} // namespace pellox
