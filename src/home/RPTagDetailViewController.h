#pragma once

#include <QString>

#include "ui/base/RPBaseViewController.h"

// The product list of one catalog or tag, given its id in `tagId`. Shows its title until the list
// itself is built.
class RPTagDetailViewController : public RPBaseViewController {
public:
    // The scene "RPTagDetailViewController" of the storyboard "Home".
    static void registerScene();

    QString tagId() const { return m_tagId; }
    void setTagId(const QString &tagId) { m_tagId = tagId; }

    void viewDidLoad() override;

private:
    QString m_tagId;
};
