#pragma once

#include <QStringList>

#include <memory>

#include "platform/ui/TableViewCell.h"

#include "ui/shared/RPTagView.h"

// A row of plain tag buttons: the texts it is given, wrapped within the row, in a simple tag view. The
// row never shows a selection.
class RPHotTagCell : public platform::TableViewCell {
public:
    explicit RPHotTagCell(const QRectF &frame = QRectF());

    // Shows `tagArr` in a new tag view in place of the one before.
    void initWithTagArr(const QStringList &tagArr);
    void removeAllViews();

    const QStringList &tagArr() const { return m_tagArr; }
    const std::shared_ptr<RPTagView> &tagView() const { return m_tagView; }

private:
    QStringList m_tagArr;
    std::shared_ptr<RPTagView> m_tagView;
};
