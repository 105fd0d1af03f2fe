#pragma once

// What the hot-search list asks of the screen that hosts it.
class RPHotSearchViewControllerDelegate {
public:
    virtual ~RPHotSearchViewControllerDelegate() = default;

    // With YES: the search field gives up the keyboard (the list was scrolled or tapped).
    virtual void closeVCKey(bool close) = 0;
};
