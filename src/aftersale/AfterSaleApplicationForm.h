#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"

#include "ui/shared/scenes/ApplyFromSaleScene.h"

#include "aftersale/records/RPAfterSaleReasonModel.h"

class ResponseEnvelope;
class RPAfterSaleApplyCellTableViewCell;

namespace platform {
class Button;
class PickerView;
class ProgressHUD;
class TableView;
class TextField;
class View;
}  // namespace platform

// What the two application forms share (goods received, goods not received): a grouped table whose
// header holds the kind of claim and the reason picked from the store's list for that kind, whose one
// row is the description, sent with pushData to /payback/apply.
//
// pushData checks, in this order: a description (as the row holds it now, editing ended first), at
// most 200 code units, a reason; each refusal says so in an alert "提示" and gives the container's
// submit button back. A refused application gives it back too; a sent one keeps it off.
//
// Changing the kind forgets the reason picked, since the new kind's list may not have it. Only the
// newest reason list counts: an answer to an older request only takes its own overlay away.
class AfterSaleApplicationForm : public platform::ViewController,
                                 public platform::TableViewDataSource,
                                 public platform::TableViewDelegate,
                                 public platform::PickerViewDataSource,
                                 public platform::PickerViewDelegate,
                                 public platform::TextFieldDelegate {
public:
    static constexpr double kHeaderHeight = 171;
    static constexpr double kHeaderHeightWithoutHint = 154;
    static inline const QString kNoReason = QStringLiteral("请选择原因");

    // The claimed item; set by the container before the form loads.
    ApplyFromSaleScene item = {};
    // The container's submit button, handed over before each pushData.
    std::shared_ptr<platform::Button> sendbtn;

    int applyType = 0;
    std::vector<RPAfterSaleReasonModel> reasonArray;
    // Position of the picked reason in reasonArray; -1 when none is picked.
    int whichTitle = -1;
    // The picked reason's text, kNoReason after the empty row was picked; none at first.
    std::optional<QString> whichReason;
    // The description as the row last reported it.
    QString detail;

    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<platform::View> headView;
    std::shared_ptr<platform::TextField> reason;
    std::shared_ptr<platform::PickerView> pickerView;
    std::shared_ptr<RPAfterSaleApplyCellTableViewCell> descriptionRow;
    std::shared_ptr<platform::ProgressHUD> hud;

    void loadView() override;
    void viewDidLoad() override;

    void setSendbtn(const std::shared_ptr<platform::Button> &button) { sendbtn = button; }
    void getReason();
    void pushData();
    // The picker bar: "取消" (tag 0) forgets the reason picked; both close the picker.
    void cancelField(platform::Button &sender);
    // Rebuilds the header from the stored choice and reloads the table.
    void reloadTable();
    // The picked reason's hint; empty when none is picked or it has none.
    QString chosenHint() const;
    bool hasChosenReason() const;

    // Table.
    int numberOfRows(platform::TableView &, int) override { return 1; }
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &,
                                                        const platform::IndexPath &) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override;
    double heightForHeader(platform::TableView &, int) override;
    double heightForFooter(platform::TableView &, int) override;
    std::shared_ptr<platform::View> viewForHeader(platform::TableView &, int) override { return headView; }

    // Reason picker.
    int numberOfComponents(platform::PickerView &) override { return 1; }
    int numberOfRows(platform::PickerView &, int) override { return int(reasonArray.size()) + 1; }
    QString titleForRow(platform::PickerView &, int row, int) override;
    void didSelectRow(platform::PickerView &, int row, int) override;
    // The reason field takes no typing: the picker is its keyboard.
    bool shouldChangeCharacters(platform::TextField &, const platform::TextChange &) override
    {
        return false;
    }

protected:
    // What differs between the two forms.
    virtual QString headerTitle() const = 0;
    virtual double reasonFontSize() const = 0;
    virtual double descriptionHeight() const = 0;
    virtual int applyStatus() const = 0;
    // The kind of claim as /payback/reasonList takes it.
    virtual platform::Value reasonListType() const = 0;
    virtual void addTypeButtons(platform::View &header) = 0;
    virtual QList<QByteArray> imageContents() const { return {}; }

    // A type button of the header's row at x, selected or not.
    std::shared_ptr<platform::Button> makeTypeButton(double x, const QString &title, int tag, bool selected);
    // Forgets the reason picked.
    void clearChoice();

private:
    void buildHeader();
    void addReasonField(platform::View &header);
    std::shared_ptr<platform::View> makePickerBar();
    void addHint(platform::View &header);
    void reasonsArrived(quint64 generation, const ResponseEnvelope &envelope);
    void giveButtonBack();

    quint64 m_reasonGeneration = 0;
};
