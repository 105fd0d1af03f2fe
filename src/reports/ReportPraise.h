#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

// How a report screen's praise button shows the praise. The count shown always derives from the
// count of the last detail answer, so praising and withdrawing on the screen moves it by one at most;
// the next answer brings the real count.
namespace reportpraise {

struct Look {
    bool selected = false;
    QString text;   // the count, or "收藏" for none
    QColor colour;  // ink praised, grey not
};

// After a detail answer: its praise state and count.
Look shown(bool isPraise, qint64 count);
// After a successful praise (`selected`) or withdrawal, from the last detail answer's state and count.
Look afterChange(bool selected, bool isPraise, qint64 count);

}  // namespace reportpraise
