#pragma once

#include <gtest/gtest.h>

#include <QFileInfo>

#include <atomic>
#include <cstring>
#include <sqlite3.h>

// A disk that fills up when a test says so, under every SQLite file opened meanwhile: while it
// lives it is SQLite's default file system, passing everything to the real one, but while full() it
// refuses every write as a full disk does (SQLITE_FULL), and it cannot grow the shared-memory file
// of a write-ahead log (SQLite's own I/O error for that). Reads go on as ever. One at a time.
class FullDisk {
public:
    FullDisk()
    {
        m_real = sqlite3_vfs_find(nullptr);
        EXPECT_NE(m_real, nullptr);
        m_vfs = *m_real;
        m_vfs.szOsFile = int(sizeof(File)) + m_real->szOsFile;
        m_vfs.zName = "ruva-full-disk";
        m_vfs.pAppData = this;
        m_vfs.xOpen = &FullDisk::open;
        EXPECT_EQ(sqlite3_vfs_register(&m_vfs, 1), SQLITE_OK);
    }
    ~FullDisk() { sqlite3_vfs_unregister(&m_vfs); }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    void fill() { m_full = true; }
    void makeRoom() { m_full = false; }

private:
    // The file as SQLite sees it: our methods, then the real file.
    struct File {
        sqlite3_file base;
        FullDisk *disk;
        const char *path;
        sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
    };

    static File &of(sqlite3_file *file) { return *reinterpret_cast<File *>(file); }
    static sqlite3_file *real(sqlite3_file *file) { return of(file).real(); }

    static int open(sqlite3_vfs *vfs, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
    {
        auto *disk = static_cast<FullDisk *>(vfs->pAppData);
        File &ours = of(file);
        std::memset(&ours, 0, sizeof ours);
        const int opened = disk->m_real->xOpen(disk->m_real, name, ours.real(), flags, outFlags);
        if (opened != SQLITE_OK) return opened;
        ours.disk = disk;
        ours.path = name;
        ours.base.pMethods = &methods();
        return SQLITE_OK;
    }

    static const sqlite3_io_methods &methods()
    {
        static const sqlite3_io_methods ours = {
            3,
            [](sqlite3_file *f) {
                const int closed = real(f)->pMethods->xClose(real(f));
                f->pMethods = nullptr;
                return closed;
            },
            [](sqlite3_file *f, void *buffer, int amount, sqlite3_int64 offset) {
                return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
            },
            [](sqlite3_file *f, const void *buffer, int amount, sqlite3_int64 offset) {
                if (of(f).disk->m_full) return SQLITE_FULL;
                return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
            },
            [](sqlite3_file *f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
            [](sqlite3_file *f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
            [](sqlite3_file *f, sqlite3_int64 *size) { return real(f)->pMethods->xFileSize(real(f), size); },
            [](sqlite3_file *f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
            [](sqlite3_file *f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
            [](sqlite3_file *f, int *out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); },
            [](sqlite3_file *f, int op, void *arg) {
                return real(f)->pMethods->xFileControl(real(f), op, arg);
            },
            [](sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); },
            [](sqlite3_file *f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
            [](sqlite3_file *f, int page, int pageSize, int extend, void volatile **mapped) {
                // A shared-memory file too small for the page needs room to grow.
                const QFileInfo shm(QString::fromUtf8(of(f).path) + QStringLiteral("-shm"));
                const qint64 needed = qint64(page + 1) * pageSize;
                if (of(f).disk->m_full && extend && (!shm.exists() || shm.size() < needed))
                    return SQLITE_IOERR_SHMSIZE;
                return real(f)->pMethods->xShmMap(real(f), page, pageSize, extend, mapped);
            },
            [](sqlite3_file *f, int offset, int n, int flags) {
                return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
            },
            [](sqlite3_file *f) { real(f)->pMethods->xShmBarrier(real(f)); },
            [](sqlite3_file *f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); },
            [](sqlite3_file *f, sqlite3_int64 offset, int amount, void **pages) {
                return real(f)->pMethods->xFetch(real(f), offset, amount, pages);
            },
            [](sqlite3_file *f, sqlite3_int64 offset, void *page) {
                return real(f)->pMethods->xUnfetch(real(f), offset, page);
            },
        };
        return ours;
    }

    sqlite3_vfs *m_real = nullptr;
    sqlite3_vfs m_vfs{};
    std::atomic<bool> m_full = false;
};
