// The settings key as a per-user INI file (SettingsFilePath). A load reads the file once and
// never creates it; a save collects its writes and commits them at Close, under a lock file,
// by replacing the whole file atomically, so the old file stays whole until the new one is.

#include "IniDocument.h"
#include "RegistryMessages.h"
#include "SettingsBackend.h"
#include "SettingsFileLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <vector>

namespace pellox {
namespace {

// Long enough for any real save to finish; a lock left by a copy that died is taken over
// at once when its process is gone, or after this age when the lock file says nothing.
constexpr int StaleLockMilliseconds = 10000;
constexpr int LockWaitMilliseconds = 15000;

std::string ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray content = file.readAll();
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
        document_ = IniDocument(path_.isEmpty() ? std::string() : ReadWholeFile(path_));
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
        QLockFile lock(path_ + QStringLiteral(".lock"));
        lock.setStaleLockTime(StaleLockMilliseconds);
        if (!lock.tryLock(LockWaitMilliseconds)) {
            return false;
        }
        // Read again under the lock: what another copy or program wrote since the load stays.
        IniDocument document(ReadWholeFile(path_));
        for (const PendingWrite& write : writes) {
            document.SetValue(write.Section, write.Name, write.Text);
        }
        const std::string text = document.Text();
        QSaveFile file(path_);
        if (!file.open(QIODevice::WriteOnly)) {
            return false;
        }
        const auto size = static_cast<qint64>(text.size());
        return file.write(text.data(), size) == size && file.commit();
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
