// The settings key as a per-user INI file (SettingsFilePath). A load reads the file once and
// never creates it; a save collects its writes and commits them at Close, under a lock file,
// by replacing the whole file atomically, so the old file stays whole until the new one is.
// A file failure's message gets a second line with the path and the reason, so that a user
// whose saves keep failing knows what to mend.

#include "settings/FileAccess.h"
#include "settings/FileBackend.h"
#include "settings/IniDocument.h"
#include "settings/SettingsFileLocation.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace pellox {
namespace {

namespace fs = std::filesystem;

struct PendingWrite {
    std::string Section;
    std::string Name;
    std::string Text;
};

class FileBackend final : public SettingsBackend {
public:
    FileBackend(std::chrono::milliseconds lockWait, UnreadableFile unreadable)
        : lockWait_(lockWait), unreadable_(unreadable)
    {}

    // The file is read here, once; when there is none, every value takes its default.
    void Open(const std::string& keyPath) override
    {
        pending_.clear();
        loadFailure_.reset();
        path_ = SettingsFilePath(keyPath);
        std::string content;
        try {
            if (path_) {
                content = ReadRegularFile(*path_).Content;
            }
        } catch (const FileFailure& failure) {
            if (unreadable_ == UnreadableFile::FailsTheLoad) {
                loadFailure_ = failure.Path + ": " + failure.Reason;
            }
        }
        document_ = IniDocument(std::move(content));
    }

    std::optional<std::string> Read(const std::string& section, const std::string& name) override
    {
        if (loadFailure_) {
            throw SettingsError(*loadFailure_);
        }
        return document_.Value(section, name);
    }

    void Write(const std::string& section, const std::string& name, const std::string& text) override
    {
        if (!IniDocument::CanHoldSection(section)) {
            throw SettingsError(CreateKeyFailedMessage(section));
        }
        if (!IniDocument::CanHoldValue(name, text)) {
            throw SettingsError(SetValueFailedMessage(name));
        }
        pending_.push_back({section, name, text});
    }

    void Close() override
    {
        std::vector<PendingWrite> writes;
        writes.swap(pending_);
        if (writes.empty()) {
            return;
        }
        const std::string message = CreateKeyFailedMessage(writes.front().Section);
        if (!path_) {
            throw SettingsError(message);
        }
        try {
            Commit(*path_, writes);
        } catch (const FileFailure& failure) {
            throw SettingsError(message + "\n" + failure.Path + ": " + failure.Reason);
        }
    }

private:
    void Commit(const std::string& path, const std::vector<PendingWrite>& writes) const
    {
        const fs::path folder = fs::path(path).parent_path();
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) {
            throw FileFailure{folder.string(), error.message()};
        }
        const std::string target = FollowLinks(path);
        // Before the lock file is made: nothing is locked for a device or a FIFO.
        CheckRegularFile(target);
        // Beside the path as given, in the settings folder, wherever a link at it points: a lock
        // beside the target would be left in a folder of another program's (a /etc/passwd.lock).
        const FileLock lock(path + ".lock", lockWait_);
        // Read again under the lock: what another copy or program wrote since the load stays.
        // A file that cannot be read is not replaced, or its content would be lost.
        RegularFile file = ReadRegularFile(target);
        // A file its owner made read-only (chmod a-w) stays as it is.
        if (file.Mode && (*file.Mode & S_IWUSR) == 0) {
            throw FileFailure{target, SystemReason(EACCES)};
        }
        IniDocument document(std::move(file.Content));
        for (const PendingWrite& write : writes) {
            document.SetValue(write.Section, write.Name, write.Text);
        }
        // A file that the next load would refuse to read would lose the choices just saved.
        if (document.Text().size() > SettingsFileCap) {
            throw FileFailure{target, TooLargeReason};
        }
        ReplaceFile(target, document.Text(), file.Mode.value_or(S_IRUSR | S_IWUSR));
    }

    std::chrono::milliseconds lockWait_;
    UnreadableFile unreadable_;
    // The message of every read after a load that could not read the file.
    std::optional<std::string> loadFailure_;
    std::optional<std::string> path_;
    IniDocument document_;
    std::vector<PendingWrite> pending_;
};

} // namespace

std::unique_ptr<SettingsBackend> MakeFileBackend(std::chrono::milliseconds lockWait,
                                                 UnreadableFile unreadable)
{
    return std::make_unique<FileBackend>(lockWait, unreadable);
}

std::unique_ptr<SettingsBackend> MakePlatformBackend() { return MakeFileBackend(); }

std::unique_ptr<SettingsBackend> MakeReadingBackend()
{
    return MakeFileBackend(FileLockWait, UnreadableFile::FailsTheLoad);
}

} // namespace pellox
