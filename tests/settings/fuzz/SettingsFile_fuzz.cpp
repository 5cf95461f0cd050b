// Takes arbitrary bytes as the settings file and loads and saves it through the real file
// backend, in a private configuration folder made once. The load never fails and reads what
// an independent reading of the lines finds; a save keeps every line that is not one of the
// stored values byte for byte and in order; the saved choices load back; a second save of the
// same choices writes the same bytes.

#include "generation/GenerationSettings.h"
#include "settings/FileAccess.h"
#include "settings/FileBackend.h"
#include "settings/SettingsFileLocation.h"
#include "settings/SettingsStore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace pellox;

void RemoveScratch();

// A failed check leaves no scratch folder behind; the input is kept by libFuzzer.
void Check(bool condition)
{
    if (!condition) {
        RemoveScratch();
        std::abort();
    }
}

// The reading of a settings file as its format says, written apart from the backend's own:
// each line split at its line feed, with a byte-order mark on the first and a CR at its end
// taken off before it is looked at.
struct ModelLine {
    std::string Raw;               // the line's bytes before its line feed
    bool IsHeader = false;         // "[name]"
    std::optional<std::string> In; // the name of the section the line is in (or heads)
    std::optional<std::string> Name;
    std::string Text; // a value line's text
};

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

bool SameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

std::vector<ModelLine> Model(const std::string& content)
{
    std::vector<ModelLine> lines;
    std::optional<std::string> section;
    for (std::size_t start = 0; start < content.size();) {
        const std::size_t feed = std::min(content.find('\n', start), content.size());
        ModelLine line;
        line.Raw = content.substr(start, feed - start);
        std::string_view logical = line.Raw;
        if (start == 0 && logical.starts_with("\xEF\xBB\xBF")) {
            logical.remove_prefix(3);
        }
        if (logical.ends_with('\r')) {
            logical.remove_suffix(1);
        }
        const std::string_view trimmed = Trimmed(logical);
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            line.IsHeader = true;
            section = std::string(Trimmed(trimmed.substr(1, trimmed.size() - 2)));
        } else if (const auto equals = logical.find('='); equals != std::string_view::npos &&
                                                          !trimmed.starts_with(';') &&
                                                          !trimmed.starts_with('#')) {
            line.Name = std::string(Trimmed(logical.substr(0, equals)));
            line.Text = std::string(logical.substr(equals + 1));
        }
        line.In = section;
        lines.push_back(std::move(line));
        start = feed + 1;
    }
    return lines;
}

bool InSection(const ModelLine& line, std::string_view section)
{
    return line.In && SameName(*line.In, section);
}

// The line that holds the value: its first occurrence in the section, in any block of it.
const ModelLine* ValueLine(const std::vector<ModelLine>& lines, std::string_view section,
                           std::string_view name)
{
    for (const ModelLine& line : lines) {
        if (InSection(line, section) && line.Name && SameName(*line.Name, name)) {
            return &line;
        }
    }
    return nullptr;
}

// A settings key over the model: reads give what the model finds; writes only note the name,
// so that a save into it tells which names the store writes.
class ModelBackend final : public SettingsBackend {
public:
    explicit ModelBackend(std::vector<ModelLine> lines = {}) : lines_(std::move(lines)) {}
    void Open(const std::string&) override {}
    std::optional<std::string> Read(const std::string& section, const std::string& name) override
    {
        const ModelLine* line = ValueLine(lines_, section, name);
        return line ? std::optional<std::string>(line->Text) : std::nullopt;
    }
    void Write(const std::string&, const std::string& name, const std::string&) override
    {
        written.push_back(name);
    }
    void Close() override {}

    std::vector<std::string> written;

private:
    std::vector<ModelLine> lines_;
};

const std::vector<std::string>& StoredNames()
{
    static const std::vector<std::string> names = [] {
        ModelBackend recorder;
        SaveChoices(recorder, StoredChoices{});
        return recorder.written;
    }();
    return names;
}

// The lines that are not one of the stored values, in order.
std::vector<std::string> OtherLines(const std::vector<ModelLine>& lines)
{
    std::vector<const ModelLine*> values;
    for (const std::string& name : StoredNames()) {
        values.push_back(ValueLine(lines, DefaultSection, name));
    }
    std::vector<std::string> others;
    for (const ModelLine& line : lines) {
        if (std::find(values.begin(), values.end(), &line) == values.end()) {
            others.push_back(line.Raw);
        }
    }
    return others;
}

std::string WithoutCr(std::string line)
{
    if (line.ends_with('\r')) {
        line.pop_back();
    }
    return line;
}

std::int32_t Flipped(std::int32_t number) { return ~number; }
bool Flipped(bool on) { return !on; }
std::string Flipped(std::string mask)
{
    for (char& symbol : mask) {
        symbol = symbol == '1' ? '0' : '1';
    }
    return mask;
}

// Every value differs from the loaded one, so that the save rewrites each of them.
StoredChoices Changed(StoredChoices c)
{
#define PELLOX_FLIP_VALUE(name, encoding, loadPosition, member) c.name = Flipped(c.name);
    PELLOX_STORED_CHOICES(PELLOX_FLIP_VALUE)
#undef PELLOX_FLIP_VALUE
    return c;
}

std::string& ScratchRoot()
{
    static std::string root;
    return root;
}

// Where the backend keeps the file, once the configuration folder is the scratch one.
const std::string& SettingsFile()
{
    static const std::string path = SettingsFilePath(DefaultKeyPath).value();
    return path;
}

std::string FileBytes()
{
    std::ifstream in(SettingsFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void RemoveScratch()
{
    std::error_code error;
    fs::remove_all(ScratchRoot(), error);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Each save flushes the file to the disk; a folder in memory keeps that from setting the
    // pace, unless TMPDIR says where to work.
    const char* tmp = std::getenv("TMPDIR");
    const std::string parent = tmp && *tmp ? tmp : access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = parent + "/pellox-settings-fuzz-XXXXXX";
    Check(mkdtemp(pattern.data()) != nullptr);
    ScratchRoot() = pattern;
    fs::create_directories(pattern + "/config");
    setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
    Check(SettingsFile().starts_with(pattern + "/config/"));
    std::atexit(RemoveScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A save that would take the file past the cap is refused; far below it, none is.
    if (size > SettingsFileCap / 2) {
        return 0;
    }
    const std::string content(reinterpret_cast<const char*>(data), size);
    std::ofstream input(SettingsFile(), std::ios::binary | std::ios::trunc);
    Check(input.write(content.data(), static_cast<std::streamsize>(content.size())) && input.flush());
    input.close();
    const std::vector<ModelLine> before = Model(content);
    const auto backend = MakeFileBackend();

    // LoadChoices throws nothing here: an uncaught exception ends the run as a crash.
    const StoredChoices loaded = LoadChoices(*backend, nullptr);
    ModelBackend model(before);
    Check(loaded == LoadChoices(model, nullptr));
    Check(loaded.MarkString.size() == SymbolSet::Count &&
          loaded.MarkString.find_first_not_of("01") == std::string::npos);

    const StoredChoices saved = Changed(loaded);
    SaveChoices(*backend, saved);
    const std::string first = FileBytes();
    const std::vector<ModelLine> after = Model(first);
    Check(!fs::exists(SettingsFile() + ".saving"));

    // The other lines stay as they were; a file without the section gets it at its end,
    // maybe after a blank line.
    const std::vector<std::string> kept = OtherLines(before);
    const std::vector<std::string> now = OtherLines(after);
    Check(now.size() >= kept.size() && std::equal(kept.begin(), kept.end(), now.begin()));
    const std::vector<std::string> added(now.begin() + static_cast<std::ptrdiff_t>(kept.size()), now.end());
    const bool hadSection = std::any_of(before.begin(), before.end(), [](const ModelLine& l) {
        return l.IsHeader && InSection(l, DefaultSection);
    });
    if (hadSection) {
        Check(added.empty());
    } else {
        Check(!added.empty() && added.size() <= 2 &&
              WithoutCr(added.back()) == "[" + std::string(DefaultSection) + "]");
        Check(added.size() == 1 || Trimmed(WithoutCr(added.front())).empty());
    }

    Check(LoadChoices(*backend, nullptr) == saved);
    ModelBackend savedModel(after);
    Check(LoadChoices(savedModel, nullptr) == saved);
    SaveChoices(*backend, saved);
    Check(FileBytes() == first);
    return 0;
}
