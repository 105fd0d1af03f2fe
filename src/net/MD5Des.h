#pragma once

#include <QString>

class MD5Des {
public:
    // 32 lower-case hex digits of the MD5 digest of the text's UTF-8 bytes.
    static QString md5(const QString &text);
};
