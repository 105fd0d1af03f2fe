#pragma once

#include <QStringList>

#include <memory>

#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextFieldDelegate.h"

class RPAddressAddTableViewController;

namespace platform {
class Label;
class TextField;
}  // namespace platform

// A row of the new-address form: a title, a thin divider and a text field whose text the row writes
// into the form's parameters under its keys when editing ends. While it edits it listens for the
// keyboard having gone down, which the form also announces when "完成" is tapped, so text typed with
// the keyboard still up is kept. At most kMaxLength characters: a longer change (a paste) leaves the
// first kMaxLength of the text it would make.
class RPAdressAddBaseTableViewCell : public platform::TableViewCell, public platform::TextFieldDelegate {
public:
    static constexpr int kMaxLength = 50;

    RPAdressAddBaseTableViewCell(const QString &title, const QString &placeholder, QStringList keys);
    ~RPAdressAddBaseTableViewCell() override;

    // Joins the row to its form, once it is shared.
    virtual void attach(const std::shared_ptr<RPAddressAddTableViewController> &form);

    bool shouldChangeCharacters(platform::TextField &field, const platform::TextChange &change) override;
    void didBeginEditing(platform::TextField &field) override;
    void didEndEditing(platform::TextField &field) override;

    std::shared_ptr<platform::Label> titleLbl;
    std::shared_ptr<platform::View> spaceView;
    std::shared_ptr<platform::TextField> textField;
    std::weak_ptr<RPAddressAddTableViewController> superVC;

protected:
    void writeParams(const QString &text) const;

private:
    QStringList m_keys;
};
