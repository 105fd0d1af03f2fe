#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/ReportProductScene.h"

#include "reports/ReportScreen.h"
#include "reports/records/RPRepoet2model.h"

// A daily report made of products: the head picture with the title and the report's description, a
// numbered card per product (each opening its product), then the newest comments under a heading with
// their count (three until the footer is pulled, then all, then page by page), and the action bar.
// The products are those of the first answer for as long as the screen lives; later answers bring new
// comments and praise only.
class RPReportProductViewController : public ReportScreen, public SceneInputs<ReportProductScene> {
public:
    enum Section { Products, CommentSection };

    // The scene "RPReportProductViewController" of the storyboard "Report".
    static void registerScene();

    void takeInputs(const ReportProductScene &inputs) override;

    // The products of the first answer and the comments of the last; no sections before the first
    // answer.
    std::vector<std::shared_ptr<RPRepoet2model>> products;
    Comments productComments;
    bool hasSections = false;
    std::shared_ptr<platform::View> backheadview;

    void viewDidLoad() override;

    void createmaintableview();

    int numberOfSections(platform::TableView &) override { return hasSections ? 2 : 0; }
    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &indexPath) override;
    void didSelectRow(platform::TableView &tableView, const platform::IndexPath &indexPath) override;
    std::shared_ptr<platform::View> viewForHeader(platform::TableView &, int section) override;
    double heightForHeader(platform::TableView &, int section) override;
    double heightForFooter(platform::TableView &, int) override { return 0.01; }

protected:
    void showDetail(const platform::Value &answer, Comments newComments) override;
    Comments &comments() override { return productComments; }
    bool countRefusalCloses() const override { return false; }

private:
    double descriptionHeight() const;
    void buildHeadView();
};
