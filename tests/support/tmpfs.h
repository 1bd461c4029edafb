#pragma once

#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

// A small tmpfs over `dir` (root only); unmounted again when it goes.
class Tmpfs {
public:
    Tmpfs(const QString &dir, int kilobytes) : dir_(QFile::encodeName(dir)) {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted_ = ::mount("tmpfs", dir_.constData(), "tmpfs", 0, options.constData()) == 0;
        if (!mounted_) error_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~Tmpfs() {
        if (mounted_) ::umount2(dir_.constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString error() const { return error_; }
    bool setReadOnly(bool readOnly) {
        return ::mount(nullptr, dir_.constData(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0),
                       nullptr) == 0;
    }

private:
    QByteArray dir_;
    bool mounted_ = false;
    QString error_;
};
