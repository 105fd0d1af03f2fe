#pragma once

#include <QtGlobal>

// What the product page's table tells its screen.
class RPProductDetailIntroduceViewDelegate {
public:
    virtual ~RPProductDetailIntroduceViewDelegate() = default;
    // 1: show the screen's fixed copy of the tab switch; 2: hide it. Sent on every scroll event.
    virtual void onOffDetailVCSectionView(qint64 onOff) = 0;
    // The shopper chose tab `state` on the table's own switch.
    virtual void changSectionViewState(qint64 state) = 0;
};
