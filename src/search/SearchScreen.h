#pragma once

#include <memory>
#include <optional>

#include "platform/ui/TextFieldDelegate.h"

#include "ui/base/RPBaseViewController.h"

#include "search/RPHotSearchViewControllerDelegate.h"
#include "search/SearchBox.h"

// What the search page and the search results share: a wider back button, the search box in the bar
// with its "取消" (canle), and, while the shopper edits, the swipe back turned off so that it cannot
// take the screen away under the keyboard.
class SearchScreen : public RPBaseViewController,
                     public platform::TextFieldDelegate,
                     public RPHotSearchViewControllerDelegate {
public:
    void viewDidLoad() override;

    // "取消": the keyboard goes down and the screen leaves the edit state.
    virtual void canle() = 0;
    // The hot-search list asks for the keyboard to go down.
    void closeVCKey(bool close) override;

    const std::shared_ptr<platform::View> &searchView() const { return m_searchBox->searchView(); }
    const std::shared_ptr<platform::TextField> &searchTF() const { return m_searchBox->searchTF(); }
    const std::shared_ptr<platform::Button> &canleBtn() const { return m_searchBox->canleBtn(); }

protected:
    // Builds the search box on the bar; its field answers to this screen.
    void addSearchBox();
    // The box's edit or browse layout, and the swipe back off while editing.
    void setSearchEditing(bool editing);
    void setInteractivePopEnabled(bool enabled);

private:
    std::optional<SearchBox> m_searchBox;
};
