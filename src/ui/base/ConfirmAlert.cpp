#include "ui/base/ConfirmAlert.h"

#include "platform/ui/AlertView.h"

void showConfirmAlert(const QString &title, const QString &message, std::function<void()> closed)
{
    std::make_shared<platform::AlertView>(title, message, QStringLiteral("确认"), QStringList(),
                                          [closed = std::move(closed)](int) {
                                              if (closed) closed();
                                          })
        ->show();
}
