#pragma once

#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

#include "platform/media/Image.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/ViewController.h"

namespace platform {

class Button;
class ImageView;
class Label;
class ScrollView;

// Photos shown full screen, one per page on black: the shopper swipes sideways between them, a
// counter ("2/4") says which one shows, and a tap anywhere closes the browser. Each photo may name the
// thumbnail it was opened from, whose picture shows while the full one loads, or be a picture held in
// memory (a photo the user picked). With deleting allowed, a "删除" button at the top takes the shown
// photo out, tells the owner which one it was, and the browser closes once none is left.
class PhotoBrowser : public ViewController, public ScrollViewDelegate {
public:
    struct Photo {
        QUrl url;
        std::weak_ptr<View> sourceView;  // an ImageView: its picture stands in until the photo arrives
        Image image = {};                // shown as it is when there is no url
    };
    // The index the deleted photo had in the list as it was then.
    using DeleteAction = std::function<void(int index)>;

    // Opens on photo `index` (kept within the list).
    PhotoBrowser(std::vector<Photo> photos, int index);

    // Presents a browser over `presenter`; nothing for an empty list. With `onDelete` the shopper may
    // delete photos.
    static std::shared_ptr<PhotoBrowser> show(ViewController &presenter, std::vector<Photo> photos, int index,
                                              DeleteAction onDelete = {});

    const std::vector<Photo> &photos() const { return m_photos; }
    int currentIndex() const { return m_index; }
    const std::shared_ptr<ScrollView> &pages() const { return m_pages; }
    const std::shared_ptr<Label> &counter() const { return m_counter; }
    const std::vector<std::shared_ptr<ImageView>> &photoViews() const { return m_photoViews; }
    void close();

    // Null while deleting is not allowed.
    const std::shared_ptr<Button> &deleteButton() const { return m_deleteButton; }
    void deleteCurrentPhoto();

    void viewDidLoad() override;
    void scrollViewDidScroll(ScrollView &scrollView) override;

private:
    void showCounter();
    void layOutPages();

    std::vector<Photo> m_photos;
    int m_index = 0;
    std::shared_ptr<ScrollView> m_pages;
    std::shared_ptr<Label> m_counter;
    std::vector<std::shared_ptr<ImageView>> m_photoViews;
    DeleteAction m_deleteAction;
    std::shared_ptr<Button> m_deleteButton;
};

}  // namespace platform
