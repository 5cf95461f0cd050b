// Prints the names of the stored values, one a line, in the order in which they are written:
// the harness checks a saved file or key against them. With --first-run, each as NAME=TEXT
// with the text that a first run saves, from which the scenarios and the start-up benchmark
// make the values they plant or expect; with --dict, each as a libFuzzer dictionary token
// "NAME=".
// Usage: pellox-e2e-stored-names [--first-run | --dict]

#include "settings/SettingsStore.h"
#include "settings/StoredChoices.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Prints what a save writes, in the order of the writes.
class PrintingBackend : public pellox::SettingsBackend {
public:
    void Open(const std::string&) override {}
    std::optional<std::string> Read(const std::string&, const std::string&) override { return std::nullopt; }
    void Write(const std::string&, const std::string& name, const std::string& text) override
    {
        std::printf("%s=%s\n", name.c_str(), text.c_str());
    }
    void Close() override {}
};

} // namespace

int main(int argc, char** argv)
{
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (argc > 2 || (!option.empty() && option != "--first-run" && option != "--dict")) {
        std::fprintf(stderr, "usage: pellox-e2e-stored-names [--first-run | --dict]\n");
        return 2;
    }
    if (option == "--first-run") {
        PrintingBackend printing;
        pellox::SaveChoices(printing, pellox::StoredChoices{});
    } else {
        const char* const format = option == "--dict" ? "\"%.*s=\"\n" : "%.*s\n";
        for (const std::string_view name : pellox::StoredNames) {
            std::printf(format, static_cast<int>(name.size()), name.data());
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
