#pragma once

#include "platform/ui/ChoiceView.h"

namespace platform {

class AlertController;

// The phone's alert: a centred panel with an optional title (no title line when empty), an optional
// message and its buttons over a dimmed window. The cancel button, when given, has index 0 and the other
// buttons follow in order. Two buttons sit side by side (cancel on the left); one, or three and more,
// are stacked, the cancel button at the bottom. The view's tag is the alert's tag.
class AlertView : public ChoiceView {
public:
    static constexpr double kWidth = 270;
    static constexpr double kButtonHeight = 44;

    AlertView(const QString &title, const QString &message, const QString &cancelButtonTitle,
              const QStringList &otherButtonTitles, Completion completion = {});

    QString title() const;
    QString message() const;

    // The alerts shown now, oldest first.
    static std::vector<std::shared_ptr<AlertView>> visibleAlerts();

protected:
    void buildPanel() override;

private:
    friend class AlertController;

    double addTexts(View &panel) const;
    double addButtons(View &panel, double top);

    QString m_title;
    QString m_message;
};

}  // namespace platform
