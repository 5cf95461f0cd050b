// The settings key as a per-user INI file (SettingsFilePath). A load reads the file once and
// never creates it; a save collects its writes and commits them at Close, under a lock file,
// by replacing the whole file atomically, so the old file stays whole until the new one is.
// Why these are not QSaveFile and QLockFile: see ReplaceFile.h and FileLock.h.

#include "FileLock.h"
#include "IniDocument.h"
#include "RegistryMessages.h"
#include "SettingsBackend.h"
#include "ReplaceFile.h"
#include "SettingsFileLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <vector>

namespace pellox {
namespace {

// Far longer than any other copy's save holds the lock.
constexpr auto LockWait = std::chrono::seconds(10);

// The content, empty for a missing file, nothing for a file that exists but cannot be read.
std::optional<std::string> ReadWholeFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        return std::string();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return std::string(content.constData(), static_cast<std::size_t>(content.size()));
}

struct PendingWrite {
    std::string Section;
    std::string Name;
    std::string Text;
};

class FileBackend final : public SettingsBackend {
public:
    void Open(const std::string& keyPath) override
    {
        pending_.clear();
        const auto path = SettingsFilePath(keyPath);
        path_ = path ? QString::fromStdString(*path) : QString();
        document_ = IniDocument(path_.isEmpty() ? std::string() : ReadWholeFile(path_).value_or(""));
    }

    std::optional<std::string> Read(const std::string& section, const std::string& name) override
    {
        return document_.Value(section, name);
    }

    void Write(const std::string& section, const std::string& name, const std::string& text) override
    {
        if (!IniDocument::CanHoldSection(section)) {
            throw RegistryError(CreateKeyFailedMessage(section));
        }
        if (!IniDocument::CanHoldValue(name, text)) {
            throw RegistryError(SetValueFailedMessage(name));
        }
        pending_.push_back({section, name, text});
    }

    void Close() override
    {
        std::vector<PendingWrite> writes;
        writes.swap(pending_);
        if (!writes.empty() && !Commit(writes)) {
            throw RegistryError(CreateKeyFailedMessage(writes.front().Section));
        }
    }

private:
    bool Commit(const std::vector<PendingWrite>& writes) const
    {
        if (path_.isEmpty() || !QDir().mkpath(QFileInfo(path_).absolutePath())) {
            return false;
        }
        // A link (a shared dotfile) is followed, so that the link stays and its target changes.
        const QFileInfo info(path_);
        const QString target = info.isSymLink() ? info.canonicalFilePath() : path_;
        if (target.isEmpty()) {
            return false;
        }
        const FileLock lock(target.toStdString() + ".lock", LockWait);
        if (!lock.Locked()) {
            return false;
        }
        // Read again under the lock: what another copy or program wrote since the load stays.
        // A file that cannot be read is not replaced, or its content would be lost.
        const auto content = ReadWholeFile(target);
        if (!content) {
            return false;
        }
        IniDocument document(*content);
        for (const PendingWrite& write : writes) {
            document.SetValue(write.Section, write.Name, write.Text);
        }
        return ReplaceFile(target.toStdString(), document.Text());
    }

    QString path_;
    IniDocument document_;
    std::vector<PendingWrite> pending_;
};

} // namespace

std::unique_ptr<SettingsBackend> MakePlatformBackend()
{
    return std::make_unique<FileBackend>();
}

} // namespace pellox
