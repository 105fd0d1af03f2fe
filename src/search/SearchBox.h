#pragma once

#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/View.h"

// The search box that the search page and the results screen carry in their bars: a white rounded box
// with a magnifier and the search field, and the "取消" button beside it while the shopper edits.
class SearchBox {
public:
    // Builds the box on `bar`; `delegate` answers the field, `canle` the cancel button.
    SearchBox(platform::View &bar, const std::weak_ptr<platform::TextFieldDelegate> &delegate,
              std::function<void()> canle);

    // Editing: the box narrows for the cancel button, which shows; browsing: the other way round.
    void setEditing(bool editing);

    const std::shared_ptr<platform::View> &searchView() const { return m_searchView; }
    const std::shared_ptr<platform::TextField> &searchTF() const { return m_searchTF; }
    const std::shared_ptr<platform::Button> &canleBtn() const { return m_canleBtn; }

private:
    std::shared_ptr<platform::View> m_searchView;
    std::shared_ptr<platform::TextField> m_searchTF;
    std::shared_ptr<platform::Button> m_canleBtn;
};
