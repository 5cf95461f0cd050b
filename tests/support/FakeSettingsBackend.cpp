/*
 * Keeps settings values in a map keyed by section and name, and plays back failures that a test
 * has planted. Open, Read, Write and Close each append to one call record before doing anything
 * else, so a call that then throws is still on record. The planting methods and Text go straight
 * to the shared state and leave no record. Reads and writes don't look at whether the key is open.
 */
#include "FakeSettingsBackend.h"

namespace pellox {

void FakeSettingsBackend::Open(const std::string& keyPath)
{
    calls_.push_back({BackendCall::Kind::Open, {}, keyPath, {}});
    open_ = true;
}

std::optional<std::string> FakeSettingsBackend::Read(const std::string& section, const std::string& name)
{
    calls_.push_back({BackendCall::Kind::Read, section, name, {}});
    // Checked before the lookup, so a planted failure throws even for a value that was never
    // stored.
    if (failingReads_.contains(name)) {
        throw SettingsError(ReadFailedMessage(name));
    }
    const auto found = values_.find({section, name});
    if (found == values_.end()) {
        return std::nullopt;
    }
    if (found->second.OtherType) {
        throw SettingsError(DataTypeMessage(name));
    }
    return found->second.Text;
}

void FakeSettingsBackend::Write(const std::string& section, const std::string& name, const std::string& text)
{
    calls_.push_back({BackendCall::Kind::Write, section, name, text});
    if (failSectionCreation_) {
        // Takes precedence over a failure planted at the value, and names the section rather than
        // the value.
        throw SettingsError(CreateKeyFailedMessage(section));
    }
    if (failingWrites_.contains(name)) {
        throw SettingsError(SetValueFailedMessage(name));
    }
    // Reached only when no failure applies, so a failed write leaves the earlier value as it was.
    values_[{section, name}] = Stored{false, text};
}

void FakeSettingsBackend::Close()
{
    calls_.push_back({BackendCall::Kind::Close, {}, {}, {}});
    open_ = false;
}

void FakeSettingsBackend::SetText(const std::string& section, const std::string& name,
                                  const std::string& text)
{
    values_[{section, name}] = Stored{false, text};
}

void FakeSettingsBackend::SetOtherType(const std::string& section, const std::string& name)
{
    values_[{section, name}] = Stored{true, {}};
}

void FakeSettingsBackend::FailReadOf(const std::string& name) { failingReads_.insert(name); }

void FakeSettingsBackend::FailWriteOf(const std::string& name) { failingWrites_.insert(name); }

void FakeSettingsBackend::FailSectionCreation() { failSectionCreation_ = true; }

void FakeSettingsBackend::MendWrites()
{
    // Planted read failures stay in force.
    failingWrites_.clear();
    failSectionCreation_ = false;
}

std::optional<std::string> FakeSettingsBackend::Text(const std::string& section,
                                                     const std::string& name) const
{
    const auto found = values_.find({section, name});
    if (found == values_.end() || found->second.OtherType) {
        return std::nullopt;
    }
    return found->second.Text;
}

std::vector<std::string> FakeSettingsBackend::NamesOf(BackendCall::Kind kind) const
{
    std::vector<std::string> names;
    for (const BackendCall& call : calls_) {
        if (call.What == kind) {
            // Repeated calls repeat their name; for Close the entries are empty strings.
            names.push_back(call.Name);
        }
    }
    return names;
}

} // namespace pellox
