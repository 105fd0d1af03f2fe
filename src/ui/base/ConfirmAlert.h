#pragma once

#include <QString>

#include <functional>

// An alert of `message` (under `title` when given) with the single button "确认"; `closed` runs when the
// button closes it. The base screen's refusals are this alert.
void showConfirmAlert(const QString &title, const QString &message, std::function<void()> closed = {});
