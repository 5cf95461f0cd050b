// The settings key as a per-user INI file (SettingsFilePath). A load reads the file once and
// never creates it; a save collects its writes and commits them at Close, under a lock file,
// by replacing the whole file atomically, so the old file stays whole until the new one is.
// The replacement is written with plain system calls and every result is checked: Qt 6.4's
// QSaveFile commits a file cut short by a failed write as if it were whole. The lock is a
// kernel lock (flock) on a lock file that stays: it dies with its process, where a QLockFile
// left empty by a copy killed while taking it blocks every later save until it ages out.

#include "IniDocument.h"
#include "RegistryMessages.h"
#include "SettingsBackend.h"
#include "SettingsFileLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace pellox {
namespace {

// Far longer than any other copy's save holds the lock.
constexpr auto LockWait = std::chrono::seconds(10);
constexpr auto LockRetry = std::chrono::milliseconds(5);

// Holds the exclusive lock of a settings file for its lifetime, if it could get it in time.
class FileLock {
public:
    explicit FileLock(const std::string& lockPath)
        : fd_(open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR))
    {
        const auto deadline = std::chrono::steady_clock::now() + LockWait;
        while (fd_ >= 0 && !locked_) {
            locked_ = flock(fd_, LOCK_EX | LOCK_NB) == 0;
            if (!locked_ && (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > deadline)) {
                break;
            }
            if (!locked_) {
                std::this_thread::sleep_for(LockRetry);
            }
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock()
    {
        if (fd_ >= 0) {
            close(fd_); // releases the lock
        }
    }
    bool Locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};

std::string ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray content = file.readAll();
    return std::string(content.constData(), static_cast<std::size_t>(content.size()));
}

bool WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

bool SyncDirectory(const std::string& directory)
{
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

// Writes the text to a side file, flushes it to the disk and renames it over the file. The
// side file has a fixed name: the caller holds the lock, and a side file left by a save that
// died is simply replaced. The file keeps its permissions; a new one is private to the user.
bool ReplaceFile(const std::string& path, const std::string& text)
{
    const std::string sidePath = path + ".saving";
    mode_t mode = S_IRUSR | S_IWUSR;
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) {
            return false;
        }
        mode = existing.st_mode & 07777;
    }
    const int fd = open(sidePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        return false;
    }
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(sidePath.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(sidePath.c_str());
        return false;
    }
    // The rename itself reaches the disk with the directory; the file is already whole.
    SyncDirectory(QFileInfo(QString::fromStdString(path)).absolutePath().toStdString());
    return true;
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
        // A link (a shared dotfile) is followed, so that the link stays and its target changes.
        const QFileInfo info(path_);
        const QString target = info.isSymLink() ? info.canonicalFilePath() : path_;
        if (target.isEmpty()) {
            return false;
        }
        const FileLock lock(target.toStdString() + ".lock");
        if (!lock.Locked()) {
            return false;
        }
        // Read again under the lock: what another copy or program wrote since the load stays.
        IniDocument document(ReadWholeFile(target));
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
