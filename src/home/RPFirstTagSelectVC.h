#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/ViewController.h"

#include "net/ResponseEnvelope.h"

#include "home/records/RPTagEntity.h"

// The first-run picker, "选你所爱": the shopper marks the interest tags they like and confirms with
// "完成". The choice is stored under `SELECTE_TAGS`, and the tab frame of the same storyboard takes
// the window.
class RPFirstTagSelectVC : public platform::ViewController,
                           public platform::CollectionViewDataSource,
                           public platform::CollectionViewDelegate {
public:
    // The scene "RPFirstTagSelectVC" of the storyboard "Main", beside the tab frame.
    static void registerScene();

    void viewDidLoad() override;

    void requestTags();
    // Stores the choice; with at least one tag the tab frame takes the window, else the shopper is
    // asked to choose.
    void doneAction();
    // Red while any tag is chosen, grey otherwise.
    void refreshDoneButton();

    int numberOfItems(platform::CollectionView &, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &collectionView,
                                                              const platform::IndexPath &indexPath) override;
    void didSelectItem(platform::CollectionView &collectionView,
                       const platform::IndexPath &indexPath) override;

    const std::vector<std::shared_ptr<RPTagEntity>> &tagsArray() const { return m_tagsArray; }
    const std::shared_ptr<platform::CollectionView> &collectionView() const { return m_collectionView; }
    const std::shared_ptr<platform::Label> &titleLbl() const { return m_titleLbl; }
    const std::shared_ptr<platform::Button> &doneBtn() const { return m_doneBtn; }

private:
    void tagsArrived(const ResponseEnvelope &envelope);
    void initColletionView();
    void initTopAndBottomControl();

    std::vector<std::shared_ptr<RPTagEntity>> m_tagsArray;
    std::shared_ptr<platform::CollectionView> m_collectionView;
    std::shared_ptr<platform::Label> m_titleLbl;
    std::shared_ptr<platform::Button> m_doneBtn;
    std::shared_ptr<platform::ProgressHUD> m_hud;
};
