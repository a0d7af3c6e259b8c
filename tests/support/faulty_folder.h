// Folders that fail the way players' disks do, for tests of stored data under faults:
// ReadOnlyFolder makes an existing folder read-only (a read-only bind mount of it onto itself
// when running as root, who ignores permission bits; its mode 0555 otherwise), and TinyDisk
// mounts a small RAM disk that a test can fill up. Both undo themselves when released or
// destroyed. They need root (or, for ReadOnlyFolder, a plain user); `ok()` is false where the
// machine refuses, and the test then skips with the reason.
#pragma once

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace test_support {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& dir) : m_dir(dir) {
        if (geteuid() != 0) {
            m_chmod = ::chmod(dir.c_str(), 0555) == 0;
            if (!m_chmod) m_why = std::strerror(errno);
            return;
        }
        if (::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            m_why = std::string("bind mount: ") + std::strerror(errno);
            return;
        }
        if (::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            m_why = std::string("read-only remount: ") + std::strerror(errno);
            ::umount2(dir.c_str(), MNT_DETACH);
            return;
        }
        m_mounted = true;
    }
    ~ReadOnlyFolder() { release(); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool ok() const { return m_mounted || m_chmod; }
    const std::string& why_not() const { return m_why; }
    // Writable again.
    void release() {
        if (m_mounted) ::umount2(m_dir.c_str(), MNT_DETACH);
        if (m_chmod) ::chmod(m_dir.c_str(), 0755);
        m_mounted = m_chmod = false;
    }

private:
    std::filesystem::path m_dir;
    bool m_mounted = false;
    bool m_chmod = false;
    std::string m_why;
};

class TinyDisk {
public:
    // Mounts a RAM disk of `bytes` on the existing empty folder `dir`.
    TinyDisk(const std::filesystem::path& dir, size_t bytes) : m_dir(dir) {
        std::string options = "size=" + std::to_string(bytes);
        if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            m_why = std::string("tmpfs mount: ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
    }
    ~TinyDisk() {
        if (m_mounted) ::umount2(m_dir.c_str(), MNT_DETACH);
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool ok() const { return m_mounted; }
    const std::string& why_not() const { return m_why; }

    // Writes a filler file until the disk is full.
    void fill() {
        std::ofstream out(m_dir / "filler", std::ios::binary);
        std::string block(4096, 'f');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
        }
    }
    void free_up() { std::filesystem::remove(m_dir / "filler"); }

private:
    std::filesystem::path m_dir;
    bool m_mounted = false;
    std::string m_why;
};

}  // namespace test_support
