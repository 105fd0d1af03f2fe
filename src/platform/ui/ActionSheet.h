#pragma once

#include "platform/ui/ChoiceView.h"

namespace platform {

// The phone's action sheet: rows of buttons that slide up from the bottom edge over a dimmed window,
// under an optional title, with the cancel button in a box of its own below them. Indices follow the
// phone: the destructive button (red) first, then the other buttons in order, the cancel button last.
class ActionSheet : public ChoiceView {
public:
    static constexpr double kRowHeight = 57;
    static constexpr double kMargin = 8;
    static constexpr double kSlideDuration = 0.3;

    ActionSheet(const QString &title, const QString &cancelButtonTitle, const QString &destructiveButtonTitle,
                const QStringList &otherButtonTitles, Completion completion = {});

    QString title() const;
    // -1 when there is none.
    int destructiveButtonIndex() const;

    // Shows the sheet on the window of `view` (the key window when the view is in none).
    void showInView(View *view);

    // Tests: the sheets shown now, oldest first.
    static std::vector<std::shared_ptr<ActionSheet>> visibleSheets();

protected:
    void buildPanel() override;
    void animateIn() override;
    void animateOut(std::function<void()> done) override;

private:
    double addTitle(View &box) const;
    double addUpperBox(double width);
    QRectF belowScreen() const;

    QString m_title;
    int m_destructiveIndex;
    std::shared_ptr<View> m_panel;
    QRectF m_panelRest;
};

}  // namespace platform
