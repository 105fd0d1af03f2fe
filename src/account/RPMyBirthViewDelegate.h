#pragma once

#include <QString>

// Whom the birthday sheet tells the date chosen with "确定".
class RPMyBirthViewDelegate {
public:
    virtual ~RPMyBirthViewDelegate() = default;

    virtual void transferAge(qint64 age, qint64 year, qint64 month, qint64 day, const QString &birth) = 0;
};
