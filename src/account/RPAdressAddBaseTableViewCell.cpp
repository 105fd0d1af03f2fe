/*
 * Lays out a form row and carries its text into the form's parameters. The constructor places the
 * title, divider and field at fixed positions across the screen width. attach must run once the
 * row is owned by a shared_ptr, because it hands the row itself to the field as its delegate and
 * keeps only a weak link to the form. Editing then runs didBeginEditing (observer on),
 * shouldChangeCharacters for each change, and didEndEditing (observer off, text written).
 */
#include "account/RPAdressAddBaseTableViewCell.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include "ui/base/SmallViews.h"

#include "account/RPAddressAddTableViewController.h"

RPAdressAddBaseTableViewCell::RPAdressAddBaseTableViewCell(const QString &title, const QString &placeholder,
                                                           QStringList keys)
    : m_keys(std::move(keys))
{
    const double w = platform::screen::width();
    setFrame(QRectF(0, 0, w, 44));
    setSelectionStyle(SelectionStyle::None);
    titleLbl = platform::makeView<platform::Label>(QRectF(10, 12, 68, 21));
    titleLbl->setText(title);
    titleLbl->setTextAlignment(platform::HorizontalAlignment::Center);
    titleLbl->setTextColor(smallviews::ink());
    addSubview(titleLbl);
    spaceView = platform::View::make(QRectF(85, 13, 1, 17));
    spaceView->setBackgroundColor(smallviews::fieldRuleGrey());
    addSubview(spaceView);
    textField = platform::makeView<platform::TextField>(QRectF(101, 12, w - 101, 21));
    textField->setPlaceholder(placeholder);
    addSubview(textField);
}

RPAdressAddBaseTableViewCell::~RPAdressAddBaseTableViewCell()
{
    // Drops every observation this row still holds, so the keyboard-hide handler, which captures a
    // raw `this`, is not left registered for a destroyed row.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void RPAdressAddBaseTableViewCell::attach(const std::shared_ptr<RPAddressAddTableViewController> &form)
{
    superVC = form;
    // shared_from_this throws std::bad_weak_ptr unless the row is already held by a shared_ptr,
    // which is why this happens here and not in the constructor.
    textField->setDelegate(std::dynamic_pointer_cast<platform::TextFieldDelegate>(shared_from_this()));
}

bool RPAdressAddBaseTableViewCell::shouldChangeCharacters(platform::TextField &field,
                                                          const platform::TextChange &change)
{
    // A lone newline (the return key) is let through without being counted toward the limit.
    if (change.replacement == QLatin1String("\n")) return true;
    const QString edited = change.appliedTo(field.text());
    // Example: a 48-character text plus a 5-character paste makes 53, which is over 50, so the
    // field is set to the first 50 characters and false is returned so the change is not applied a
    // second time.
    if (edited.size() <= kMaxLength) return true;
    field.setText(edited.left(kMaxLength));
    return false;
}

void RPAdressAddBaseTableViewCell::didBeginEditing(platform::TextField &)
{
    // Paired with the removal in didEndEditing, so while editing calls alternate there is at most
    // one registration at a time.
    platform::NotificationCenter::defaultCenter().addObserver(
        weak_from_this(), QString::fromLatin1(platform::Keyboard::kDidHideNotification),
        [this](const platform::Notification &) { textField->resignFirstResponder(); });
}

void RPAdressAddBaseTableViewCell::didEndEditing(platform::TextField &field)
{
    platform::NotificationCenter::defaultCenter().removeObserver(
        this, QString::fromLatin1(platform::Keyboard::kDidHideNotification));
    // The observer is removed before the text is written, so a late keyboard-hide cannot resign
    // the field again after editing has ended.
    writeParams(field.text());
}

void RPAdressAddBaseTableViewCell::writeParams(const QString &text) const
{
    const auto form = superVC.lock();
    // If the form has already gone, the text is dropped.
    if (!form) return;
    // Every key gets the same text; a row with two keys writes it twice.
    for (const QString &key : m_keys) form->params.insert(key, text);
}
