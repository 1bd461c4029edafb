#pragma once

#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

// A small tmpfs over `dir` (root only, Linux only); unmounted again when it goes.
// Elsewhere it is never mounted, and the tests that need it skip.
class Tmpfs {
public:
    // Before the #ifdef and setReadOnly's body holding its own: clang-format 14 and 19 then
    // agree on where short functions go.
    bool mounted() const { return mounted_; }
    QString error() const { return error_; }
#ifdef Q_OS_LINUX
    Tmpfs(const QString &dir, int kilobytes) : dir_(QFile::encodeName(dir)) {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted_ = ::mount("tmpfs", dir_.constData(), "tmpfs", 0, options.constData()) == 0;
        if (!mounted_) error_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~Tmpfs() {
        if (mounted_) ::umount2(dir_.constData(), MNT_DETACH);
    }
#else
    Tmpfs(const QString &, int) : error_(QStringLiteral("this system has no tmpfs")) {}
#endif
    bool setReadOnly([[maybe_unused]] bool readOnly) {
#ifdef Q_OS_LINUX
        return ::mount(nullptr, dir_.constData(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0),
                       nullptr) == 0;
#else
        return false;
#endif
    }

private:
    QByteArray dir_;
    bool mounted_ = false;
    QString error_;
};
