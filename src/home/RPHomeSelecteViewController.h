#pragma once

#include <memory>
#include <vector>

#include "platform/ui/CollectionView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/HomeSelecteScene.h"

#include "home/records/RPTagEntity.h"

// "全部标签": every interest tag as a tile. Browsing (`isSelect` NO), a tile opens the tag's product
// list; choosing, the tiles start from the stored choice and "保存" stores a choice of at least one tag.
class RPHomeSelecteViewController : public RPBaseViewController,
                                    public SceneInputs<HomeSelecteScene>,
                                    public platform::CollectionViewDataSource,
                                    public platform::CollectionViewDelegate {
public:
    // The scene "RPHomeSelecteViewController" of the storyboard "Home".
    static void registerScene();

    void takeInputs(const HomeSelecteScene &inputs) override { m_inputs = inputs; }
    bool isSelect() const { return m_inputs.isSelect; }

    void viewDidLoad() override;

    void requestTags();
    // Save: a choice of at least one tag is stored, then the screen closes.
    void rightBarItemPress(platform::Button *sender) override;

    int numberOfItems(platform::CollectionView &, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &collectionView,
                                                              const platform::IndexPath &indexPath) override;
    void didSelectItem(platform::CollectionView &collectionView,
                       const platform::IndexPath &indexPath) override;

    const std::vector<std::shared_ptr<RPTagEntity>> &tagsArray() const { return m_tagsArray; }
    const std::shared_ptr<platform::CollectionView> &collectionView() const { return m_collectionView; }

private:
    void tagsArrived(const ResponseEnvelope &envelope);
    void initCollectView();

    HomeSelecteScene m_inputs{false};
    std::vector<std::shared_ptr<RPTagEntity>> m_tagsArray;
    std::shared_ptr<platform::CollectionView> m_collectionView;
};
