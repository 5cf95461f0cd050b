#pragma once
// An in-memory settings key for tests: text values by section and name, a record of every
// call in order, and failures planted at a named value. Holds nothing across instances.

#include "settings/SettingsBackend.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pellox {

struct BackendCall {
    enum class Kind { Open, Read, Write, Close };
    Kind What;
    std::string Section; // Read, Write
    std::string Name;    // Read, Write; the key path for Open
    std::string Text;    // Write

    friend bool operator==(const BackendCall&, const BackendCall&) = default;
};

class FakeSettingsBackend final : public SettingsBackend {
public:
    void Open(const std::string& keyPath) override;
    std::optional<std::string> Read(const std::string& section, const std::string& name) override;
    void Write(const std::string& section, const std::string& name, const std::string& text) override;
    void Close() override;

    void SetText(const std::string& section, const std::string& name, const std::string& text);
    // A value of another type with data (a REG_DWORD): reading it throws the data type error;
    // writing it makes it text again.
    void SetOtherType(const std::string& section, const std::string& name);
    // Reading the value, wherever it is, throws the error of a value that cannot be delivered.
    void FailReadOf(const std::string& name);
    // Writing the value throws the error of a value that cannot be set.
    void FailWriteOf(const std::string& name);
    // Every write throws the error of a section that cannot be created.
    void FailSectionCreation();
    // Writes succeed again, as once the user has mended the store.
    void MendWrites();

    // The stored text, nothing for a missing value or one of another type.
    std::optional<std::string> Text(const std::string& section, const std::string& name) const;
    const std::vector<BackendCall>& Calls() const { return calls_; }
    // Only the value names of the reads, or of the writes, in order.
    std::vector<std::string> NamesOf(BackendCall::Kind kind) const;
    bool IsOpen() const { return open_; }

private:
    struct Stored {
        bool OtherType = false;
        std::string Text;
    };

    std::map<std::pair<std::string, std::string>, Stored> values_;
    std::set<std::string> failingReads_;
    std::set<std::string> failingWrites_;
    bool failSectionCreation_ = false;
    bool open_ = false;
    std::vector<BackendCall> calls_;
};

} // namespace pellox
