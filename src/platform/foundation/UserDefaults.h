#pragma once

#include "platform/foundation/Value.h"

#include <QString>

namespace platform {

// The app's small key/value store (session, badges, flags) in one JSON file.
// Absent and empty are different: value() of an absent key is a missing Value.
// Every change reaches the disk by an atomic write in a later turn of the event loop (changes made
// in one turn are written once), so a killed client loses at most that turn; synchronize() writes now.
// The file is readable by its owner only. A file that cannot be parsed is moved aside, never overwritten.
class UserDefaults {
public:
    // The store the app uses; open() must have been called (the launch does it from the settings).
    static UserDefaults &standard();
    static void open(const QString &filePath);

    explicit UserDefaults(const QString &filePath);
    ~UserDefaults();

    Value value(const QString &key) const;
    QString string(const QString &key) const;  // value(key).text() of a present key; "" for absent
    qint64 integer(const QString &key) const;  // value(key).intValue()
    bool contains(const QString &key) const;

    void set(const QString &key, const Value &value);
    void remove(const QString &key);
    bool synchronize();

    QString filePath() const;

private:
    void scheduleWrite();
    void load();

    QString m_path;
    Value m_values;
    bool m_writeScheduled = false;
};

}  // namespace platform
