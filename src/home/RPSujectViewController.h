#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/SujectScene.h"

#include "home/PagedProductPage.h"
#include "home/records/RPSubjectHeadModel.h"

class RPSHopDateButton;

// The theme page: one theme's products in a paged two-column grid under a header with the theme's
// picture, slogan, shoppers and description; the bar carries the theme's title. A price zone (no
// `isHeadView`) shows the same grid without the header, asked for with the zone's add-on prices.
class RPSujectViewController : public PagedProductPage, public SceneInputs<SujectScene> {
public:
    // The scene "RPSujectViewController" of the storyboard "Report".
    static void registerScene();

    void takeInputs(const SujectScene &inputs) override { m_inputs = inputs; }
    QString themeId() const { return m_inputs.themeId; }
    bool isHeadView() const { return m_inputs.isHeadView; }
    QString plusPrice() const { return m_inputs.plusPrice; }
    QString plusAddPrice() const { return m_inputs.plusAddPrice; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void rightBarItemPress(platform::Button *sender) override;

    std::shared_ptr<platform::ReusableView> headerForSection(platform::CollectionView &collectionView,
                                                             int section) override;
    QSizeF referenceSizeForHeader(platform::CollectionView &, int section) override;

    // The header made from the first good answer; none before it.
    const std::optional<RPSubjectHeadModel> &model() const { return m_model; }
    const std::shared_ptr<RPSHopDateButton> &btn() const { return m_btn; }

protected:
    void requestPage(const RecordPager::Request &request) override;

private:
    void themeArrived(const RecordPager::Request &request, const ResponseEnvelope &envelope);
    void fillModel(const platform::Value &reply);

    SujectScene m_inputs{{}, false};
    std::optional<RPSubjectHeadModel> m_model;
    std::shared_ptr<RPSHopDateButton> m_btn;
};
