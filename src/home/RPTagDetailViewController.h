#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/TagDetailScene.h"

#include "home/PagedProductPage.h"
#include "home/records/RPTagDetailEntity.h"

// "标签详情": the products of one catalog or tag, given its id in `tagId`, in a paged two-column grid
// under a header with the list's picture, badge, name and description. Whatever the opener, the list
// is asked for as a catalog's, with the id as `pid`.
class RPTagDetailViewController : public PagedProductPage, public SceneInputs<TagDetailScene> {
public:
    // The scene "RPTagDetailViewController" of the storyboard "Home".
    static void registerScene();

    void takeInputs(const TagDetailScene &inputs) override { m_inputs = inputs; }
    QString tagId() const { return m_inputs.tagId; }

    void viewDidLoad() override;

    std::shared_ptr<platform::ReusableView> headerForSection(platform::CollectionView &collectionView,
                                                             int section) override;
    QSizeF referenceSizeForHeader(platform::CollectionView &, int section) override;

    // The header record of the last good answer for page 1; none before it.
    const std::optional<RPTagDetailEntity> &tagEntity() const { return m_tagEntity; }

protected:
    void requestPage(const RecordPager::Request &request) override;

private:
    void listArrived(const RecordPager::Request &request, const ResponseEnvelope &envelope);

    TagDetailScene m_inputs;
    std::optional<RPTagDetailEntity> m_tagEntity;
};
