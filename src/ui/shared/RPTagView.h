#pragma once

#include <QColor>
#include <QSizeF>
#include <QStringList>

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

// A simpler tag view: plain bordered buttons placed by frame, wrapping within the view's width. It
// only shows texts and reports the size it needed.
class RPTagView : public platform::View {
public:
    using View::View;

    std::shared_ptr<platform::View> view;            // a slot nothing fills
    bool pushSwitch = false;                         // kept, not used
    std::weak_ptr<platform::ViewController> baseVC;  // kept, not used

    // Copies the texts and lays their buttons out at once.
    void setTags(const QStringList &tags);
    // Kept, and the buttons laid out again; the buttons do not take the colour.
    void setButtonBackgroundColor(const QColor &color);
    QSizeF fittedSize() const { return m_sizeFit; }
    const QStringList &textArray() const { return m_textArray; }
    const std::shared_ptr<platform::Button> &tagBtn() const { return m_tagBtn; }
    // The tap of a button: only logged.
    void clickTag(platform::Button &sender);

private:
    void display();

    QStringList m_textArray;
    QSizeF m_sizeFit;
    QColor m_btnBackgroundColor;
    std::shared_ptr<platform::Button> m_tagBtn;
};
