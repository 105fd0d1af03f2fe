#include "reports/RPCommentViewController.h"

#include "ui/shared/SceneOpener.h"

void RPCommentViewController::registerScene()
{
    SceneOpener::registerScreen<CommentScene, RPCommentViewController>();
}

void RPCommentViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("评论"));
}
