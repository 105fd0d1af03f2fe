#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Value.h"

namespace platform {

// The app's small key/value store (session, badges, flags) in one JSON file.
// Absent and empty are different: value() of an absent key is a missing Value.
// Every change reaches the disk by an atomic write in a later turn of the event loop (changes made
// in one turn are written once), so a killed client loses at most that turn; synchronize() writes now.
// The file is readable by its owner only. A file that cannot be read or parsed, or that holds no
// object, is moved aside to "<file>.corrupt-<n>" and the store starts empty; it is never overwritten.
// Main thread only.
class UserDefaults {
public:
    // The store the app uses. open() points it at its file (the launch does it from the settings);
    // before that it lives in memory only. References to it stay valid across open().
    static UserDefaults &standard();
    static void open(const QString &filePath);

    // An empty path keeps the store in memory.
    explicit UserDefaults(const QString &filePath);
    ~UserDefaults();  // writes what is still pending
    UserDefaults(const UserDefaults &) = delete;
    UserDefaults &operator=(const UserDefaults &) = delete;

    Value value(const QString &key) const;
    QString string(const QString &key) const;  // value(key).text() of a present key; "" for absent
    qint64 integer(const QString &key) const;  // value(key).intValue()
    bool contains(const QString &key) const;

    void set(const QString &key, const Value &value);  // a missing value removes the key
    void remove(const QString &key);
    // Writes pending changes now; false when they could not be written (they stay pending).
    bool synchronize();

    QString filePath() const;
    // How many times the file has been written since the store was opened; lets tests see coalescing.
    int writeCount() const;

private:
    void reopen(const QString &filePath);
    void scheduleWrite();
    bool writeFile() const;
    void load();
    void moveAside(const QString &reason);

    QString m_path;
    Value m_values;
    bool m_dirty = false;
    bool m_writeScheduled = false;
    bool m_writable = true;  // false when a bad file could not be moved out of the way
    int m_writeCount = 0;
    // A write posted for a later turn checks this to find out whether the store still exists.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>();
};

}  // namespace platform
