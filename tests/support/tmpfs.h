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
#ifdef Q_OS_LINUX
    Tmpfs(const QString &dir, int kilobytes) : dir_(QFile::encodeName(dir)) {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted_ = ::mount("tmpfs", dir_.constData(), "tmpfs", 0, options.constData()) == 0;
        if (!mounted_) error_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~Tmpfs() {
        if (mounted_) ::umount2(dir_.constData(), MNT_DETACH);
    }
    bool setReadOnly(bool readOnly) {
        return ::mount(nullptr, dir_.constData(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0),
                       nullptr) == 0;
    }
#else
    Tmpfs(const QString &, int) : error_(QStringLiteral("this system has no tmpfs")) {}
    bool setReadOnly(bool) {
        return false;
    }
#endif
    bool mounted() const {
        return mounted_;
    }
    QString error() const {
        return error_;
    }

private:
    QByteArray dir_;
    bool mounted_ = false;
    QString error_;
};
